/*
 * Checks check_standards on plates whose only named wells are the two standards in wells 0 to 7.
 * The data test sets the eight standard ODs and, optionally, ODs on empty wells, then expects the
 * first failure message and how many curve points the state holds. The other tests check the
 * points, statistics and criteria of a passing run, and which parts of the previous StandardsState
 * a failing run keeps. The previous state comes either from a new PlateList's statistics and
 * criteria with no curve points, or from an earlier check.
 */
#include "evaluation/od_checks.h"
#include "plate/plate_list.h"

#include <QtTest>

#include <cmath>

// An OD to write into a well that the standards do not use. Q_DECLARE_METATYPE lets a vector of
// these be a test column.
struct EmptyOd {
    int index;
    double od;
};
Q_DECLARE_METATYPE(QVector<EmptyOd>)

class TestOdChecks : public QObject {
    Q_OBJECT
private slots:
    void standards_data();
    void standards();
    void passing_standards_give_three_points();
    void failure_keeps_what_it_did_not_reach();
};

namespace {

// The two standards side by side: S1 to S4 of the first in wells 0 to 3, of the second in 4 to 7.
const PerLevel<QVector<int>> standard_wells = {{{0, 4}, {1, 5}, {2, 6}, {3, 7}}};

// ODs in the order S1, S1, S2, S2, S3, S3, S4, S4.
QVector<Well> plate(const QVector<double> &ods, const QVector<EmptyOd> &empty_ods = {})
{
    QVector<Well> wells(96);
    for (int level = 0; level < 4; ++level) {
        for (int i = 0; i < 2; ++i) {
            Well &well = wells[standard_wells[level][i]];
            well.name = "Standard";
            // The level is added to S1, which relies on S1 to S4 being consecutive in WellType.
            well.type = WellType(int(WellType::S1) + level);
            well.od_value = ods.at(2 * level + i);
        }
    }
    for (const EmptyOd &empty : empty_ods)
        wells[empty.index].od_value = empty.od;
    return wells;
}

StandardsState initial_state()
{
    const PlateList list;
    // The state holds the list's statistics, its criteria and an empty list of curve points.
    return {list.standard_statistics(), list.standard_criteria(), {}};
}

StandardsCheck check(const QVector<Well> &wells, const StandardsState &previous = initial_state())
{
    // Twelve columns are passed, which the messages use to name wells such as B7.
    return check_standards(wells, 12, standard_wells, previous);
}

// The level means are 1, 0.5, 0.125 and 0.
const QVector<double> passing = {1.0, 1.0, 0.5, 0.5, 0.125, 0.125, 0.0, 0.0};

QVector<double> replaced(QVector<double> ods, int level, double a, double b)
{
    ods[2 * level] = a;
    ods[2 * level + 1] = b;
    return ods;
}

} // namespace

void TestOdChecks::standards_data()
{
    QTest::addColumn<QVector<double>>("ods");
    QTest::addColumn<QVector<EmptyOd>>("empty_ods");
    QTest::addColumn<QString>("message");
    QTest::addColumn<int>("points");

    const QString empty_b7 = "Well B7 is specified as empty. Please set the OD value to zero.";
    QTest::newRow("all pass, S4 blank") << passing << QVector<EmptyOd>{} << "" << 3;
    // The mean of 0.5 and 0.6 is 0.55, which is not above 0.60. No curve point is made.
    QTest::newRow("S1 mean") << replaced(passing, 0, 0.5, 0.6) << QVector<EmptyOd>{}
                             << "The S1 mean of 0.55 does not fulfill the requirement > 0.60" << 0;
    // The mean is 1.2 and both ODs lie 0.2 from it. The coefficient of variation is 0.2 / 1.2,
    // which is 16.67 %, using the deviation of the two values without the n - 1 correction.
    QTest::newRow("S1 coefficient of variation")
        << replaced(passing, 0, 1.0, 1.4) << QVector<EmptyOd>{}
        << "The S1 coefficient of variation of 16.67 % does not fulfill the requirement < "
           "15.00 %"
        << 0;
    // A mean of 0 gives 0 / 0, which is NaN, and NaN fails the comparison. S1 has already passed,
    // so one point is kept.
    QTest::newRow("S2 zero") << replaced(passing, 1, 0.0, 0.0) << QVector<EmptyOd>{}
                             << "The S2 coefficient of variation of nan % does not fulfill the "
                                "requirement < 15.00 %"
                             << 1;
    // The mean is 0.15 and the largest deviation is 0.05, which is not below 0.04. The point count
    // shows that levels are checked in order and a point is added for each of the first three
    // levels that passes.
    QTest::newRow("S3 deviation")
        << replaced(passing, 2, 0.10, 0.20) << QVector<EmptyOd>{}
        << "The S3 maximum deviation from mean of 0.05 does not fulfill the requirement < 0.04"
        << 2;
    QTest::newRow("S4 deviation")
        << replaced(passing, 3, 0.20, 0.10) << QVector<EmptyOd>{}
        << "The S4 maximum deviation from mean of 0.05 does not fulfill the requirement < 0.04"
        << 3;
    // The ODs -0.01 and 0.01 average exactly 0, which is rejected on its own before the curve is
    // built.
    QTest::newRow("S3 mean zero") << replaced(passing, 2, -0.01, 0.01) << QVector<EmptyOd>{}
                                  << "The S3 mean OD value must not be zero." << 2;
    // The mean of -0.015 lies only 0.005 from either OD, so S3 passes. A negative mean is not
    // rejected.
    QTest::newRow("S3 negative mean is left to the curve")
        << replaced(passing, 2, -0.02, -0.01) << QVector<EmptyOd>{} << "" << 3;
    // Index 84 is H1 and 18 is B7. B7 is reported because it comes first by index, even though H1
    // is listed first. An OD as small as 0.001 still counts.
    QTest::newRow("empty well with OD, first in row-major order")
        << passing << QVector<EmptyOd>{{7 * 12 + 0, 0.5}, {12 + 6, 0.001}} << empty_b7 << 0;
    QTest::newRow("empty well with NaN OD")
        << passing << QVector<EmptyOd>{{12 + 6, std::nan("")}} << empty_b7 << 0;
    // Here S1 would fail as well, but the empty-well check comes first and stops the run before
    // any standard is checked.
    QTest::newRow("empty wells before standards")
        << replaced(passing, 0, 0.5, 0.6) << QVector<EmptyOd>{{12 + 6, 0.001}} << empty_b7 << 0;
}

void TestOdChecks::standards()
{
    QFETCH(QVector<double>, ods);
    QFETCH(QVector<EmptyOd>, empty_ods);
    QFETCH(QString, message);
    QFETCH(int, points);
    const StandardsCheck result = check(plate(ods, empty_ods));
    QCOMPARE(result.message, message);
    QCOMPARE(result.ok, message.isEmpty());
    QCOMPARE(result.state.curve_points.size(), points);
}

void TestOdChecks::passing_standards_give_three_points()
{
    const StandardsCheck result = check(plate({1.0, 1.0, 0.45, 0.55, 0.1, 0.15, 0.0, 0.0}));
    QVERIFY(result.ok);
    // The x values fall by ln 4 per level, starting at ln 4 for S1. The y values are the natural
    // logs of the means 1, 0.5 and 0.125.
    const double ln4 = 1.3862943611198906;
    const QVector<QPointF> points = result.state.curve_points;
    QCOMPARE(points.size(), 3);
    QCOMPARE(points[0], QPointF(ln4, 0.0));
    QCOMPARE(points[1], QPointF(0.0, std::log(0.5)));
    QCOMPARE(points[2], QPointF(-ln4, std::log(0.125)));
    // The S2 mean is (0.45 + 0.55) / 2, which is 0.5.
    QCOMPARE(result.state.statistics[1].mean, 0.5);
    QCOMPARE(result.state.statistics[3].maximum_deviation_from_mean, 0.0);
    // The criteria run in this order: S1 mean 1.0, S1 coefficient of variation 0, S2 coefficient
    // of variation 0.1, S3 deviation 0.025 and S4 deviation 0. The coefficient of variation is
    // stored as a fraction, while the messages show it as a percent.
    const QVector<double> values = {1.0, 0.0, 0.1, 0.025, 0.0};
    int i = 0;
    for (const QVector<Criterion> &level : result.state.criteria) {
        for (const Criterion &criterion : level) {
            QVERIFY(criterion.passed);
            QVERIFY(qAbs(criterion.value - values[i++]) < 1e-12);
        }
    }
}

void TestOdChecks::failure_keeps_what_it_did_not_reach()
{
    StandardsState previous = check(plate(passing)).state;
    const StandardsState passed = previous;

    // S1 fails on its mean: its second criterion and the later levels keep the earlier run's.
    const StandardsCheck s1_fails = check(plate(replaced(passing, 0, 0.5, 0.6)), previous);
    // The level that fails gets its new mean and statistics. Its second criterion is never
    // reached, so it keeps the earlier passing value 0.0.
    QCOMPARE(s1_fails.state.criteria[0][0].value, 0.55);
    QVERIFY(!s1_fails.state.criteria[0][0].passed);
    QVERIFY(s1_fails.state.criteria[0][1].passed);
    QCOMPARE(s1_fails.state.criteria[0][1].value, 0.0);
    QCOMPARE(s1_fails.state.statistics[0].mean, 0.55);
    QCOMPARE(s1_fails.state.statistics[2].mean, passed.statistics[2].mean);
    // The earlier run had three points, yet a failure at S1 leaves none, so the points are rebuilt
    // rather than kept.
    QVERIFY(s1_fails.state.curve_points.isEmpty());

    // A non-zero empty well stops before anything is touched, even the curve points.
    const StandardsCheck empty_fails =
        check(plate(replaced(passing, 0, 0.5, 0.6), {{20, 0.3}}), previous);
    QCOMPARE(empty_fails.state.curve_points, passed.curve_points);
    // Well 20 is not a standard, so the run stops at the empty-well check. S1 then still shows the
    // earlier mean of 1.0 and a passing first criterion.
    QCOMPARE(empty_fails.state.statistics[0].mean, 1.0);
    QVERIFY(empty_fails.state.criteria[0][0].passed);
}

QTEST_GUILESS_MAIN(TestOdChecks)
#include "tst_od_checks.moc"
