/*
 * Computes population statistics of OD values, checks criteria against them, and turns the codes
 * of statistics, comparisons and QC states into display texts and colors. A Criterion reads its
 * statistic through Statistics::value by the StatisticsType code and stores value and passed. The
 * string helpers then format that stored state for the reports.
 */
#include "evaluation/statistics.h"

#include <QDebug>

#include <cmath>

double Statistics::value(int code) const
{
    // The case numbers equal the StatisticsType values, so comparison can pass the enum's integer
    // directly; any other code yields NaN.
    switch (code) {
    case 0: return mean;
    case 1: return variance;
    case 2: return standard_deviation;
    case 3: return coefficient_of_variation;
    case 4: return minimum;
    case 5: return maximum;
    case 6: return range;
    case 7: return maximum_deviation_from_mean;
    default: return nan;
    }
}

Statistics compute_statistics(const QVector<double> &values)
{
    // n counts all values; the variance divides by n, not by n - 1.
    const double n = values.size();
    Statistics s;
    double sum = 0.0;
    for (double v : values)
        sum += v;
    s.mean = sum / n;

    constexpr double inf = std::numeric_limits<double>::infinity();
    // Starting at the infinities lets the first value replace each bound.
    s.minimum = inf;
    s.maximum = -inf;
    s.maximum_deviation_from_mean = -inf;
    double sum_of_squares = 0.0;
    for (double v : values) {
        if (v < s.minimum)
            s.minimum = v;
        if (v > s.maximum)
            s.maximum = v;
        const double deviation = v - s.mean;
        sum_of_squares += deviation * deviation;
        // The deviation is signed, so only deviations above the mean count. For 1, 2, 6: mean 3,
        // deviations -2, -1, 3, so 3; variance 14/3 ≈ 4.67, standard deviation ≈ 2.16, coefficient
        // of variation ≈ 0.72, range 5.
        if (deviation > s.maximum_deviation_from_mean)
            s.maximum_deviation_from_mean = deviation;
    }
    s.variance = sum_of_squares / n;
    s.standard_deviation = std::sqrt(s.variance);
    // This is a fraction, not a percent; format_statistic scales it for display.
    s.coefficient_of_variation = s.standard_deviation / s.mean;
    s.range = s.maximum - s.minimum;
    return s;
}

bool Criterion::comparison(const Statistics &statistics)
{
    // Reset before any exit, so an unknown type or compare type leaves value NaN and passed false
    // instead of an earlier result.
    passed = false;
    value = Statistics::nan;
    const int type = int(statistics_type);
    if (type < 0 || type > 7) {
        qCritical() << "Unknown statistics type in comparison:" << type;
        return false;
    }
    value = statistics.value(type);
    switch (compare_type) {
    // With a NaN value, Equal and the four ordered comparisons fail.
    case CompareType::Equal: passed = value == threshold; break;
    case CompareType::NotEqual: passed = value != threshold; break;
    case CompareType::Less: passed = value < threshold; break;
    case CompareType::LessOrEqual: passed = value <= threshold; break;
    case CompareType::Greater: passed = value > threshold; break;
    case CompareType::GreaterOrEqual: passed = value >= threshold; break;
    default:
        qCritical() << "Unknown statistics compare type in comparison:" << int(compare_type);
        return false;
    }
    return passed;
}

QString statistics_type_str(const Criterion &criterion)
{
    switch (int(criterion.statistics_type)) {
    case 0: return QStringLiteral("mean");
    case 1: return QStringLiteral("variance");
    case 2: return QStringLiteral("standard deviation");
    case 3: return QStringLiteral("coefficient of variation");
    case 4: return QStringLiteral("minimum");
    case 5: return QStringLiteral("maximum");
    case 6: return QStringLiteral("range");
    case 7: return QStringLiteral("maximum deviation from mean");
    default:
        qCritical() << "Unknown statistics type in statistics_type_str:"
                    << int(criterion.statistics_type);
        return QStringLiteral("UNKNOWN");
    }
}

// A coefficient of variation is stored as a fraction and shown as a percentage.
static QString format_statistic(StatisticsType type, double number)
{
    // Example: 0.0523 becomes "5.23 %", and a threshold of 0.1 appears in comparison_str as "<=
    // 10.00 %".
    if (type == StatisticsType::CoefficientOfVariation)
        return QString::number(number * 100.0, 'f', 2) + QStringLiteral(" %");
    return QString::number(number, 'f', 2);
}

QString value_str(const Criterion &criterion)
{
    return format_statistic(criterion.statistics_type, criterion.value);
}

QString comparison_str(const Criterion &criterion)
{
    QString op;
    switch (criterion.compare_type) {
    case CompareType::Equal: op = QStringLiteral("=="); break;
    case CompareType::NotEqual: op = QStringLiteral("!="); break;
    case CompareType::Less: op = QStringLiteral("<"); break;
    case CompareType::LessOrEqual: op = QStringLiteral("<="); break;
    case CompareType::Greater: op = QStringLiteral(">"); break;
    case CompareType::GreaterOrEqual: op = QStringLiteral(">="); break;
    default:
        qCritical() << "Unknown statistics compare type in comparison_str:"
                    << int(criterion.compare_type);
        op = QStringLiteral("?");
    }
    return op + QLatin1Char(' ') + format_statistic(criterion.statistics_type, criterion.threshold);
}

QString qc_status_string(int code)
{
    // The cases follow the QcStatus values.
    switch (code) {
    case 0: return QStringLiteral("not evaluated");
    case 1: return QStringLiteral("not relevant");
    case 2: return QStringLiteral("passed");
    case 3: return QStringLiteral("not passed");
    default: return QStringLiteral("unknown");
    }
}

QColor qc_status_color(int code)
{
    // NotEvaluated and NotPassed share one color, NotRelevant and Passed another; unknown codes
    // get a third.
    switch (code) {
    case 0:
    case 3: return QColor(255, 0, 0);
    case 1:
    case 2: return QColor(0, 0, 0);
    default: return QColor(0, 0, 255);
    }
}
