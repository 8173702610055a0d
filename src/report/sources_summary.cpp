/*
 * Gathers where a plate's values came from into a SourcesSummary: program and Qt version,
 * evaluation time, layout file, a well count per OD source and every hand-entered value.
 * count_sources and hand_entries both read provenance.wells(), which is indexed in the same order
 * as the plate's wells.
 */
#include "report/sources_summary.h"

#include "plate/app_info.h"
#include "plate/well_identifier.h"

#include <QtGlobal>

namespace {

// Fixes the order of od_sources in the report, independent of the enum's values.
const OdSource source_order[] = {OdSource::ReaderFile, OdSource::LayoutFile, OdSource::Typed,
                                 OdSource::Pasted, OdSource::NotMeasured};

QVector<OdSourceCount> count_sources(const Provenance &provenance)
{
    QVector<OdSourceCount> counts;
    for (OdSource source : source_order) {
        OdSourceCount count{source, std::nullopt, 0};
        for (const WellSource &well : provenance.wells())
            count.wells += well.od == source ? 1 : 0;
        // Sources that no well uses are left out of the summary.
        if (count.wells == 0)
            continue;
        // Only the file-based sources carry the OD file; Typed, Pasted and NotMeasured keep no
        // file.
        if (source == OdSource::ReaderFile || source == OdSource::LayoutFile)
            count.file = provenance.od_file();
        counts.append(count);
    }
    return counts;
}

QVector<HandEntry> hand_entries(const Provenance &provenance, const QVector<Well> &wells,
                                int columns)
{
    QVector<HandEntry> entries;
    for (int index = 0; index < wells.size(); ++index) {
        // The provenance must hold a source for every well index, or at() fails.
        const WellSource &source = provenance.wells().at(index);
        if (!is_hand_entry(source.od))
            continue;
        // Row-major index: with 12 columns, index 13 is row 1, column 1.
        entries.append({well_identifier(index / columns, index % columns), wells.at(index).name,
                        source.od, wells.at(index).od_value, source.replaced_od});
    }
    return entries;
}

} // namespace

SourcesSummary summarize_sources(const Provenance &provenance, const QVector<Well> &wells,
                                 int columns, const QDateTime &evaluated_at)
{
    SourcesSummary summary;
    summary.program = app_info::display_name;
    summary.version = app_info::version_number;
    summary.qt_version = QString::fromLatin1(qVersion());
    summary.evaluated_at = evaluated_at;
    summary.layout_file = provenance.layout_file();
    summary.wells_changed_by_hand = provenance.wells_changed_by_hand();
    summary.od_sources = count_sources(provenance);
    summary.hand_entries = hand_entries(provenance, wells, columns);
    return summary;
}

QString iso_8601(const QDateTime &time)
{
    if (!time.isValid())
        return QString();
    // An invalid time gives an empty string; otherwise converting to the time's own offset keeps
    // the same moment and makes the ISO text carry that offset.
    return time.toOffsetFromUtc(time.offsetFromUtc()).toString(Qt::ISODate);
}
