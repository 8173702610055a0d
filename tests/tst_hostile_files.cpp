#include "plate/plate_list.h"
#include "plate/well_identifier.h"

#include "plate_fixtures.h"

#include <QtTest>

#include <cmath>
#include <functional>

// Files that a user may pick by mistake or that arrive damaged: each must load like its tame
// twin (the same file without the hostile part), apart from the popup.

namespace {

enum class Format : qint32 { Layout, Ds2, Revel, Erba };
enum class Hostility : qint32 {
    LongLine,     // 64 MiB without a line break
    Garbage,      // binary bytes with NUL bytes
    Utf16,        // the whole file as UTF-16 with byte-order mark
    MillionLines, // a million short lines
    OdTexts,      // "nan", "inf", "-inf" and "1e400" as OD values
    LongNames,    // sample IDs of 10,000 characters
    SameWellTwice,
};

// One well's line of a file; the OD as written.
struct Record {
    int well;
    QString type; // the layout file's type field
    QString name;
    QString od;
};

// What the hostile part adds to a file: raw bytes at the start of its data (or of the file,
// where the format reads no further than its grid) and extra records after the plate's.
struct Extras {
    QByteArray raw;
    int raw_repeats = 1;
    QByteArray raw_end;
    QVector<Record> records;
    int record_repeats = 1;
};

// Keeps the millions of log lines of a big load off the test's output.
class QuietLog {
public:
    QuietLog()
        : m_previous(
              qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &) {}))
    {
    }
    ~QuietLog() { qInstallMessageHandler(m_previous); }
    QuietLog(const QuietLog &) = delete;
    QuietLog &operator=(const QuietLog &) = delete;

private:
    QtMessageHandler m_previous;
};

constexpr int samples = 20;
constexpr int first_spare_well = 8 + 4 * samples; // H5: the plate's last 8 wells stay empty

// The wells of the fixture plate as records.
QVector<Record> plate_records()
{
    QuietLog quiet;
    PlateList plate;
    plate_fixtures::lay_out_valid_plate(plate, samples);
    const QVector<Well> wells = plate.wells();
    QVector<Record> records;
    for (int well = 0; well < first_spare_well; ++well) {
        const Well &w = wells.at(well);
        records.append({well, well_type_name(w.type).replace(' ', '_'), w.name,
                        QString::number(w.od_value, 'g', 17)});
    }
    return records;
}

QString position(int well)
{
    return well_identifier(well / 12, well % 12);
}

QString layout_line(const Record &r)
{
    return position(r.well) + ';' + r.type + ';' + r.name + ';' + r.od + '\n';
}

QString ds2_line(const Record &r)
{
    return position(r.well) + ';' + r.name + ';' + r.od + '\n';
}

QString revel_lines(const QVector<Record> &records)
{
    QString ids = "\"Sample ID\"", positions = "\"Position\"", ods = "\"OD Results\"";
    for (const Record &r : records) {
        ids += ",\"" + r.name + '"';
        positions += ",\"" + position(r.well) + '"';
        ods += ',' + r.od;
    }
    return ids + '\n' + positions + '\n' + ods + '\n';
}

QString erba_grid(const QVector<Record> &records)
{
    QVector<QString> ods(96, "0");
    for (const Record &r : records)
        ods[r.well] = r.od;
    QString grid = "ABSORBANCE MODE PRIMARY WAVELENGTH OUTPUT;;;;;;;;;;;;\n"
                   ";1;2;3;4;5;6;7;8;9;10;11;12\n";
    for (int row = 0; row < 8; ++row)
        grid +=
            QChar('A' + row) + (';' + QStringList(ods.mid(row * 12, 12).toList()).join(';')) + '\n';
    return grid;
}

// Writes the file piece by piece: the big ones never sit in memory whole.
class FileWriter {
public:
    explicit FileWriter(const QString &path, bool utf16) : m_file(path), m_utf16(utf16)
    {
        if (!m_file.open(QIODevice::WriteOnly))
            qFatal("Cannot write %s", qPrintable(path));
        if (m_utf16)
            write_bytes(QByteArray("\xFF\xFE", 2));
    }
    void write(const QString &text)
    {
        write_bytes(m_utf16
                        ? QByteArray(reinterpret_cast<const char *>(text.utf16()), text.size() * 2)
                        : text.toUtf8());
    }
    void write_bytes(const QByteArray &bytes)
    {
        if (m_file.write(bytes) != bytes.size())
            qFatal("Cannot write %s", qPrintable(m_file.fileName()));
    }

private:
    QFile m_file;
    bool m_utf16;
};

void write_file(const QString &path, Format format, const Extras &extras, bool utf16)
{
    FileWriter out(path, utf16);
    const QVector<Record> records = plate_records();
    const auto raw = [&] {
        for (int i = 0; i < extras.raw_repeats; ++i)
            out.write_bytes(extras.raw);
        out.write_bytes(extras.raw_end);
    };
    const auto each_extra = [&](const std::function<void(const Record &)> &write) {
        for (int i = 0; i < extras.record_repeats; ++i) {
            for (const Record &r : extras.records)
                write(r);
        }
    };
    switch (format) {
    case Format::Layout:
        out.write("# Corvan Elisa Analysis Software; file_format: v2\n");
        raw();
        for (const Record &r : records)
            out.write(layout_line(r));
        each_extra([&](const Record &r) { out.write(layout_line(r)); });
        break;
    case Format::Ds2:
        out.write("DS2 Export;;\nWell Positions;Sample Id;Final Results;\n");
        raw();
        for (const Record &r : records)
            out.write(ds2_line(r));
        each_extra([&](const Record &r) { out.write(ds2_line(r)); });
        break;
    case Format::Revel:
        out.write("[Results]\n");
        raw();
        out.write(revel_lines(records));
        each_extra([&](const Record &r) { out.write(revel_lines({r})); });
        break;
    case Format::Erba:
        // The grid ends the read: what comes first is what the load must wade through.
        raw();
        out.write(erba_grid(records + extras.records));
        break;
    }
}

// What a load leaves behind for the user.
struct Outcome {
    QString popup;
    QVector<Well> wells;
    QVector<TestResult> results;
    bool layout_validated, values_validated;
    QString layout_message, values_message;
};

Outcome load(Format format, const QString &path)
{
    QuietLog quiet;
    PlateList plate;
    plate_fixtures::start_valid_run(plate, samples);
    if (format == Format::Layout)
        plate.clear_wells();
    QSignalSpy popups(&plate, &PlateList::popup_message);
    const QUrl url = QUrl::fromLocalFile(path);
    switch (format) {
    case Format::Layout:
        plate.load_from_file(url);
        break;
    case Format::Ds2:
        plate.load_ds2_file(url);
        break;
    case Format::Revel:
        plate.load_revel_file(url);
        break;
    case Format::Erba:
        plate.load_erba_file(url);
        break;
    }
    Outcome outcome{popups.size() == 1 ? popups.first().first().toString() : QString(),
                    plate.wells(),
                    {},
                    plate.plate_layout_validated(),
                    plate.values_validated(),
                    plate.plate_layout_message(),
                    plate.values_message()};
    for (const Well &well : plate.wells())
        outcome.results.append(well.test_result);
    return outcome;
}

Extras extras_for(Hostility hostility, Format format)
{
    Extras extras;
    switch (hostility) {
    case Hostility::LongLine:
        // The line break comes only after 64 MiB; the load must go on after it.
        extras.raw = QByteArray(1 << 20, 'x');
        extras.raw_repeats = 64;
        extras.raw_end = "\n";
        break;
    case Hostility::Garbage:
        for (int i = 0; i < 8192; ++i) {
            const char byte = char((i * 131 + i / 7) % 256);
            // Separators would make fields; line breaks and NUL bytes are what this is about.
            extras.raw += byte == ';' || byte == ',' ? '\0' : byte;
        }
        extras.raw += '\n';
        break;
    case Hostility::Utf16:
        extras.records = {{first_spare_well, "", "Spare 1", "0"}};
        break;
    case Hostility::MillionLines:
        if (format == Format::Revel) {
            extras.records = {plate_records().first()};
            extras.record_repeats = 1000000 / 3;
        } else if (format == Format::Erba) {
            extras.raw = "Erba;\n";
            extras.raw_repeats = 1000000;
        } else {
            extras.records = {plate_records().first()};
            extras.record_repeats = 1000000;
        }
        break;
    case Hostility::OdTexts:
        for (const char *od : {"nan", "inf", "-inf", "1e400"})
            extras.records.append({first_spare_well + int(extras.records.size()), "", "", od});
        break;
    case Hostility::LongNames:
        extras.records = {{first_spare_well, "", QString(10000, 'n'), "0"}};
        break;
    case Hostility::SameWellTwice:
        extras.records = {{first_spare_well, "smp", "Extra", "0.1"},
                          {first_spare_well, "smp", "Extra", "0.2"}};
        break;
    }
    return extras;
}

// The tame twin: the same plate without the hostile part, or with its harmless counterpart.
Extras twin_of(Hostility hostility, const Extras &hostile)
{
    Extras twin;
    switch (hostility) {
    case Hostility::LongLine:
    case Hostility::Garbage:
    case Hostility::Utf16:
    case Hostility::MillionLines:
        twin.records = hostile.records;
        break;
    case Hostility::OdTexts:
        twin.records = hostile.records;
        for (Record &r : twin.records)
            r.od = "0";
        break;
    case Hostility::LongNames:
        twin.records = {{first_spare_well, "", "n", "0"}};
        break;
    case Hostility::SameWellTwice:
        twin.records = {{first_spare_well, "TB_A", "Extra", "0.2"}};
        break;
    }
    return twin;
}

} // namespace

Q_DECLARE_METATYPE(Format)
Q_DECLARE_METATYPE(Hostility)

class TestHostileFiles : public QObject {
    Q_OBJECT
private slots:
    void loads_like_its_tame_twin_data();
    void loads_like_its_tame_twin();
    void layout_with_names_of_10000_characters();
};

static const QString check_data = "Please check the data loaded from file.";
static const QString not_all_lines = "Not all lines could be parsed.\n\n" + check_data;

void TestHostileFiles::loads_like_its_tame_twin_data()
{
    QTest::addColumn<Format>("format");
    QTest::addColumn<Hostility>("hostility");
    QTest::addColumn<QString>("popup");

    const struct {
        const char *name;
        Format format;
    } formats[] = {{"layout", Format::Layout},
                   {"ds2", Format::Ds2},
                   {"revel", Format::Revel},
                   {"erba", Format::Erba}};
    for (const auto &f : formats) {
        // A reader export's preamble is not read for data, so nothing is reported there.
        const bool in_preamble = f.format == Format::Erba;
        const bool in_data = f.format == Format::Layout || f.format == Format::Ds2;
        QTest::addRow("%s 64 MiB line", f.name)
            << f.format << Hostility::LongLine << (in_preamble ? check_data : not_all_lines);
        // Revel ignores lines that are no list line.
        QTest::addRow("%s binary garbage", f.name)
            << f.format << Hostility::Garbage << (in_data ? not_all_lines : check_data);
        QTest::addRow("%s UTF-16", f.name) << f.format << Hostility::Utf16 << check_data;
        QTest::addRow("%s a million lines", f.name)
            << f.format << Hostility::MillionLines << check_data;
        QTest::addRow("%s nan, inf, 1e400", f.name)
            << f.format << Hostility::OdTexts << not_all_lines;
    }
    QTest::newRow("ds2 long sample IDs") << Format::Ds2 << Hostility::LongNames << check_data;
    QTest::newRow("revel long sample IDs") << Format::Revel << Hostility::LongNames << check_data;
    QTest::newRow("layout same well twice")
        << Format::Layout << Hostility::SameWellTwice << check_data;
}

void TestHostileFiles::loads_like_its_tame_twin()
{
    QFETCH(Format, format);
    QFETCH(Hostility, hostility);
    QFETCH(QString, popup);

    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const Extras hostile = extras_for(hostility, format);
    const QString hostile_path = folder.filePath("hostile.txt");
    const QString twin_path = folder.filePath("twin.txt");
    write_file(hostile_path, format, hostile, hostility == Hostility::Utf16);
    write_file(twin_path, format, twin_of(hostility, hostile), false);

    const Outcome twin = load(format, twin_path);
    const Outcome loaded = load(format, hostile_path);

    QCOMPARE(twin.popup, check_data);
    QCOMPARE(loaded.popup, popup);
    for (const Well &well : loaded.wells)
        QVERIFY(std::isfinite(well.od_value));
    QCOMPARE(loaded.wells, twin.wells);
    QCOMPARE(loaded.results, twin.results);
    QCOMPARE(loaded.layout_validated, twin.layout_validated);
    QCOMPARE(loaded.values_validated, twin.values_validated);
    QCOMPARE(loaded.layout_message, twin.layout_message);
    QCOMPARE(loaded.values_message, twin.values_message);
    // The plate's own wells came through: the run still evaluates, unless the file itself
    // broke the layout.
    QCOMPARE(loaded.values_validated, hostility != Hostility::SameWellTwice);
}

// Names are the one thing a layout file carries at any length: they come back whole, through a
// load, an evaluation and a save.
void TestHostileFiles::layout_with_names_of_10000_characters()
{
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    QuietLog quiet;
    QString text = "# Corvan Elisa Analysis Software; file_format: v2\n";
    QHash<QString, QString> long_names;
    for (Record r : plate_records()) {
        // The standards' names are fixed.
        if (!long_names.contains(r.name))
            long_names[r.name] =
                r.name.startsWith("Sample")
                    ? r.name + QString(10000 - r.name.size(), QChar('a' + r.well % 26))
                    : r.name;
        r.name = long_names[r.name];
        text += layout_line(r);
    }
    const QString path = folder.filePath("layout.txt");
    FileWriter(path, false).write(text);

    PlateList plate;
    plate_fixtures::start_valid_run(plate, samples);
    QVector<Well> expected = plate.wells();
    for (Well &well : expected)
        well.name = long_names.value(well.name);
    plate.load_from_file(QUrl::fromLocalFile(path));
    QCOMPARE(plate.wells(), expected);
    QVERIFY(plate.values_validated());

    const QString saved = folder.filePath("saved.txt");
    plate.save_to_file(QUrl::fromLocalFile(saved));
    PlateList reloaded;
    reloaded.load_from_file(QUrl::fromLocalFile(saved));
    QCOMPARE(reloaded.wells(), expected);
}

QTEST_GUILESS_MAIN(TestHostileFiles)
#include "tst_hostile_files.moc"
