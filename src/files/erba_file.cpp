/*
 * Reads the first absorbance block of an Erba export after its header and the well numbers line,
 * one line per plate row. Each row line is checked for its field count and row letter before its
 * values are stored. A failed check only marks the file as not fully parsed.
 */
#include "files/erba_file.h"

#include "files/file_headers.h"
#include "files/import_rules.h"

#include <QDebug>

// The row letter, then one value per column.
static bool check_row_line(const QStringList &fields, int row, const QString &line, PlateSize plate)
{
    if (fields.size() != plate.columns + 1) {
        qDebug() << "Wrong number of elements in line:" << line;
        return false;
    }
    // Row 0 must be labelled "A", row 1 "B", and so on.
    if (fields.at(0).trimmed() != QChar('A' + row)) {
        qDebug() << "Unexpected row name:" << line;
        return false;
    }
    return true;
}

static void read_row(const QStringList &fields, int row, PlateSize plate, ParsedFile &result)
{
    for (int column = 0; column < plate.columns; ++column) {
        const std::optional<double> od_value =
            parse_od_value(fields.at(column + 1).trimmed(), result.not_all_lines_parsed);
        // An unreadable value leaves its well without an entry.
        if (!od_value)
            continue;
        qDebug() << "Well position:" << row << ":" << column;
        // With 12 columns, row B column 3 (row 1, column 2) gives well 1 * 12 + 2 = 14.
        result.set_entry({row * plate.columns + column, *od_value, {}, {}});
    }
}

ParsedFile parse_erba_file(QTextStream &in, PlateSize plate)
{
    ParsedFile result;
    LineReader reader(in);
    if (!find_section(reader, {file_headers::erba})) {
        result.format_error = section_not_found_error;
        return result;
    }
    QString line;
    if (!reader.next(line) || line != file_headers::erba_well_numbers) {
        result.format_error =
            QStringLiteral("Error parsing the file: Well numbers line not found.\n\n");
        return result;
    }
    // Only the first block is read; a second wavelength block may follow.
    for (int row = 0; row < plate.rows && reader.next(line); ++row) {
        const QStringList fields = line.split(QLatin1Char(';'));
        if (check_row_line(fields, row, line, plate))
            read_row(fields, row, plate, result);
        else
            result.not_all_lines_parsed = true;
    }
    return result;
}
