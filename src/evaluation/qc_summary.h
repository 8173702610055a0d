#pragma once

#include "evaluation/standard_levels.h"
#include "evaluation/statistics.h"

#include <QString>
#include <QVector>

// One row of the quality-control summary of the standards, shared by both reports: the PDF
// prints the texts, the spreadsheet writes the number and formats it itself.
struct QcSummaryRow {
    QString label;    // "S1 OD mean", ..., "R"
    double value;     // the criterion's value or rho, unrounded
    bool percentage;  // a coefficient of variation, stored as a fraction
    QString value_text;
    QString criteria_text;
    bool passed;
};

// Header texts of the summary table.
extern const char *const qc_summary_header[4];

// One row per criterion (S1 first, each list in order), then the correlation row "R".
QVector<QcSummaryRow> quality_control_summary(const PerLevel<QVector<Criterion>> &criteria,
                                              double rho, double rho_min);
