#pragma once

#include "plate/well.h"

#include <QTextStream>
#include <QVector>

// Writes the header line and one "position;type;name;OD" line per well with a role, row by row.
// The OD keeps 6 significant digits.
void write_layout_file(QTextStream &out, const QVector<Well> &wells, int columns);

// The first well with a role whose name the file cannot hold (a ";" or a line break would come
// back as other fields or lines), or -1.
int first_unsavable_well(const QVector<Well> &wells);
