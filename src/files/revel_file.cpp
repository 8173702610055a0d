#include "files/revel_file.h"

#include "files/file_headers.h"
#include "files/import_rules.h"

#include <QDebug>

#include <algorithm>

namespace {
// The entries of one kind of list line. All are counted, for the length check; only the first
// ones are kept, far more than a plate has (96 sample IDs of 10,000 characters fit), so that a
// file of endless list lines cannot fill the memory.
class RevelList {
public:
    void append(const QString &entry)
    {
        ++m_count;
        if (m_kept.size() < max_entries && m_characters + entry.size() <= max_characters) {
            m_characters += entry.size();
            m_kept.append(entry);
        }
    }
    qint64 count() const { return m_count; }
    const QStringList &kept() const { return m_kept; }

private:
    static constexpr int max_entries = 1536;
    static constexpr qint64 max_characters = 1 << 22;

    QStringList m_kept;
    qint64 m_count = 0;
    qint64 m_characters = 0;
};

struct RevelLists {
    RevelList sample_ids;
    RevelList positions;
    RevelList od_texts;
};
} // namespace

// The fields after the label, trimmed; with their double quotes blanked where asked.
static void append_fields(RevelList &list, const QString &line, bool unquote)
{
    const QStringList fields = line.split(QLatin1Char(','));
    for (int i = 1; i < fields.size(); ++i) {
        QString field = fields.at(i);
        if (unquote)
            field.replace(QLatin1Char('"'), QLatin1Char(' '));
        list.append(field.trimmed());
    }
}

static RevelLists collect_lists(LineReader &reader, bool &not_all_lines_parsed)
{
    RevelLists lists;
    QString line;
    while (next_data_line(reader, line, not_all_lines_parsed)) {
        if (line.startsWith(QLatin1String("\"Sample ID\"")))
            append_fields(lists.sample_ids, line, true);
        else if (line.startsWith(QLatin1String("\"Position\"")))
            append_fields(lists.positions, line, true);
        else if (line.startsWith(QLatin1String("\"OD Results\"")))
            append_fields(lists.od_texts, line, false);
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
    if (lists.positions.count() != lists.sample_ids.count() ||
        lists.od_texts.count() != lists.sample_ids.count()) {
        result.format_error = QStringLiteral("Error parsing the file: Different length of Sample "
                                             "ID, Position and OD Results lines.\n\n");
        return result;
    }
    const QStringList &sample_ids = lists.sample_ids.kept();
    const QStringList &positions = lists.positions.kept();
    const QStringList &od_texts = lists.od_texts.kept();
    const int kept = std::min({sample_ids.size(), positions.size(), od_texts.size()});
    for (int i = 0; i < kept; ++i) {
        const double od_value =
            parse_od_value(od_texts.at(i), result.not_all_lines_parsed).value_or(0.0);
        qDebug() << "Using:" << positions.at(i) << sample_ids.at(i) << od_value;
        const int well = parse_well_position(positions.at(i), plate, result.not_all_lines_parsed);
        if (well >= 0)
            result.set_entry({well, od_value, {}, {}});
    }
    if (kept < lists.positions.count()) {
        qWarning() << "Only the first" << kept << "of" << lists.positions.count()
                   << "entries are read.";
        result.not_all_lines_parsed = true;
    }
    return result;
}
