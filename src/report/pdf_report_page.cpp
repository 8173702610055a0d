/*
 * Paints one page of the PDF report: a bold title and the logo in the header, the page's slice of
 * the rich-text report document in the content box, and a grey footer with the meta data line and
 * the page number. page_geometry turns the sheet size and resolution into these boxes. The caller
 * paginates the document to the content box, so each page shows exactly one document page height.
 * paint_report_page draws the three parts in turn, and each part saves and restores the painter so
 * that its clip, font and transform stay out of the next part. footer_text builds the meta data
 * line once for every page.
 */
#include "report/pdf_report_page.h"

#include "plate/app_info.h"
#include "report/pdf_report_document.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QSvgRenderer>
#include <QTextDocument>
#include <QTextOption>

namespace {

// Used both to join the footer's meta data parts and to keep one separator's width of gap before
// the page number.
const QString separator = QStringLiteral("  |  ");

void paint_header(QPainter &painter, const ReportPages &pages)
{
    const PageGeometry &g = pages.geometry;
    painter.save();
    painter.setClipRect(g.header);
    QFont font = painter.font();
    font.setPixelSize(16);
    font.setWeight(QFont::Bold);
    painter.setFont(font);
    // The leading line break puts the title on the header's second line.
    painter.drawText(g.header,
                     QStringLiteral("\n") + app_info::name_tm + QStringLiteral(" Result Report"),
                     QTextOption());
    // The logo is drawn inside the header clip, so any part taller than the 20 mm header is cut
    // off.
    pages.logo->render(&painter, g.logo);
    painter.restore();
}

void paint_body(QPainter &painter, const ReportPages &pages, int index)
{
    const PageGeometry &g = pages.geometry;
    // The caller sets the document's page size to the content box, so page index selects the band
    // from index * page_height to (index + 1) * page_height.
    const double page_height = pages.document->pageSize().height();
    painter.save();
    painter.setClipRect(g.content);
    // Shifts the document up by the pages before this one, then moves its origin to the content
    // box's corner: with a page height of 1000, page index 1 shows document y 1000 to 2000 at the
    // top of the content box.
    painter.translate(0, -index * page_height);
    painter.translate(g.content.topLeft());
    pages.document->drawContents(&painter,
                                 QRectF(0, index * page_height, g.content.width(), page_height));
    painter.restore();
}

void paint_footer(QPainter &painter, const ReportPages &pages, int index, int count)
{
    const PageGeometry &g = pages.geometry;
    painter.save();
    painter.setClipRect(g.footer);
    // The grey band is filled before the text so the text stays on top.
    painter.fillRect(g.footer, QColor(0xF0, 0xF0, 0xF0));
    // Small enough for the whole meta data line on a 5 mm band, whatever the platform's default.
    const QFont font = report_font(8);
    painter.setFont(font);
    const QString number =
        QString::number(index + 1) + QStringLiteral(" / ") + QString::number(count);
    // Metrics for the painter's device measure widths at the PDF resolution, which is where the
    // text is drawn.
    const QFontMetricsF metrics(font, painter.device());
    // Long meta data is shortened rather than run under the page number.
    const double room = g.footer_text.width() - metrics.horizontalAdvance(number + separator);
    painter.drawText(g.footer_text, Qt::AlignLeft | Qt::AlignVCenter,
                     metrics.elidedText(pages.footer, Qt::ElideRight, room));
    // The page number shares the text box, aligned right, so it stays at the right edge however
    // short the meta data is.
    painter.drawText(g.footer_text, Qt::AlignRight | Qt::AlignVCenter, number);
    painter.restore();
}

} // namespace

PageGeometry page_geometry(const QSizeF &page, double dots_per_inch, double logo_aspect)
{
    // Millimetres to device pixels through inches (0.0393701 inch per millimetre): at 1200 dpi, 10
    // mm is about 472 px.
    const auto mm = [dots_per_inch](double millimetres) {
        return millimetres * dots_per_inch * 0.0393701;
    };
    const double w = page.width();
    const double h = page.height();
    // The logo is a fifth of the sheet wide, aligned to the right margin, and its height follows
    // logo_aspect.
    const double logo_width = w / 5;
    // Boxes in PageGeometry field order: the header is 20 mm high; the content runs from 30 mm
    // down to 15 mm above the bottom edge, where the 5 mm footer band starts; footer_text is the
    // band inset by 2 mm on each side.
    return {QRectF(mm(10), mm(10), w - mm(20), mm(20)),
            QRectF(w - mm(10) - logo_width, mm(10), logo_width, logo_width * logo_aspect),
            QRectF(mm(10), mm(30), w - mm(20), h - mm(45)),
            QRectF(mm(10), h - mm(15), w - mm(20), mm(5)),
            QRectF(mm(12), h - mm(15), w - mm(24), mm(5))};
}

QString footer_text(const MetaData &meta_data)
{
    QStringList parts;
    for (const MetaDataField &field : meta_data_fields)
        parts << QLatin1String(field.short_label) + QStringLiteral(": ") + meta_data.*field.value;
    return parts.join(separator);
}

void paint_report_page(QPainter &painter, const ReportPages &pages, int index, int count)
{
    paint_header(painter, pages);
    paint_body(painter, pages, index);
    paint_footer(painter, pages, index, count);
}
