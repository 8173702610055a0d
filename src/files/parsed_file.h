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

// What a file gives one well: its last accepted data line (or list entry).
struct ParsedEntry {
    int well = -1;
    double od_value = 0.0;
    // Only the plate layout file carries a name and a type.
    QString name;
    WellType type = WellType::Empty;
};

struct ParsedFile {
    // At most one per well, in the order the wells first came up: a file of a million lines
    // for the same wells holds no more than a plate's worth.
    QVector<ParsedEntry> entries;
    bool not_all_lines_parsed = false;
    // Empty, or a text that ends in two line breaks, ready to head the popup message.
    QString format_error;

    // Adds the entry, or replaces the earlier one of its well: the later line wins.
    void set_entry(const ParsedEntry &entry);
};

// The popup text of a finished load; a load with a format error applies nothing and says so.
QString load_message(const ParsedFile &parsed);
