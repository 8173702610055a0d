#pragma once

#include "files/line_reader.h"
#include "files/parsed_file.h"

#include <QString>
#include <QStringList>

#include <optional>

// Rules that all file imports share. Each logs what it reads or rejects; a rejection sets
// not_all_lines_parsed.

// Reads up to and including the first line that equals one of the headers; false if none came.
bool find_section(LineReader &reader, const QStringList &headers);
inline const QString section_not_found_error =
    QStringLiteral("Error parsing the file: Data section not found.\n\n");

// The next line that carries data: comment and empty lines are logged and skipped, over-long
// lines are skipped as lines that could not be parsed. False at the end of the stream.
bool next_data_line(LineReader &reader, QString &line, bool &not_all_lines_parsed);

// The ";"-separated fields of a data line, empty ones kept; an empty list, logged, when there
// are fewer than three.
QStringList split_data_line(const QString &line, bool &not_all_lines_parsed);

// An OD text, decimal comma accepted; nothing on failure, non-finite numbers included.
std::optional<double> parse_od_value(const QString &text, bool &not_all_lines_parsed);

// The well number of a position such as "C10", or -1 when it is invalid or off the plate.
int parse_well_position(const QString &position, PlateSize plate, bool &not_all_lines_parsed);
