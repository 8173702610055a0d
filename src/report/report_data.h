#pragma once

#include "evaluation/standard_levels.h"
#include "evaluation/statistics.h"
#include "evaluation/test_record.h"
#include "plate/meta_data.h"
#include "report/sources_summary.h"

#include <QPointF>
#include <QString>
#include <QVector>

// Everything a report shows, taken from the plate at the moment of the report. Report content is
// built from this value alone, so it can be tested without a plate.
struct ReportData {
    MetaData meta_data;
    QVector<TestRecord> tests;
    PerLevel<QVector<Criterion>> standard_criteria;
    double reference_curve_rho = 0.0;
    double reference_curve_rho_min = 0.98;
    QVector<QPointF> reference_curve_points;
    QPointF reference_line_p1;
    QPointF reference_line_p2;
    SourcesSummary sources;
};
