/*
 * Checks check_plate_layout on 8 × 12 plates. The data test plants one or two faults into an
 * otherwise valid layout and expects ok to be false along with the exact message of the problem
 * reported first. The last test checks the tests and the standard wells that a valid layout
 * yields. The helpers take the well vector by value and return the changed copy, so every row can
 * start from the same valid base.
 */
#include "evaluation/layout_validation.h"
#include "plate/well_identifier.h"

#include <QtTest>

#include <initializer_list>

class TestLayoutValidation : public QObject {
    Q_OBJECT
private slots:
    void first_problem_wins_data();
    void first_problem_wins();
    void valid_layout_builds_tests_and_standards();
};

namespace {

// The type is a plain int so that values outside the enum, such as -1, 9 or 10, can be cast into
// WellType.
struct Placement {
    const char *id;
    QString name;
    int type;
};

int index_of(const char *id)
{
    // The pair is row then column, both counted from 0. For example, A9 gives (0, 8), which is
    // index 8, and H12 gives 7 * 12 + 11, which is 95.
    const QPair<int, int> position = well_position(QString::fromLatin1(id));
    return position.first * 12 + position.second;
}

QVector<Well> with(QVector<Well> wells, std::initializer_list<Placement> placements)
{
    for (const Placement &p : placements)
        wells[index_of(p.id)] = {p.name, WellType(p.type), 0.0, TestResult::NotEvaluated};
    return wells;
}

// Four wells from `first` along the row, of the given types.
QVector<Well> with_group(QVector<Well> wells, const char *first, const QString &name,
                         const QVector<int> &types)
{
    // The offset is added to the flat index, so a group starting late in a row would run on into
    // the next row. The callers only start at columns 1, 5 and 9.
    for (int i = 0; i < types.size(); ++i)
        wells[index_of(first) + i] = {name, WellType(types[i]), 0.0, TestResult::NotEvaluated};
    return wells;
}

// Types 5 to 8 are the standard levels S1 to S4. The last test places type 5 in the first level's
// wells.
const QVector<int> standard_types = {5, 6, 7, 8};
const QVector<int> sample_types = {1, 2, 3, 4}; // NC, TB_A, TB_B, PC

QVector<Well> empty_plate()
{
    // Default wells hold no role. Writing type 0 over a group, as some rows do, empties it the
    // same way.
    return QVector<Well>(96);
}

// S1 in A1-A4, S2 in A5-A8, sample P1 in A9-A12.
QVector<Well> valid_layout()
{
    // The two standards are named S1 and S2. Each holds one well of every standard level.
    QVector<Well> wells = with_group(empty_plate(), "A1", "S1", standard_types);
    wells = with_group(wells, "A5", "S2", standard_types);
    return with_group(wells, "A9", "P1", sample_types);
}

} // namespace

void TestLayoutValidation::first_problem_wins_data()
{
    QTest::addColumn<QVector<Well>>("wells");
    QTest::addColumn<QString>("message");
    const QVector<Well> valid = valid_layout();
    const QString standard_name = "' is invalid. Please set it to 'Standard', 'S1' or 'S2'.";
    const QString reserved =
        "' is invalid. This is reserved for standards. Please select a different name.";
    const QString standards =
        "Please make sure to specify exactly two standards each consisting of S1, S2, S3 and "
        "S4 type wells.";
    const QString only_three = "Test 'P1' consists of only 3 wells. Please make sure that all "
                               "wells of this test have the same name.";

    // The size check comes first, against rows * columns, so the other faults of a short vector
    // are never reached.
    QTest::newRow("95 wells") << valid.mid(0, 95)
                              << "Number of wells does not match rows * columns.";
    // Both a type above the enum and a negative type give the same message, naming the well.
    QTest::newRow("type 9") << with(valid, {{"B3", "P2", 9}})
                            << "Please select a valid well type for well B3.";
    QTest::newRow("type -1") << with(valid, {{"H12", "P2", -1}})
                             << "Please select a valid well type for well H12.";
    // A standard well's name must match 'Standard', 'S1' or 'S2' exactly. Case, an empty name and
    // a trailing blank all count as faults.
    QTest::newRow("standard in lower case")
        << with(valid, {{"A2", "standard", 6}}) << "Standard name 'standard" + standard_name;
    QTest::newRow("standard without name")
        << with(valid, {{"A3", "", 7}}) << "Standard name '" + standard_name;
    QTest::newRow("standard name with blank")
        << with(valid, {{"A1", "S1 ", 5}}) << "Standard name 'S1 " + standard_name;
    // A sample name is reserved when it matches a standard name after ignoring case and outer
    // blanks. The rows show this with "STANDARD" and " S1 ".
    QTest::newRow("sample named STANDARD")
        << with(valid, {{"A9", "STANDARD", 1}}) << "Test name 'STANDARD" + reserved;
    QTest::newRow("sample named S1 with blanks")
        << with(valid, {{"A12", " S1 ", 4}}) << "Test name ' S1 " + reserved;
    QTest::newRow("sample without name")
        << with(valid, {{"A10", "", 2}}) << "Please set the name for well A10.";
    // A name made only of blanks counts as missing.
    QTest::newRow("sample named blanks")
        << with(valid, {{"A10", "  ", 2}}) << "Please set the name for well A10.";
    // Turning A12 into type 0 leaves P1 with three wells.
    QTest::newRow("three wells") << with(valid, {{"A12", "P1", 0}}) << only_three;
    QTest::newRow("five wells")
        << with(valid, {{"B1", "P1", 1}})
        << "Test 'P1' consists of 5 wells. Please make sure that each test consists of four "
           "wells. Maybe there are two tests with the same name?";
    // Wells are grouped by trimmed name, and each well's untrimmed name must then equal the group
    // name. The group is called 'P1' even when its first well reads ' P1'.
    QTest::newRow("trailing blank")
        << with(valid, {{"A11", "P1 ", 3}})
        << "Well name 'P1 ' does not match test name 'P1'. Please check the plate layout.";
    QTest::newRow("leading blank on the group's first well")
        << with(valid, {{"A9", " P1", 1}})
        << "Well name ' P1' does not match test name 'P1'. Please check the plate layout.";
    // Each duplicate row gives a second well the role of a neighbour, and the message names that
    // role.
    QTest::newRow("NC twice") << with(valid, {{"A10", "P1", 1}})
                              << "NC specified several times for test 'P1'. Please check the "
                                 "plate layout.";
    QTest::newRow("TB_A twice") << with(valid, {{"A11", "P1", 2}})
                                << "TB_A specified several times for test 'P1'. Please check "
                                   "the plate layout.";
    QTest::newRow("TB_B twice") << with(valid, {{"A12", "P1", 3}})
                                << "TB_B specified several times for test 'P1'. Please check "
                                   "the plate layout.";
    QTest::newRow("PC twice") << with(valid, {{"A9", "P1", 4}})
                              << "PC specified several times for test 'P1'. Please check the "
                                 "plate layout.";
    // An empty plate fails on the standards rather than on the missing sample, so standards are
    // checked before samples.
    QTest::newRow("empty plate: standards before samples") << empty_plate() << standards;
    QTest::newRow("one standard") << with_group(valid, "A5", "", {0, 0, 0, 0}) << standards;
    // B1 adds a fifth well named S1 of level S1. The standards then no longer form two sets of S1
    // to S4.
    QTest::newRow("third S1 well") << with(valid, {{"B1", "S1", 5}}) << standards;
    QTest::newRow("no sample") << with_group(valid, "A9", "", {0, 0, 0, 0})
                               << "Please add at least one sample to the plate layout.";
    // Both faults are per-well checks. A10 has the lower index, so its missing name is reported
    // before A11's bad type.
    QTest::newRow("earlier well wins")
        << with(valid, {{"A10", "", 2}, {"A11", "P1", 10}}) << "Please set the name for well A10.";
    // The type fault at H12 wins over the three-well group at A9, even though H12 comes last on
    // the plate.
    QTest::newRow("every well is scanned before groups are checked")
        << with(valid, {{"A12", "P1", 0}, {"H12", "P2", 9}})
        << "Please select a valid well type for well H12.";
    // P0 at B1 forms a one-well group, but P1's first well, A9, comes earlier, so P1's message is
    // reported.
    QTest::newRow("groups are checked in the order their first well is met")
        << with(valid, {{"A12", "P1", 0}, {"B1", "P0", 1}}) << only_three;
}

void TestLayoutValidation::first_problem_wins()
{
    QFETCH(QVector<Well>, wells);
    QFETCH(QString, message);
    const PlateLayout layout = check_plate_layout(wells, 8, 12);
    QCOMPARE(layout.message, message);
    QVERIFY(!layout.ok);
}

void TestLayoutValidation::valid_layout_builds_tests_and_standards()
{
    // Both standards named "Standard" form one group of eight; "Zed" comes before "Alpha" on
    // the plate; "Spread" has its wells in four rows; a named Empty well is ignored.
    QVector<Well> wells = with_group(empty_plate(), "A1", "Standard", standard_types);
    wells = with_group(wells, "H9", "Standard", standard_types);
    // With types 4, 3, 2, 1, Zed gets PC at A5, TB_B at A6, TB_A at A7 and NC at A8.
    wells = with_group(wells, "A5", "Zed", {4, 3, 2, 1});
    wells = with_group(wells, "B1", "Alpha", sample_types);
    wells = with(wells, {{"C1", "Spread", 1},
                         {"D5", "Spread", 2},
                         {"E1", "Spread", 3},
                         {"H1", "Spread", 4},
                         {"C2", "ignored", 0}});

    const PlateLayout layout = check_plate_layout(wells, 8, 12);
    QVERIFY(layout.ok);
    QCOMPARE(layout.message, QString());

    struct Expected {
        QString name;
        // The field order here is nc, pc, tb_a, tb_b, which differs from the type order NC, TB_A,
        // TB_B, PC.
        const char *nc, *pc, *tb_a, *tb_b;
    };
    // Tests are listed by the index of their first well: Zed from 4, Alpha from 12 and Spread from
    // 24.
    const QVector<Expected> expected = {{"Zed", "A8", "A5", "A7", "A6"},
                                        {"Alpha", "B1", "B4", "B2", "B3"},
                                        {"Spread", "C1", "H1", "D5", "E1"}};
    QCOMPARE(layout.tests.size(), expected.size());
    for (int i = 0; i < expected.size(); ++i) {
        const TestRecord &test = layout.tests.at(i);
        QCOMPARE(test.name, expected[i].name);
        QCOMPARE(test.nc, index_of(expected[i].nc));
        QCOMPARE(test.pc, index_of(expected[i].pc));
        QCOMPARE(test.tb_a, index_of(expected[i].tb_a));
        QCOMPARE(test.tb_b, index_of(expected[i].tb_b));
        // A newly built test starts with no result, no NC status and a pc_iu of 0.
        QCOMPARE(test.result, TestResult::NotEvaluated);
        QCOMPARE(test.nc_status, QcStatus::NotEvaluated);
        QCOMPARE(test.pc_iu, 0.0);
    }
    // Each level lists its two wells in index order. For example, A1 (0) comes before H9 (93).
    const char *levels[4][2] = {{"A1", "H9"}, {"A2", "H10"}, {"A3", "H11"}, {"A4", "H12"}};
    for (int level = 0; level < 4; ++level) {
        QCOMPARE(layout.standard_wells[level],
                 (QVector<int>{index_of(levels[level][0]), index_of(levels[level][1])}));
    }
}

QTEST_GUILESS_MAIN(TestLayoutValidation)
#include "tst_layout_validation.moc"
