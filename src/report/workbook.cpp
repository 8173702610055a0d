/*
 * Lays out the Excel report from ReportData alone, as a flat list of cells with 1-based rows and
 * columns plus a chart and a data sources sheet. build_workbook places the sections from top to
 * bottom: title and meta data from row 1, the quality control summary under its header at row 9,
 * the curve data two rows below the correlation, then the sample blocks. Each section returns the
 * row that the next section is placed from, so a section that gains rows moves every section below
 * it. The chart refers to the curve data by cell ranges, and fit_axes reads those numbers back
 * from the cells to size its axes.
 */
#include "report/workbook.h"

#include "evaluation/qc_summary.h"
#include "plate/app_info.h"
#include "report/report_texts.h"
#include "report/workbook_colors.h"

#include <QStringList>

#include <cmath>

namespace {

const int title_size = 18;
// Meta data starts at row 3, which leaves rows 3 to 8 for the meta data fields before this header.
const int qc_header_row = 9;

// Decimals of the numbers written.
const int criterion_decimals = 2;
// Percentages are stored as fractions to four decimals so that the "###%" format shows whole
// percent: 0.98765 is stored as 0.9877 and shown as 99%.
const int percentage_decimals = 4;
const int curve_decimals = 3;
const int concentration_decimals = 2;
const int quarter_nc_decimals = 3;

// Column letters of the sample blocks, 1-based.
enum Column { A = 1, B, C, D, E, F, G };

Cell text_cell(int row, int column, const QString &text, bool bold = false)
{
    Cell cell;
    cell.row = row;
    cell.column = column;
    cell.value = text;
    cell.bold = bold;
    return cell;
}

Cell number_cell(int row, int column, double value, int decimals)
{
    Cell cell;
    cell.row = row;
    cell.column = column;
    // The cell holds the already rounded number, so the file contains the same value that is
    // displayed.
    cell.value = round_to(value, decimals);
    return cell;
}

Cell colored(Cell cell, int color_index)
{
    cell.color_index = color_index;
    return cell;
}

void add_title_and_meta_data(QVector<Cell> &cells, const ReportData &data)
{
    // The title cell is bold and larger than the rest.
    Cell title = text_cell(1, A, app_info::name_tm + QStringLiteral(" Results"), true);
    title.size = title_size;
    cells.append(title);

    int row = 3;
    for (const MetaDataField &field : meta_data_fields) {
        cells.append(text_cell(row, A, QLatin1String(field.label), true));
        cells.append(text_cell(row, B, data.meta_data.*field.value));
        ++row;
    }
}

Cell summary_value_cell(int row, const QcSummaryRow &summary)
{
    // Non-percentage values keep criterion_decimals and no number format.
    if (!summary.percentage)
        return number_cell(row, B, summary.value, criterion_decimals);
    Cell cell = number_cell(row, B, summary.value, percentage_decimals);
    cell.number_format = QStringLiteral("###%");
    return cell;
}

// Returns the row of the correlation, the summary's last row.
int add_quality_control(QVector<Cell> &cells, const ReportData &data)
{
    // Header columns A to D take qc_summary_header entries 0 to 3.
    for (int column = A; column <= D; ++column) {
        cells.append(text_cell(qc_header_row, column,
                               QString::fromUtf8(qc_summary_header[column - A]), true));
    }
    const QVector<QcSummaryRow> summary = quality_control_summary(
        data.standard_criteria, data.reference_curve_rho, data.reference_curve_rho_min);
    // The first summary line lands one row below the header, at row 10. With an empty summary, the
    // function returns the header row itself.
    int row = qc_header_row;
    for (const QcSummaryRow &line : summary) {
        ++row;
        cells.append(text_cell(row, A, line.label));
        cells.append(summary_value_cell(row, line));
        cells.append(text_cell(row, C, line.criteria_text));
        cells.append(
            colored(text_cell(row, D, report_texts::criterion_result(line.passed)),
                    line.passed ? criterion_passed_color_index : criterion_failed_color_index));
    }
    return row;
}

void add_point_row(QVector<Cell> &cells, int row, const QString &label, const QPointF &point)
{
    cells.append(text_cell(row, A, label, true));
    cells.append(number_cell(row, B, point.x(), curve_decimals));
    cells.append(number_cell(row, C, point.y(), curve_decimals));
}

// Returns the row of the reference line's first point.
int add_curve_data(QVector<Cell> &cells, const ReportData &data, int correlation_row)
{
    // One empty row separates the sections: with the correlation at row 14, the header goes to row
    // 16 and S1 mean to row 17.
    const int header_row = correlation_row + 2;
    cells.append(text_cell(header_row, A, QString(), true));
    cells.append(text_cell(header_row, B, QStringLiteral("Ln(IU/ml)"), true));
    cells.append(text_cell(header_row, C, QStringLiteral("Ln(mean OD)"), true));
    int row = header_row + 1;
    // The points are named S1 mean, S2 mean and so on, one row each.
    for (int i = 0; i < data.reference_curve_points.size(); ++i, ++row) {
        add_point_row(cells, row, QStringLiteral("S%1 mean").arg(i + 1),
                      data.reference_curve_points.at(i));
    }
    // The two line points follow the last mean point directly: with 5 points from row 17, point 1
    // is at row 22 and point 2 at row 23.
    add_point_row(cells, row, QStringLiteral("Standard Curve Point 1"), data.reference_line_p1);
    add_point_row(cells, row + 1, QStringLiteral("Standard Curve Point 2"), data.reference_line_p2);
    return row;
}

void add_sample_block(QVector<Cell> &cells, int row, const TestRecord &test)
{
    const QString result = test_result_string(test.result);
    const int result_color = test_result_color_index(test.result);
    const std::array<double, 4> values = sample_concentrations(test);
    // Each sample fills four rows, one per role in sample_roles. The name and result are repeated
    // on every row; column D holds the difference from NC only from the second row on.
    for (int i = 0; i < int(sample_roles.size()); ++i) {
        cells.append(text_cell(row + i, A, test.name));
        cells.append(text_cell(row + i, B, well_type_name(sample_roles[size_t(i)])));
        cells.append(number_cell(row + i, C, values[i], concentration_decimals));
        if (i > 0)
            cells.append(number_cell(row + i, D, values[i] - test.nc_iu, concentration_decimals));
        cells.append(colored(text_cell(row + i, G, result), result_color));
    }
    // The quarter of NC and the NC status go to the block's first row; the PC status goes to its
    // fourth row.
    cells.append(number_cell(row, E, test.nc_iu * 0.25, quarter_nc_decimals));
    cells.append(colored(text_cell(row, F, qc_status_string(test.nc_status)),
                         qc_status_color_index(test.nc_status)));
    cells.append(colored(text_cell(row + 3, F, qc_status_string(test.pc_status)),
                         qc_status_color_index(test.pc_status)));
}

void add_samples(QVector<Cell> &cells, const ReportData &data, int header_row)
{
    const QStringList &headers = report_texts::sample_table_header;
    // The header row sits four rows below the first line point, leaving two empty rows after the
    // second point.
    for (int i = 0; i < headers.size(); ++i)
        cells.append(text_cell(header_row, A + i, headers.at(i), true));
    for (int k = 0; k < data.tests.size(); ++k)
        add_sample_block(cells, header_row + 1 + 5 * k, data.tests.at(k));
}

// The numbers of one column of a series, as its cells hold them.
QVector<double> column_values(const QVector<Cell> &cells, const CellRange &range)
{
    QVector<double> values;
    for (const Cell &cell : cells) {
        // Only numeric cells within the range's column and rows count; text cells in that range
        // are skipped.
        if (cell.column == range.column && cell.row >= range.first_row &&
            cell.row <= range.last_row && std::holds_alternative<double>(cell.value))
            values.append(std::get<double>(cell.value));
    }
    return values;
}

void fit_axes(ChartSheet &chart, const QVector<Cell> &cells)
{
    QVector<double> x;
    QVector<double> y;
    // The x and y numbers of all series are pooled, so both axes cover the line and the points
    // together.
    for (const ChartSeries &series : chart.series) {
        x += column_values(cells, series.x_values);
        y += column_values(cells, series.y_values);
    }
    chart.x_axis = axis_range(x);
    chart.y_axis = axis_range(y);
}

ChartSheet curve_chart(int first_point_row, int point_count, int line_row)
{
    // The line series spans the two reference line rows, with x in column B and y in column C.
    ChartSeries line{QStringLiteral("Standard Curve"),
                     {B, line_row, line_row + 1},
                     {C, line_row, line_row + 1},
                     SeriesStyle::LinesWithoutMarkers};
    // build_workbook passes correlation_row + 3 as the first point row, which is where
    // add_curve_data put S1 mean.
    const int last_point_row = first_point_row + point_count - 1;
    ChartSeries points{QStringLiteral("Values"),
                       {B, first_point_row, last_point_row},
                       {C, first_point_row, last_point_row},
                       SeriesStyle::MarkersOnly};
    // Both axes start at default ranges; fit_axes sets them once the cells exist.
    return {QStringLiteral("Standard Reference Curve"),
            QStringLiteral("Ln(IU/ml)"),
            QStringLiteral("Ln(mean OD)"),
            {line, points},
            AxisRange(),
            AxisRange()};
}

} // namespace

const Cell *cell_at(const QVector<Cell> &cells, int row, int column)
{
    // Linear search that returns the first cell at the position. The pointer points into the
    // vector and stays valid only while the vector is unchanged.
    for (const Cell &candidate : cells) {
        if (candidate.row == row && candidate.column == column)
            return &candidate;
    }
    return nullptr;
}

double round_to(double value, int decimals)
{
    const double scale = std::pow(10.0, decimals);
    // Scales, rounds half away from zero and scales back: round_to(0.125, 2) gives 12.5, then 13,
    // then 0.13.
    return std::round(value * scale) / scale;
}

Workbook build_workbook(const ReportData &data)
{
    Workbook workbook;
    // The sheet name uses app_info::name, while the title cell uses name_tm.
    workbook.worksheet_name = app_info::name + QStringLiteral(" Results");
    add_title_and_meta_data(workbook.cells, data);
    const int correlation_row = add_quality_control(workbook.cells, data);
    const int line_row = add_curve_data(workbook.cells, data, correlation_row);
    add_samples(workbook.cells, data, line_row + 4);
    // The chart is built after every cell is in place, because fit_axes reads its axis values from
    // those cells.
    workbook.chart = curve_chart(correlation_row + 3, data.reference_curve_points.size(), line_row);
    fit_axes(workbook.chart, workbook.cells);
    // The data sources go to their own sheet, built from the same section data that the PDF report
    // uses.
    workbook.data_sources = data_sources_sheet(data_sources_section(data.sources));
    return workbook;
}
