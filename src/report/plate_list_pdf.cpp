/*
 * Saves the plate's PDF report to a local file chosen by URL and then opens it. write_pdf rejects
 * non-local URLs, builds the report from report_data() with the chart grab as the standard curve,
 * and opens a saved file in the desktop viewer. save_pdf adds the popup message, and
 * save_pdf_report calls it and drops the outcome. The report writer's outcomes are mapped onto
 * SaveStatus.
 */
#include "files/file_messages.h"
#include "plate/plate_list.h"
#include "report/file_opener.h"
#include "report/pdf_report.h"

#include <QDebug>
#include <QDir>
#include <QImage>

// The chart view hands over whatever its grab produced; anything that is no image shows nothing.
static QImage standard_curve_from(const QVariant &value)
{
    // A variant holding no image yields a null QImage, logged with a height and width of 0.
    const QImage image = value.value<QImage>();
    qDebug() << "Standard curve image height:" << image.height() << "width:" << image.width();
    return image;
}

static SaveStatus save_status_of(PdfReportOutcome outcome)
{
    switch (outcome) {
    case PdfReportOutcome::Saved:
        return SaveStatus::Saved;
    case PdfReportOutcome::NotWritable:
        return SaveStatus::NotWritable;
    case PdfReportOutcome::PageNotFlushed:
    // Both of these failures become NotWritten, as does any value outside the listed cases,
    // through the return after the switch.
    case PdfReportOutcome::NotWritten:
        break;
    }
    return SaveStatus::NotWritten;
}

void PlateList::save_pdf_report(const QUrl &file_url, const QVariant &standard_curve_image)
{
    save_pdf(file_url, standard_curve_image);
}

SaveOutcome PlateList::save_pdf(const QUrl &file_url, const QVariant &standard_curve_image)
{
    const SaveOutcome outcome = write_pdf(file_url, standard_curve_image);
    emit popup_message(outcome.message);
    return outcome;
}

SaveOutcome PlateList::write_pdf(const QUrl &file_url, const QVariant &standard_curve_image) const
{
    qDebug() << "Save PDF report:" << file_url;
    // A URL that is not a local file is turned down before any report is built.
    if (!file_url.isLocalFile())
        return {SaveStatus::NotLocal, file_messages::not_local};
    const QString path = file_url.toLocalFile();
    const PdfReportOutcome outcome =
        write_pdf_report(report_data(), standard_curve_from(standard_curve_image), path);
    // A saved file that no viewer opens still counts as Saved; only the message changes, naming
    // the path with the platform's separators.
    if (outcome == PdfReportOutcome::Saved && !open_in_desktop(file_url)) {
        qWarning() << "No viewer opened the PDF report:" << file_url;
        return {SaveStatus::Saved, QStringLiteral("The PDF report was saved to %1, but no "
                                                  "application could be started to show it.")
                                       .arg(QDir::toNativeSeparators(path))};
    }
    // Every other case takes its message from pdf_report_message.
    return {save_status_of(outcome), pdf_report_message(outcome)};
}
