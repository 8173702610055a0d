#include "plate/plate_list.h"
#include "report/excel_export.h"
#include "report/file_opener.h"

#include "plate_fixtures.h"
#include "temporary_folder.h"
#include "tiny_disk.h"

#include <QtTest>

#include <sys/stat.h>
#include <unistd.h>

// Every output on a disk that is full or read-only: it fails with a message, leaves the file that
// was there as it was, leaves no scratch file behind, and the next save to a sound place works.

namespace {

enum class Output : qint32 { Layout, PdfReport, Workbook, WorkbookExport };
enum class Place : qint32 { FullDisk, DeviceFull, ReadOnlyDisk, ReadOnlyFolder };

const QByteArray older = "an older file";

QByteArray read_file(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool write_file(const QString &path, const QByteArray &content)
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

// Saves the output to path (the export: into the temporary folder path) and returns what the
// user is told; the workbook written for the command-line tool tells its error, or "".
QString save(Output output, PlateList &plate, const QString &path)
{
    QSignalSpy popups(&plate, &PlateList::popup_message);
    switch (output) {
    case Output::Layout:
        plate.save_to_file(QUrl::fromLocalFile(path));
        break;
    case Output::PdfReport:
        plate.save_pdf_report(QUrl::fromLocalFile(path), QImage(400, 300, QImage::Format_RGB32));
        break;
    case Output::Workbook: {
        QString error;
        write_excel_workbook(plate.report_data(), path, error);
        return error;
    }
    case Output::WorkbookExport: {
        TemporaryFolder temporary(path);
        return export_excel_to_desktop(plate.report_data());
    }
    }
    return popups.size() == 1 ? popups.first().first().toString() : QString();
}

QString success_message(Output output, const QString &path)
{
    switch (output) {
    case Output::Layout:
        return "Plate Layout written to " + path + ".";
    case Output::PdfReport:
        return "PDF report saved.";
    case Output::Workbook:
        return QString();
    case Output::WorkbookExport:
        return "Excel export done.";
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
    void fails_and_keeps_the_older_file_data();
    void fails_and_keeps_the_older_file();
};

void TestOutputFaults::init()
{
    set_file_opener([](const QUrl &) { return true; });
}

void TestOutputFaults::cleanup()
{
    set_file_opener({});
}

void TestOutputFaults::fails_and_keeps_the_older_file_data()
{
    QTest::addColumn<Output>("output");
    QTest::addColumn<Place>("place");
    QTest::addColumn<QString>("message"); // the start of what the user is told

    const QString layout_write_failed = "Failed to write file! Nothing was saved: ";
    const QString layout_open_failed = "Failed to open file!";
    const QString pdf_not_writable =
        "The selected file is not writable. Maybe it is opened in another application?";
    const QString workbook_failed = "the file ";
    const QString export_failed = "Excel export failed: ";

    QTest::newRow("layout, full disk") << Output::Layout << Place::FullDisk << layout_write_failed;
    QTest::newRow("layout, /dev/full") << Output::Layout << Place::DeviceFull << layout_open_failed;
    QTest::newRow("layout, read-only disk")
        << Output::Layout << Place::ReadOnlyDisk << layout_open_failed;
    QTest::newRow("PDF report, read-only disk")
        << Output::PdfReport << Place::ReadOnlyDisk << pdf_not_writable;
    QTest::newRow("PDF report, read-only folder")
        << Output::PdfReport << Place::ReadOnlyFolder << pdf_not_writable;
    QTest::newRow("workbook, full disk") << Output::Workbook << Place::FullDisk << workbook_failed;
    QTest::newRow("workbook, /dev/full")
        << Output::Workbook << Place::DeviceFull << workbook_failed;
    QTest::newRow("workbook, read-only disk")
        << Output::Workbook << Place::ReadOnlyDisk << workbook_failed;
    QTest::newRow("workbook, read-only folder")
        << Output::Workbook << Place::ReadOnlyFolder << workbook_failed;
    QTest::newRow("workbook export, full temporary disk")
        << Output::WorkbookExport << Place::FullDisk << export_failed;
    QTest::newRow("workbook export, read-only temporary disk")
        << Output::WorkbookExport << Place::ReadOnlyDisk << export_failed;
}

void TestOutputFaults::fails_and_keeps_the_older_file()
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
    }
    const QString older_file = QDir(target_folder).filePath("output");
    QString target = older_file;
    if (place == Place::DeviceFull)
        target = "/dev/full";
    if (output == Output::WorkbookExport)
        target = target_folder;
    if (place != Place::DeviceFull)
        QVERIFY(write_file(older_file, older));
    if (place == Place::FullDisk)
        fill_up(disk->path("filler"));
    if (place == Place::ReadOnlyDisk)
        QVERIFY(disk->remount_read_only());
    if (place == Place::ReadOnlyFolder)
        QVERIFY(QFile::setPermissions(target_folder, QFile::ReadOwner | QFile::ExeOwner));
    const QStringList files_before = QDir(target_folder).entryList(QDir::Files);

    PlateList plate;
    plate_fixtures::start_valid_run(plate, 2);
    const QVector<Well> wells = plate.wells();
    const QString shown = save(output, plate, target);
    if (place == Place::ReadOnlyFolder)
        QFile::setPermissions(target_folder,
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

    QVERIFY2(shown.startsWith(message), qPrintable(shown));
    if (place == Place::DeviceFull) {
        struct stat status;
        QVERIFY(stat("/dev/full", &status) == 0 && S_ISCHR(status.st_mode));
    } else {
        QCOMPARE(read_file(older_file), older);
        QCOMPARE(QDir(target_folder).entryList(QDir::Files), files_before);
    }

    // The run goes on: nothing in it changed, and the next save to a sound place works.
    QCOMPARE(plate.wells(), wells);
    QVERIFY(plate.values_validated());
    const QString sound =
        output == Output::WorkbookExport ? folder.path() : folder.filePath("sound");
    QCOMPARE(save(output, plate, sound), success_message(output, sound));
}

QTEST_MAIN(TestOutputFaults)
#include "tst_output_faults.moc"
