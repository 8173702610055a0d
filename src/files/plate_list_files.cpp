/*
 * Connects the plate list to its files. A load picks a parser by kind, then parses and hashes the
 * whole file before it clears and fills the plate. A layout save checks the wells, builds the full
 * text in memory and hands it to FileWriter in one commit. Each public entry point shows the
 * outcome's message as a popup, and a load ends with validation only when it changed the plate.
 */
#include "files/ds2_file.h"
#include "files/erba_file.h"
#include "files/file_messages.h"
#include "files/file_writer.h"
#include "files/hashing_reader.h"
#include "files/layout_file.h"
#include "files/layout_file_writer.h"
#include "files/regular_file.h"
#include "files/revel_file.h"
#include "plate/plate_list.h"
#include "plate/well_identifier.h"

#include <QDebug>
#include <QFile>
#include <QFileInfo>

// Writes the whole file or leaves the old one untouched.
static SaveOutcome save_layout_file(const QString &path, const QVector<Well> &wells, int columns)
{
    FileWriter file(path);
    if (!file.open())
        return {SaveStatus::NotWritable, file_messages::open_failed};
    QByteArray content;
    {
        // The stream writes into content when it is destroyed at the end of this block, so content
        // is complete before the commit; text mode writes the platform's line endings.
        QTextStream out(&content, QIODevice::WriteOnly | QIODevice::Text);
        write_layout_file(out, wells, columns);
    }
    // NotReplaced also counts as a failure here, so the user is told that the save did not take.
    if (file.commit(content) != FileWriter::Outcome::Written)
        return {SaveStatus::NotWritten,
                QStringLiteral("Failed to write file! Nothing was saved: ") % file.error_string() %
                    QLatin1Char('.')};
    return {SaveStatus::Saved, file_messages::layout_written(path)};
}

void PlateList::load_from_file(const QUrl &file_url)
{
    load(FileKind::Layout, file_url);
}

void PlateList::save_to_file(const QUrl &file_url)
{
    save_layout(file_url);
}

SaveOutcome PlateList::save_layout(const QUrl &file_url)
{
    const SaveOutcome outcome = write_layout(file_url);
    emit popup_message(outcome.message);
    return outcome;
}

SaveOutcome PlateList::write_layout(const QUrl &file_url) const
{
    qDebug() << "save_to_file";
    if (!file_url.isLocalFile())
        return {SaveStatus::NotLocal, file_messages::not_local};
    // The index-to-position arithmetic below and in the writer assumes a full row-major plate.
    if (m_wells.size() != m_rows * m_columns)
        return {SaveStatus::Refused,
                QStringLiteral("Internal Error: Number of wells does not match rows * columns.")};
    const int unsavable = first_unsavable_well(m_wells);
    // Refused before any file is opened, so the file on disk stays untouched.
    if (unsavable >= 0) {
        const QString well = well_identifier(unsavable / m_columns, unsavable % m_columns);
        return {SaveStatus::Refused,
                QStringLiteral("The name of well ") % well %
                    QStringLiteral(" contains \";\" or a line break, which the plate layout file "
                                   "cannot hold. Nothing was saved.")};
    }
    return save_layout_file(file_url.toLocalFile(), m_wells, m_columns);
}

void PlateList::load_ds2_file(const QUrl &file_url)
{
    load(FileKind::Ds2, file_url);
}

void PlateList::load_revel_file(const QUrl &file_url)
{
    load(FileKind::Revel, file_url);
}

void PlateList::load_erba_file(const QUrl &file_url)
{
    load(FileKind::Erba, file_url);
}

namespace {

struct FileFormat {
    const char *operation;
    ParsedFile (*parse)(QTextStream &in, PlateSize plate);
};

FileFormat format_of(FileKind kind)
{
    switch (kind) {
    case FileKind::Ds2:
        return {"load_ds2_file", &parse_ds2_file};
    case FileKind::Revel:
        return {"load_revel_file", &parse_revel_file};
    case FileKind::Erba:
        return {"load_erba_file", &parse_erba_file};
    // Layout takes the fallback after the switch, which also serves any other value.
    case FileKind::Layout:
        break;
    }
    return {"load_from_file", &parse_layout_file};
}

} // namespace

LoadOutcome PlateList::load(FileKind kind, const QUrl &file_url)
{
    const LoadOutcome outcome = read_into_plate(kind, file_url);
    emit popup_message(outcome.message);
    // A load that changed nothing leaves the evaluation, and so the later tabs, as they were.
    if (outcome.status == LoadStatus::Loaded)
        validate();
    return outcome;
}

// The whole file is parsed before the plate is touched: a file of the wrong format, or one that
// fails half-way, must not cost the plate the values it held.
LoadOutcome PlateList::read_into_plate(FileKind kind, const QUrl &file_url)
{
    const FileFormat format = format_of(kind);
    qDebug() << format.operation;
    if (!file_url.isLocalFile())
        return {LoadStatus::NotLocal, file_messages::not_local};
    QFile file(file_url.toLocalFile());
    if (!open_regular_file(file, QIODevice::ReadOnly))
        return {LoadStatus::NotOpened, file_messages::open_failed};

    HashingReader reader(file);
    // The wrapper must be open before the text stream can read from it.
    reader.open(QIODevice::ReadOnly | QIODevice::Text);
    QTextStream in(&reader);
    ParsedFile parsed = format.parse(in, {m_rows, m_columns});
    // Drained after parsing, so the hash also covers anything the parser left unread.
    const QByteArray sha256 = reader.finish();
    // A read that failed half-way looks like the end of the file to the parser.
    if (file.error() != QFileDevice::NoError || sha256.isEmpty())
        parsed.format_error =
            file_messages::read_failed % file.errorString() % QStringLiteral(".\n\n");
    // Parser format errors and read failures both end here, before any well is changed.
    if (!parsed.format_error.isEmpty())
        return {LoadStatus::Rejected, load_message(parsed)};

    set_plate_layout_validated(false);
    set_values_validated(false);
    // A layout load clears every well first. The other kinds call clear_od_values, and their
    // entries below set only od_value.
    if (kind == FileKind::Layout)
        clear_wells();
    else
        clear_od_values();
    emit beginDataChange();
    apply_entries(parsed.entries,
                  {kind, QFileInfo(file.fileName()).fileName(), QString::fromLatin1(sha256)});
    emit endDataChange();
    return {LoadStatus::Loaded, load_message(parsed)};
}

void PlateList::apply_entries(const QVector<ParsedEntry> &entries, const SourceFile &file)
{
    QVector<int> wells;
    for (const ParsedEntry &entry : entries) {
        // Well numbers were bounded by parse_well_position against the same m_rows and m_columns.
        Well &well = m_wells[entry.well];
        if (file.kind == FileKind::Layout)
            well = Well{entry.name, entry.type, entry.od_value, TestResult::NotEvaluated};
        else
            well.od_value = entry.od_value;
        wells.append(entry.well);
    }
    // The provenance gets the file's kind, name and hash, and the wells it touched in entry order.
    m_provenance.record_file(file, wells);
}
