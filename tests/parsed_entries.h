/*
 * Test helpers that run a parser over an in-memory string with a default PlateSize, and that turn
 * parsed entries into short strings, in file order, for comparing lists.
 */
#pragma once

#include "files/parsed_file.h"
#include "plate/well_identifier.h"

#include <QIODevice>
#include <QStringList>
#include <QTextStream>

// Runs a parser over inline text.
inline ParsedFile parse_text(ParsedFile (*parse)(QTextStream &, PlateSize), QString text)
{
    QTextStream in(&text, QIODevice::ReadOnly);
    return parse(in, PlateSize{});
}

inline QString well_text(int well)
{
    // Splits the 0-based index into row and column by dividing by 12, so 14 gives row 1, column 2.
    return well_identifier(well / 12, well % 12);
}

// "B3=0.731" per entry, in file order.
inline QStringList od_entries(const ParsedFile &parsed)
{
    QStringList texts;
    for (const ParsedEntry &entry : parsed.entries)
        texts.append(well_text(entry.well) + '=' + QString::number(entry.od_value));
    return texts;
}

// "A1;TB A;P1;0.25" per entry, in file order.
inline QStringList layout_entries(const ParsedFile &parsed)
{
    QStringList texts;
    for (const ParsedEntry &entry : parsed.entries)
        texts.append(QStringList{well_text(entry.well), well_type_name(entry.type), entry.name,
                                 QString::number(entry.od_value)}
                         .join(';'));
    return texts;
}
