#include "report/pdf_report_document.h"

#include "evaluation/qc_summary.h"
#include "plate/resources.h"
#include "report/pdf_data_sources.h"
#include "report/pdf_document_writer.h"
#include "report/report_texts.h"

#include <QTextBlock>
#include <QTextCursor>
#include <QTextTable>

#include <algorithm>

namespace {

// The first page holds at most this many samples below the meta data, every further page at
// most page_samples; each page starts with its own result header.
constexpr int first_page_samples = 6;
constexpr int page_samples = 8;
const int sample_columns = report_texts::sample_table_header.size();

// The document's font size. Lines are 1.25 times their largest font apart, as Qt 5 sets Calibri's
// metric twin: Qt 6 takes taller metrics of the same font, which would fit fewer samples on a page.
constexpr int text_pixel_size = 12;
constexpr double line_spacing = 1.25;

QTextCharFormat pass_colour(bool passed)
{
    return coloured(plain(), passed ? QColor(0, 128, 0) : QColor(255, 0, 0));
}

QString iu(double value)
{
    return QString::number(value, 'f', 2);
}

// Three tables of one row: user name and ELISA kit, plate ID and tube kit, run date alone.
void write_meta_data(DocumentWriter &writer, const MetaData &meta_data)
{
    const int rows[3][2] = {{0, 2}, {1, 3}, {4, -1}};
    writer.paragraph(centred());
    for (const auto &row : rows) {
        QTextTable *table = writer.table(1, equal_widths(4), QColor(), 0);
        for (int pair = 0; pair < 2; ++pair) {
            const int index = row[pair];
            const QString label =
                index < 0 ? QString()
                          : QLatin1String(meta_data_fields[index].label) + QLatin1Char(':');
            const QString value = index < 0 ? QString() : meta_data.*meta_data_fields[index].value;
            write_cell(table, 0, 2 * pair, label, bold(), false);
            write_cell(table, 0, 2 * pair + 1, value, QTextCharFormat(), false);
        }
    }
}

void write_result_header(DocumentWriter &writer, bool new_page)
{
    writer.paragraph(new_page ? centred_new_page() : centred());
    QTextTable *table = writer.table(1, equal_widths(sample_columns), QColor(0xC0, 0xC0, 0xC0), 0);
    for (int column = 0; column < sample_columns; ++column)
        write_cell(table, 0, column, report_texts::sample_table_header.at(column), bold());
}

void write_sample(DocumentWriter &writer, const TestRecord &test, int index)
{
    writer.paragraph(centred());
    const QColor background = index % 2 == 0 ? QColor(0xF8, 0xF8, 0xF8) : QColor(0xF0, 0xF0, 0xF0);
    QTextTable *table = writer.table(4, equal_widths(sample_columns), background, 4);
    const std::array<double, 4> values = sample_concentrations(test);
    write_cell(table, 0, 0, test.name, bold());
    for (int row = 0; row < 4; ++row) {
        write_cell(table, row, 1, well_type_name(sample_roles[size_t(row)]), plain());
        write_cell(table, row, 2, iu(values[row]), plain());
        if (row > 0)
            write_cell(table, row, 3, iu(values[row] - test.nc_iu), plain());
    }
    write_cell(table, 0, 4, QString::number(0.25 * test.nc_iu, 'f', 3), plain());
    write_cell(table, 0, 5, qc_status_string(test.nc_status),
               coloured(plain(), qc_status_color(test.nc_status)));
    write_cell(table, 3, 5, qc_status_string(test.pc_status),
               coloured(plain(), qc_status_color(test.pc_status)));
    write_cell(table, 0, 6, test_result_string(test.result),
               coloured(bold(), test_result_color(test.result)));
}

void write_samples(DocumentWriter &writer, const QVector<TestRecord> &tests)
{
    for (int i = 0; i < tests.size(); ++i) {
        const bool page_start =
            i >= first_page_samples && (i - first_page_samples) % page_samples == 0;
        if (i == 0 || page_start)
            write_result_header(writer, page_start);
        write_sample(writer, tests[i], i);
    }
}

void write_quality_control(DocumentWriter &writer, const ReportData &data)
{
    const QVector<QcSummaryRow> rows = quality_control_summary(
        data.standard_criteria, data.reference_curve_rho, data.reference_curve_rho_min);
    writer.paragraph();
    writer.paragraph();
    writer.paragraph(centred());
    // Only the real header repeats where the table is split: repeating criteria rows would show
    // them twice.
    QTextTable *table =
        writer.table(rows.size() + 1, {40, 20, 20, 20}, QColor(0xF8, 0xF8, 0xF8), 1);
    for (int column = 0; column < 4; ++column)
        write_cell(table, 0, column, QString::fromLatin1(qc_summary_header[column]), bold(),
                   column > 0);
    for (int i = 0; i < rows.size(); ++i) {
        const QcSummaryRow &row = rows[i];
        write_cell(table, i + 1, 0, row.label, plain(), false);
        write_cell(table, i + 1, 1, row.value_text, plain());
        write_cell(table, i + 1, 2, row.criteria_text, plain());
        write_cell(table, i + 1, 3, report_texts::criterion_result(row.passed),
                   pass_colour(row.passed));
    }
}

void write_picture(DocumentWriter &writer, const QImage &image, const QString &name)
{
    writer.paragraph();
    writer.paragraph();
    writer.paragraph(centred());
    writer.image(image, name);
}

int largest_pixel_size(const QTextBlock &block)
{
    int size = text_pixel_size;
    for (auto fragment = block.begin(); !fragment.atEnd(); ++fragment) {
        const QTextCharFormat format = fragment.fragment().charFormat();
        if (format.hasProperty(QTextFormat::FontPixelSize))
            size = std::max(size, format.intProperty(QTextFormat::FontPixelSize));
    }
    return size;
}

// Every line of text, not the pictures' lines, which are as high as their picture.
void fix_line_heights(QTextDocument &document)
{
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        if (block.text().contains(QChar::ObjectReplacementCharacter))
            continue;
        QTextBlockFormat format = block.blockFormat();
        format.setLineHeight(line_spacing * largest_pixel_size(block),
                             QTextBlockFormat::FixedHeight);
        QTextCursor(block).setBlockFormat(format);
    }
}

} // namespace

std::unique_ptr<QTextDocument> build_report_document(const ReportData &data,
                                                     const QImage &standard_curve)
{
    init_resources();
    auto document = std::make_unique<QTextDocument>();
    // A fixed size, as on a common desktop (9 pt at 96 dpi): a platform with a larger default
    // would push the sample blocks off their pages.
    document->setDefaultFont(report_font(text_pixel_size));
    DocumentWriter writer(document.get());
    write_meta_data(writer, data.meta_data);
    writer.paragraph();
    writer.paragraph();
    write_samples(writer, data.tests);
    write_quality_control(writer, data);
    write_picture(writer, standard_curve, QStringLiteral("report:standard_curve"));
    write_picture(writer, QImage(QStringLiteral(":/images/testinterpretation_en.png")),
                  QStringLiteral("report:test_interpretation"));
    write_data_sources(writer, data_sources_section(data.sources));
    fix_line_heights(*document);
    return document;
}

QFont report_font(int pixel_size)
{
    QFont font(QStringLiteral("Calibri"));
    font.setPixelSize(pixel_size);
    font.setStyleStrategy(QFont::PreferNoShaping);
    return font;
}
