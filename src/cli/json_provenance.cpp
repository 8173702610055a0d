/*
 * Turns the run's sources summary into one ordered JSON object: program facts, the layout file,
 * one entry per OD source with its file and well count, and each value entered by hand. An absent
 * file comes out as null rather than being left out, so every key is present in each object built
 * here.
 */
#include "cli/json_provenance.h"

namespace {

// An absent file, such as a layout built by hand, gives JSON null; a present one gives its format
// name, file name and SHA-256 digest.
JsonValue file(const std::optional<SourceFile> &source)
{
    if (!source)
        return JsonValue();
    return JsonValue::object()
        .insert(QStringLiteral("format"), file_format_name(source->kind))
        .insert(QStringLiteral("name"), source->name)
        .insert(QStringLiteral("sha256"), source->sha256);
}

JsonValue od_sources(const QVector<OdSourceCount> &counts)
{
    JsonValue array = JsonValue::array();
    for (const OdSourceCount &count : counts) {
        // JsonValue has only bool, double and string constructors, so the integer well count is
        // converted to double explicitly.
        array.append(JsonValue::object()
                         .insert(QStringLiteral("source"), od_source_key(count.source))
                         .insert(QStringLiteral("file"), file(count.file))
                         .insert(QStringLiteral("wells"), double(count.wells)));
    }
    return array;
}

JsonValue hand_entries(const QVector<HandEntry> &entries)
{
    JsonValue array = JsonValue::array();
    for (const HandEntry &entry : entries) {
        array.append(JsonValue::object()
                         .insert(QStringLiteral("well"), entry.well)
                         .insert(QStringLiteral("name"), entry.name)
                         .insert(QStringLiteral("source"), od_source_key(entry.source))
                         .insert(QStringLiteral("od_value"), entry.od_value)
                         .insert(QStringLiteral("replaced_od_value"),
                                 entry.replaced_od ? JsonValue(*entry.replaced_od) : JsonValue()));
    }
    return array;
}

} // namespace

JsonValue json_provenance(const SourcesSummary &summary)
{
    return JsonValue::object()
        .insert(QStringLiteral("program"), summary.program)
        .insert(QStringLiteral("version"), summary.version)
        .insert(QStringLiteral("qt_version"), summary.qt_version)
        .insert(QStringLiteral("evaluated_at"), iso_8601(summary.evaluated_at))
        .insert(QStringLiteral("layout"),
                JsonValue::object()
                    .insert(QStringLiteral("file"), file(summary.layout_file))
                    .insert(QStringLiteral("wells_changed_by_hand"),
                            double(summary.wells_changed_by_hand)))
        .insert(QStringLiteral("od_sources"), od_sources(summary.od_sources))
        .insert(QStringLiteral("hand_entries"), hand_entries(summary.hand_entries));
}
