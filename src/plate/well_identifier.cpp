/*
 * Converts between plate coordinates and well identifiers, with one string of row letters used in
 * both directions.
 */
#include "plate/well_identifier.h"

#include <QDebug>

static const QString row_letters = QStringLiteral("ABCDEFGH");

QString well_identifier(int row, int column)
{
    if (row >= 0 && row < row_letters.size())
        return row_letters.at(row) + QString::number(column + 1);
    return QString::number(row + 1) + QLatin1Char(':') + QString::number(column + 1);
}

// Example: "C10" gives (2, 9) and "Z5" gives (-1, 4); a tail that is not a number, as in "Cx",
// gives column -1 because toInt returns 0.
QPair<int, int> well_position(const QString &identifier)
{
    if (identifier.size() != 2 && identifier.size() != 3) {
        qDebug() << "Identifier has not length two or three:" << identifier;
        return {-1, -1};
    }
    const int row = row_letters.indexOf(identifier.at(0));
    const int column = identifier.mid(1).toInt() - 1;
    return {row, column};
}
