#pragma once

#include "evaluation/standard_levels.h"
#include "evaluation/statistics.h"
#include "plate/well.h"

#include <QPointF>
#include <QString>
#include <QVector>

// What the checks of the standards write: they run level by level and stop at the first failure,
// so a failed run leaves the levels it did not reach as they were.
struct StandardsState {
    PerLevel<Statistics> statistics;
    PerLevel<QVector<Criterion>> criteria;
    QVector<QPointF> curve_points; // (ln IU/ml, ln mean OD) of S1, S2, S3
};

struct StandardsCheck {
    bool ok = false;
    QString message;
    StandardsState state;
};

// Checks that empty wells carry no OD, evaluates the criteria of each standard level and collects
// the points of the reference curve. `previous` is the state before this run.
StandardsCheck check_standards(const QVector<Well> &wells, int columns,
                               const PerLevel<QVector<int>> &standard_wells,
                               const StandardsState &previous);
