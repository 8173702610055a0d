/*
 * Small parsing steps that each file parser combines: find the section header, walk the data
 * lines, split them, then convert the OD text and the well position. A rejection only sets the
 * flag and returns nothing usable, so the caller skips that line or value and carries on.
 */
#include "files/import_rules.h"

#include "plate/well_identifier.h"

#include <QDebug>

#include <cmath>

bool find_section(LineReader &reader, const QStringList &headers)
{
    QString line;
    while (reader.next(line)) {
        if (headers.contains(line))
            return true;
    }
    return false;
}

bool next_data_line(LineReader &reader, QString &line, bool &not_all_lines_parsed)
{
    while (reader.next(line)) {
        // Checked before the empty test: an over-long line reads as empty text and would otherwise
        // be logged as a comment instead of counted as a line that failed.
        if (reader.too_long()) {
            not_all_lines_parsed = true;
        } else if (line.isEmpty() || line.startsWith(QLatin1Char('#'))) {
            qDebug() << "Comment line:" << line;
        } else {
            return true;
        }
    }
    return false;
}

QStringList split_data_line(const QString &line, bool &not_all_lines_parsed)
{
    const QStringList fields = line.split(QLatin1Char(';'));
    if (fields.size() >= 3)
        return fields;
    qDebug() << "Not enough elements in line:" << line;
    not_all_lines_parsed = true;
    return {};
}

std::optional<double> parse_od_value(const QString &text, bool &not_all_lines_parsed)
{
    bool ok = false;
    // The decimal comma becomes a point first, so "0,5" reads as 0.5.
    const double value = QString(text).replace(QLatin1Char(','), QLatin1Char('.')).toDouble(&ok);
    // "nan" and "inf" convert, but a non-finite OD would silently poison the evaluation.
    if (!ok || !std::isfinite(value)) {
        qWarning() << "Failed to convert od value to number:" << 0.0;
        not_all_lines_parsed = true;
        return std::nullopt;
    }
    qDebug() << "OD value:" << value;
    return value;
}

int parse_well_position(const QString &position, PlateSize plate, bool &not_all_lines_parsed)
{
    const QPair<int, int> row_column = well_position(position);
    const int row = row_column.first;
    const int column = row_column.second;
    if (row < 0 || column < 0) {
        qWarning() << "Invalid well position:" << row << ":" << column;
        not_all_lines_parsed = true;
        return -1;
    }
    qDebug() << "Well position:" << row << ":" << column;
    const int well = row * plate.columns + column;
    // The column test catches what the well range misses: on 8 by 12, row 0 with column 13 gives
    // well 13, inside 96 yet off the plate; row 2 with column 9 gives 2 * 12 + 9 = 33.
    if (column >= plate.columns || well >= plate.wells()) {
        qWarning() << "Well number out of range:" << well;
        not_all_lines_parsed = true;
        return -1;
    }
    return well;
}
