/*
 * Tests the well helpers: type codes to names and colours and back, Well equality, and conversion
 * between zero-based row/column pairs and identifiers such as A1. The identifier tests cover
 * values off the 8 × 12 plate. Formatting stays defined there, and parsing gives −1 for any part
 * it cannot read. A final loop runs a round trip over all 96 wells.
 */
#include "plate/well.h"
#include "plate/well_identifier.h"

#include "log_capture.h"

#include <QtTest>

#include <cmath>

class TestWell : public QObject {
    Q_OBJECT
private slots:
    void type_names_and_colours_data();
    void type_names_and_colours();
    void type_from_name_is_exact_data();
    void type_from_name_is_exact();
    void equality_ignores_result_and_never_holds_for_nan();
    void identifier_data();
    void identifier();
    void position_data();
    void position();
    void identifier_and_position_round_trip();
};

void TestWell::type_names_and_colours_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QColor>("colour");
    // Code 0 is the empty well, with an empty name. Codes outside 0 to 8 get Unknown and the same
    // colour as Empty.
    QTest::newRow("Empty") << 0 << "" << QColor(0xF0, 0xF0, 0xF0);
    QTest::newRow("NC") << 1 << "NC" << QColor(0xF0, 0xF0, 0xF0);
    QTest::newRow("TB_A") << 2 << "TB A" << QColor(144, 238, 144);
    QTest::newRow("TB_B") << 3 << "TB B" << QColor(173, 216, 230);
    QTest::newRow("PC") << 4 << "PC" << QColor(211, 211, 211);
    QTest::newRow("S1") << 5 << "S1" << QColor(0xF0, 0x80, 0x80);
    QTest::newRow("S2") << 6 << "S2" << QColor(0xF0, 0xA0, 0xA0);
    QTest::newRow("S3") << 7 << "S3" << QColor(0xF0, 0xC0, 0xC0);
    QTest::newRow("S4") << 8 << "S4" << QColor(0xF0, 0xF0, 0xF0);
    QTest::newRow("above") << 9 << "Unknown" << QColor(0xF0, 0xF0, 0xF0);
    QTest::newRow("negative") << -1 << "Unknown" << QColor(0xF0, 0xF0, 0xF0);
}

void TestWell::type_names_and_colours()
{
    QFETCH(int, code);
    QFETCH(QString, name);
    QFETCH(QColor, colour);
    QCOMPARE(well_type_name(code), name);
    QCOMPARE(well_type_color(code), colour);
}

void TestWell::type_from_name_is_exact_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("code");
    // Matching is exact, so case, an underscore or a leading blank each give −1. The Unknown text
    // that well_type_name returns for bad codes does not map back to a code either.
    QTest::newRow("empty") << "" << 0;
    QTest::newRow("TB A") << "TB A" << 2;
    QTest::newRow("S4") << "S4" << 8;
    QTest::newRow("lower case") << "tb a" << -1;
    QTest::newRow("underscore") << "TB_A" << -1;
    QTest::newRow("Unknown") << "Unknown" << -1;
    QTest::newRow("blank") << " NC" << -1;
}

void TestWell::type_from_name_is_exact()
{
    QFETCH(QString, name);
    QFETCH(int, code);
    QCOMPARE(well_type_from_name(name), code);
}

void TestWell::equality_ignores_result_and_never_holds_for_nan()
{
    const Well a{"P1", WellType::NC, 0.5, TestResult::NotEvaluated};
    Well b = a;
    // test_result is left out of ==, so wells with different results still compare equal. OD
    // values are compared exactly, and 0.50001 already differs.
    b.test_result = TestResult::Positive;
    QVERIFY(a == b);
    b.od_value = 0.50001;
    QVERIFY(a != b);
    Well nan_well = a;
    nan_well.od_value = std::nan("");
    // A NaN OD makes a well unequal even to itself.
    QVERIFY(!(nan_well == nan_well));
}

void TestWell::identifier_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("identifier");
    QTest::newRow("A1") << 0 << 0 << "A1";
    QTest::newRow("H12") << 7 << 11 << "H12";
    QTest::newRow("C10") << 2 << 9 << "C10";
    // Columns are written as column + 1 with no range check. Rows 0 to 7 become the letters A to
    // H; any other row is written as the number row + 1 followed by a colon, so row 8 gives 9:1.
    QTest::newRow("column beyond the plate") << 0 << 12 << "A13";
    QTest::newRow("column before the plate") << 0 << -1 << "A0";
    QTest::newRow("row 8") << 8 << 0 << "9:1";
    QTest::newRow("row -1") << -1 << 0 << "0:1";
    QTest::newRow("row -1 column 4") << -1 << 4 << "0:5";
}

void TestWell::identifier()
{
    QFETCH(int, row);
    QFETCH(int, column);
    QFETCH(QString, identifier);
    QCOMPARE(well_identifier(row, column), identifier);
}

void TestWell::position_data()
{
    QTest::addColumn<QString>("identifier");
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("column");
    QTest::addColumn<bool>("length_logged");
    QTest::newRow("A1") << "A1" << 0 << 0 << false;
    QTest::newRow("H12") << "H12" << 7 << 11 << false;
    QTest::newRow("C10") << "C10" << 2 << 9 << false;
    // Only the upper-case letters A to H are rows, and the column must read as a number of 1 or
    // more. When one part fails it becomes −1 while the other part is still read. A01 shows that a
    // leading zero is accepted.
    QTest::newRow("lower-case row") << "h5" << -1 << 4 << false;
    QTest::newRow("unknown row") << "Z1" << -1 << 0 << false;
    QTest::newRow("outside the plate") << "A13" << 0 << 12 << false;
    QTest::newRow("column zero") << "A0" << 0 << -1 << false;
    QTest::newRow("column not a number") << "AB" << 0 << -1 << false;
    QTest::newRow("leading zero") << "A01" << 0 << 0 << false;
    // Only lengths other than 2 or 3 give (−1, −1) together with a debug message. The log check on
    // every row proves that other bad identifiers parse silently.
    QTest::newRow("too short") << "A" << -1 << -1 << true;
    QTest::newRow("too long") << "A100" << -1 << -1 << true;
    QTest::newRow("empty") << "" << -1 << -1 << true;
}

void TestWell::position()
{
    QFETCH(QString, identifier);
    QFETCH(int, row);
    QFETCH(int, column);
    QFETCH(bool, length_logged);
    LogCapture log;
    QCOMPARE(well_position(identifier), qMakePair(row, column));
    const QStringList expected_log =
        length_logged ? QStringList{"Identifier has not length two or three: \"" + identifier + "\""}
                      : QStringList{};
    QCOMPARE(log.messages(QtDebugMsg), expected_log);
}

void TestWell::identifier_and_position_round_trip()
{
    // This walks the plate row by row: index 13 gives row 1, column 1, which is identifier B2.
    for (int index = 0; index < 96; ++index) {
        const int row = index / 12;
        const int column = index % 12;
        QCOMPARE(well_position(well_identifier(row, column)), qMakePair(row, column));
    }
}

QTEST_GUILESS_MAIN(TestWell)
#include "tst_well.moc"
