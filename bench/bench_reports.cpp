/*
 * Times the PDF report and the Excel export of the full plate, whole against their targets and in
 * parts without one: document build versus layout and paint, workbook value versus xlsx write.
 * Report data, curve image and scratch file are made once, outside the timed loops.
 */
#include "full_plate.h"
#include "targets.h"

#include "report/excel_export.h"
#include "report/pdf_report.h"
#include "report/pdf_report_document.h"
#include "report/pdf_report_page.h"
#include "report/workbook.h"
#include "report/xlsx_writer.h"

#include <QPainter>
#include <QPrinter>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <QTextDocument>

namespace {

// Builds the report input from a plate that start_run has filled and validated.
ReportData full_plate_report()
{
    PlateList plate;
    full_plate::start_run(plate);
    return plate.report_data();
}

// Stands in for the grab of the chart view: a picture of its size with a curve on it.
QImage standard_curve()
{
    QImage image(1000, 560, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(Qt::blue, 2));
    painter.drawLine(60, 500, 960, 40);
    painter.drawRect(60, 40, 900, 460);
    return image;
}

// The folder is removed when the QTemporaryDir is destroyed, so each benchmark keeps its own alive
// for the whole run of its loop.
QString scratch_file(const QTemporaryDir &dir, const char *name)
{
    return dir.filePath(QString::fromLatin1(name));
}

void pdf_report(benchmark::State &state)
{
    const ReportData data = full_plate_report();
    const QImage curve = standard_curve();
    const QTemporaryDir dir;
    const QString file = scratch_file(dir, "report.pdf");
    for (auto _ : state) {
        // Each iteration overwrites the same file, so the wait for the file system counts in the
        // wall time.
        if (write_pdf_report(data, curve, file) != PdfReportOutcome::Saved)
            state.SkipWithError("the report was not saved");
    }
}

void pdf_document(benchmark::State &state)
{
    const ReportData data = full_plate_report();
    const QImage curve = standard_curve();
    for (auto _ : state)
        benchmark::DoNotOptimize(build_report_document(data, curve));
}

// Layout of the document on A4 pages and painting them into a PDF, as the report does.
void pdf_pages(benchmark::State &state)
{
    const ReportData data = full_plate_report();
    const QImage curve = standard_curve();
    const QTemporaryDir dir;
    const QString file = scratch_file(dir, "pages.pdf");
    QSvgRenderer logo(QStringLiteral(":/images/CorvanLogo.svg"));
    // Height over width of the logo's default size, worked out once outside the loop; for example,
    // a 200 by 50 logo gives 0.25.
    const double logo_aspect = logo.defaultSize().height() / double(logo.defaultSize().width());
    for (auto _ : state) {
        // pdf_document already times the document build; pausing keeps it out of this part's time.
        state.PauseTiming();
        const std::unique_ptr<QTextDocument> document = build_report_document(data, curve);
        state.ResumeTiming();
        QPrinter printer(QPrinter::PrinterResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setPageSize(QPageSize(QPageSize::A4));
        printer.setFullPage(true);
        printer.setOutputFileName(file);
        QPainter painter(&printer);
        const ReportPages pages{page_geometry(QSizeF(printer.width(), printer.height()),
                                              printer.resolution(), logo_aspect),
                                document.get(), &logo, footer_text(data.meta_data)};
        // The page count depends on the document's page size, so the size must be set to the
        // content area before pageCount() is read.
        document->setPageSize(pages.geometry.content.size());
        const int count = document->pageCount();
        for (int i = 0; i < count; ++i) {
            // The printer starts on its first page, so newPage() is only needed between pages.
            if (i > 0)
                printer.newPage();
            paint_report_page(painter, pages, i, count);
        }
        painter.end();
    }
}

void workbook_value(benchmark::State &state)
{
    const ReportData data = full_plate_report();
    for (auto _ : state)
        benchmark::DoNotOptimize(build_workbook(data));
}

void xlsx_write(benchmark::State &state)
{
    // The workbook is built once, so only the writing is timed.
    const Workbook workbook = build_workbook(full_plate_report());
    const QTemporaryDir dir;
    const QString file = scratch_file(dir, "write.xlsx");
    QString error;
    for (auto _ : state) {
        if (!write_xlsx(workbook, file, error))
            state.SkipWithError(qPrintable(error));
    }
}

void excel_workbook(benchmark::State &state)
{
    const ReportData data = full_plate_report();
    const QTemporaryDir dir;
    const QString file = scratch_file(dir, "workbook.xlsx");
    QString error;
    for (auto _ : state) {
        if (!write_excel_workbook(data, file, error))
            state.SkipWithError(qPrintable(error));
    }
}

} // namespace

void register_report_benchmarks()
{
    // Targets are in microseconds: 300000 is 300 ms for the PDF and 100000 is 100 ms for the
    // workbook; the parts have no target and the summary lists them as (part).
    add_benchmark("pdf_report", pdf_report, 300000);
    add_benchmark("pdf_report/document_build", pdf_document);
    add_benchmark("pdf_report/layout_and_paint", pdf_pages);
    add_benchmark("excel_workbook", excel_workbook, 100000);
    add_benchmark("excel_workbook/value", workbook_value);
    add_benchmark("excel_workbook/xlsx_write", xlsx_write);
}
