#pragma once

#include "plate/meta_data.h"

#include <QRectF>
#include <QSizeF>
#include <QString>

class QPainter;
class QSvgRenderer;
class QTextDocument;

// Boxes of a report page in device pixels: a 10 mm margin all round, the header above the
// content and the footer below it.
struct PageGeometry {
    QRectF header;
    QRectF logo;
    QRectF content;
    QRectF footer;
    QRectF footer_text;
};

// page: the whole sheet in device pixels; logo_aspect: the logo's height / width.
PageGeometry page_geometry(const QSizeF &page, double dots_per_inch, double logo_aspect);

// The meta data line of every footer.
QString footer_text(const MetaData &meta_data);

// What is the same on every page; the document is paginated to the content box.
struct ReportPages {
    PageGeometry geometry;
    QTextDocument *document;
    QSvgRenderer *logo;
    QString footer;
};

// Paints header, body slice and footer of page `index` (0-based) of `count`.
void paint_report_page(QPainter &painter, const ReportPages &pages, int index, int count);
