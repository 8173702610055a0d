#pragma once

#include "files/file_kind.h"

#include <QString>
#include <QVector>

#include <optional>

// Where a well's OD value came from.
enum class OdSource : qint32 {
    NotMeasured = 0,
    ReaderFile = 1,
    LayoutFile = 2,
    Pasted = 3, // from the clipboard
    Typed = 4,  // into the OD field
};

// "not_measured", "reader_file", "layout_file", "pasted" or "typed": the source as the views and
// the command-line tool's JSON name it.
QString od_source_key(OdSource source);
// A value that a person typed or pasted rather than a file brought.
bool is_hand_entry(OdSource source);

// A file that a load read.
struct SourceFile {
    FileKind kind = FileKind::Layout;
    QString name;   // without its folder
    QString sha256; // lower-case hex, of every byte of the file as the load read it

    bool operator==(const SourceFile &other) const
    {
        return kind == other.kind && name == other.name && sha256 == other.sha256;
    }
};

struct WellSource {
    OdSource od = OdSource::NotMeasured;
    // The imported value that typed or pasted values replaced; none when they replaced no import.
    std::optional<double> replaced_od;
    // The name or the type was changed by hand after the layout file was loaded.
    bool layout_changed_by_hand = false;
};

// Where the plate's layout and OD values came from, well by well. Every load clears the OD values
// it does not bring, so at most one file holds imported values at a time.
class Provenance {
public:
    explicit Provenance(int well_count = 0) : m_wells(well_count) {}

    // None: the layout was built by hand.
    const std::optional<SourceFile> &layout_file() const { return m_layout_file; }
    // The file of the wells whose source is ReaderFile or LayoutFile.
    const std::optional<SourceFile> &od_file() const { return m_od_file; }
    const QVector<WellSource> &wells() const { return m_wells; }
    int wells_changed_by_hand() const;

    // Everything back to an empty plate built by hand.
    void clear();
    // Every OD back to not measured; the layout keeps its source.
    void clear_od_sources();
    // The file's values have gone to these wells, after the clear that the load began with.
    void record_file(const SourceFile &file, const QVector<int> &wells);
    // A value typed or pasted into a well whose OD was previous_od.
    void record_hand_entry(int well, OdSource how, double previous_od);
    void record_layout_change(int well);
    void forget_od(int well);

private:
    std::optional<SourceFile> m_layout_file;
    std::optional<SourceFile> m_od_file;
    QVector<WellSource> m_wells;
};
