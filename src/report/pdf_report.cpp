/*
 * Prints the report to a scratch PDF and only then hands the bytes to the chosen file.
 * write_pdf_report opens the target, prints into a temporary folder, rejects output that fails the
 * completeness check and commits the rest. print_report lays out the document at the page's
 * content size, keeps the Data sources section together and paints page by page.
 * pdf_report_message turns each outcome into the text for the user.
 */
#include "report/pdf_report.h"

#include "files/file_writer.h"
#include "plate/resources.h"
#include "report/pdf_completeness.h"
#include "report/pdf_data_sources.h"
#include "report/pdf_report_document.h"
#include "report/pdf_report_page.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QPainter>
#include <QPrinter>
#include <QSvgRenderer>
#include <QTemporaryDir>

namespace {

void set_up_printer(QPrinter &printer, const QString &file_name)
{
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setPageSize(QPageSize(QPageSize::A4));
    // Full-page mode puts the painter's origin at the paper's corner instead of inside the
    // printer's margins.
    printer.setFullPage(true);
    printer.setOutputFileName(file_name);
}

PdfReportOutcome print_report(const ReportData &data, const QImage &standard_curve,
                              const QString &file_name)
{
    const std::unique_ptr<QTextDocument> document = build_report_document(data, standard_curve);
    // Printer resolution: 72 dots per inch for PDF, so pixel sizes are points.
    QPrinter printer(QPrinter::PrinterResolution);
    set_up_printer(printer, file_name);
    QPainter painter;
    if (!painter.begin(&printer))
        return PdfReportOutcome::NotWritten;
    // The logo is read from the resource tree, which write_pdf_report registers first; its
    // height-to-width ratio feeds the page geometry.
    QSvgRenderer logo(QStringLiteral(":/images/CorvanLogo.svg"));
    const QSizeF logo_size = logo.defaultSize();
    const ReportPages pages{page_geometry(QSizeF(printer.width(), printer.height()),
                                          printer.resolution(),
                                          logo_size.height() / logo_size.width()),
                            document.get(), &logo, footer_text(data.meta_data)};
    // The page size must be set before the section is kept together and the pages are counted,
    // since both depend on the layout at that size.
    document->setPageSize(pages.geometry.content.size());
    keep_data_sources_together(*document);
    const int count = document->pageCount();
    for (int i = 0; i < count; ++i) {
        // Every page except the first starts with newPage; if that fails, printing ends with
        // PageNotFlushed.
        if (i > 0 && !printer.newPage())
            return PdfReportOutcome::PageNotFlushed;
        paint_report_page(painter, pages, i, count);
    }
    return painter.end() ? PdfReportOutcome::Saved : PdfReportOutcome::NotWritten;
}

QByteArray read_all(const QString &file_name)
{
    QFile file(file_name);
    // An unreadable file yields empty bytes, which fail the completeness check because they do not
    // start with %PDF-.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

PdfReportOutcome write_pdf_report(const ReportData &data, const QImage &standard_curve,
                                  const QString &file_name)
{
    init_resources();
    // The target is opened before any printing, so one that cannot be opened ends the call with
    // NotWritable.
    FileWriter target(file_name);
    if (!target.open())
        return PdfReportOutcome::NotWritable;
    // The printer writes to a scratch file: it reports no write errors, so its output is checked
    // before it may replace the chosen file. The default folder name would carry the
    // application's name, which need not be a valid folder name.
    const QTemporaryDir scratch(QDir(QDir::tempPath()).filePath(QStringLiteral("quintara-XXXXXX")));
    // The scratch folder and the file in it are removed when scratch goes out of scope.
    if (!scratch.isValid())
        return PdfReportOutcome::NotWritten;
    const QString scratch_file = scratch.filePath(QStringLiteral("report.pdf"));
    const PdfReportOutcome printed = print_report(data, standard_curve, scratch_file);
    if (printed != PdfReportOutcome::Saved)
        return printed;
    const QByteArray pdf = read_all(scratch_file);
    if (!is_complete_pdf(pdf)) {
        qWarning() << "The printed PDF report is incomplete:" << pdf.size() << "bytes";
        return PdfReportOutcome::NotWritten;
    }
    // A target that was not replaced counts as not writable; a failed write counts as not written.
    switch (target.commit(pdf)) {
    case FileWriter::Outcome::Written:
        return PdfReportOutcome::Saved;
    case FileWriter::Outcome::NotReplaced:
        return PdfReportOutcome::NotWritable;
    case FileWriter::Outcome::WriteFailed:
        break;
    }
    return PdfReportOutcome::NotWritten;
}

QString pdf_report_message(PdfReportOutcome outcome)
{
    switch (outcome) {
    case PdfReportOutcome::Saved:
        return QStringLiteral("PDF report saved.");
    case PdfReportOutcome::NotWritable:
        return QStringLiteral(
            "The selected file is not writable. Maybe it is opened in another application?");
    case PdfReportOutcome::PageNotFlushed:
        return QStringLiteral("Page could not be flushed. Maybe there is no space left on device?");
    case PdfReportOutcome::NotWritten:
        break;
    }
    return QStringLiteral("The PDF report could not be written completely. Maybe there is no "
                          "space left on device?");
}
