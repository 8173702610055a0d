#pragma once

#include "report/chart_axes.h"
#include "report/data_sources.h"
#include "report/report_data.h"

#include <QString>
#include <QVector>

#include <variant>

// The content of the exported workbook as a plain value, so that every writer renders the same
// cells and the content can be checked without a file.

using CellValue = std::variant<QString, double>;

// Rows and columns are 1-based, as the spreadsheet itself counts them.
struct Cell {
    int row = 0;
    int column = 0;
    CellValue value;
    bool bold = false;
    int size = 0;        // points; 0 keeps the sheet's default
    int color_index = 0; // index into the default palette; 0 keeps the automatic colour
    QString number_format;
};

// A range within one column of the results worksheet, rows first to last inclusive.
struct CellRange {
    int column = 0;
    int first_row = 0;
    int last_row = 0;

    int row_count() const { return last_row - first_row + 1; }
};

enum class SeriesStyle : qint32 { LinesWithoutMarkers = 0, MarkersOnly = 1 };

struct ChartSeries {
    QString name;
    CellRange x_values;
    CellRange y_values;
    SeriesStyle style = SeriesStyle::MarkersOnly;
};

// A scatter chart on a sheet of its own, drawn from the results worksheet's cells.
struct ChartSheet {
    QString name;
    QString x_axis_title;
    QString y_axis_title;
    QVector<ChartSeries> series;
    AxisRange x_axis;
    AxisRange y_axis;
};

// The cell at a position, or nullptr when nothing is written there.
const Cell *cell_at(const QVector<Cell> &cells, int row, int column);

struct Worksheet {
    QString name;
    QVector<Cell> cells;

    const Cell *cell(int row, int column) const { return cell_at(cells, row, column); }
};

// The results worksheet, the chart sheet and then the data sources, in this order.
struct Workbook {
    QString worksheet_name;
    QVector<Cell> cells;
    ChartSheet chart;
    Worksheet data_sources;

    const Cell *cell(int row, int column) const { return cell_at(cells, row, column); }
};

// Rounds half away from zero to the given decimals; NaN stays NaN.
double round_to(double value, int decimals);

Workbook build_workbook(const ReportData &data);

// The sheet "Data Sources": the section's lines in columns A and B, then the values typed or
// pasted by hand, one row each.
Worksheet data_sources_sheet(const DataSourcesSection &section);
