/*
 * Builds the rows of the standards' quality-control table from the stored criteria and the curve's
 * correlation, formatting the texts with the criterion helpers so both reports show the same
 * values.
 */
#include "evaluation/qc_summary.h"

const char *const qc_summary_header[4] = {"Quality control of standards", "Value", "Criteria",
                                          "Passed"};

QVector<QcSummaryRow> quality_control_summary(const PerLevel<QVector<Criterion>> &criteria,
                                              double rho, double rho_min)
{
    QVector<QcSummaryRow> rows;
    for (int level = 0; level < standard_level_count; ++level) {
        for (const Criterion &criterion : criteria[level]) {
            // Labels read like "S2 OD coefficient of variation"; the percentage flag is set only
            // for coefficients of variation.
            rows.append({standard_level_name(level) + QStringLiteral(" OD ") +
                             statistics_type_str(criterion),
                         criterion.value,
                         criterion.statistics_type == StatisticsType::CoefficientOfVariation,
                         value_str(criterion), comparison_str(criterion), criterion.passed});
        }
    }
    // The correlation row uses the same strict > as the fit.
    rows.append({QStringLiteral("R"), rho, false, QString::number(rho, 'f', 2),
                 QStringLiteral("> ") + QString::number(rho_min, 'f', 2), rho > rho_min});
    return rows;
}
