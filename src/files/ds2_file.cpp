/*
 * Reads a DS2 export line by line after its section header. From each data line it takes the
 * position, the sample ID and the last field, and stores the OD under the well parsed from the
 * position.
 */
#include "files/ds2_file.h"

#include "files/file_headers.h"
#include "files/import_rules.h"

#include <QDebug>

ParsedFile parse_ds2_file(QTextStream &in, PlateSize plate)
{
    ParsedFile result;
    LineReader reader(in);
    if (!find_section(reader, {file_headers::ds2_german, file_headers::ds2_english})) {
        result.format_error = section_not_found_error;
        return result;
    }
    QString line;
    while (next_data_line(reader, line, result.not_all_lines_parsed)) {
        const QStringList fields = split_data_line(line, result.not_all_lines_parsed);
        if (fields.isEmpty())
            continue;
        const QString position =
            QString(fields.at(0)).replace(QLatin1Char('"'), QLatin1Char(' ')).trimmed();
        const QString sample_id = fields.at(1).trimmed();
        // The last column holds the final result, however many raw columns come before it.
        const double od_value =
            parse_od_value(fields.last().trimmed(), result.not_all_lines_parsed).value_or(0.0);
        qDebug() << "Using:" << position << sample_id << od_value;
        const int well = parse_well_position(position, plate, result.not_all_lines_parsed);
        if (well >= 0)
            result.set_entry({well, od_value, {}, {}});
    }
    return result;
}
