#pragma once

#include "plate/well.h"

#include <QString>
#include <QVector>

// The plate a parser maps positions onto.
struct PlateSize {
    int rows = 8;
    int columns = 12;
    int wells() const { return rows * columns; }
};

// One accepted data line (or list entry) of a file, in file order: later entries of the same
// well win when applied.
struct ParsedEntry {
    int well = -1;
    double od_value = 0.0;
    // Only the plate layout file carries a name and a type.
    QString name;
    WellType type = WellType::Empty;
};

struct ParsedFile {
    QVector<ParsedEntry> entries;
    bool not_all_lines_parsed = false;
    // Empty, or a text that ends in two line breaks, ready to head the popup message.
    QString format_error;
};

// The popup text of a finished load.
QString load_message(const ParsedFile &parsed);
