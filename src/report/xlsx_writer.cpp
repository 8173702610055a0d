/*
 * Renders a Workbook value to .xlsx through libxlsxwriter. write_xlsx checks the chart ranges,
 * opens the target through FileWriter, and has LibraryWorkbook fill a library workbook that is
 * written to a scratch file; it then reads that file back and commits its bytes to the target.
 * LibraryWorkbook adds the results worksheet, the chart sheet, the results cells, the chart and
 * the data-sources sheet in that order, and stops at the first failure with the reason in error.
 * Cells share one format per distinct look, and column widths are estimated from the displayed
 * text.
 */
#include "report/xlsx_writer.h"

#include "files/file_writer.h"
#include "report/color_palette.h"

#include <QDir>
#include <QFile>
#include <QMap>
#include <QTemporaryFile>

#include <xlsxwriter.h>

#include <cmath>
#include <tuple>

namespace {

// The font size that widths are measured against; a cell whose size is 0 counts as this size.
const double default_font_size = 11.0;
const double bold_widening = 1.1;
const double column_padding = 2.0;
// The lower bound for every column that has cells, so short contents never narrow a column below
// the usual width.
const double default_column_width = 8.43;
// The spreadsheet's own limit, in characters.
const double widest_column = 255.0;
// The width of series drawn as lines, in points.
const float line_width = 2.25f;

QString library_error(lxw_error code)
{
    return QString::fromUtf8(lxw_strerror(code));
}

// Turns 1-based coordinates into an A1-style name for error messages; row 2, column 3 gives C2.
QString cell_name(int row, int column)
{
    char name[LXW_MAX_CELL_NAME_LENGTH];
    lxw_rowcol_to_cell(name, lxw_row_t(row - 1), lxw_col_t(column - 1));
    return QString::fromLatin1(name);
}

// The file format has no number for NaN or infinity; such a value is written as the text the
// PDF report shows for it.
bool writable_as_number(const Cell &cell)
{
    return std::holds_alternative<double>(cell.value) &&
           std::isfinite(std::get<double>(cell.value));
}

// Text is returned as is. A finite number with the "###%" format is shown as a whole percent, so
// 0.456 gives 46%. Any other number, including NaN and infinity, uses up to ten significant
// digits.
QString cell_text(const Cell &cell)
{
    if (const QString *text = std::get_if<QString>(&cell.value))
        return *text;
    const double number = std::get<double>(cell.value);
    if (cell.number_format == QLatin1String("###%") && std::isfinite(number))
        return QString::number(std::round(number * 100.0)) + QLatin1Char('%');
    return QString::number(number, 'g', 10);
}

// The library cannot auto-fit, so the width is estimated from the text a cell shows, in
// characters of the default font, as the spreadsheet's own auto-fit would roughly find it.
double display_width(const Cell &cell)
{
    // For example, a bold 14-point cell with 10 characters gives a scale of 14/11 × 1.1 = 1.4, so
    // the width is ceil(14) + 2 = 16.
    const double size = cell.size > 0 ? cell.size : default_font_size;
    const double scale = size / default_font_size * (cell.bold ? bold_widening : 1.0);
    return std::ceil(cell_text(cell).size() * scale) + column_padding;
}

// Keeps, for each 1-based column that has cells, the widest estimate among them, clamped between
// the default width and the spreadsheet limit. The map entry starts at 0.0, so the first cell
// already gets the lower bound. Columns without cells get no entry and keep the sheet's default.
QMap<int, double> fitted_column_widths(const QVector<Cell> &cells)
{
    QMap<int, double> widths;
    for (const Cell &cell : cells) {
        double &width = widths[cell.column];
        width =
            std::min(std::max({width, default_column_width, display_width(cell)}), widest_column);
    }
    return widths;
}

// Each series needs at least one row in both its x and its y range. A range whose last row is
// before its first counts zero or fewer rows (rows 5 to 4 give 0) and is refused before any file
// is touched.
bool check_series_ranges(const ChartSheet &chart, QString &error)
{
    for (const ChartSeries &series : chart.series) {
        if (series.x_values.row_count() < 1 || series.y_values.row_count() < 1) {
            error = QStringLiteral("the chart series \"%1\" has no data rows").arg(series.name);
            return false;
        }
    }
    return true;
}

// Fills one libxlsxwriter workbook from the value; the caller closes or frees it.
class LibraryWorkbook {
public:
    explicit LibraryWorkbook(lxw_workbook *book) : m_book(book) {}

    // Runs the steps in sheet order; && stops at the first step that fails and leaves its message
    // in error. The results worksheet must exist before the chart is built, because add_series
    // refers to it through m_sheet_name. The data-sources sheet is added last so that it comes
    // third.
    bool fill(const Workbook &workbook, QString &error)
    {
        // The chart's series name the results sheet.
        m_sheet_name = workbook.worksheet_name.toUtf8();
        return add_worksheet(workbook.worksheet_name, m_sheet, error) &&
               add_chartsheet(workbook.chart.name, error) &&
               write_sheet(m_sheet, workbook.cells, error) && add_chart(workbook, error) &&
               add_data_sources(workbook.data_sources, error);
    }

private:
    using FormatKey = std::tuple<bool, int, int, QString>;

    // Asks the library whether it accepts the name before the sheet is added, so a refused name
    // gives a message with the library's own reason instead of a bare null sheet.
    bool check_sheet_name(const QByteArray &name, QString &error)
    {
        const lxw_error result = workbook_validate_sheet_name(m_book, name.constData());
        if (result != LXW_NO_ERROR) {
            error = QStringLiteral("the sheet name \"%1\" is refused: %2")
                        .arg(QString::fromUtf8(name), library_error(result));
        }
        return result == LXW_NO_ERROR;
    }

    // The results are added before the chart sheet, so that they open first and the book has no
    // empty sheet. The library keeps its own copy of the name.
    bool add_worksheet(const QString &name, lxw_worksheet *&sheet, QString &error)
    {
        const QByteArray utf8 = name.toUtf8();
        if (!check_sheet_name(utf8, error))
            return false;
        sheet = workbook_add_worksheet(m_book, utf8.constData());
        if (!sheet)
            error = QStringLiteral("the worksheet \"%1\" could not be added").arg(name);
        return sheet != nullptr;
    }

    // Writes the cells first and then sets the widths from the same cells; either failure stops
    // the sheet with its own message.
    bool write_sheet(lxw_worksheet *sheet, const QVector<Cell> &cells, QString &error)
    {
        return write_cells(sheet, cells, error) && fit_columns(sheet, cells, error);
    }

    // The sheet is local because nothing refers to it after its cells and widths are written.
    bool add_data_sources(const Worksheet &value, QString &error)
    {
        lxw_worksheet *sheet = nullptr;
        return add_worksheet(value.name, sheet, error) && write_sheet(sheet, value.cells, error);
    }

    // Stores the chart sheet in m_chartsheet; add_chart later places the chart on it, so this must
    // succeed first.
    bool add_chartsheet(const QString &name, QString &error)
    {
        const QByteArray utf8 = name.toUtf8();
        if (!check_sheet_name(utf8, error))
            return false;
        m_chartsheet = workbook_add_chartsheet(m_book, utf8.constData());
        if (!m_chartsheet)
            error = QStringLiteral("the chart sheet \"%1\" could not be added").arg(name);
        return m_chartsheet != nullptr;
    }

    bool set_font_color(lxw_format *format, int color_index, QString &error)
    {
        // A negative result means the index is not in the palette, and the cell's write then fails
        // with that index named.
        const qint64 rgb = palette_rgb(color_index);
        if (rgb < 0) {
            error = QStringLiteral("the colour index %1 is not in the palette").arg(color_index);
            return false;
        }
        // The library reads 0 as "no colour", so black has a value of its own.
        format_set_font_color(format, lxw_color_t(rgb == 0 ? qint64(LXW_COLOR_BLACK) : rgb));
        return true;
    }

    // Creates a new library format and sets only the properties that differ from the defaults. It
    // returns nullptr, with error set, when the allocation or the colour lookup fails.
    lxw_format *new_format(const Cell &cell, QString &error)
    {
        lxw_format *format = workbook_add_format(m_book);
        if (!format) {
            error = library_error(LXW_ERROR_MEMORY_MALLOC_FAILED);
            return nullptr;
        }
        if (cell.bold)
            format_set_bold(format);
        if (cell.size > 0)
            format_set_font_size(format, cell.size);
        if (cell.color_index != 0 && !set_font_color(format, cell.color_index, error))
            return nullptr;
        if (!cell.number_format.isEmpty())
            format_set_num_format(format, cell.number_format.toUtf8().constData());
        return format;
    }

    // One format per distinct look, shared by all cells that have it; nullptr means no format.
    bool format_for(const Cell &cell, lxw_format *&format, QString &error)
    {
        // The key holds every property new_format reads, so two cells with equal keys can share
        // one format.
        const FormatKey key{cell.bold, cell.size, cell.color_index, cell.number_format};
        if (key == FormatKey{false, 0, 0, QString()}) {
            format = nullptr;
            return true;
        }
        auto found = m_formats.constFind(key);
        // A nullptr from new_format is stored under its key as well, so this look is returned as a
        // failure here and on any later lookup.
        if (found == m_formats.constEnd())
            found = m_formats.insert(key, new_format(cell, error));
        format = found.value();
        return format != nullptr;
    }

    bool write_cell(lxw_worksheet *sheet, const Cell &cell, QString &error)
    {
        lxw_format *format = nullptr;
        if (!format_for(cell, format, error))
            return false;
        // Cells count from 1, and the library counts rows and columns from 0.
        const lxw_row_t row = lxw_row_t(cell.row - 1);
        const lxw_col_t column = lxw_col_t(cell.column - 1);
        // Finite numbers are written as numbers, so the number format applies to them. Text, NaN
        // and infinity are written as strings through cell_text.
        const lxw_error result =
            writable_as_number(cell)
                ? worksheet_write_number(sheet, row, column, std::get<double>(cell.value), format)
                : worksheet_write_string(sheet, row, column, cell_text(cell).toUtf8().constData(),
                                         format);
        if (result != LXW_NO_ERROR) {
            error = QStringLiteral("the cell %1 could not be written: %2")
                        .arg(cell_name(cell.row, cell.column), library_error(result));
        }
        return result == LXW_NO_ERROR;
    }

    bool write_cells(lxw_worksheet *sheet, const QVector<Cell> &cells, QString &error)
    {
        for (const Cell &cell : cells) {
            if (!write_cell(sheet, cell, error))
                return false;
        }
        return true;
    }

    // Applies the estimated widths to one column at a time, since the library takes a 0-based
    // first and last column (here the same one). No format is given, so the cells keep their own.
    bool fit_columns(lxw_worksheet *sheet, const QVector<Cell> &cells, QString &error)
    {
        const QMap<int, double> widths = fitted_column_widths(cells);
        for (auto it = widths.constBegin(); it != widths.constEnd(); ++it) {
            const lxw_col_t column = lxw_col_t(it.key() - 1);
            const lxw_error result =
                worksheet_set_column(sheet, column, column, it.value(), nullptr);
            if (result != LXW_NO_ERROR) {
                error = QStringLiteral("the width of column %1 could not be set: %2")
                            .arg(it.key())
                            .arg(library_error(result));
                return false;
            }
        }
        return true;
    }

    // A line series gets a 2.25-point line and no markers. A marker-only series gets no line and
    // keeps the library's default markers.
    void style_series(lxw_chart_series *series, SeriesStyle style)
    {
        lxw_chart_line line{};
        if (style == SeriesStyle::LinesWithoutMarkers) {
            line.width = line_width;
            chart_series_set_marker_type(series, LXW_CHART_MARKER_NONE);
        } else {
            line.none = LXW_TRUE;
        }
        chart_series_set_line(series, &line);
    }

    // Turns the 1-based ranges into the library's 0-based rows and columns on the results sheet
    // named by m_sheet_name. A range in column 2, rows 3 to 10, becomes column 1, rows 2 to 9. The
    // x range is passed as the scatter chart's categories.
    bool add_series(lxw_chart *chart, const ChartSeries &value, QString &error)
    {
        // The series is created without ranges, which are set just below.
        lxw_chart_series *series = chart_add_series(chart, nullptr, nullptr);
        if (!series) {
            error = QStringLiteral("the chart series \"%1\" could not be added").arg(value.name);
            return false;
        }
        const CellRange &x = value.x_values;
        const CellRange &y = value.y_values;
        chart_series_set_categories(series, m_sheet_name.constData(), x.first_row - 1, x.column - 1,
                                    x.last_row - 1, x.column - 1);
        chart_series_set_values(series, m_sheet_name.constData(), y.first_row - 1, y.column - 1,
                                y.last_row - 1, y.column - 1);
        chart_series_set_name(series, value.name.toUtf8().constData());
        style_series(series, value.style);
        return true;
    }

    bool add_chart(const Workbook &workbook, QString &error)
    {
        // A marker-only scatter chart; each series brings its own lines and markers.
        lxw_chart *chart = workbook_add_chart(m_book, LXW_CHART_SCATTER);
        if (!chart) {
            error = QStringLiteral("the chart could not be created");
            return false;
        }
        chart_axis_set_name(chart->x_axis, workbook.chart.x_axis_title.toUtf8().constData());
        chart_axis_set_name(chart->y_axis, workbook.chart.y_axis_title.toUtf8().constData());
        // The axis bounds are taken from the value as given, with no check here that min is below
        // max.
        chart_axis_set_min(chart->x_axis, workbook.chart.x_axis.min);
        chart_axis_set_max(chart->x_axis, workbook.chart.x_axis.max);
        chart_axis_set_min(chart->y_axis, workbook.chart.y_axis.min);
        chart_axis_set_max(chart->y_axis, workbook.chart.y_axis.max);
        // Whole numbers on the axes, as in the program's chart.
        chart_axis_set_major_unit(chart->x_axis, 1.0);
        chart_axis_set_major_unit(chart->y_axis, 1.0);
        // Series are added in the value's order, and a failing series stops the chart before it is
        // placed.
        for (const ChartSeries &series : workbook.chart.series) {
            if (!add_series(chart, series, error))
                return false;
        }
        // The finished chart is placed on the chart sheet that add_chartsheet created.
        const lxw_error result = chartsheet_set_chart(m_chartsheet, chart);
        if (result != LXW_NO_ERROR)
            error = QStringLiteral("the chart could not be placed: %1").arg(library_error(result));
        return result == LXW_NO_ERROR;
    }

    // Owned by the caller; the library's sheets, chart and formats all belong to this book.
    lxw_workbook *m_book;
    // Set by add_worksheet in fill and receives the results cells.
    lxw_worksheet *m_sheet = nullptr;
    lxw_chartsheet *m_chartsheet = nullptr;
    // The UTF-8 name of the results sheet, kept here so that every series range refers to that
    // sheet.
    QByteArray m_sheet_name;
    // The formats created so far, by look. The library allocates them through workbook_add_format,
    // and this map only holds the pointers.
    QMap<FormatKey, lxw_format *> m_formats;
};

} // namespace

// The library writes to a file name: it gets a scratch file. A workbook that fails half-way then
// never replaces an older one.
static bool write_library_file(const Workbook &workbook, const QString &file_name, QString &error)
{
    // QFile::encodeName gives the path in the local 8-bit encoding that the library's file name
    // expects.
    lxw_workbook *book = workbook_new(QFile::encodeName(file_name).constData());
    if (!book) {
        error = QStringLiteral("the workbook could not be created");
        return false;
    }
    // The LibraryWorkbook is a temporary; book is still used after it, either freed or closed.
    if (!LibraryWorkbook(book).fill(workbook, error)) {
        // Freed without closing: closing would write the incomplete workbook.
        lxw_workbook_free(book);
        return false;
    }
    // workbook_close is where the library actually writes the file, so write errors only show up
    // here.
    const lxw_error result = workbook_close(book);
    if (result != LXW_NO_ERROR)
        error = QStringLiteral("the workbook could not be written: %1").arg(library_error(result));
    return result == LXW_NO_ERROR;
}

// The chart ranges are checked first, so that bad content fails before any file work. The target
// is opened before the scratch file, so an unwritable path is reported before the library runs.
// Library errors are returned with their own message, while read and commit errors are prefixed
// with the path.
bool write_xlsx(const Workbook &workbook, const QString &path, QString &error)
{
    if (!check_series_ranges(workbook.chart, error))
        return false;
    const auto not_written = [&](const QString &reason) {
        error = QStringLiteral("the file %1 could not be written: %2")
                    .arg(QDir::toNativeSeparators(path), reason);
        return false;
    };
    FileWriter target(path);
    if (!target.open())
        return not_written(target.error_string());
    // XXXXX is replaced with a unique suffix and the .xlsx ending is kept; the file is removed
    // when scratch goes out of scope.
    QTemporaryFile scratch(QDir(QDir::tempPath()).filePath(QStringLiteral("quintara-XXXXXX.xlsx")));
    if (!scratch.open()) {
        error = QStringLiteral("no scratch file could be created in the temporary folder (%1)")
                    .arg(scratch.errorString());
        return false;
    }
    if (!write_library_file(workbook, scratch.fileName(), error))
        return false;
    // The library wrote the file by name, and its bytes are read back through the handle opened
    // above.
    const QByteArray content = scratch.readAll();
    if (scratch.error() != QFileDevice::NoError)
        return not_written(scratch.errorString());
    // Any outcome other than Written is reported with the writer's reason.
    if (target.commit(content) != FileWriter::Outcome::Written)
        return not_written(target.error_string());
    return true;
}
