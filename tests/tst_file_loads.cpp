/*
 * Exercises PlateList's four load slots and save_to_file on real files written into a temporary
 * directory that init makes afresh for every test row. The formats table pairs each load slot,
 * held as a member function pointer, with a minimal file that slot accepts, so a data function can
 * add one row per format and the test body calls whichever slot the row names. The tests check the
 * popup text, the exact order of emitted signals, the log lines and the wells afterwards,
 * including that refused or unrecognised files leave the plate and its validation flags untouched.
 * POSIX calls create FIFOs, permissionless files, locked folders and a file size limit to drive
 * the open and write failures.
 */
#include "files/line_reader.h"
#include "plate/plate_list.h"

#include "log_capture.h"
#include "plate_fixtures.h"
#include "signal_recorder.h"

#include <QtTest>

#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

using LoadSlot = void (PlateList::*)(const QUrl &);
// Registers the member function pointer type so it can serve as a QTest data column and be fetched
// with QFETCH.
Q_DECLARE_METATYPE(LoadSlot)

class TestFileLoads : public QObject {
    Q_OBJECT
private slots:
    void init();
    void load_frame_order_data();
    void load_frame_order();
    void load_refused_data();
    void load_refused();
    void load_messages_data();
    void load_messages();
    void rejected_file_changes_nothing_data();
    void rejected_file_changes_nothing();
    void reader_load_sets_only_od_values();
    void layout_load_replaces_the_layout();
    void utf16_file_with_byte_order_mark();
    void huge_file_without_line_breaks();
    void read_error_is_reported();
    void save_and_load_round_trip();
    void save_refused_data();
    void save_refused();
    void save_refuses_names_the_file_cannot_hold_data();
    void save_refuses_names_the_file_cannot_hold();
    void save_failing_write_keeps_the_old_file();
    void save_into_read_only_folder();

private:
    QUrl write_file(const QString &name, const QByteArray &content);
    // Paths resolve inside the current temporary directory, so they change with every init.
    QString path(const QString &name) const { return m_dir->filePath(name); }

    // Replaced in init; replacing it destroys the earlier QTemporaryDir, which by default removes
    // its directory with everything left in it.
    std::unique_ptr<QTemporaryDir> m_dir;
};

// Popup fragments that rows join: a file that loaded ends with check_data, with not_all_lines in
// front when lines were skipped; a refused file ends with not_loaded after the format error.
static const QString check_data = "Please check the data loaded from file.";
static const QString not_all_lines = "Not all lines could be parsed.\n\n";
static const QString not_found = "Error parsing the file: Data section not found.\n\n";
static const QString not_loaded = "The file was not loaded; the plate is unchanged.";

// Each clean file is the smallest input its load accepts, and each sets A1 to 0.5.
static const QByteArray ds2_file = "Well Positions;Sample Id;Final Results;\n"
                                   "A1;P1;0.5\n";
static const QByteArray revel_file = "[Results]\n"
                                     "\"Sample ID\",\"P1\"\n"
                                     "\"Position\",\"A1\"\n"
                                     "\"OD Results\",0.5\n";
static const QByteArray erba_file = "ABSORBANCE MODE PRIMARY WAVELENGTH OUTPUT;;;;;;;;;;;;\n"
                                    ";1;2;3;4;5;6;7;8;9;10;11;12\n"
                                    "A;0.5;0;0;0;0;0;0;0;0;0;0;0\n";
// Layout lines read well, type, name and OD, as layout_load_replaces_the_layout shows.
static const QByteArray layout_file = "# Corvan Elisa Analysis Software; file_format: v2\n"
                                      "A1;NC;P1;0.5\n";

struct LoadFormat {
    const char *name;
    LoadSlot load;
    QByteArray clean_file;
};
// One entry per load slot; the rows built from it take their tags from name.
static const LoadFormat formats[] = {
    {"load_from_file", &PlateList::load_from_file, layout_file},
    {"load_ds2_file", &PlateList::load_ds2_file, ds2_file},
    {"load_revel_file", &PlateList::load_revel_file, revel_file},
    {"load_erba_file", &PlateList::load_erba_file, erba_file},
};

// A plate in the middle of a run: meta data, a named sample well and OD values.
static void fill_plate(PlateList &list)
{
    // Every well gets the name "old", type S2 and a distinct nonzero OD (1.0 for the first, 96.0
    // for the last), so any field a load touches shows up as a difference.
    list.reset("user", "plate", "elisa", "tube", "01.02.2024");
    for (int well = 0; well < 96; ++well)
        list.set_well(well, {"old", WellType::S2, 1.0 + well, TestResult::NotEvaluated});
}

static QString popup_text(const QList<QVariant> &arguments)
{
    // QList::value gives an empty QVariant when no popup was recorded, so a missing popup fails
    // the comparison against an empty string instead of reading out of range.
    return arguments.value(0).toString();
}

void TestFileLoads::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
}

QUrl TestFileLoads::write_file(const QString &name, const QByteArray &content)
{
    QFile file(path(name));
    // A fixture that cannot be written aborts the whole run rather than letting a test read a
    // partial file.
    if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size())
        qFatal("Cannot write the fixture %s", qPrintable(name));
    return QUrl::fromLocalFile(file.fileName());
}

void TestFileLoads::load_frame_order_data()
{
    QTest::addColumn<LoadSlot>("load");
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QStringList>("signals_before_validate");

    // The first pair of flag signals comes before any reset; the layout load's reset then signals
    // both flags again around a data change, and a reader load's reset signals only the values
    // flag. The parsed data arrive inside their own beginDataChange and endDataChange pair, and
    // the popup follows.
    const QStringList clear_wells = {"plate_layout_validated_changed", "values_validated_changed",
                                     "beginDataChange", "endDataChange"};
    const QStringList clear_od_values = {"values_validated_changed", "beginDataChange",
                                         "endDataChange"};
    for (const LoadFormat &format : formats) {
        // Only load_from_file replaces the layout, so only it gets the full well reset.
        const QStringList reset =
            format.load == &PlateList::load_from_file ? clear_wells : clear_od_values;
        const QStringList expected =
            QStringList{"plate_layout_validated_changed", "values_validated_changed"} + reset +
            QStringList{"beginDataChange", "endDataChange", "popup_message"};
        QTest::addRow("%s clean", format.name) << format.load << format.clean_file << expected;
    }
    // A layout file has no section to miss: an empty one is an empty layout.
    QTest::addRow("load_from_file empty")
        << &PlateList::load_from_file << QByteArray()
        << QStringList{"plate_layout_validated_changed", "values_validated_changed"} +
               QStringList{"plate_layout_validated_changed", "values_validated_changed",
                           "beginDataChange", "endDataChange"} +
               QStringList{"beginDataChange", "endDataChange", "popup_message"};
}

// Every load that opened its file resets, brackets the change, tells the user, then validates.
void TestFileLoads::load_frame_order()
{
    QFETCH(LoadSlot, load);
    QFETCH(QByteArray, content);
    QFETCH(QStringList, signals_before_validate);

    PlateList list;
    fill_plate(list);
    const QUrl url = write_file("plate.txt", content);
    SignalRecorder recorder(&list);
    LogCapture log;
    (list.*load)(url);

    // Only the prefix up to the popup is fixed; what validate emits after its first signal is left
    // to the evaluation tests.
    const int count = signals_before_validate.size();
    QCOMPARE(recorder.recorded.mid(0, count), signals_before_validate);
    // Only validate announces the meta data check.
    QCOMPARE(recorder.recorded.value(count), QString("meta_data_validated_changed"));
    const QStringList lines = log.all();
    // The first log line is the slot's name, taken from the first word of the row tag:
    // "load_ds2_file clean" gives "load_ds2_file".
    QCOMPARE(lines.value(0), QString(QTest::currentDataTag()).section(' ', 0, 0));
    QCOMPARE(lines.count("Validate meta data."), 1);
    // Validation is logged exactly once, after the last line starting with "Using:".
    QVERIFY(lines.indexOf("Validate meta data.") >
            lines.lastIndexOf(QRegularExpression("^Using:")));
    // The reset holds even when the file gave nothing.
    if (content.isEmpty()) {
        for (const Well &well : list.wells())
            QCOMPARE(well.od_value, 0.0);
    }
}

void TestFileLoads::load_refused_data()
{
    QTest::addColumn<LoadSlot>("load");
    QTest::addColumn<QString>("target");
    QTest::addColumn<QString>("message");

    // A URL that is not a local file is refused before any open; every other target reaches an
    // open that must fail with one shared message.
    const QString not_local = "The selected url has to be a local file!";
    const QString failed = "Failed to open file!";
    for (const LoadFormat &format : formats) {
        QTest::addRow("%s web url", format.name)
            << format.load << "http://example.org/plate.txt" << not_local;
        QTest::addRow("%s empty url", format.name) << format.load << "" << not_local;
        QTest::addRow("%s missing file", format.name) << format.load << "missing.txt" << failed;
        // "fifo" and "unreadable" are created by load_refused in each row's fresh directory; "."
        // names that directory itself.
        QTest::addRow("%s folder", format.name) << format.load << "." << failed;
        QTest::addRow("%s fifo", format.name) << format.load << "fifo" << failed;
        QTest::addRow("%s unreadable file", format.name) << format.load << "unreadable" << failed;
        // A device that never ends would keep the load reading forever.
        QTest::addRow("%s endless device", format.name)
            << format.load << "file:///dev/zero" << failed;
    }
}

void TestFileLoads::load_refused()
{
    QFETCH(LoadSlot, load);
    QFETCH(QString, target);
    QFETCH(QString, message);

    // Root ignores the permission bits, so for root the unreadable file would open.
    if (target == "unreadable" && geteuid() == 0)
        QSKIP("Permissions do not hold for root");
    // Fixtures are made for every row, because init gives each row an empty directory, so mkfifo
    // never finds an earlier FIFO.
    write_file("unreadable", layout_file);
    QVERIFY(QFile::setPermissions(path("unreadable"), QFileDevice::Permissions()));
    QVERIFY(mkfifo(qPrintable(path("fifo")), 0600) == 0);
    // Targets that carry a scheme, or are empty, stay URLs as written; all others become local
    // files in the temporary directory.
    const QUrl url =
        target.contains(':') || target.isEmpty() ? QUrl(target) : QUrl::fromLocalFile(path(target));
    PlateList list;
    fill_plate(list);
    const QVector<Well> wells = list.wells();
    const bool meta_data_validated = list.meta_data_validated();
    SignalRecorder recorder(&list);
    QSignalSpy popup(&list, &PlateList::popup_message);
    (list.*load)(url);

    // A refused load emits nothing but the popup: no flag signal and no announced data change.
    QCOMPARE(recorder.recorded, QStringList{"popup_message"});
    QCOMPARE(popup_text(popup.value(0)), message);
    QCOMPARE(list.wells(), wells);
    QCOMPARE(list.meta_data_validated(), meta_data_validated);
}

void TestFileLoads::load_messages_data()
{
    QTest::addColumn<LoadSlot>("load");
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("message");

    // Because 37 is odd, (i * 37) % 256 steps through all 256 byte values, each appearing 16 times
    // in 4096 bytes.
    QByteArray binary;
    for (int i = 0; i < 4096; ++i)
        binary += char((i * 37) % 256);

    for (const LoadFormat &format : formats)
        QTest::addRow("%s clean", format.name) << format.load << format.clean_file << check_data;
    // A layout file still loads with its bad lines skipped, so the popup only warns; the reader
    // formats refuse files without their data section.
    QTest::newRow("layout bad line") << &PlateList::load_from_file << layout_file + "A1;XYZ;P1\n"
                                     << not_all_lines + check_data;
    QTest::newRow("layout empty") << &PlateList::load_from_file << QByteArray() << check_data;
    QTest::newRow("layout binary")
        << &PlateList::load_from_file << binary << not_all_lines + check_data;
    // nan is not accepted as an OD, so that line counts as not parsed.
    QTest::newRow("ds2 bad line") << &PlateList::load_ds2_file << ds2_file + "B1;P2;nan\n"
                                  << not_all_lines + check_data;
    // A layout file has none of the ds2 header, so the ds2 load finds no data section.
    QTest::newRow("ds2 no header")
        << &PlateList::load_ds2_file << layout_file << not_found + not_loaded;
    QTest::newRow("ds2 binary") << &PlateList::load_ds2_file << binary << not_found + not_loaded;
    // The extra Position line makes the Position list longer than the Sample ID and OD Results
    // lists, which load_revel_file refuses.
    QTest::newRow("revel different length")
        << &PlateList::load_revel_file << revel_file + "\"Position\",\"A2\"\n"
        << "Error parsing the file: Different length of Sample ID, Position and OD Results "
           "lines.\n\n" +
               not_loaded;
    // The format error wins over rejected lines.
    QTest::newRow("revel different length and a bad line")
        << &PlateList::load_revel_file
        << revel_file + QByteArray(LineReader::max_line_length + 1, 'x') + "\n\"Position\",\"A2\"\n"
        << "Error parsing the file: Different length of Sample ID, Position and OD Results "
           "lines.\n\n" +
               not_loaded;
    // Keeps only the first line, so the line of well numbers that follows it is absent.
    QTest::newRow("erba no well numbers")
        << &PlateList::load_erba_file << erba_file.left(erba_file.indexOf('\n') + 1)
        << "Error parsing the file: Well numbers line not found.\n\n" + not_loaded;
    QTest::newRow("erba empty") << &PlateList::load_erba_file << QByteArray()
                                << not_found + not_loaded;
}

void TestFileLoads::load_messages()
{
    QFETCH(LoadSlot, load);
    QFETCH(QByteArray, content);
    QFETCH(QString, message);

    PlateList list;
    QSignalSpy popup(&list, &PlateList::popup_message);
    (list.*load)(write_file("plate.txt", content));
    QCOMPARE(popup.size(), 1);
    QCOMPARE(popup_text(popup.first()), message);
}

void TestFileLoads::rejected_file_changes_nothing_data()
{
    QTest::addColumn<LoadSlot>("load");
    QTest::addColumn<QByteArray>("content");

    // Each row hands a slot a file it does not recognise, including a file meant for another slot.
    QTest::newRow("ds2 button, revel export") << &PlateList::load_ds2_file << revel_file;
    QTest::newRow("revel button, erba export") << &PlateList::load_revel_file << erba_file;
    QTest::newRow("revel lists of different length")
        << &PlateList::load_revel_file << revel_file + "\"Position\",\"A2\"\n";
    QTest::newRow("erba without well numbers")
        << &PlateList::load_erba_file << erba_file.left(erba_file.indexOf('\n') + 1);
    QTest::newRow("erba button, empty file") << &PlateList::load_erba_file << QByteArray();
}

// A file the load does not recognise must not cost the plate its values, nor close the tabs that
// the last validation opened.
void TestFileLoads::rejected_file_changes_nothing()
{
    QFETCH(LoadSlot, load);
    QFETCH(QByteArray, content);

    PlateList list;
    // A validated plate, so any wrongly changed flag or well would show.
    plate_fixtures::start_valid_run(list, 3);
    QVERIFY(list.values_validated());
    const QVector<Well> wells = list.wells();
    SignalRecorder recorder(&list);
    (list.*load)(write_file("plate.txt", content));

    QCOMPARE(recorder.recorded, QStringList{"popup_message"});
    QCOMPARE(list.wells(), wells);
    QVERIFY(list.plate_layout_validated());
    QVERIFY(list.values_validated());
}

void TestFileLoads::reader_load_sets_only_od_values()
{
    PlateList list;
    fill_plate(list);
    // Positions count row by row from A1 = 0, so B3 is 1 * 12 + 2 = 14 and C1 is 24. The comma
    // decimal reads as 0.731, the duplicate C1 keeps the later 0.3, n/a leaves C2 at 0.0, and
    // wells not in the file lose their OD but keep their name and type.
    list.load_ds2_file(write_file("ds2.txt", "Well Positions;Sample Id;Final Results;\n"
                                             "B3;P7;0,731\n"
                                             "C1;P8;0.2\n"
                                             "C1;P8;0.3\n"
                                             "C2;P9;n/a\n"));
    const QVector<Well> wells = list.wells();
    for (int well = 0; well < 96; ++well) {
        QCOMPARE(wells[well].name, QString("old"));
        QCOMPARE(wells[well].type, WellType::S2);
    }
    QCOMPARE(wells[14].od_value, 0.731); // B3
    QCOMPARE(wells[24].od_value, 0.3);   // C1: the later line wins
    QCOMPARE(wells[25].od_value, 0.0);   // C2: the failed value
    QCOMPARE(wells[0].od_value, 0.0);    // not in the file
}

void TestFileLoads::layout_load_replaces_the_layout()
{
    PlateList list;
    fill_plate(list);
    // Both A1 lines are accepted and the later one wins; the XYZ type is rejected, and every well
    // no accepted line sets is cleared.
    list.load_from_file(write_file("layout.txt", "A1;NC;P1;0.1\n"
                                                 "A1;PC;P2;0.2\n"
                                                 "A2;XYZ;P3;0.3\n"));
    const QVector<Well> wells = list.wells();
    QCOMPARE(wells[0], (Well{"P2", WellType::PC, 0.2, TestResult::NotEvaluated}));
    QCOMPARE(wells[1], Well()); // the rejected line leaves its well cleared
    QCOMPARE(wells[95], Well());
}

void TestFileLoads::utf16_file_with_byte_order_mark()
{
    const QString text = "A1;smp;Übung 1;0,5\r\nB1;smp;Übung 1\r\n";
    // The byte order mark is followed by the text's UTF-16 code units, two bytes each, copied as
    // they are held in memory; lines end in CRLF and 0,5 uses a comma.
    QByteArray utf16("\xFF\xFE", 2);
    utf16 += QByteArray(reinterpret_cast<const char *>(text.utf16()), text.size() * 2);

    PlateList list;
    QSignalSpy popup(&list, &PlateList::popup_message);
    list.load_from_file(write_file("utf16.txt", utf16));
    QCOMPARE(popup_text(popup.value(0)), check_data);
    // The line without an OD gives 0.0; the two wells are expected as NC and TB_A although both
    // lines say smp.
    QCOMPARE(list.wells()[0], (Well{"Übung 1", WellType::NC, 0.5, TestResult::NotEvaluated}));
    QCOMPARE(list.wells()[12], (Well{"Übung 1", WellType::TB_A, 0.0, TestResult::NotEvaluated}));
}

// Read in bounded pieces; an unbounded line read would need gigabytes here.
void TestFileLoads::huge_file_without_line_breaks()
{
    const QUrl url = QUrl::fromLocalFile(path("huge.txt"));
    {
        QFile file(url.toLocalFile());
        QVERIFY(file.open(QIODevice::WriteOnly));
        // Sixty-four blocks of 1 << 20 = 1048576 bytes make a 64 MiB file holding a single line
        // with no line break.
        const QByteArray block(1 << 20, 'x');
        for (int i = 0; i < 64; ++i)
            QCOMPARE(file.write(block), qint64(block.size()));
    }
    PlateList list;
    fill_plate(list);
    QSignalSpy popup(&list, &PlateList::popup_message);
    LogCapture log;
    list.load_from_file(url);
    QCOMPARE(popup_text(popup.value(0)), not_all_lines + check_data);
    // The one overlong line is skipped with a single warning, and the layout load still clears all
    // 96 wells.
    QCOMPARE(list.wells(), QVector<Well>(96));
    QCOMPARE(log.count(QtWarningMsg, "Line 1 is longer than 1048576 characters and is skipped."),
             1);
}

void TestFileLoads::read_error_is_reported()
{
    // Reading a process's own memory at offset 0 fails with an I/O error.
    const QUrl url = QUrl::fromLocalFile("/proc/self/mem");
    // Skips where the file cannot even be opened, so that only the read itself can fail.
    QFile probe(url.toLocalFile());
    if (!probe.open(QIODevice::ReadOnly))
        QSKIP("No /proc/self/mem to read from");
    PlateList list;
    QSignalSpy popup(&list, &PlateList::popup_message);
    list.load_ds2_file(url);
    const QString message = popup_text(popup.value(0));
    QVERIFY2(message.startsWith("Error reading the file: "), qPrintable(message));
    // The reason between the fixed start and end is not compared.
    QVERIFY(message.endsWith(".\n\n" + not_loaded));
}

void TestFileLoads::save_and_load_round_trip()
{
    // The 24-character phrase repeated 400 times gives a 9600-character name.
    const QString long_name = QString("Patient with a long name").repeated(400);
    PlateList list;
    for (int row = 0; row < 4; ++row) {
        list.set_well(row * 12, {"P1", WellType(row + 1), 1.23456789, TestResult::Positive});
        list.set_well(row * 12 + 11, {long_name, WellType(row + 1), 0.000012, {}});
        list.set_well(row * 12 + 1, {"Standard one", WellType(row + 5), 0.5, {}});
    }
    list.set_well(95, {"no role", WellType::Empty, 0.7, {}});
    list.set_well(94, {"  blank edges  ", WellType::S1, -0.25, {}});

    const QUrl url = QUrl::fromLocalFile(path("layout.txt"));
    QSignalSpy popup(&list, &PlateList::popup_message);
    SignalRecorder recorder(&list);
    list.save_to_file(url);
    QCOMPARE(popup_text(popup.value(0)), "Plate Layout written to " + url.toLocalFile() + ".");
    // A successful save emits only its popup, with no flag or data signal.
    QCOMPARE(recorder.recorded, QStringList{"popup_message"});

    PlateList loaded;
    loaded.load_from_file(url);
    QVector<Well> expected = list.wells();
    for (int row = 0; row < 4; ++row) {
        // The OD is written with six significant digits, so 1.23456789 comes back as 1.23457.
        expected[row * 12] = {"P1", WellType(row + 1), 1.23457, TestResult::NotEvaluated};
        expected[row * 12 + 11].od_value = 1.2e-05;
    }
    // The well of type Empty comes back as a default well, and the other name loses its
    // surrounding blanks.
    expected[95] = Well();
    expected[94].name = "blank edges";
    QCOMPARE(loaded.wells(), expected);
    // The Positive results do not survive the round trip: the loaded wells read NotEvaluated.
    for (int row = 0; row < 4; ++row)
        QCOMPARE(loaded.wells()[row * 12].test_result, TestResult::NotEvaluated);
}

void TestFileLoads::save_refused_data()
{
    QTest::addColumn<QString>("target");
    QTest::addColumn<QString>("message");

    QTest::newRow("web url") << "http://example.org/plate.txt"
                             << "The selected url has to be a local file!";
    QTest::newRow("missing folder") << "missing/plate.txt"
                                    << "Failed to open file!";
    QTest::newRow("folder") << "."
                            << "Failed to open file!";
    // Replacing it by renaming would turn the FIFO into a plain file.
    QTest::newRow("fifo") << "fifo"
                          << "Failed to open file!";
}

void TestFileLoads::save_refused()
{
    QFETCH(QString, target);
    QFETCH(QString, message);

    // Each row gets a fresh FIFO; after any refused save it must be the only entry and still a
    // FIFO, so no temporary file is left over and nothing has replaced it.
    QVERIFY(mkfifo(qPrintable(path("fifo")), 0600) == 0);
    PlateList list;
    list.set_well(0, {"P1", WellType::NC, 0.5, {}});
    QSignalSpy popup(&list, &PlateList::popup_message);
    list.save_to_file(target.contains(':') ? QUrl(target) : QUrl::fromLocalFile(path(target)));

    QCOMPARE(popup.size(), 1);
    QCOMPARE(popup_text(popup.first()), message);
    // QDir::System is what makes the FIFO show up in the listing.
    QCOMPARE(QDir(m_dir->path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System),
             QStringList{"fifo"});
    struct stat status;
    QVERIFY(stat(qPrintable(path("fifo")), &status) == 0 && S_ISFIFO(status.st_mode));
}

void TestFileLoads::save_refuses_names_the_file_cannot_hold_data()
{
    QTest::addColumn<QString>("name");

    // Each name contains a ";" or a line break, which the layout file cannot hold.
    QTest::newRow("semicolon") << "P;2";
    QTest::newRow("line feed") << "P\n2";
    QTest::newRow("carriage return") << "P2\r";
}

void TestFileLoads::save_refuses_names_the_file_cannot_hold()
{
    QFETCH(QString, name);

    const QUrl url = write_file("layout.txt", "old content\n");
    PlateList list;
    list.set_well(0, {"P1", WellType::NC, 0.5, {}});
    // Wells 14 and 15, B3 and B4, both hold the name, and the message names only B3.
    list.set_well(14, {name, WellType::TB_A, 0.5, {}});
    list.set_well(15, {name, WellType::TB_B, 0.5, {}});
    QSignalSpy popup(&list, &PlateList::popup_message);
    list.save_to_file(url);
    QCOMPARE(popup_text(popup.value(0)),
             QString("The name of well B3 contains \";\" or a line break, which the plate layout "
                     "file cannot hold. Nothing was saved."));
    QFile file(url.toLocalFile());
    QVERIFY(file.open(QIODevice::ReadOnly));
    // The refused save leaves the existing file byte for byte.
    QCOMPARE(file.readAll(), QByteArray("old content\n"));
}

// A full disk shown by a file size limit, which holds for root too.
void TestFileLoads::save_failing_write_keeps_the_old_file()
{
    const QUrl url = write_file("layout.txt", "old content\n");
    PlateList list;
    for (int well = 0; well < 96; ++well)
        list.set_well(well, {"P1", WellType::NC, 0.5, {}});
    QSignalSpy popup(&list, &PlateList::popup_message);

    // A file size limit of 100 bytes makes the write of 96 wells fail; SIGXFSZ is ignored so that
    // the write returns an error instead of ending the process. Both are restored right after the
    // save, before any check can return early.
    rlimit previous;
    QVERIFY(getrlimit(RLIMIT_FSIZE, &previous) == 0);
    rlimit small = previous;
    small.rlim_cur = 100;
    const auto previous_handler = std::signal(SIGXFSZ, SIG_IGN);
    QVERIFY(setrlimit(RLIMIT_FSIZE, &small) == 0);
    list.save_to_file(url);
    setrlimit(RLIMIT_FSIZE, &previous);
    std::signal(SIGXFSZ, previous_handler);

    const QString message = popup_text(popup.value(0));
    QVERIFY2(message.startsWith("Failed to write file! Nothing was saved: "), qPrintable(message));
    QFile file(url.toLocalFile());
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), QByteArray("old content\n"));
    // The old file is intact, and no partly written file is left beside it.
    QCOMPARE(QDir(m_dir->path()).entryList(QDir::Files), QStringList{"layout.txt"});
}

void TestFileLoads::save_into_read_only_folder()
{
    if (geteuid() == 0)
        QSKIP("Permissions do not hold for root");
    QVERIFY(QDir(m_dir->path()).mkdir("locked"));
    // Owner read and execute only, so nothing can be created inside.
    QFile::setPermissions(path("locked"), QFile::ReadOwner | QFile::ExeOwner);
    PlateList list;
    list.set_well(0, {"P1", WellType::NC, 0.5, {}});
    QSignalSpy popup(&list, &PlateList::popup_message);
    list.save_to_file(QUrl::fromLocalFile(path("locked/plate.txt")));
    // Write permission is restored before the checks, which may return early, so the temporary
    // directory can still be removed.
    QFile::setPermissions(path("locked"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QCOMPARE(popup_text(popup.value(0)), QString("Failed to open file!"));
    // The failed save leaves no file in the locked folder.
    QVERIFY(QDir(path("locked")).isEmpty());
}

QTEST_MAIN(TestFileLoads)
#include "tst_file_loads.moc"
