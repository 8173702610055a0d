#pragma once

#include "report/report_data.h"

#include <QFont>
#include <QImage>
#include <QTextDocument>

#include <memory>

// The report body as a rich-text document: meta data, one block per sample, the quality control
// of the standards, the standard curve, the test interpretation picture and the data sources.
// Pagination is left to the caller, who sets the page size.
std::unique_ptr<QTextDocument> build_report_document(const ReportData &data,
                                                     const QImage &standard_curve);

// The report's typeface at a fixed size. Without shaping there are no ligatures, so words like
// "Positive" stay whole in the PDF's text for searching and copying.
QFont report_font(int pixel_size);
