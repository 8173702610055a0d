#pragma once

#include "evaluation/standard_levels.h"
#include "evaluation/test_record.h"
#include "plate/well.h"

#include <QString>
#include <QVector>

// What the layout rules found. The tests and standard lists hold whatever was built up to the
// first failing rule; only a valid layout makes them meaningful.
struct PlateLayout {
    bool ok = false;
    QString message;
    QVector<TestRecord> tests;
    PerLevel<QVector<int>> standard_wells;
};

// Checks the roles and names of the wells (row-major, `columns` per row) and groups them into
// sample tests and the two standards. The first problem found ends the check.
PlateLayout check_plate_layout(const QVector<Well> &wells, int rows, int columns);
