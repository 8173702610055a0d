/*
 * Tests the Excel report path end to end. build_workbook turns ReportData into an in-memory
 * Workbook of cells and a chart, and write_xlsx writes it to disk. export_excel_to_desktop and
 * PlateList::export_excel wrap both with a file name, the temporary folder taken from TMPDIR, and
 * a file opener callback. Cells are addressed by row and by column number, and values are compared
 * as tagged strings so that a mismatch shows both type and value. init and cleanup give every test
 * a fresh folder and a recording opener.
 */
#include "plate/plate_list.h"
#include "report/excel_export.h"
#include "report/file_opener.h"
#include "report/workbook.h"
#include "report/workbook_colors.h"
#include "report/xlsx_writer.h"

#include "report_fixture.h"
#include "signal_recorder.h"

#include <QtTest>

#include <cmath>
#include <limits>

namespace {

const double not_a_number = std::numeric_limits<double>::quiet_NaN();
// Column letters as column numbers, so A is 1 and G is 7.
enum Column { A = 1, B, C, D, E, F, G };

// What a cell holds, spelled out so that a failed comparison shows it.
QString shown(const Workbook &workbook, int row, int column)
{
    const Cell *cell = workbook.cell(row, column);
    if (!cell)
        return QStringLiteral("none");
    // A cell value holds either a QString or a double; anything that is not text is read as a
    // double. A missing cell shows as none, so empty positions can be asserted.
    if (const QString *text = std::get_if<QString>(&cell->value))
        return QStringLiteral("text:") + *text;
    return QStringLiteral("number:") +
           QString::number(std::get<double>(cell->value), 'g', QLocale::FloatingPointShortest);
}

QString text(const QString &value)
{
    return QStringLiteral("text:") + value;
}

// Uses the same shortest round-trip formatting as shown, so expected and actual strings match
// exactly; NaN prints as nan on both sides.
QString number(double value)
{
    return QStringLiteral("number:") + QString::number(value, 'g', QLocale::FloatingPointShortest);
}

int color_at(const Workbook &workbook, int row, int column)
{
    const Cell *cell = workbook.cell(row, column);
    // −1 marks a missing cell.
    return cell ? cell->color_index : -1;
}

ReportData one_sample(const TestRecord &test)
{
    // The fixture's report with no samples, then exactly one test, so the sample block starts at
    // first_sample_row.
    ReportData data = plate_report(0);
    data.tests = {test};
    return data;
}

// The sample header lies at row 25, and a sample's first row is the one below it.
const int first_sample_row = 26; // with the fixture's five criteria and three points

// One fault for each write_failures row; only the matching fault is applied, to the data, the
// workbook or the path.
enum class WriteFault : qint32 { MissingFolder, NoCurvePoints, BadSheetName, UnknownColour };

} // namespace

Q_DECLARE_METATYPE(WriteFault)
Q_DECLARE_METATYPE(TestResult)
Q_DECLARE_METATYPE(QcStatus)

class TestWorkbook : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void title_and_meta_data();
    void row_layout_data();
    void row_layout();
    void criterion_rows_data();
    void criterion_rows();
    void correlation_row_data();
    void correlation_row();
    void sample_block_texts_and_colours_data();
    void sample_block_texts_and_colours();
    void sample_values_data();
    void sample_values();
    void colour_indexes_data();
    void colour_indexes();
    void chart_sheet();
    void axis_range_data();
    void axis_range();

    void write_failures_data();
    void write_failures();
    void file_name_part_data();
    void file_name_part();
    void export_outcomes_data();
    void export_outcomes();
    void repeated_exports_never_overwrite();
    void slot_reports_failure_without_touching_the_run();

private:
    // Created in init and deleted in cleanup, so each test gets its own folder and its files go
    // with it.
    QTemporaryDir *m_temp = nullptr;
    // TMPDIR as it was before init. Empty is taken to mean it was unset, and cleanup then removes
    // the variable.
    QByteArray m_saved_tmpdir;
    // The URLs the installed opener was asked to show, in call order.
    QList<QUrl> m_opened;
    // What the opener reports back; true unless a row asks for the path where no application can
    // show the file.
    bool m_opener_result = true;
};

void TestWorkbook::init()
{
    // Every export goes to a folder of the test's own, so that leftovers can be counted.
    m_temp = new QTemporaryDir;
    QVERIFY(m_temp->isValid());
    m_saved_tmpdir = qgetenv("TMPDIR");
    qputenv("TMPDIR", QFile::encodeName(m_temp->path()));
    m_opened.clear();
    m_opener_result = true;
    // The lambda captures this, which is why cleanup replaces the opener before the test object is
    // done.
    set_file_opener([this](const QUrl &url) {
        m_opened.append(url);
        return m_opener_result;
    });
}

void TestWorkbook::cleanup()
{
    set_file_opener({});
    if (m_saved_tmpdir.isEmpty())
        qunsetenv("TMPDIR");
    else
        qputenv("TMPDIR", m_saved_tmpdir);
    // Deleting the QTemporaryDir removes the folder together with every export written into it.
    delete m_temp;
    m_temp = nullptr;
}

void TestWorkbook::title_and_meta_data()
{
    ReportData data = plate_report(1);
    data.meta_data.user_name = QStringLiteral("  Ada  ");
    data.meta_data.plate_id = QStringLiteral("0042");
    const Workbook workbook = build_workbook(data);

    QCOMPARE(workbook.worksheet_name, QStringLiteral("Quintara Results"));
    // Row 1 holds the title in bold at size 18. Rows 3 to 7 pair a bold label in A with a plain
    // value in B.
    QCOMPARE(shown(workbook, 1, A), text(QStringLiteral("Quintara®TB/LTBI Results")));
    QVERIFY(workbook.cell(1, A)->bold);
    QCOMPARE(workbook.cell(1, A)->size, 18);

    const QStringList labels = {"User Name", "Plate ID", "ELISA Kit Lot Number",
                                "Tube Kit Lot Number", "Run Date"};
    // Stored as text exactly: no trimming, and a numeric-looking ID keeps its leading zeros.
    const QStringList values = {"  Ada  ", "0042", "EL-7", "TU-9", "03.04.2024"};
    for (int i = 0; i < labels.size(); ++i) {
        QCOMPARE(shown(workbook, 3 + i, A), text(labels.at(i)));
        QVERIFY(workbook.cell(3 + i, A)->bold);
        QCOMPARE(shown(workbook, 3 + i, B), text(values.at(i)));
        QVERIFY(!workbook.cell(3 + i, B)->bold);
    }
}

void TestWorkbook::row_layout_data()
{
    QTest::addColumn<QVector<int>>("criteria_per_level");
    QTest::addColumn<int>("points");
    QTest::addColumn<int>("samples");
    QTest::addColumn<int>("correlation_row");
    QTest::addColumn<int>("line_row");
    QTest::addColumn<int>("header_row");

    // The layout the rows fix, for five criteria and three points: criterion rows 10 to 14, R at
    // 15, a blank row at 16, the Ln header at 17, points at 18 to 20, the line at 21 and 22,
    // blanks at 23 and 24, the sample header at 25, then samples at 26 to 29, 31 to 34 and so on.
    // So R lies at 10 plus the criteria count, and the line row at R + 3 + points. Twenty-two
    // samples move nothing above them.
    QTest::newRow("five criteria, three points")
        << QVector<int>{2, 1, 1, 1} << 3 << 2 << 15 << 21 << 25;
    QTest::newRow("full plate of 22 samples")
        << QVector<int>{2, 1, 1, 1} << 3 << 22 << 15 << 21 << 25;
    QTest::newRow("no criteria, four points")
        << QVector<int>{0, 0, 0, 0} << 4 << 1 << 10 << 17 << 21;
    QTest::newRow("empty levels add no rows")
        << QVector<int>{1, 0, 2, 0} << 1 << 0 << 13 << 17 << 21;
}

void TestWorkbook::row_layout()
{
    QFETCH(QVector<int>, criteria_per_level);
    QFETCH(int, points);
    QFETCH(int, samples);
    QFETCH(int, correlation_row);
    QFETCH(int, line_row);
    QFETCH(int, header_row);

    ReportData data = plate_report(samples);
    for (int level = 0; level < standard_level_count; ++level)
        data.standard_criteria[level] = QVector<Criterion>(criteria_per_level.at(level));
    // Default points are enough here; only their number sets the rows.
    data.reference_curve_points.resize(points);
    const Workbook workbook = build_workbook(data);

    // Exactly these rows hold cells; the gaps between the parts stay empty.
    QSet<int> expected = {1, 3, 4, 5, 6, 7, header_row};
    for (int row = 9; row <= correlation_row; ++row)
        expected.insert(row);
    // One continuous block: the points header, every point row and both line rows.
    for (int row = correlation_row + 2; row <= line_row + 1; ++row)
        expected.insert(row);
    // Sample k takes four rows starting at header_row + 5k + 1, which leaves one blank row after
    // each block.
    for (int k = 0; k < samples; ++k) {
        for (int i = 1; i <= 4; ++i)
            expected.insert(header_row + 5 * k + i);
    }
    QSet<int> occupied;
    for (const Cell &cell : workbook.cells)
        occupied.insert(cell.row);
    QCOMPARE(occupied, expected);

    QCOMPARE(shown(workbook, correlation_row, A), text("R"));
    QCOMPARE(shown(workbook, correlation_row + 2, B), text("Ln(IU/ml)"));
    QCOMPARE(shown(workbook, correlation_row + 2, C), text("Ln(mean OD)"));
    for (int i = 0; i < points; ++i)
        QCOMPARE(shown(workbook, correlation_row + 3 + i, A),
                 text(QStringLiteral("S%1 mean").arg(i + 1)));
    QCOMPARE(shown(workbook, line_row, A), text("Standard Curve Point 1"));
    QCOMPARE(shown(workbook, line_row + 1, A), text("Standard Curve Point 2"));
    QCOMPARE(shown(workbook, header_row, A), text("SampleID"));
    if (samples > 0) {
        // The first row of the last sample; three rows below it is that sample's PC row.
        const int last = header_row + 1 + 5 * (samples - 1);
        QCOMPARE(shown(workbook, last, A), text(data.tests.last().name));
        QCOMPARE(shown(workbook, last + 3, B), text("PC"));
    }

    // Series 0 is the two-row reference line and series 1 the point values. Both take x from
    // column B and y from column C.
    QCOMPARE(workbook.chart.series.size(), 2);
    const ChartSeries &line = workbook.chart.series.at(0);
    const ChartSeries &values = workbook.chart.series.at(1);
    QCOMPARE(line.x_values.column, int(B));
    QCOMPARE(line.y_values.column, int(C));
    QCOMPARE(line.x_values.first_row, line_row);
    QCOMPARE(line.y_values.last_row, line_row + 1);
    QCOMPARE(values.x_values.column, int(B));
    QCOMPARE(values.y_values.column, int(C));
    QCOMPARE(values.x_values.first_row, correlation_row + 3);
    QCOMPARE(values.y_values.first_row, correlation_row + 3);
    // For three points starting at row 18, the last row is 15 + 2 + 3 = 20.
    QCOMPARE(values.x_values.last_row, correlation_row + 2 + points);
    QCOMPARE(values.y_values.last_row, correlation_row + 2 + points);
}

void TestWorkbook::criterion_rows_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("label");
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("number_format");
    QTest::addColumn<QString>("criteria");
    QTest::addColumn<QString>("passed");
    QTest::addColumn<int>("color");

    // Rows 10 to 14 hold the fixture's five criteria in order. The value in B is stored unrounded,
    // D shows ok or failed with a colour index for each, and E stays empty.
    QTest::newRow("S1 mean") << 10 << "S1 OD mean" << 1.23 << ""
                             << "> 0.60"
                             << "ok" << 10;
    // The coefficient of variation is stored as the raw fraction 0.0523; only the ###% number
    // format shows it as a percentage, and other criteria have no format.
    QTest::newRow("coefficient of variation keeps 4 decimals as a percentage")
        << 11 << "S1 OD coefficient of variation" << 0.0523 << "###%"
        << "< 15.00 %"
        << "ok" << 10;
    QTest::newRow("failed criterion") << 12 << "S2 OD coefficient of variation" << 0.2 << "###%"
                                      << "< 15.00 %"
                                      << "failed" << 3;
    QTest::newRow("S3") << 13 << "S3 OD maximum deviation from mean" << 0.03 << ""
                        << "< 0.04"
                        << "ok" << 10;
    QTest::newRow("S4") << 14 << "S4 OD maximum deviation from mean" << 0.05 << ""
                        << "< 0.04"
                        << "failed" << 3;
}

void TestWorkbook::criterion_rows()
{
    QFETCH(int, row);
    QFETCH(QString, label);
    QFETCH(double, value);
    QFETCH(QString, number_format);
    QFETCH(QString, criteria);
    QFETCH(QString, passed);
    QFETCH(int, color);

    const Workbook workbook = build_workbook(plate_report(0));
    QCOMPARE(shown(workbook, row, A), text(label));
    QVERIFY(!workbook.cell(row, A)->bold);
    QCOMPARE(shown(workbook, row, B), number(value));
    QCOMPARE(workbook.cell(row, B)->number_format, number_format);
    QCOMPARE(shown(workbook, row, C), text(criteria));
    QCOMPARE(shown(workbook, row, D), text(passed));
    QCOMPARE(color_at(workbook, row, D), color);
    QCOMPARE(shown(workbook, row, E), QStringLiteral("none"));
}

void TestWorkbook::correlation_row_data()
{
    QTest::addColumn<double>("rho");
    QTest::addColumn<double>("rho_min");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("criteria");
    QTest::addColumn<QString>("passed");
    QTest::addColumn<int>("color");

    // R is stored rounded to two decimals (0.99567 becomes 1.0, and 0.985 becomes 0.99), unlike
    // the criterion values, and it passes only when strictly above the minimum.
    QTest::newRow("above") << 0.99567 << 0.98 << number(1.0) << "> 0.98"
                           << "ok" << 10;
    QTest::newRow("equal to the minimum fails") << 0.98 << 0.98 << number(0.98) << "> 0.98"
                                                << "failed" << 3;
    QTest::newRow("below") << 0.97 << 0.98 << number(0.97) << "> 0.98"
                           << "failed" << 3;
    QTest::newRow("not a number fails and stays")
        << not_a_number << 0.98 << number(not_a_number) << "> 0.98"
        << "failed" << 3;
    QTest::newRow("half rounds up, other minimum") << 0.985 << 0.9 << number(0.99) << "> 0.90"
                                                   << "ok" << 10;
}

void TestWorkbook::correlation_row()
{
    QFETCH(double, rho);
    QFETCH(double, rho_min);
    QFETCH(QString, value);
    QFETCH(QString, criteria);
    QFETCH(QString, passed);
    QFETCH(int, color);

    ReportData data = plate_report(0);
    data.reference_curve_rho = rho;
    data.reference_curve_rho_min = rho_min;
    const Workbook workbook = build_workbook(data);
    QCOMPARE(shown(workbook, 15, A), text("R"));
    QCOMPARE(shown(workbook, 15, B), value);
    QCOMPARE(workbook.cell(15, B)->number_format, QString());
    QCOMPARE(shown(workbook, 15, C), text(criteria));
    QCOMPARE(shown(workbook, 15, D), text(passed));
    QCOMPARE(color_at(workbook, 15, D), color);
}

void TestWorkbook::sample_block_texts_and_colours_data()
{
    QTest::addColumn<TestResult>("result");
    QTest::addColumn<QcStatus>("nc_status");
    QTest::addColumn<QcStatus>("pc_status");
    QTest::addColumn<QString>("result_text");
    QTest::addColumn<int>("result_color");
    QTest::addColumn<QString>("nc_text");
    QTest::addColumn<int>("nc_color");
    QTest::addColumn<QString>("pc_text");
    QTest::addColumn<int>("pc_color");

    // Column G repeats the result on all four rows. Column F carries the NC status on the NC row
    // and the PC status on the PC row only, each with its own colour index.
    QTest::newRow("positive") << TestResult::Positive << QcStatus::Passed << QcStatus::NotRelevant
                              << "Positive" << 3 << "passed" << 1 << "not relevant" << 1;
    QTest::newRow("negative") << TestResult::Negative << QcStatus::Passed << QcStatus::Passed
                              << "Negative" << 10 << "passed" << 1 << "passed" << 1;
    QTest::newRow("indeterminate, NC too high")
        << TestResult::Indeterminate << QcStatus::NotPassed << QcStatus::NotRelevant
        << "Indeterminate" << 12 << "not passed" << 3 << "not relevant" << 1;
    QTest::newRow("indeterminate, PC too low")
        << TestResult::Indeterminate << QcStatus::Passed << QcStatus::NotPassed << "Indeterminate"
        << 12 << "passed" << 1 << "not passed" << 3;
    QTest::newRow("not evaluated")
        << TestResult::NotEvaluated << QcStatus::NotEvaluated << QcStatus::NotEvaluated
        << "Not Evaluated" << 15 << "not evaluated" << 3 << "not evaluated" << 3;
}

void TestWorkbook::sample_block_texts_and_colours()
{
    QFETCH(TestResult, result);
    QFETCH(QcStatus, nc_status);
    QFETCH(QcStatus, pc_status);
    QFETCH(QString, result_text);
    QFETCH(int, result_color);
    QFETCH(QString, nc_text);
    QFETCH(int, nc_color);
    QFETCH(QString, pc_text);
    QFETCH(int, pc_color);

    TestRecord test;
    test.name = QStringLiteral("Patient 7");
    test.result = result;
    test.nc_status = nc_status;
    test.pc_status = pc_status;
    // The concentrations stay at their defaults; only texts and colours are checked here.
    const Workbook workbook = build_workbook(one_sample(test));

    // Rows r to r + 3 are NC, TB A, TB B and PC, in that order.
    const int r = first_sample_row;
    const QStringList roles = {"NC", "TB A", "TB B", "PC"};
    for (int i = 0; i < 4; ++i) {
        QCOMPARE(shown(workbook, r + i, A), text("Patient 7"));
        QCOMPARE(shown(workbook, r + i, B), text(roles.at(i)));
        QCOMPARE(shown(workbook, r + i, G), text(result_text));
        QCOMPARE(color_at(workbook, r + i, G), result_color);
        QVERIFY(!workbook.cell(r + i, A)->bold);
    }
    QCOMPARE(shown(workbook, r, F), text(nc_text));
    QCOMPARE(color_at(workbook, r, F), nc_color);
    QCOMPARE(shown(workbook, r + 3, F), text(pc_text));
    QCOMPARE(color_at(workbook, r + 3, F), pc_color);
    QCOMPARE(shown(workbook, r + 1, F), QStringLiteral("none"));
    QCOMPARE(shown(workbook, r + 2, F), QStringLiteral("none"));
}

// Every code, the ones no evaluation gives included.
void TestWorkbook::colour_indexes_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("result_index");
    QTest::addColumn<int>("qc_status_index");
    // Results and QC statuses use separate index tables, and codes outside the defined ones map to
    // one shared index in both.
    QTest::newRow("0: not evaluated, not evaluated") << 0 << 15 << 3;
    QTest::newRow("1: indeterminate, not relevant") << 1 << 12 << 1;
    QTest::newRow("2: negative, passed") << 2 << 10 << 1;
    QTest::newRow("3: positive, not passed") << 3 << 3 << 3;
    QTest::newRow("4: unknown, unknown") << 4 << 5 << 5;
    QTest::newRow("7: unknown, unknown") << 7 << 5 << 5;
    QTest::newRow("-1: unknown, unknown") << -1 << 5 << 5;
}

void TestWorkbook::colour_indexes()
{
    QFETCH(int, code);
    QFETCH(int, result_index);
    QFETCH(int, qc_status_index);
    QCOMPARE(test_result_color_index(code), result_index);
    QCOMPARE(qc_status_color_index(code), qc_status_index);
}

void TestWorkbook::sample_values_data()
{
    QTest::addColumn<QVector<double>>("iu");         // NC, TB A, TB B, PC
    QTest::addColumn<QStringList>("concentrations"); // column C, four rows
    QTest::addColumn<QStringList>("differences");    // column D, rows TB A, TB B, PC
    QTest::addColumn<QString>("quarter_nc");         // column E on the NC row

    // Columns C and D round to two decimals, with halves going away from zero. D holds each row
    // minus NC: 0.375 − 0.25 = 0.125 gives 0.13, and 0.125 − 0.25 gives −0.13. The quarter-NC cell
    // keeps three decimals, so 0.0625 gives 0.063.
    QTest::newRow("halves round away from zero")
        << QVector<double>{0.25, 0.375, 0.875, 0.125}
        << QStringList{number(0.25), number(0.38), number(0.88), number(0.13)}
        << QStringList{number(0.13), number(0.63), number(-0.13)} << number(0.063);
    // The difference 1.004 − 0.006 = 0.998 rounds to 1.0. Rounding first would give 1.0 − 0.01 =
    // 0.99.
    QTest::newRow("differences are formed before rounding")
        << QVector<double>{0.006, 1.004, 0.014, 2.0}
        << QStringList{number(0.01), number(1.0), number(0.01), number(2.0)}
        << QStringList{number(1.0), number(0.01), number(1.99)} << number(0.002);
    // A NaN value spoils only its own difference, while a NaN NC spoils all three differences and
    // the quarter.
    QTest::newRow("not a number stays")
        << QVector<double>{0.2, not_a_number, 0.21, 3.0}
        << QStringList{number(0.2), number(not_a_number), number(0.21), number(3.0)}
        << QStringList{number(not_a_number), number(0.01), number(2.8)} << number(0.05);
    QTest::newRow("NC not a number")
        << QVector<double>{not_a_number, 0.5, 0.5, 2.0}
        << QStringList{number(not_a_number), number(0.5), number(0.5), number(2.0)}
        << QStringList{number(not_a_number), number(not_a_number), number(not_a_number)}
        << number(not_a_number);
}

void TestWorkbook::sample_values()
{
    QFETCH(QVector<double>, iu);
    QFETCH(QStringList, concentrations);
    QFETCH(QStringList, differences);
    QFETCH(QString, quarter_nc);

    TestRecord test;
    test.name = QStringLiteral("S");
    test.nc_iu = iu.at(0);
    test.tb_a_iu = iu.at(1);
    test.tb_b_iu = iu.at(2);
    test.pc_iu = iu.at(3);
    const Workbook workbook = build_workbook(one_sample(test));

    const int r = first_sample_row;
    for (int i = 0; i < 4; ++i)
        QCOMPARE(shown(workbook, r + i, C), concentrations.at(i));
    // The NC row has no difference, and only the NC row has the quarter-NC cell.
    QCOMPARE(shown(workbook, r, D), QStringLiteral("none"));
    for (int i = 1; i < 4; ++i) {
        QCOMPARE(shown(workbook, r + i, D), differences.at(i - 1));
        QCOMPARE(shown(workbook, r + i, E), QStringLiteral("none"));
    }
    QCOMPARE(shown(workbook, r, E), quarter_nc);
}

void TestWorkbook::chart_sheet()
{
    // The fixture's three curve points fill rows 18 to 20, and the line fills rows 21 and 22.
    const Workbook workbook = build_workbook(plate_report(1));
    QCOMPARE(workbook.chart.name, QStringLiteral("Standard Reference Curve"));
    QCOMPARE(workbook.chart.x_axis_title, QStringLiteral("Ln(IU/ml)"));
    QCOMPARE(workbook.chart.y_axis_title, QStringLiteral("Ln(mean OD)"));
    QCOMPARE(workbook.chart.series.at(0).name, QStringLiteral("Standard Curve"));
    QCOMPARE(workbook.chart.series.at(0).style, SeriesStyle::LinesWithoutMarkers);
    QCOMPARE(workbook.chart.series.at(1).name, QStringLiteral("Values"));
    QCOMPARE(workbook.chart.series.at(1).style, SeriesStyle::MarkersOnly);
    // The reference line's cells hold the line's end points, rounded like every curve number.
    QCOMPARE(shown(workbook, 21, B), number(-0.693));
    QCOMPARE(shown(workbook, 21, C), number(-1.9));
    QCOMPARE(shown(workbook, 22, B), number(2.079));
    QCOMPARE(shown(workbook, 22, C), number(0.837));
    // The line ends at ln(8) = 2.079: the x axis widens to take it in.
    QCOMPARE(workbook.chart.x_axis, (AxisRange{-2.0, 3.0}));
    QCOMPARE(workbook.chart.y_axis, (AxisRange{-2.0, 2.0}));
    // A mean OD of 0.125 lies at ln = -2.079, below the smallest axis.
    ReportData low = plate_report(1);
    low.reference_curve_points[0].setY(-2.079);
    QCOMPARE(build_workbook(low).chart.y_axis, (AxisRange{-3.0, 2.0}));
    // The first workbook was built before low was changed, so its second point at row 19 still
    // holds −0.288.
    QCOMPARE(shown(workbook, 19, C), number(-0.288));
}

void TestWorkbook::axis_range_data()
{
    QTest::addColumn<QVector<double>>("values");
    QTest::addColumn<double>("min");
    QTest::addColumn<double>("max");

    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    // The axis starts at −2 to 2 and widens outward to whole numbers to take in every finite
    // value: −2.079 goes to −3, and 2.0001 goes to 3. Values on an edge do not widen it, and NaN
    // and infinities are skipped.
    QTest::newRow("no values") << QVector<double>{} << -2.0 << 2.0;
    QTest::newRow("on the edges") << QVector<double>{-2.0, 2.0, 0.3} << -2.0 << 2.0;
    QTest::newRow("S3 at a mean OD of 0.125") << QVector<double>{-2.079, 0.693} << -3.0 << 2.0;
    QTest::newRow("just above 2") << QVector<double>{2.0001} << -2.0 << 3.0;
    QTest::newRow("far out both ways") << QVector<double>{-10.5, 7.2} << -11.0 << 8.0;
    QTest::newRow("not finite left out") << QVector<double>{nan, inf, -inf, 1.0} << -2.0 << 2.0;
}

void TestWorkbook::axis_range()
{
    QFETCH(QVector<double>, values);
    QFETCH(double, min);
    QFETCH(double, max);
    QCOMPARE(::axis_range(values), (AxisRange{min, max}));
}

void TestWorkbook::write_failures_data()
{
    QTest::addColumn<WriteFault>("fault");
    QTest::addColumn<QString>("reason");

    QTest::newRow("folder missing") << WriteFault::MissingFolder << "could not be written";
    QTest::newRow("no curve points")
        << WriteFault::NoCurvePoints << "the chart series \"Values\" has no data rows";
    QTest::newRow("sheet name refused")
        << WriteFault::BadSheetName << "the sheet name \"Results: all\" is refused";
    QTest::newRow("colour outside the palette")
        << WriteFault::UnknownColour << "the colour index 57 is not in the palette";
}

void TestWorkbook::write_failures()
{
    QFETCH(WriteFault, fault);
    QFETCH(QString, reason);

    ReportData data = plate_report(2);
    if (fault == WriteFault::NoCurvePoints)
        data.reference_curve_points.clear();
    Workbook workbook = build_workbook(data);
    // The sheet-name and colour faults are put into the built workbook after build_workbook has
    // run, so write_xlsx has to catch them on its own.
    if (fault == WriteFault::BadSheetName)
        workbook.worksheet_name = QStringLiteral("Results: all");
    if (fault == WriteFault::UnknownColour)
        workbook.cells.last().color_index = 57;
    const QString path = fault == WriteFault::MissingFolder
                             ? m_temp->filePath(QStringLiteral("missing/plate.xlsx"))
                             : m_temp->filePath(QStringLiteral("plate.xlsx"));

    QString error;
    // Each fault must make write_xlsx return false and give a reason in error. No file may remain
    // at the path, not even a partial one.
    QVERIFY(!write_xlsx(workbook, path, error));
    QVERIFY2(error.contains(reason), qPrintable(error));
    QVERIFY(!QFile::exists(path));
}

void TestWorkbook::file_name_part_data()
{
    QTest::addColumn<QString>("plate_id");
    QTest::addColumn<QString>("part");

    // Letters, digits, - and _ are kept. Every other character, including dots, slashes, blanks,
    // colons and ä, becomes one _ each, so ../run/7 gives ___run_7. Empty input becomes plate, and
    // longer input is cut to 40 characters.
    QTest::newRow("plain") << "P-0042_a"
                           << "P-0042_a";
    QTest::newRow("separators") << "../run/7"
                                << "___run_7";
    QTest::newRow("reserved and non-ASCII") << "Plate 7: ä*?"
                                            << "Plate_7_____";
    QTest::newRow("empty") << ""
                           << "plate";
    QTest::newRow("long") << QString(60, QLatin1Char('x')) << QString(40, QLatin1Char('x'));
}

void TestWorkbook::file_name_part()
{
    QFETCH(QString, plate_id);
    QFETCH(QString, part);
    QCOMPARE(::file_name_part(plate_id), part);
}

void TestWorkbook::export_outcomes_data()
{
    QTest::addColumn<bool>("with_points");
    QTest::addColumn<QString>("temporary_folder"); // a folder, missing, or a file
    QTest::addColumn<bool>("opener_result");
    QTest::addColumn<QString>("message"); // %1: the written file
    QTest::addColumn<int>("opened");
    QTest::addColumn<int>("files_left");

    // On success the one file left is named quintara-, then the plate ID part, then six word
    // characters, and it is opened once. The shown message must start with the row's text.
    QTest::newRow("done") << true << "folder" << true << "Excel export done." << 1 << 1;
    QTest::newRow("no application to show it")
        << true << "folder" << false
        << "The Excel export was saved to %1, but no application could be started to show it." << 1
        << 1;
    QTest::newRow("no curve points")
        << false << "folder" << true
        << "Excel export failed: the chart series \"Values\" has no data rows." << 0 << 0;
    QTest::newRow("temporary folder missing")
        << true << "missing" << true << "Excel export failed: the temporary folder does not exist."
        << 0 << 0;
    // A plain file stands where the folder should be. The message names the folder and goes on
    // with further text after the parenthesis, so only its start is compared.
    QTest::newRow("temporary folder is a file")
        << true << "file" << true
        << "Excel export failed: no file could be created in the temporary folder %1 (" << 0 << 0;
}

void TestWorkbook::export_outcomes()
{
    QFETCH(bool, with_points);
    QFETCH(QString, temporary_folder);
    QFETCH(bool, opener_result);
    QFETCH(QString, message);
    QFETCH(int, opened);
    QFETCH(int, files_left);

    const QString folder = m_temp->filePath(QStringLiteral("exports"));
    if (temporary_folder == QLatin1String("folder"))
        QVERIFY(QDir().mkpath(folder));
    if (temporary_folder == QLatin1String("file")) {
        QFile file(folder);
        QVERIFY(file.open(QIODevice::WriteOnly));
    }
    // Overrides the TMPDIR set in init for this one export; cleanup still restores the value saved
    // before init.
    qputenv("TMPDIR", QFile::encodeName(folder));
    m_opener_result = opener_result;
    ReportData data = plate_report(22);
    if (!with_points)
        data.reference_curve_points.clear();

    const QString shown_message = export_excel_to_desktop(data);

    const QStringList files = QDir(folder).entryList(QDir::Files);
    // The working directory must not receive any quintara- file either.
    QVERIFY(QDir::current().entryList({QStringLiteral("quintara-*")}).isEmpty());
    QCOMPARE(files.size(), files_left);
    QCOMPARE(m_opened.size(), opened);
    QString written;
    if (files_left > 0) {
        written = QDir(folder).filePath(files.first());
        QVERIFY2(QRegularExpression(QStringLiteral("^quintara-0042_A-\\w{6}\\.xlsx$"))
                     .match(files.first())
                     .hasMatch(),
                 qPrintable(files.first()));
        QFile file(written);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.read(2), QByteArray("PK")); // a zip container, not an empty reservation
    }
    if (opened > 0)
        QCOMPARE(m_opened.first(), QUrl::fromLocalFile(written));
    // For messages with %1, the path is the written file when there is one, otherwise the folder,
    // in native separators.
    const QString expected =
        message.contains(QLatin1String("%1"))
            ? message.arg(QDir::toNativeSeparators(written.isEmpty() ? folder : written))
            : message;
    QVERIFY2(shown_message.startsWith(expected), qPrintable(shown_message));
    // The word failed must appear exactly when no file is left, which ties the message to what is
    // on disk.
    QCOMPARE(shown_message.contains(QLatin1String("failed")), files_left == 0);
}

void TestWorkbook::repeated_exports_never_overwrite()
{
    // Two identical exports must get different names, both files must remain, and each is opened
    // once.
    const ReportData data = plate_report(1);
    QCOMPARE(export_excel_to_desktop(data), QStringLiteral("Excel export done."));
    QCOMPARE(export_excel_to_desktop(data), QStringLiteral("Excel export done."));
    QCOMPARE(m_opened.size(), 2);
    QVERIFY(m_opened.at(0) != m_opened.at(1));
    QVERIFY(QFile::exists(m_opened.at(0).toLocalFile()));
    QVERIFY(QFile::exists(m_opened.at(1).toLocalFile()));
}

void TestWorkbook::slot_reports_failure_without_touching_the_run()
{
    // A plate that was never evaluated has no curve points to chart.
    PlateList list;
    // The second argument becomes the plate ID read back at the end.
    list.reset(QStringLiteral("Ada"), QStringLiteral("P1"), QStringLiteral("E"),
               QStringLiteral("T"), QStringLiteral("01.01.2024"));
    const QVector<Well> wells = list.wells();
    const bool meta_data_validated = list.meta_data_validated();
    // Records every signal the list emits, so the check below proves popup_message is the only
    // one.
    SignalRecorder recorder(&list);
    QSignalSpy popups(&list, &PlateList::popup_message);

    list.export_excel();

    QCOMPARE(recorder.recorded, QStringList{QStringLiteral("popup_message")});
    QVERIFY2(popups.first().first().toString().startsWith(QLatin1String("Excel export failed: ")),
             qPrintable(popups.first().first().toString()));
    QVERIFY(m_opened.isEmpty());
    QVERIFY(QDir(m_temp->path()).entryList(QDir::Files).isEmpty());
    // Wells, the validation flag and the plate ID must match their values from before the export,
    // so a failed export leaves the run as it was.
    QCOMPARE(list.wells(), wells);
    QCOMPARE(list.meta_data_validated(), meta_data_validated);
    QCOMPARE(list.plate_id(), QStringLiteral("P1"));
}

QTEST_GUILESS_MAIN(TestWorkbook)
#include "tst_workbook.moc"
