/*
 * Turns a SourcesSummary into the Data sources section that the reports share. The section starts
 * with fixed lines for the program, the Qt version and the evaluation time, then the plate layout,
 * then one line per OD source, and each file line is followed by its SHA-256 as a detail line.
 * Hand entries become table rows. Names pass through shown_name, so control characters become
 * visible and long names are shortened; OD numbers go through od_text.
 */
#include "report/data_sources.h"

#include <QLocale>

namespace {

// A count of 1 gives "1 well"; any other count, 0 included, takes the plural, for example "3
// wells".
QString wells_text(int count)
{
    return count == 1 ? QStringLiteral("1 well") : QStringLiteral("%1 wells").arg(count);
}

QString file_text(const SourceFile &file)
{
    const QString what = file.kind == FileKind::Layout
                             ? QStringLiteral("Plate layout file")
                             : file_format_name(file.kind) + QStringLiteral(" export");
    return what + QStringLiteral(" \"") + shown_name(file.name) + QLatin1Char('"');
}

SourceLine hash_line(const SourceFile &file)
{
    return {QStringLiteral("SHA-256"), file.sha256, true};
}

QString entry_word(OdSource source)
{
    return source == OdSource::Pasted ? QStringLiteral("pasted") : QStringLiteral("typed");
}

// Reader and layout file sources break out of the switch to the file text below, so for them
// count.file must be set.
QString od_source_text(const OdSourceCount &count)
{
    switch (count.source) {
    case OdSource::ReaderFile:
    case OdSource::LayoutFile:
        break;
    case OdSource::Typed:
        return QStringLiteral("Typed in the OD field: ") + wells_text(count.wells);
    case OdSource::Pasted:
        return QStringLiteral("Pasted from the clipboard: ") + wells_text(count.wells);
    case OdSource::NotMeasured:
        return QStringLiteral("Not measured: ") + wells_text(count.wells);
    }
    return file_text(*count.file) + QStringLiteral(": ") + wells_text(count.wells);
}

void add_layout(QVector<SourceLine> &lines, const SourcesSummary &summary)
{
    const QString label = QStringLiteral("Plate layout");
    if (!summary.layout_file) {
        lines.append({label, QStringLiteral("Built by hand")});
        return;
    }
    lines.append({label, file_text(*summary.layout_file)});
    lines.append(hash_line(*summary.layout_file));
    if (summary.wells_changed_by_hand > 0) {
        lines.append({QString(),
                      QStringLiteral("Changed by hand after the load: ") +
                          wells_text(summary.wells_changed_by_hand),
                      true});
    }
}

// Only the first source gets the label "OD values" and detail false; each later one has an empty
// label and is a detail, so they read as one block.
void add_od_sources(QVector<SourceLine> &lines, const SourcesSummary &summary)
{
    QString label = QStringLiteral("OD values");
    for (const OdSourceCount &count : summary.od_sources) {
        lines.append({label, od_source_text(count), label.isEmpty()});
        label.clear();
        if (count.file)
            lines.append(hash_line(*count.file));
    }
}

// Example: a newline, code 0x0A, becomes "<U+000A>"; ordinary characters stay as they are.
QString visible_character(QChar c)
{
    switch (c.category()) {
    case QChar::Other_Control:
    case QChar::Other_Format:
    case QChar::Separator_Line:
    case QChar::Separator_Paragraph:
        return QStringLiteral("<U+%1>").arg(c.unicode(), 4, 16, QLatin1Char('0')).toUpper();
    default:
        return QString(c);
    }
}

} // namespace

DataSourcesSection data_sources_section(const SourcesSummary &summary)
{
    DataSourcesSection section;
    section.lines = {
        {QStringLiteral("Program"), summary.program + QLatin1Char(' ') + summary.version},
        {QStringLiteral("Qt version"), summary.qt_version},
        {QStringLiteral("Time of evaluation"), iso_8601(summary.evaluated_at)}};
    add_layout(section.lines, summary);
    add_od_sources(section.lines, summary);
    for (const HandEntry &entry : summary.hand_entries) {
        section.hand_entries.append({entry.well, shown_name(entry.name), entry_word(entry.source),
                                     entry.od_value, entry.replaced_od});
    }
    return section;
}

// The length is checked after escaping, so the escapes count towards it. A longer result keeps
// (255 - 1) / 2 = 127 characters at each end around an ellipsis, 255 in all.
QString shown_name(const QString &name)
{
    QString shown;
    for (const QChar c : name)
        shown += visible_character(c);
    if (shown.size() <= max_shown_length)
        return shown;
    const int half = (max_shown_length - 1) / 2;
    return shown.left(half) + QChar(0x2026) + shown.right(half);
}

// Example: 0.1 gives "0.1", not a 17-digit expansion.
QString od_text(double value)
{
    return QString::number(value, 'g', QLocale::FloatingPointShortest);
}
