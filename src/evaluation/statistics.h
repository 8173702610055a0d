#pragma once

#include <QColor>
#include <QString>
#include <QVector>

#include <limits>

// The code is also the position of the statistic in Statistics.
enum class StatisticsType : qint32 {
    Mean = 0,
    Variance = 1,
    StandardDeviation = 2,
    CoefficientOfVariation = 3,
    Minimum = 4,
    Maximum = 5,
    Range = 6,
    MaximumDeviationFromMean = 7,
};

enum class CompareType : qint32 {
    Equal = 0,
    NotEqual = 1,
    Less = 2,
    LessOrEqual = 3,
    Greater = 4,
    GreaterOrEqual = 5,
};

// State of a per-test control criterion (NC and PC of a sample).
enum class QcStatus : qint32 { NotEvaluated = 0, NotRelevant = 1, Passed = 2, NotPassed = 3 };

struct Statistics {
    static constexpr double nan = std::numeric_limits<double>::quiet_NaN();
    double mean = nan;
    double variance = nan;
    double standard_deviation = nan;
    double coefficient_of_variation = nan;
    double minimum = nan;
    double maximum = nan;
    double range = nan;
    double maximum_deviation_from_mean = nan;

    // The statistic of a StatisticsType code 0 to 7.
    double value(int code) const;
};

// Population statistics of OD values; the deviation from the mean is signed (largest excess).
Statistics compute_statistics(const QVector<double> &values);

struct Criterion {
    StatisticsType statistics_type = StatisticsType::Mean;
    CompareType compare_type = CompareType::Equal;
    double threshold = 0.0;
    double value = Statistics::nan;
    bool passed = false;

    // Evaluates the criterion against the statistics, storing value and passed.
    bool comparison(const Statistics &statistics);
};

QString statistics_type_str(const Criterion &criterion);
QString value_str(const Criterion &criterion);
QString comparison_str(const Criterion &criterion);

QString qc_status_string(int code);
QColor qc_status_color(int code);

inline QString qc_status_string(QcStatus s) { return qc_status_string(int(s)); }
inline QColor qc_status_color(QcStatus s) { return qc_status_color(int(s)); }
