#include "files/revel_file.h"

#include "files/file_headers.h"
#include "files/import_rules.h"

#include <QDebug>

#include <cmath>

namespace {
// Entries are paired by their rank in the three lists, so every entry is kept: dropping one would
// put later ODs on the wrong wells. Memory is bounded per entry instead: a text longer than any
// real entry is kept as a short stand-in that the import rules read the same way.
constexpr int max_entry_length = 64;

QString kept_text(const QString &entry)
{
    return entry.size() <= max_entry_length ? entry : entry.left(max_entry_length);
}

// A long OD text keeps its number, written so that it reads back as the same double.
QString kept_od_text(const QString &entry)
{
    if (entry.size() <= max_entry_length)
        return entry;
    bool ok = false;
    const double value = QString(entry).replace(QLatin1Char(','), QLatin1Char('.')).toDouble(&ok);
    return ok && std::isfinite(value) ? QString::number(value, 'g', 17) : QStringLiteral("n/a");
}

struct RevelLists {
    QStringList sample_ids;
    QStringList positions;
    QStringList od_texts;
};
} // namespace

// The fields after the label, trimmed; with their double quotes blanked where asked.
static void append_fields(QStringList &list, const QString &line, bool unquote,
                          QString (*keep)(const QString &))
{
    const QStringList fields = line.split(QLatin1Char(','));
    for (int i = 1; i < fields.size(); ++i) {
        QString field = fields.at(i);
        if (unquote)
            field.replace(QLatin1Char('"'), QLatin1Char(' '));
        list.append(keep(field.trimmed()));
    }
}

static RevelLists collect_lists(LineReader &reader, bool &not_all_lines_parsed)
{
    RevelLists lists;
    QString line;
    while (next_data_line(reader, line, not_all_lines_parsed)) {
        if (line.startsWith(QLatin1String("\"Sample ID\"")))
            append_fields(lists.sample_ids, line, true, &kept_text);
        else if (line.startsWith(QLatin1String("\"Position\"")))
            append_fields(lists.positions, line, true, &kept_text);
        else if (line.startsWith(QLatin1String("\"OD Results\"")))
            append_fields(lists.od_texts, line, false, &kept_od_text);
    }
    return lists;
}

ParsedFile parse_revel_file(QTextStream &in, PlateSize plate)
{
    ParsedFile result;
    LineReader reader(in);
    if (!find_section(reader, {file_headers::revel})) {
        result.format_error = section_not_found_error;
        return result;
    }
    const RevelLists lists = collect_lists(reader, result.not_all_lines_parsed);
    if (lists.positions.size() != lists.sample_ids.size() ||
        lists.od_texts.size() != lists.sample_ids.size()) {
        result.format_error = QStringLiteral("Error parsing the file: Different length of Sample "
                                             "ID, Position and OD Results lines.\n\n");
        return result;
    }
    for (int i = 0; i < lists.positions.size(); ++i) {
        const double od_value =
            parse_od_value(lists.od_texts.at(i), result.not_all_lines_parsed).value_or(0.0);
        qDebug() << "Using:" << lists.positions.at(i) << lists.sample_ids.at(i) << od_value;
        const int well =
            parse_well_position(lists.positions.at(i), plate, result.not_all_lines_parsed);
        if (well >= 0)
            result.set_entry({well, od_value, {}, {}});
    }
    return result;
}
