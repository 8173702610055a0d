#pragma once

#include <QPair>
#include <QString>

// A1 to H12 for row 0 to 7 and column 0 to 11; rows outside A to H give "row+1:column+1".
QString well_identifier(int row, int column);

// (row, column) of an identifier such as "C10"; -1 marks a part that was not recognised.
// The column is not bounded: callers check it against the plate.
QPair<int, int> well_position(const QString &identifier);
