/*
 * Checks the OD values in two stages. First, every empty well must read exactly zero. Then each
 * standard level in turn gets its statistics computed and its criteria tested, and S1 to S3 each
 * add a point to the reference curve. check_standards starts from the previous state, so an
 * empty-well problem returns the old statistics and curve points unchanged; otherwise the points
 * are rebuilt from scratch up to the first failing level.
 */
#include "evaluation/od_checks.h"

#include "plate/well_identifier.h"

#include <cmath>

namespace {

// ln of the nominal concentration (IU/ml) of S1, S2 and S3; S4 is not on the curve.
const double curve_x[3] = {std::log(4.0), 0.0, -std::log(4.0)};

QString empty_well_problem(const QVector<Well> &wells, int columns)
{
    for (int index = 0; index < wells.size(); ++index) {
        const Well &well = wells.at(index);
        // A NaN OD is not 0 either.
        if (well.type == WellType::Empty && !(well.od_value == 0.0))
            return QStringLiteral("Well ") + well_identifier(index / columns, index % columns) +
                   QStringLiteral(" is specified as empty. Please set the OD value to zero.");
    }
    return QString();
}

QVector<double> od_values(const QVector<Well> &wells, const QVector<int> &indexes)
{
    QVector<double> values;
    for (int index : indexes)
        values.append(wells.at(index).od_value);
    return values;
}

// Evaluates the level's criteria in order up to the first that fails.
QString criteria_problem(int level, const Statistics &statistics, QVector<Criterion> &criteria)
{
    for (Criterion &criterion : criteria) {
        // Each criterion's comparison is called with the level's statistics; the message names the
        // level, the statistic, its value and the requirement.
        if (!criterion.comparison(statistics))
            return QStringLiteral("The ") + standard_level_name(level) + QLatin1Char(' ') +
                   statistics_type_str(criterion) + QStringLiteral(" of ") + value_str(criterion) +
                   QStringLiteral(" does not fulfill the requirement ") + comparison_str(criterion);
    }
    return QString();
}

QString level_problem(int level, const QVector<double> &values, StandardsState &state)
{
    state.statistics[level] = compute_statistics(values);
    const Statistics &statistics = state.statistics[level];
    const QString problem = criteria_problem(level, statistics, state.criteria[level]);
    // S4, level 3, is checked against its criteria but adds no curve point.
    if (!problem.isEmpty() || level > 2)
        return problem;
    // A zero mean is refused because its log would be minus infinity.
    if (statistics.mean == 0.0)
        return QStringLiteral("The ") + standard_level_name(level) +
               QStringLiteral(" mean OD value must not be zero.");
    // A negative mean gives a NaN y; the curve fit decides what that means.
    state.curve_points.append({curve_x[level], std::log(statistics.mean)});
    return QString();
}

} // namespace

StandardsCheck check_standards(const QVector<Well> &wells, int columns,
                               const PerLevel<QVector<int>> &standard_wells,
                               const StandardsState &previous)
{
    StandardsCheck check{false, empty_well_problem(wells, columns), previous};
    if (!check.message.isEmpty())
        return check;
    check.state.curve_points.clear();
    for (int level = 0; level < standard_level_count && check.message.isEmpty(); ++level)
        check.message = level_problem(level, od_values(wells, standard_wells[level]), check.state);
    check.ok = check.message.isEmpty();
    return check;
}
