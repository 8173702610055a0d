/*
 * Tests that the plate records where its layout and each OD value came from, along with the
 * SHA-256 of each file read. init gives each test function and each data row a fresh temporary
 * directory, plate and model, and writes three files into that directory. run_step replays a
 * user's actions: files are loaded through the plate, and typing or pasting goes through the
 * model. The checks then read the plate's Provenance. The hash tests write files byte for byte and
 * compare the stored digest with the output of the system sha256sum tool. A fixed clock passed to
 * set_clock makes the evaluation time testable.
 */
#include "files/hashing_reader.h"
#include "plate/plate_list.h"
#include "plate/plate_model.h"
#include "plate/well_identifier.h"

#include <QBuffer>
#include <QClipboard>
#include <QGuiApplication>
#include <QProcess>
#include <QTimeZone>
#include <QtTest>

// Where the layout and every OD value came from, as the plate follows the user's steps, and the
// SHA-256 of the files that were read.
class TestProvenance : public QObject {
    Q_OBJECT
private slots:
    // Runs before every test function and every data row, so no row sees the state left by
    // another.
    void init();
    void sources_follow_each_step_data();
    void sources_follow_each_step();
    void hash_is_of_the_file_as_stored_data();
    void hash_is_of_the_file_as_stored();
    void hashing_reader_passes_text_on_and_hashes_the_bytes();
    void evaluation_is_dated_by_the_clock();

private:
    QUrl write_file(const QString &name, const QByteArray &content);
    void run_step(const QString &step);

    // Declared in this order, so the model is destroyed before the plate it points at, and the
    // plate before the directory.
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<PlateList> m_plate;
    std::unique_ptr<PlateModel> m_model;
};

namespace {

// Lists three wells, A1, A2 and B1, each line ending in its OD. A1's 1.5 is the value the hash
// test expects.
const QByteArray layout_file = "# Corvan Elisa Analysis Software; file_format: v2\n"
                               "A1;S1;S1;1.5\n"
                               "A2;S2;S1;0.5\n"
                               "B1;NC;P1;0\n";
// C1 is in no layout: a full-plate reader measures unused wells too.
const QByteArray ds2_file = "Well Positions;Sample Id;Final Results;\n"
                            "A1;S1;0.9\n"
                            "A2;S1;0.4\n"
                            "B1;P1;0.2\n"
                            "C1;;0.25\n";

// Returns the first space-separated field of the tool's output, the hex digest. It returns empty
// if the tool cannot start, fails or runs longer than 30 seconds.
QString sha256sum(const QString &path)
{
    QProcess process;
    process.start(QStringLiteral("sha256sum"), {path});
    if (!process.waitForFinished(30000) || process.exitCode() != 0)
        return QString();
    return QString::fromLatin1(process.readAllStandardOutput()).section(QLatin1Char(' '), 0, 0);
}

// Gives the format name, a space and the file name, or empty when no file is recorded.
QString describe(const std::optional<SourceFile> &file)
{
    return file ? file_format_name(file->kind) + QLatin1Char(' ') + file->name : QString();
}

// Every well that is not "not measured", as "A1 typed" or "A1 typed over 0.9".
QStringList measured_wells(const Provenance &provenance)
{
    QStringList wells;
    for (int index = 0; index < provenance.wells().size(); ++index) {
        const WellSource &well = provenance.wells().at(index);
        if (well.od == OdSource::NotMeasured)
            continue;
        QString text =
            well_identifier(index / 12, index % 12) + QLatin1Char(' ') + od_source_key(well.od);
        // replaced_od holds the value that was in place before the first hand entry, for example
        // 0.9 in "A1 typed over 0.9".
        if (well.replaced_od)
            text += QStringLiteral(" over ") + QString::number(*well.replaced_od);
        wells.append(text);
    }
    return wells;
}

} // namespace

void TestProvenance::init()
{
    // Each row gets new files and a new plate. The model is pointed at the new plate before the
    // files are written.
    m_dir = std::make_unique<QTemporaryDir>();
    m_plate = std::make_unique<PlateList>();
    m_model = std::make_unique<PlateModel>();
    m_model->setList(m_plate.get());
    write_file(QStringLiteral("layout.txt"), layout_file);
    write_file(QStringLiteral("plate.csv"), ds2_file);
    // A file of another export kind, used to make a load be refused.
    write_file(QStringLiteral("revel.csv"), "[Results]\n\"Sample ID\",\"P1\"\n");
}

QUrl TestProvenance::write_file(const QString &name, const QByteArray &content)
{
    QFile file(m_dir->filePath(name));
    // A short write aborts the whole run, since every step relies on these files.
    if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size())
        qFatal("cannot write a test file");
    return QUrl::fromLocalFile(file.fileName());
}

// "layout", "ds2", "type A1 0.7", "name B1 P2", "paste 0.3 0.6" (from A1 on), "zero" (unused
// wells), "reset", "refused" (a Revel export given as DS2), "missing" (no such file) and
// "unreadable" (a read that fails).
void TestProvenance::run_step(const QString &step)
{
    const QStringList words = step.split(QLatin1Char(' '));
    const QString &verb = words.first();
    // Maps a well name to its model index as row times 12 plus column, for example B1 to 12.
    const auto cell = [&](const QString &well) {
        const QPair<int, int> position = well_position(well);
        return m_model->index(position.first * 12 + position.second);
    };
    const auto file = [&](const QString &name) {
        return QUrl::fromLocalFile(m_dir->filePath(name));
    };
    if (verb == QLatin1String("layout"))
        m_plate->load(FileKind::Layout, file(QStringLiteral("layout.txt")));
    else if (verb == QLatin1String("ds2"))
        m_plate->load(FileKind::Ds2, file(QStringLiteral("plate.csv")));
    else if (verb == QLatin1String("refused"))
        m_plate->load(FileKind::Ds2, file(QStringLiteral("revel.csv")));
    else if (verb == QLatin1String("missing"))
        m_plate->load(FileKind::Ds2, file(QStringLiteral("none.csv")));
    else if (verb == QLatin1String("unreadable"))
        m_plate->load(FileKind::Ds2, QUrl::fromLocalFile(QStringLiteral("/proc/self/mem")));
    else if (verb == QLatin1String("type"))
        m_model->setData(cell(words.at(1)), words.at(2), int(PlateModel::Role::WellODValue));
    else if (verb == QLatin1String("name"))
        m_model->setData(cell(words.at(1)), words.at(2), int(PlateModel::Role::WellName));
    else if (verb == QLatin1String("paste")) {
        // The values are joined by tabs, so "paste 0.3 0.6" fills A1 and A2.
        QGuiApplication::clipboard()->setText(words.mid(1).join(QLatin1Char('\t')));
        m_model->pasteODValuesFromClipboard();
    } else if (verb == QLatin1String("zero"))
        m_plate->set_empty_wells_to_zero();
    else if (verb == QLatin1String("reset"))
        m_plate->reset();
    else
        qFatal("unknown step");
}

void TestProvenance::sources_follow_each_step_data()
{
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QStringList>("wells");
    QTest::addColumn<QString>("od_file");
    QTest::addColumn<QString>("layout_file");
    QTest::addColumn<int>("changed_by_hand");

    const QString layout = "plate layout layout.txt";
    const QString ds2 = "DS2 plate.csv";
    // All four wells of the reader file, including C1, which the layout lacks.
    const QStringList imported = {"A1 reader_file", "A2 reader_file", "B1 reader_file",
                                  "C1 reader_file"};
    const QStringList typed_over_import = {"A1 typed over 0.9", "A2 reader_file", "B1 reader_file",
                                           "C1 reader_file"};

    // With no steps, no well is measured and no file is recorded.
    QTest::newRow("nothing measured") << QStringList() << QStringList() << ""
                                      << "" << 0;
    QTest::newRow("layout file with its values")
        << QStringList{"layout"}
        << QStringList{"A1 layout_file", "A2 layout_file", "B1 layout_file"} << layout << layout
        << 0;
    QTest::newRow("reader export after the layout")
        << QStringList{"layout", "ds2"} << imported << ds2 << layout << 0;
    QTest::newRow("typed over an import remembers it")
        << QStringList{"layout", "ds2", "type A1 0.7"} << typed_over_import << ds2 << layout << 0;
    // Only the first hand entry records what it replaced, so later entries keep 0.9.
    QTest::newRow("typed twice keeps the import")
        << QStringList{"layout", "ds2", "type A1 0.7", "type A1 0.8"} << typed_over_import << ds2
        << layout << 0;
    // Typing the value already imported changes nothing, so no hand entry is recorded.
    QTest::newRow("the imported value typed again changes nothing")
        << QStringList{"layout", "ds2", "type A1 0.9"} << imported << ds2 << layout << 0;
    QTest::newRow("typed over a layout file's value")
        << QStringList{"layout", "type A1 2"}
        << QStringList{"A1 typed over 1.5", "A2 layout_file", "B1 layout_file"} << layout << layout
        << 0;
    QTest::newRow("typed where nothing was measured")
        << QStringList{"type D4 0.3"} << QStringList{"D4 typed"} << ""
        << "" << 0;
    // Pasting records the replaced value per well. Two values reach only A1 and A2, so B1 and C1
    // stay from the reader file.
    QTest::newRow("pasted over an import")
        << QStringList{"ds2", "paste 0.3 0.6"}
        << QStringList{"A1 pasted over 0.9", "A2 pasted over 0.4", "B1 reader_file",
                       "C1 reader_file"}
        << ds2 << "" << 0;
    // The paste has already recorded 0.9, so the typing after it keeps that value.
    QTest::newRow("typed over a paste keeps the import")
        << QStringList{"ds2", "paste 0.3", "type A1 0.7"} << typed_over_import << ds2 << "" << 0;
    // A new import drops every hand entry together with the values they replaced.
    QTest::newRow("a second import clears the hand entries")
        << QStringList{"layout", "ds2", "type A1 0.7", "paste 0.3 0.6", "ds2"} << imported << ds2
        << layout << 0;
    // Loading a layout file also replaces the OD source: the reader file is dropped and the layout
    // file is recorded as both sources.
    QTest::newRow("a layout file clears the reader's values")
        << QStringList{"ds2", "type A1 0.7", "layout"}
        << QStringList{"A1 layout_file", "A2 layout_file", "B1 layout_file"} << layout << layout
        << 0;
    // Zeroing the unused wells returns C1, the well outside the layout, to not measured.
    QTest::newRow("unused wells set to zero are not measured")
        << QStringList{"layout", "ds2", "zero"}
        << QStringList{"A1 reader_file", "A2 reader_file", "B1 reader_file"} << ds2 << layout << 0;
    QTest::newRow("reset clears everything")
        << QStringList{"layout", "ds2", "type A1 0.7", "name B1 P2", "reset"} << QStringList() << ""
        << "" << 0;
    // Each changed well counts once: B1, changed twice, and D1, which is not in the file, give 2.
    QTest::newRow("layout wells changed by hand are counted once each")
        << QStringList{"layout", "name B1 P2", "name B1 P3", "name D1 P4"}
        << QStringList{"A1 layout_file", "A2 layout_file", "B1 layout_file"} << layout << layout
        << 2;
    // Without a layout file, names set by hand count as no changes.
    QTest::newRow("a layout built by hand counts no changes")
        << QStringList{"name B1 P2"} << QStringList() << ""
        << "" << 0;
    // A load that fails in any of these three ways leaves every earlier source in place.
    QTest::newRow("a refused file changes nothing")
        << QStringList{"layout", "ds2", "type A1 0.7", "refused"} << typed_over_import << ds2
        << layout << 0;
    QTest::newRow("a missing file changes nothing")
        << QStringList{"layout", "ds2", "type A1 0.7", "missing"} << typed_over_import << ds2
        << layout << 0;
    QTest::newRow("a file that fails half-way changes nothing")
        << QStringList{"layout", "ds2", "type A1 0.7", "unreadable"} << typed_over_import << ds2
        << layout << 0;
}

void TestProvenance::sources_follow_each_step()
{
    QFETCH(QStringList, steps);
    // Reading a process's own memory at offset 0 fails with an I/O error.
    QFile memory(QStringLiteral("/proc/self/mem"));
    // Only rows that use the unreadable step need this file, so the other rows run on any system.
    if (steps.contains(QStringLiteral("unreadable")) && !memory.open(QIODevice::ReadOnly))
        QSKIP("No /proc/self/mem to read from");
    for (const QString &step : steps)
        run_step(step);
    const Provenance &provenance = m_plate->provenance();
    QTEST(measured_wells(provenance), "wells");
    QTEST(describe(provenance.od_file()), "od_file");
    QTEST(describe(provenance.layout_file()), "layout_file");
    QTEST(provenance.wells_changed_by_hand(), "changed_by_hand");
    // The model's OD source role must agree with the provenance for all 96 wells.
    for (int index = 0; index < 96; ++index) {
        QCOMPARE(m_model->data(m_model->index(index), int(PlateModel::Role::WellODSource)),
                 QVariant(od_source_key(provenance.wells().at(index).od)));
    }
}

// A failed read half-way must not leave a hash of part of the file.
void TestProvenance::hash_is_of_the_file_as_stored_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<double>("a1");

    const QByteArray erba = "ABSORBANCE MODE PRIMARY WAVELENGTH OUTPUT;;;;;;;;;;;;\n"
                            ";1;2;3;4;5;6;7;8;9;10;11;12\n"
                            "A;0.5;0;0;0;0;0;0;0;0;0;0;0\n";
    // The same content with CR LF line ends. The digest covers these bytes, not the lines as read.
    QByteArray crlf = ds2_file;
    crlf.replace("\n", "\r\n");
    // A little-endian byte-order mark followed by each Latin-1 character and a zero byte.
    QByteArray utf16 = "\xff\xfe";
    for (const QChar c : QString::fromLatin1(ds2_file)) {
        utf16.append(char(c.unicode()));
        utf16.append('\0');
    }

    QTest::newRow("DS2") << int(FileKind::Ds2) << ds2_file << 0.9;
    QTest::newRow("line ends CR LF") << int(FileKind::Ds2) << crlf << 0.9;
    QTest::newRow("UTF-16 with byte-order mark") << int(FileKind::Ds2) << utf16 << 0.9;
    // Far beyond the buffers of the device and the stream, in odd-sized pieces.
    QTest::newRow("a megabyte of comments")
        << int(FileKind::Ds2) << ds2_file + QByteArray("# 0123456789abc\n").repeated(65537) << 0.9;
    // The parser stops after row H: the second block is read only for the hash.
    QTest::newRow("Erba, read past the first block")
        << int(FileKind::Erba) << erba + "\n" + erba.repeated(5000) << 0.5;
    QTest::newRow("layout file") << int(FileKind::Layout) << layout_file << 1.5;
}

void TestProvenance::hash_is_of_the_file_as_stored()
{
    QFETCH(int, kind);
    QFETCH(QByteArray, content);
    // The name holds a semicolon, a space and quotes, to check that it is stored exactly as given.
    const QUrl url = write_file(QStringLiteral("export; \"7\".csv"), content);
    // Only a load that ends with status Loaded records the file.
    QCOMPARE(m_plate->load(FileKind(kind), url).status, LoadStatus::Loaded);

    QTEST(m_plate->wells().at(0).od_value, "a1");
    const std::optional<SourceFile> file = m_plate->provenance().od_file();
    QVERIFY(file);
    QCOMPARE(file->name, QStringLiteral("export; \"7\".csv"));
    // The digest comes from a separate tool reading the bytes on disk. Exactly 64 hex digits shows
    // that the tool ran.
    const QString expected = sha256sum(url.toLocalFile());
    QCOMPARE(expected.size(), 64);
    QCOMPARE(file->sha256, expected);
}

void TestProvenance::hashing_reader_passes_text_on_and_hashes_the_bytes()
{
    // CR LF line ends: in text mode the reader hands on "first" without the CR, while the hash is
    // taken over the raw bytes.
    const QByteArray bytes = "first\r\nsecond\r\nthird\r\n";
    QBuffer source;
    source.setData(bytes);
    QVERIFY(source.open(QIODevice::ReadOnly));
    HashingReader reader(source);
    QVERIFY(reader.open(QIODevice::ReadOnly | QIODevice::Text));
    QTextStream in(&reader);
    QCOMPARE(in.readLine(), QStringLiteral("first"));
    // The digest equals that of all the bytes, not only the bytes behind the first line, and is
    // compared as lowercase hex.
    QCOMPARE(reader.finish(), QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex());
}

void TestProvenance::evaluation_is_dated_by_the_clock()
{
    // A fixed time at UTC+1. The function passed to set_clock becomes the plate's source of time.
    const QDateTime pinned(QDate(2026, 2, 1), QTime(14, 5, 9), QTimeZone(3600));
    m_plate->set_clock([pinned] { return pinned; });
    // Before validate runs, the plate's evaluation time is not the pinned time.
    QVERIFY(m_plate->evaluated_at() != pinned);
    m_plate->validate();
    QCOMPARE(m_plate->evaluated_at(), pinned);
    // The report's sources carry the same time.
    QCOMPARE(m_plate->report_data().sources.evaluated_at, pinned);
}

// Creates a GUI application when Qt GUI is linked, which the clipboard used by the paste step
// needs.
QTEST_MAIN(TestProvenance)
#include "tst_provenance.moc"
