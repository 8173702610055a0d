#include "files/file_writer.h"
#include "plate/plate_list.h"
#include "report/excel_export.h"
#include "report/file_opener.h"

#include "plate_fixtures.h"
#include "temporary_folder.h"
#include "tiny_disk.h"

#include <QtTest>

#include <sys/stat.h>
#include <unistd.h>

// Every output goes through one file writer. For each of them, on a disk that is full or
// read-only, at a device that takes nothing, at a folder or a FIFO that nobody reads: it fails
// with a message and without waiting, leaves what was there as it was, leaves no scratch file
// behind, and the next save to a sound place works.

namespace {

// The file writer itself stands for the command-line tool's JSON.
enum class Output : qint32 { Layout, PdfReport, Workbook, WorkbookExport, File };
enum class Place : qint32 { FullDisk, DeviceFull, ReadOnlyDisk, ReadOnlyFolder, Folder, Fifo };

const QByteArray older = "an older file";

QByteArray read_file(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool write_fixture(const QString &path, const QByteArray &content)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(content) == content.size() && file.flush();
}

// Writes until the disk has no byte left.
void fill_up(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return;
    const QByteArray block(512, 'f');
    while (file.write(block) == block.size() && file.flush()) {
    }
}

struct Saved {
    bool saved = false; // as the caller learns it: the outcome's status or the returned flag
    QString shown;      // what the user is told; the tool's workbook and plain file: the error
};

// Saves the output to path (the export: into the temporary folder path).
Saved save(Output output, PlateList &plate, const QString &path)
{
    QSignalSpy popups(&plate, &PlateList::popup_message);
    QString error;
    SaveOutcome outcome;
    switch (output) {
    case Output::Layout:
        outcome = plate.save_layout(QUrl::fromLocalFile(path));
        break;
    case Output::PdfReport:
        outcome = plate.save_pdf(QUrl::fromLocalFile(path), QImage(400, 300, QImage::Format_RGB32));
        break;
    case Output::Workbook: {
        const bool saved = write_excel_workbook(plate.report_data(), path, error);
        return {saved, error};
    }
    case Output::WorkbookExport: {
        TemporaryFolder temporary(path);
        const QString shown = export_excel_to_desktop(plate.report_data());
        return {shown == "Excel export done.", shown};
    }
    case Output::File: {
        const bool saved = write_file(path, QByteArray(100, 'j'), error);
        return {saved, error};
    }
    }
    // The popup is the outcome's message, once.
    const QStringList shown = {popups.size() == 1 ? popups.first().first().toString() : QString()};
    if (shown != QStringList{outcome.message})
        return {false, QStringLiteral("popup differs from the outcome: ") + shown.join('|')};
    return {outcome.status == SaveStatus::Saved, outcome.message};
}

QString success_message(Output output, const QString &path)
{
    switch (output) {
    case Output::Layout:
        return "Plate Layout written to " + path + ".";
    case Output::PdfReport:
        return "PDF report saved.";
    case Output::WorkbookExport:
        return "Excel export done.";
    case Output::Workbook:
    case Output::File:
        break;
    }
    return QString();
}

// The start of what the user is told when the file cannot be opened (opening) or written.
QString failure_message(Output output, bool opening)
{
    switch (output) {
    case Output::Layout:
        return opening ? "Failed to open file!" : "Failed to write file! Nothing was saved: ";
    case Output::PdfReport:
        return opening ? "The selected file is not writable. Maybe it is opened in another "
                         "application?"
                       : "The PDF report could not be written completely.";
    case Output::Workbook:
        return "the file ";
    case Output::WorkbookExport:
        return "Excel export failed: ";
    case Output::File:
        break;
    }
    return QString();
}

} // namespace

Q_DECLARE_METATYPE(Output)
Q_DECLARE_METATYPE(Place)

class TestOutputFaults : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void fails_and_keeps_what_was_there_data();
    void fails_and_keeps_what_was_there();
};

void TestOutputFaults::init()
{
    set_file_opener([](const QUrl &) { return true; });
}

void TestOutputFaults::cleanup()
{
    set_file_opener({});
}

void TestOutputFaults::fails_and_keeps_what_was_there_data()
{
    QTest::addColumn<Output>("output");
    QTest::addColumn<Place>("place");
    QTest::addColumn<QString>("message");

    const struct {
        Output output;
        const char *name;
    } outputs[] = {{Output::Layout, "layout"},
                   {Output::PdfReport, "PDF report"},
                   {Output::Workbook, "workbook"},
                   {Output::File, "file"},
                   {Output::WorkbookExport, "workbook export"}};
    const struct {
        Place place;
        const char *name;
        bool opening; // fails on opening, not on writing
    } places[] = {{Place::FullDisk, "full disk", false},
                  {Place::DeviceFull, "/dev/full", false},
                  {Place::ReadOnlyDisk, "read-only disk", true},
                  {Place::ReadOnlyFolder, "read-only folder", true},
                  {Place::Folder, "a folder", true},
                  {Place::Fifo, "a FIFO nobody reads", true}};
    for (const auto &output : outputs) {
        for (const auto &place : places) {
            // The export chooses its file in the temporary folder: only the folder's faults.
            if (output.output == Output::WorkbookExport && place.place != Place::FullDisk &&
                place.place != Place::ReadOnlyDisk)
                continue;
            QTest::addRow("%s, %s", output.name, place.name)
                << output.output << place.place << failure_message(output.output, place.opening);
        }
    }
}

void TestOutputFaults::fails_and_keeps_what_was_there()
{
    QFETCH(Output, output);
    QFETCH(Place, place);
    QFETCH(QString, message);

    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    std::unique_ptr<TinyDisk> disk;
    QString target_folder = folder.filePath("locked");
    switch (place) {
    case Place::FullDisk:
    case Place::ReadOnlyDisk:
        disk = std::make_unique<TinyDisk>("64k");
        if (!disk->valid())
            QSKIP("Cannot mount a small RAM disk here");
        target_folder = disk->path(QString());
        break;
    case Place::DeviceFull:
        if (!QFileInfo("/dev/full").exists())
            QSKIP("No /dev/full here");
        break;
    case Place::ReadOnlyFolder:
        if (geteuid() == 0)
            QSKIP("Permissions do not hold for root");
        QVERIFY(QDir().mkpath(target_folder));
        break;
    case Place::Folder:
    case Place::Fifo:
        QVERIFY(QDir().mkpath(target_folder));
        break;
    }
    const QString older_file = QDir(target_folder).filePath("output");
    QString target = older_file;
    if (place == Place::DeviceFull)
        target = "/dev/full";
    if (place == Place::Folder)
        QVERIFY(QDir().mkpath(target));
    if (place == Place::Fifo)
        QVERIFY(mkfifo(qPrintable(target), 0600) == 0);
    if (output == Output::WorkbookExport)
        target = target_folder;
    const bool older_exists =
        place != Place::DeviceFull && place != Place::Folder && place != Place::Fifo;
    if (older_exists)
        QVERIFY(write_fixture(older_file, older));
    if (place == Place::FullDisk)
        fill_up(disk->path("filler"));
    if (place == Place::ReadOnlyDisk)
        QVERIFY(disk->remount_read_only());
    if (place == Place::ReadOnlyFolder)
        QVERIFY(QFile::setPermissions(target_folder, QFile::ReadOwner | QFile::ExeOwner));
    const QStringList entries_before =
        QDir(target_folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System);

    PlateList plate;
    plate_fixtures::start_valid_run(plate, 2);
    const QVector<Well> wells = plate.wells();
    const Saved result = save(output, plate, target);
    if (place == Place::ReadOnlyFolder)
        QFile::setPermissions(target_folder,
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

    QVERIFY(!result.saved);
    QVERIFY2(!result.shown.isEmpty() && result.shown.startsWith(message), qPrintable(result.shown));
    struct stat status;
    if (place == Place::DeviceFull) {
        QVERIFY(stat("/dev/full", &status) == 0 && S_ISCHR(status.st_mode));
    } else {
        QCOMPARE(
            QDir(target_folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System),
            entries_before);
    }
    if (older_exists)
        QCOMPARE(read_file(older_file), older);
    if (place == Place::Fifo)
        QVERIFY(stat(qPrintable(older_file), &status) == 0 && S_ISFIFO(status.st_mode));
    if (place == Place::Folder)
        QVERIFY(QDir(older_file).isEmpty());

    // The run goes on: nothing in it changed, and the next save to a sound place works.
    QCOMPARE(plate.wells(), wells);
    QVERIFY(plate.values_validated());
    const QString sound =
        output == Output::WorkbookExport ? folder.path() : folder.filePath("sound");
    const Saved sound_result = save(output, plate, sound);
    QVERIFY(sound_result.saved);
    QCOMPARE(sound_result.shown, success_message(output, sound));
}

QTEST_MAIN(TestOutputFaults)
#include "tst_output_faults.moc"
