/*
 * Turns the plate's row-major well list back into the text that the layout parser reads, and finds
 * the names that would not survive that round trip.
 */
#include "files/layout_file_writer.h"

#include "files/file_headers.h"
#include "plate/well_identifier.h"

#include <QRegularExpression>

void write_layout_file(QTextStream &out, const QVector<Well> &wells, int columns)
{
    out << file_headers::layout_file << '\n';
    for (int index = 0; index < wells.size(); ++index) {
        const Well &well = wells.at(index);
        if (well.type == WellType::Empty)
            continue;
        // Index back to position: with 12 columns, index 13 is row 1, column 1. Spaces in a type
        // name become underscores, which the layout reader turns back into spaces.
        out << well_identifier(index / columns, index % columns) << ';'
            << well_type_name(well.type).replace(QLatin1Char(' '), QLatin1Char('_')) << ';'
            << well.name << ';' << QString::number(well.od_value, 'g', 6) << '\n';
    }
}

int first_unsavable_well(const QVector<Well> &wells)
{
    static const QRegularExpression separators(QStringLiteral("[;\\r\\n]"));
    for (int index = 0; index < wells.size(); ++index) {
        const Well &well = wells.at(index);
        if (well.type != WellType::Empty && well.name.contains(separators))
            return index;
    }
    return -1;
}
