#pragma once

#include "evaluation/standard_levels.h"
#include "evaluation/statistics.h"
#include "evaluation/test_record.h"
#include "report/sources_summary.h"

#include <QPointF>
#include <QString>
#include <QVector>

// Everything a report shows, taken from the plate at the moment of the report. Report content is
// built from this value alone, so it can be tested without a plate.
struct ReportData {
    QString user_name;
    QString plate_id;
    QString elisa_lot_number;
    QString tube_lot_number;
    QString run_date;
    QVector<TestRecord> tests;
    PerLevel<QVector<Criterion>> standard_criteria;
    double reference_curve_rho = 0.0;
    double reference_curve_rho_min = 0.98;
    QVector<QPointF> reference_curve_points;
    QPointF reference_line_p1;
    QPointF reference_line_p2;
    SourcesSummary sources;
};
