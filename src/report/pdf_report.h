#pragma once

#include "report/report_data.h"

#include <QImage>
#include <QString>

enum class PdfReportOutcome : qint32 {
    Saved = 0,
    NotWritable = 1,    // the chosen file cannot be written or replaced
    PageNotFlushed = 2, // a new page could not be started
    NotWritten = 3,     // the output came out incomplete or could not be stored
};

// Writes the PDF report of the data to file_name. An existing file is replaced only by a complete
// report.
PdfReportOutcome write_pdf_report(const ReportData &data, const QImage &standard_curve,
                                  const QString &file_name);

// The user's message for an outcome.
QString pdf_report_message(PdfReportOutcome outcome);
