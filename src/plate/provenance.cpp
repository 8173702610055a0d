/*
 * Keeps a per-well record of where each OD came from and whether the layout was edited by hand,
 * together with the files that were loaded. Plate edits call record_hand_entry and
 * record_layout_change, loads call record_file after a clear, and forget_od and clear_od_sources
 * return ODs to not measured.
 */
#include "plate/provenance.h"

#include <algorithm>

QString od_source_key(OdSource source)
{
    switch (source) {
    case OdSource::ReaderFile:
        return QStringLiteral("reader_file");
    case OdSource::LayoutFile:
        return QStringLiteral("layout_file");
    case OdSource::Pasted:
        return QStringLiteral("pasted");
    case OdSource::Typed:
        return QStringLiteral("typed");
    case OdSource::NotMeasured:
        break;
    }
    // NotMeasured, like any value outside the enum, gives "not_measured".
    return QStringLiteral("not_measured");
}

bool is_hand_entry(OdSource source)
{
    return source == OdSource::Pasted || source == OdSource::Typed;
}

int Provenance::wells_changed_by_hand() const
{
    return int(std::count_if(m_wells.cbegin(), m_wells.cend(),
                             [](const WellSource &well) { return well.layout_changed_by_hand; }));
}

void Provenance::clear()
{
    m_layout_file.reset();
    m_od_file.reset();
    m_wells.fill(WellSource());
}

void Provenance::clear_od_sources()
{
    m_od_file.reset();
    for (WellSource &well : m_wells) {
        well.od = OdSource::NotMeasured;
        well.replaced_od.reset();
    }
}

void Provenance::record_file(const SourceFile &file, const QVector<int> &wells)
{
    // A layout file becomes both the layout and the OD file; a reader file replaces only the OD
    // file.
    const bool layout = file.kind == FileKind::Layout;
    if (layout)
        m_layout_file = file;
    m_od_file = file;
    for (int index : wells)
        m_wells[index].od = layout ? OdSource::LayoutFile : OdSource::ReaderFile;
}

void Provenance::record_hand_entry(int well, OdSource how, double previous_od)
{
    WellSource &source = m_wells[well];
    // A second entry by hand keeps the import that the first one replaced.
    if (!is_hand_entry(source.od) && source.od != OdSource::NotMeasured)
        source.replaced_od = previous_od;
    source.od = how;
}

void Provenance::record_layout_change(int well)
{
    // Without a layout file the layout counts as built by hand, so no flag is set.
    if (m_layout_file)
        m_wells[well].layout_changed_by_hand = true;
}

void Provenance::forget_od(int well)
{
    m_wells[well].od = OdSource::NotMeasured;
    m_wells[well].replaced_od.reset();
}
