#pragma once

#include <QString>
#include <QVector>

// What becomes of one cell of pasted text. Cells are numbered within their line and keep
// counting past the plate's width, so a long line runs on into the following plate rows.
struct PastedCell {
    enum class Outcome : qint32 { Write, NotANumber, OutsidePlate };

    Outcome outcome = Outcome::NotANumber;
    int line = 0;
    int cell = 0;
    int item = -1; // well index; -1 unless the outcome is Write
    QString text;  // the cell with its decimal commas turned into points
    double value = 0.0;
};

// Splits spreadsheet text into lines ("\n", "\r\n" or "\r") and cells (every single white-space
// character), reads each cell as an OD value and places it at line * columns + cell.
// Cells that are not finite numbers are NotANumber; places at or beyond item_count OutsidePlate.
QVector<PastedCell> place_pasted_od_values(const QString &text, int columns, int item_count);
