/*
 * Tests the statistics module: compute_statistics on small lists of values, Criterion comparisons
 * against a threshold, the text helpers that show a criterion, and the QC status name and colour
 * tables. Statistics are read through value(code) with codes 0 to 7, in the order given in the
 * expected column. The rows show compare types 0 to 5 as ==, !=, <, <=, > and >=. Unknown codes
 * are expected to fail the comparison and log a critical message, which LogCapture collects.
 */
#include "evaluation/statistics.h"

#include "log_capture.h"

#include <QtTest>

#include <cmath>
#include <limits>

static constexpr double NaN = std::numeric_limits<double>::quiet_NaN();
static constexpr double Inf = std::numeric_limits<double>::infinity();

// Exact comparison that also treats NaN as equal to NaN.
static bool same(double a, double b)
{
    return (std::isnan(a) && std::isnan(b)) || a == b;
}

// This is the tolerant form for computed statistics such as sqrt(2) / 3, where exact equality
// would depend on rounding order. The a == b branch lets equal infinities match, since Inf − Inf
// is NaN and fails the tolerance test.
static bool close(double a, double b)
{
    return (std::isnan(a) && std::isnan(b)) || a == b || std::abs(a - b) < 1e-12;
}

class TestStatistics : public QObject {
    Q_OBJECT
private slots:
    void compute_statistics_data();
    void compute_statistics();
    void default_statistics_are_nan();
    void comparison_data();
    void comparison();
    void unknown_codes_fail_and_log_critical();
    void criterion_texts_data();
    void criterion_texts();
    void qc_status_tables_data();
    void qc_status_tables();
};

using StatisticsValues = QVector<double>;

void TestStatistics::compute_statistics_data()
{
    QTest::addColumn<StatisticsValues>("values");
    // mean, variance, sd, cv, minimum, maximum, range, maximum deviation from mean
    QTest::addColumn<StatisticsValues>("expected");
    // Variance is the population form: deviations of ±0.2 give (0.04 + 0.04) / 2 = 0.04, not 0.08.
    // The coefficient of variation is sd / mean = 0.2 / 1.2.
    QTest::newRow("two values") << StatisticsValues{1.0, 1.4}
                                << StatisticsValues{1.2, 0.04, 0.2, 0.2 / 1.2, 1.0, 1.4, 0.4, 0.2};
    // The deviation is signed: 4 - 3 = 1 wins over the larger deviation of 1 below the mean.
    QTest::newRow("signed deviation")
        << StatisticsValues{1, 4, 4}
        << StatisticsValues{3, 2, std::sqrt(2.0), std::sqrt(2.0) / 3, 1, 4, 3, 1};
    // With a mean of 0 the coefficient of variation is 0 / 0, which is expected as NaN, not as an
    // error.
    QTest::newRow("two zeros") << StatisticsValues{0, 0}
                               << StatisticsValues{0, 0, 0, NaN, 0, 0, 0, 0};
    // An empty list leaves the minimum at +Inf and the maximum at −Inf, so the range is −Inf − Inf
    // = −Inf and the deviation also stays −Inf. The mean and everything built on it are NaN.
    QTest::newRow("empty") << StatisticsValues{}
                           << StatisticsValues{NaN, NaN, NaN, NaN, Inf, -Inf, -Inf, -Inf};
    // NaN compares false with everything, so it never replaces the running minimum or maximum. It
    // does make the mean NaN, and then every deviation is NaN and none of them beats the starting
    // −Inf.
    QTest::newRow("NaN is never minimum or maximum")
        << StatisticsValues{NaN, 1.0}
        << StatisticsValues{NaN, NaN, NaN, NaN, 1.0, 1.0, 0.0, -Inf};
}

void TestStatistics::compute_statistics()
{
    QFETCH(StatisticsValues, values);
    QFETCH(StatisticsValues, expected);
    const Statistics s = ::compute_statistics(values);
    // On a mismatch the message names the statistic code and prints both numbers to 17 digits.
    for (int code = 0; code < 8; ++code) {
        if (!close(s.value(code), expected.at(code)))
            QFAIL(qPrintable(QString("statistic %1 is %2, expected %3")
                                 .arg(code)
                                 .arg(s.value(code), 0, 'g', 17)
                                 .arg(expected.at(code), 0, 'g', 17)));
    }
}

// A default Statistics holds NaN in all eight slots, so by the comparison rows an unset statistic
// fails ==, <, <=, > and >=.
void TestStatistics::default_statistics_are_nan()
{
    const Statistics s;
    for (int code = 0; code < 8; ++code)
        QVERIFY(std::isnan(s.value(code)));
}

void TestStatistics::comparison_data()
{
    QTest::addColumn<int>("compare_type");
    QTest::addColumn<double>("value");
    QTest::addColumn<double>("threshold");
    QTest::addColumn<bool>("passed");
    // The rows follow IEEE comparison. NaN fails == and every ordered test but passes !=, and
    // infinity behaves as an ordinary large value.
    QTest::newRow("== equal") << 0 << 0.5 << 0.5 << true;
    QTest::newRow("== nan") << 0 << NaN << 0.5 << false;
    QTest::newRow("!= different") << 1 << 0.4 << 0.5 << true;
    QTest::newRow("!= equal") << 1 << 0.5 << 0.5 << false;
    QTest::newRow("!= NaN passes") << 1 << NaN << 0.5 << true;
    QTest::newRow("< below") << 2 << 0.1 << 0.15 << true;
    QTest::newRow("< at the limit") << 2 << 0.15 << 0.15 << false;
    QTest::newRow("< NaN fails") << 2 << NaN << 0.15 << false;
    QTest::newRow("<= at the limit") << 3 << 0.15 << 0.15 << true;
    QTest::newRow("> above") << 4 << 0.61 << 0.6 << true;
    QTest::newRow("> at the limit") << 4 << 0.6 << 0.6 << false;
    QTest::newRow("> NaN fails") << 4 << NaN << 0.6 << false;
    QTest::newRow(">= at the limit") << 5 << 0.6 << 0.6 << true;
    QTest::newRow(">= infinity") << 5 << Inf << 0.6 << true;
}

void TestStatistics::comparison()
{
    QFETCH(int, compare_type);
    QFETCH(double, value);
    QFETCH(double, threshold);
    QFETCH(bool, passed);
    Statistics s;
    s.mean = value;
    // CompareType is built from the raw row code. comparison() returns the outcome, also stores it
    // in passed, and stores the statistic it looked up in value.
    Criterion criterion{StatisticsType::Mean, CompareType(compare_type), threshold};
    QCOMPARE(criterion.comparison(s), passed);
    QCOMPARE(criterion.passed, passed);
    QVERIFY(same(criterion.value, value));
}

void TestStatistics::unknown_codes_fail_and_log_critical()
{
    Statistics s;
    s.mean = 1.0;
    {
        LogCapture log;
        // Type 9 lies outside the eight codes. The braced 7.0 and true are expected to be
        // overwritten with NaN and false, and exactly one critical message is logged.
        Criterion criterion{StatisticsType(9), CompareType::Less, 0.5, 7.0, true};
        QVERIFY(!criterion.comparison(s));
        QVERIFY(std::isnan(criterion.value));
        QVERIFY(!criterion.passed);
        QCOMPARE(log.messages(QtCriticalMsg),
                 QStringList{"Unknown statistics type in comparison: 9"});
    }
    {
        LogCapture log;
        // With a known type but compare code 6, the mean is still looked up (value 1.0) before the
        // comparison fails. comparison_str then shows the operator as ? and logs a message of its
        // own, which is why only the last message is checked.
        Criterion criterion{StatisticsType::Mean, CompareType(6), 0.5};
        QVERIFY(!criterion.comparison(s));
        QCOMPARE(criterion.value, 1.0);
        QVERIFY(!criterion.passed);
        QCOMPARE(log.messages(QtCriticalMsg),
                 QStringList{"Unknown statistics compare type in comparison: 6"});
        QCOMPARE(comparison_str(criterion), QStringLiteral("? 0.50"));
        QCOMPARE(log.messages(QtCriticalMsg).last(),
                 QStringLiteral("Unknown statistics compare type in comparison_str: 6"));
    }
}

void TestStatistics::criterion_texts_data()
{
    QTest::addColumn<int>("statistics_type");
    QTest::addColumn<int>("compare_type");
    QTest::addColumn<double>("threshold");
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("type_text");
    QTest::addColumn<QString>("value_text");
    QTest::addColumn<QString>("comparison_text");
    // The rows fix the formats: two decimals for plain values and thresholds, and
    // coefficient-of-variation values and thresholds scaled by 100 with a percent sign (1 / 6
    // becomes 16.67 %). Non-finite values appear as nan or inf.
    QTest::newRow("mean") << 0 << 4 << 0.6 << 0.55 << "mean" << "0.55" << "> 0.60";
    QTest::newRow("variance") << 1 << 0 << 0.0 << 0.04 << "variance" << "0.04" << "== 0.00";
    QTest::newRow("standard deviation")
        << 2 << 1 << 0.1 << 0.2 << "standard deviation" << "0.20" << "!= 0.10";
    QTest::newRow("coefficient of variation") << 3 << 2 << 0.15 << 1.0 / 6.0
                                              << "coefficient of variation" << "16.67 %"
                                              << "< 15.00 %";
    QTest::newRow("coefficient of variation nan") << 3 << 2 << 0.15 << NaN
                                                  << "coefficient of variation" << "nan %"
                                                  << "< 15.00 %";
    QTest::newRow("minimum") << 4 << 3 << 1.0 << Inf << "minimum" << "inf" << "<= 1.00";
    QTest::newRow("maximum") << 5 << 5 << 1.0 << 1.4 << "maximum" << "1.40" << ">= 1.00";
    QTest::newRow("range") << 6 << 2 << 1.0 << 0.4 << "range" << "0.40" << "< 1.00";
    QTest::newRow("maximum deviation from mean") << 7 << 2 << 0.04 << 0.05
                                                 << "maximum deviation from mean" << "0.05"
                                                 << "< 0.04";
    QTest::newRow("unknown type") << -1 << 2 << 0.04 << 0.05 << "UNKNOWN" << "0.05" << "< 0.04";
}

void TestStatistics::criterion_texts()
{
    QFETCH(int, statistics_type);
    QFETCH(int, compare_type);
    QFETCH(double, threshold);
    QFETCH(double, value);
    QFETCH(QString, type_text);
    QFETCH(QString, value_text);
    QFETCH(QString, comparison_text);
    LogCapture log;
    const Criterion criterion{StatisticsType(statistics_type), CompareType(compare_type),
                              threshold, value};
    QCOMPARE(statistics_type_str(criterion), type_text);
    QCOMPARE(value_str(criterion), value_text);
    QCOMPARE(comparison_str(criterion), comparison_text);
    // Only the row with type −1 expects a log entry, and only from statistics_type_str. value_str
    // and comparison_str stay silent for every row, including those with NaN and Inf values.
    const QStringList expected_log =
        statistics_type < 0 ? QStringList{"Unknown statistics type in statistics_type_str: -1"}
                            : QStringList{};
    QCOMPARE(log.messages(QtCriticalMsg), expected_log);
}

void TestStatistics::qc_status_tables_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QColor>("colour");
    // Codes outside 0 to 3, above or below, share the unknown text and blue.
    QTest::newRow("not evaluated") << 0 << "not evaluated" << QColor(255, 0, 0);
    QTest::newRow("not relevant") << 1 << "not relevant" << QColor(0, 0, 0);
    QTest::newRow("passed") << 2 << "passed" << QColor(0, 0, 0);
    QTest::newRow("not passed") << 3 << "not passed" << QColor(255, 0, 0);
    QTest::newRow("above") << 4 << "unknown" << QColor(0, 0, 255);
    QTest::newRow("negative") << -1 << "unknown" << QColor(0, 0, 255);
}

void TestStatistics::qc_status_tables()
{
    QFETCH(int, code);
    QFETCH(QString, text);
    QFETCH(QColor, colour);
    QCOMPARE(qc_status_string(code), text);
    QCOMPARE(qc_status_color(code), colour);
}

QTEST_GUILESS_MAIN(TestStatistics)
#include "tst_statistics.moc"
