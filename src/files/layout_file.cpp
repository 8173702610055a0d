#include "files/layout_file.h"

#include "files/import_rules.h"

#include <QDebug>
#include <QHash>

#include <limits>
#include <optional>

// The role that the name's count-th line gets from a role list.
static std::optional<WellType> role_from_list(const WellRoles &roles, const QString &name,
                                              int count)
{
    if (count < int(roles.size()))
        return roles[size_t(count)];
    qWarning() << "Too many wells for sample:" << name << "(" << count << ").";
    return std::nullopt;
}

static std::optional<WellType> explicit_type(const QString &type_text)
{
    const int code = well_type_from_name(
        QString(type_text).replace(QLatin1Char('_'), QLatin1Char(' ')).toUpper());
    if (code < 0) {
        qWarning() << "Invalid type.";
        return std::nullopt;
    }
    return WellType(code);
}

namespace {
// Lines seen per name; explicit types and "smp"/"ctrl" lines of a name share the count. Bounded
// far above any plate (96 names of 10,000 characters fit): a file of endless different names
// must not fill the memory.
class NameCounts {
public:
    // The name's count before this line, or -1 when the table is full and the name new to it.
    int count_line(const QString &name)
    {
        auto it = m_counts.find(name);
        if (it == m_counts.end()) {
            if (m_counts.size() >= max_names || m_characters + name.size() > max_characters) {
                qWarning() << "Too many different names in the file; line skipped.";
                return -1;
            }
            m_characters += name.size();
            it = m_counts.insert(name, 0);
        }
        const int count = it.value();
        // Only counts below 4 pick a role; stopping here keeps endless files from overflowing.
        if (count < std::numeric_limits<int>::max())
            ++it.value();
        return count;
    }

private:
    static constexpr int max_names = 4096;
    static constexpr qint64 max_characters = 1 << 22;

    QHash<QString, int> m_counts;
    qint64 m_characters = 0;
};
} // namespace

static std::optional<WellType> decide_type(const QString &type_text, const QString &name, int count)
{
    if (type_text.compare(QLatin1String("smp"), Qt::CaseInsensitive) == 0) {
        qDebug() << "Sample detected.";
        return role_from_list(sample_roles, name, count);
    }
    if (type_text.compare(QLatin1String("ctrl"), Qt::CaseInsensitive) == 0) {
        qDebug() << "Standard detected.";
        return role_from_list(standard_roles, name, count);
    }
    return explicit_type(type_text);
}

ParsedFile parse_layout_file(QTextStream &in, PlateSize plate)
{
    ParsedFile result;
    NameCounts name_counts;
    LineReader reader(in);
    QString line;
    while (next_data_line(reader, line, result.not_all_lines_parsed)) {
        const QStringList fields = split_data_line(line, result.not_all_lines_parsed);
        if (fields.isEmpty())
            continue;
        const QString position = fields.at(0).trimmed();
        const QString type_text = fields.at(1).trimmed();
        const QString name = fields.at(2).trimmed();
        double od_value = 0.0;
        if (fields.size() > 3)
            od_value =
                parse_od_value(fields.at(3).trimmed(), result.not_all_lines_parsed).value_or(0.0);
        qDebug() << "Using:" << position << type_text << name << od_value;

        const int well = parse_well_position(position, plate, result.not_all_lines_parsed);
        if (well < 0)
            continue;
        const int count = name_counts.count_line(name);
        const std::optional<WellType> type =
            count < 0 ? std::nullopt : decide_type(type_text, name, count);
        if (!type) {
            result.not_all_lines_parsed = true;
            continue;
        }
        result.set_entry({well, od_value, name, *type});
    }
    return result;
}
