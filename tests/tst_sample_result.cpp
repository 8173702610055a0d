/*
 * Tests the sample decision rule in two ways: decide_sample on raw numbers, and evaluate_test on a
 * plate of four wells. The rule tables give NC, PC, TB_A and TB_B values together with the
 * expected result and the NC and PC quality-control statuses. The worked examples also check the
 * concentrations that evaluate_test writes back. They use a curve that reads as ln OD = ln 0.5 + 1
 * · ln IU, which turns every OD into twice its value. A last case checks that a zero slope leaves
 * stored concentrations alone.
 */
#include "evaluation/sample_result.h"

#include <QtTest>

#include <cmath>

Q_DECLARE_METATYPE(TestResult)
Q_DECLARE_METATYPE(QcStatus)

class TestSampleResult : public QObject {
    Q_OBJECT
private slots:
    void decision_rule_data();
    void decision_rule();
    void worked_example_data();
    void worked_example();
    void flat_curve_is_indeterminate_and_keeps_concentrations();
};

namespace {

const double not_a_number = std::nan("");
constexpr auto Positive = TestResult::Positive;
constexpr auto Negative = TestResult::Negative;
constexpr auto Indeterminate = TestResult::Indeterminate;
constexpr auto Passed = QcStatus::Passed;
constexpr auto NotPassed = QcStatus::NotPassed;
constexpr auto NotRelevant = QcStatus::NotRelevant;

// One test in wells 0 to 3 (NC, PC, TB_A, TB_B) with the given ODs.
TestRecord test_on(QVector<Well> &wells, double nc, double pc, double tb_a, double tb_b)
{
    // Replaces whatever the caller's vector held with four fresh wells and sets only od_value on
    // each. The returned record's indices point at wells 0 to 3.
    wells = QVector<Well>(4);
    const double ods[4] = {nc, pc, tb_a, tb_b};
    for (int i = 0; i < 4; ++i)
        wells[i].od_value = ods[i];
    TestRecord test;
    test.name = "P1";
    test.nc = 0;
    test.pc = 1;
    test.tb_a = 2;
    test.tb_b = 3;
    return test;
}

// A NaN expectation matches only a NaN result. Other values must agree within 1e-12, which absorbs
// floating-point rounding in the computed concentrations.
bool same(double actual, double expected)
{
    if (std::isnan(expected))
        return std::isnan(actual);
    return qAbs(actual - expected) < 1e-12;
}

} // namespace

void TestSampleResult::decision_rule_data()
{
    QTest::addColumn<double>("nc");
    QTest::addColumn<double>("pc");
    QTest::addColumn<double>("tb_a");
    QTest::addColumn<double>("tb_b");
    QTest::addColumn<TestResult>("result");
    QTest::addColumn<QcStatus>("nc_status");
    QTest::addColumn<QcStatus>("pc_status");

    // The rule the rows trace. NC above 8.0, or NaN, gives Indeterminate with NC NotPassed and PC
    // NotRelevant, whatever the TB values are. Otherwise a TB value is reactive when TB − NC is at
    // least 0.35 and at least 25 % of NC, and one reactive TB gives Positive with PC NotRelevant.
    // Failing that, PC − NC of at least 0.5 gives Negative with PC Passed; anything less, or a NaN
    // PC, gives Indeterminate with PC NotPassed.
    QTest::newRow("NC 8.0 passes") << 8.0 << 8.5 << 8.0 << 8.0 << Negative << Passed << Passed;
    QTest::newRow("NC 8.01 fails whatever the TB values")
        << 8.01 << 20.0 << 20.0 << 20.0 << Indeterminate << NotPassed << NotRelevant;
    QTest::newRow("NC nan") << not_a_number << 2.0 << 1.0 << 1.0 << Indeterminate << NotPassed
                            << NotRelevant;
    // This is the inclusive boundary: 0.55 − 0.2 lands on 0.35, 25 % of NC is only 0.05, and the
    // row must count as reactive.
    QTest::newRow("TB A difference exactly 0.35")
        << 0.2 << 0.3 << 0.55 << 0.2 << Positive << Passed << NotRelevant;
    QTest::newRow("TB B reactive alone")
        << 0.2 << 0.3 << 0.2 << 0.55 << Positive << Passed << NotRelevant;
    QTest::newRow("difference just below 0.35")
        << 0.2 << 0.3 << 0.549 << 0.2 << Indeterminate << Passed << NotPassed;
    QTest::newRow("difference exactly 25 % of NC")
        << 2.0 << 2.0 << 2.5 << 2.0 << Positive << Passed << NotRelevant;
    // Both differences, 0.4 and 0.45, clear 0.35 but stay under 25 % of NC = 0.5, so the PC check
    // decides. 2.5 − 2.0 = 0.5 is enough, while 2.49 − 2.0 = 0.49 is not.
    QTest::newRow("differences below 25 % of NC, PC - NC exactly 0.5")
        << 2.0 << 2.5 << 2.4 << 2.45 << Negative << Passed << Passed;
    QTest::newRow("differences below 25 % of NC, PC - NC 0.49")
        << 2.0 << 2.49 << 2.4 << 2.45 << Indeterminate << Passed << NotPassed;
    QTest::newRow("PC nan") << 0.2 << not_a_number << 0.2 << 0.2 << Indeterminate << Passed
                            << NotPassed;
    // A NaN TB value comes from a negative OD: it must not make the sample positive.
    QTest::newRow("TB A nan is not reactive")
        << 0.2 << 2.0 << not_a_number << 0.3 << Negative << Passed << Passed;
    QTest::newRow("both TB nan are not reactive")
        << 0.2 << 0.3 << not_a_number << not_a_number << Indeterminate << Passed << NotPassed;
}

void TestSampleResult::decision_rule()
{
    QFETCH(double, nc);
    QFETCH(double, pc);
    QFETCH(double, tb_a);
    QFETCH(double, tb_b);
    QFETCH(TestResult, result);
    QFETCH(QcStatus, nc_status);
    QFETCH(QcStatus, pc_status);
    const SampleDecision decision = decide_sample(nc, pc, tb_a, tb_b);
    QCOMPARE(decision.result, result);
    QCOMPARE(decision.nc_status, nc_status);
    QCOMPARE(decision.pc_status, pc_status);
}

void TestSampleResult::worked_example_data()
{
    QTest::addColumn<QVector<double>>("ods");         // NC, PC, TB_A, TB_B
    QTest::addColumn<QVector<double>>("iu_expected"); // the same order
    QTest::addColumn<TestResult>("result");
    QTest::addColumn<QcStatus>("nc_status");
    QTest::addColumn<QcStatus>("pc_status");

    using V = QVector<double>;
    // With IU = 2 × OD, NC is 0.2 and TB_A is 0.6, and 0.6 − 0.2 = 0.4 clears both 0.35 and 25 %
    // of 0.2.
    QTest::newRow("positive") << V{0.1, 1.5, 0.3, 0.1} << V{0.2, 3.0, 0.6, 0.2} << Positive
                              << Passed << NotRelevant;
    QTest::newRow("negative") << V{0.1, 1.0, 0.2, 0.15} << V{0.2, 2.0, 0.4, 0.3} << Negative
                              << Passed << Passed;
    QTest::newRow("PC too low") << V{0.1, 0.3, 0.2, 0.15} << V{0.2, 0.6, 0.4, 0.3} << Indeterminate
                                << Passed << NotPassed;
    // An NC of 4.5 OD becomes 9.0 IU, above 8.0, so the NC limit is applied to the concentration
    // rather than to the OD.
    QTest::newRow("NC too high") << V{4.5, 1.0, 0.2, 0.15} << V{9.0, 2.0, 0.4, 0.3} << Indeterminate
                                 << NotPassed << NotRelevant;
    // An OD of 0 maps to 0 IU, not NaN, and TB_B at 0.4 − 0 = 0.4 makes the sample positive.
    QTest::newRow("OD 0 is 0 IU/ml")
        << V{0.0, 1.0, 0.0, 0.2} << V{0.0, 2.0, 0.0, 0.4} << Positive << Passed << NotRelevant;
    // TB_A comes out as NaN and is not reactive. TB_B at 0.3 − 0.2 is too small, so PC decides:
    // 2.0 − 0.2 ≥ 0.5 gives Negative.
    QTest::newRow("negative TB OD is not a false positive")
        << V{0.1, 1.0, -0.05, 0.15} << V{0.2, 2.0, not_a_number, 0.3} << Negative << Passed << Passed;
}

void TestSampleResult::worked_example()
{
    QFETCH(QVector<double>, ods);
    QFETCH(QVector<double>, iu_expected);
    QFETCH(TestResult, result);
    QFETCH(QcStatus, nc_status);
    QFETCH(QcStatus, pc_status);
    QVector<Well> wells;
    const TestRecord before = test_on(wells, ods[0], ods[1], ods[2], ods[3]);
    // The curve of standards with mean ODs 2, 0.5 and 0.125: IU/ml = 2 x OD.
    const TestRecord test = evaluate_test(before, wells, std::log(0.5), 1.0);
    // The concentrations come back in the returned record's four _iu fields, in the order NC, PC,
    // TB_A, TB_B to match iu_expected.
    const double iu[4] = {test.nc_iu, test.pc_iu, test.tb_a_iu, test.tb_b_iu};
    for (int i = 0; i < 4; ++i)
        QVERIFY2(same(iu[i], iu_expected[i]), qPrintable(QString::number(iu[i], 'g', 17)));
    QCOMPARE(test.result, result);
    QCOMPARE(test.nc_status, nc_status);
    QCOMPARE(test.pc_status, pc_status);
    // The name from the input record must come through evaluation unchanged.
    QCOMPARE(test.name, QStringLiteral("P1"));
}

void TestSampleResult::flat_curve_is_indeterminate_and_keeps_concentrations()
{
    QVector<Well> wells;
    TestRecord before = test_on(wells, 0.1, 1.5, 0.3, 0.1);
    // The preset concentrations must survive. pc_iu stays at its default 0, so a zero slope writes
    // no concentration at all. Both QC statuses become NotRelevant and the result becomes
    // Indeterminate.
    before.nc_iu = 7.0;
    before.tb_b_iu = 3.0;
    const TestRecord test = evaluate_test(before, wells, 0.2, 0.0);
    QCOMPARE(test.result, TestResult::Indeterminate);
    QCOMPARE(test.nc_status, QcStatus::NotRelevant);
    QCOMPARE(test.pc_status, QcStatus::NotRelevant);
    QCOMPARE(test.nc_iu, 7.0);
    QCOMPARE(test.pc_iu, 0.0);
    QCOMPARE(test.tb_b_iu, 3.0);
}

QTEST_GUILESS_MAIN(TestSampleResult)
#include "tst_sample_result.moc"
