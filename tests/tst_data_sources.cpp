/*
 * Checks the data-sources section from end to end. data_sources_section turns a SourcesSummary
 * into labelled lines and hand-entry rows, and shown_name makes file names printable. Plates built
 * by start_plate and run_step feed the JSON of json_report, the PDF of save_pdf_report and the
 * workbook of write_excel_workbook, which must all show the same lines, rows and file hashes. The
 * outputs are read back with pdftotext and pdfinfo, openpyxl under python3, and sha256sum. init
 * writes the three input files into a fresh folder before each test and stubs the file opener;
 * cleanup clears the stub.
 */
#include "cli/json_report.h"
#include "plate/plate_list.h"
#include "plate/plate_model.h"
#include "plate/well_identifier.h"
#include "report/data_sources.h"
#include "report/excel_export.h"
#include "report/file_opener.h"
#include "report/pdf_report.h"

#include "report_fixture.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QtTest>

// Lets SourcesSummary serve as a QTest data column.
Q_DECLARE_METATYPE(SourcesSummary)

// The section "Data sources" as the reports word it, and as the PDF report, the workbook and the
// command-line tool's JSON show it for plates loaded, typed and pasted as a user would.
class TestDataSources : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void section_lines_data();
    void section_lines();
    void shown_names_data();
    void shown_names();
    void every_output_shows_the_sources_data();
    void every_output_shows_the_sources();
    void odd_file_names_are_shown_safely_data();
    void odd_file_names_are_shown_safely();
    void section_starts_a_page_only_when_it_must_data();
    void section_starts_a_page_only_when_it_must();

private:
    QString path(const QString &name) const { return m_dir->filePath(name); }
    void write_file(const QString &name, const QByteArray &content) const;
    void start_plate();
    void run_step(const QString &step);

    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<PlateList> m_plate;
    std::unique_ptr<PlateModel> m_model;
};

namespace {

// A fixed clock value, so the time of evaluation compares exactly; its offset of 3600 seconds
// prints as +01:00.
const QDateTime evaluated_at(QDate(2026, 2, 1), QTime(14, 5, 9), QTimeZone(3600));
// Two standards and two samples, which evaluate: type, name and OD value of the wells from A1 on.
struct PlateWell {
    const char *type;
    const char *name;
    double od;
};
// The first eight wells are two series of standards; the rest are two samples with NC, TB A, TB B
// and PC each. index / 12 gives the row and index % 12 the column, so Sample 2 sits in B1 to B4
// and B2 holds its TB A value of 0.2.
const PlateWell plate_wells[] = {
    {"S1", "S1", 1.875},       {"S2", "S1", 0.4375},      {"S3", "S1", 0.109375},
    {"S4", "S1", 0.03125},     {"S1", "S2", 2.125},       {"S2", "S2", 0.5625},
    {"S3", "S2", 0.140625},    {"S4", "S2", 0.046875},    {"NC", "Sample 1", 0.1},
    {"TB A", "Sample 1", 0.3}, {"TB B", "Sample 1", 0.1}, {"PC", "Sample 1", 1.5},
    {"NC", "Sample 2", 0.1},   {"TB A", "Sample 2", 0.2}, {"TB B", "Sample 2", 0.15},
    {"PC", "Sample 2", 1.0},
};

// The plate's values as a DS2 export, or the whole plate as a layout file.
QByteArray plate_file(bool layout)
{
    // The layout file starts with a format header and adds the type after the well; the export has
    // a column header and three fields, so both files carry the same 16 values.
    QString text = layout ? QStringLiteral("# Corvan Elisa Analysis Software; file_format: v2\n")
                          : QStringLiteral("Well Positions;Sample Id;Final Results;\n");
    for (int index = 0; index < 16; ++index) {
        const PlateWell &well = plate_wells[index];
        // Fields are joined by ';', e.g. "A1;S1;S1;1.875" for the layout (well, type, name, value)
        // and "A1;S1;1.875" for the export.
        QStringList fields = {well_identifier(index / 12, index % 12), QString::fromUtf8(well.name),
                              QString::number(well.od)};
        if (layout)
            fields.insert(1, QString::fromUtf8(well.type));
        text += fields.join(QLatin1Char(';')) + QLatin1Char('\n');
    }
    return text.toUtf8();
}

// The files a plate may be loaded from; refused.csv is a Revel export, which the DS2 load refuses.
const QStringList file_names = {"plate.csv", "layout.txt", "refused.csv"};

// Returns standard output, or an empty string when the tool does not finish within 60 s or exits
// non-zero; the warning logs its standard error, and the empty result makes the caller's checks
// fail.
QString run(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(60000) || process.exitCode() != 0) {
        qWarning() << "Failed:" << program << arguments << process.readAllStandardError();
        return QString();
    }
    return QString::fromUtf8(process.readAllStandardOutput());
}

QString sha256sum(const QString &file)
{
    // sha256sum prints the hash, a blank and the file name; the first field is the hash.
    return run(QStringLiteral("sha256sum"), {file}).section(QLatin1Char(' '), 0, 0);
}

// The PDF's text with every run of white space made one blank: lines broken by the layout read
// as one.
QString pdf_text(const QString &pdf, int page = 0)
{
    QStringList arguments = {QStringLiteral("-layout"), pdf, QStringLiteral("-")};
    // Page numbers start at 1; page 0 extracts the whole document.
    if (page > 0)
        arguments =
            QStringList{"-f", QString::number(page), "-l", QString::number(page)} + arguments;
    // -layout keeps the cells of a table row on one line, and "-" sends the text to standard
    // output.
    return run(QStringLiteral("pdftotext"), arguments).simplified();
}

// The sheet names and the rows of "Data Sources", read by openpyxl.
QJsonObject workbook_content(const QString &xlsx)
{
    // Cells come back as JSON: numbers stay numbers and empty cells become null, which
    // workbook_rows turns into empty text.
    const QString script = QStringLiteral(
        "import json, sys\n"
        "from openpyxl import load_workbook\n"
        "book = load_workbook(sys.argv[1])\n"
        "rows = [list(r) for r in book['Data Sources'].iter_rows(values_only=True)]\n"
        "print(json.dumps({'sheets': book.sheetnames, 'rows': rows}))\n");
    return QJsonDocument::fromJson(
               run(QStringLiteral("/usr/bin/python3"), {"-c", script, xlsx}).toUtf8())
        .object();
}

QJsonObject json_of(const PlateList &plate)
{
    // Runs json_report with an empty second argument and parses its output; text that does not
    // parse gives an empty object, which fails every later check.
    return QJsonDocument::fromJson(json_report(plate, {}).to_json()).object();
}

QString line_text(const SourceLine &line)
{
    // Detail lines are indented by two blanks, so a detail with an empty label reads "   | …", as
    // the expected texts show.
    return (line.detail ? QStringLiteral("  ") : QString()) + line.label + QStringLiteral(" | ") +
           line.text;
}

QString row_text(const HandEntryRow &row)
{
    // A missing replaced value leaves the last field empty, giving a trailing '|' as in
    // "A2|S1|pasted|0.45|".
    return QStringList{row.well, row.sample, row.entered, od_text(row.od_value),
                       row.replaced_od ? od_text(*row.replaced_od) : QString()}
        .join(QLatin1Char('|'));
}

QStringList texts_of(const DataSourcesSection &section)
{
    QStringList texts;
    for (const SourceLine &line : section.lines)
        texts.append(line_text(line));
    for (const HandEntryRow &row : section.hand_entries)
        texts.append(row_text(row));
    return texts;
}

// A workbook row as "label|text" or the cells of a hand entry, empty cells left out at the end.
QStringList workbook_rows(const QJsonArray &rows)
{
    QStringList texts;
    for (const QJsonValue &row : rows) {
        QStringList cells;
        for (const QJsonValue &cell : row.toArray())
            cells.append(cell.isDouble() ? od_text(cell.toDouble()) : cell.toString());
        // Dropping the trailing empty cells lets a short row such as "label|text" compare,
        // whatever columns the sheet has.
        while (!cells.isEmpty() && cells.last().isEmpty())
            cells.removeLast();
        texts.append(cells.join(QLatin1Char('|')));
    }
    return texts;
}

} // namespace

void TestDataSources::init()
{
    // Saving a report would otherwise open it; the stub reports success without opening anything.
    set_file_opener([](const QUrl &) { return true; });
    m_dir = std::make_unique<QTemporaryDir>();
    write_file(QStringLiteral("plate.csv"), plate_file(false));
    write_file(QStringLiteral("layout.txt"), plate_file(true));
    // Its header differs from the export's, so the DS2 load refuses the file.
    write_file(QStringLiteral("refused.csv"), "[Results]\n\"Sample ID\",\"P1\"\n");
}

void TestDataSources::cleanup()
{
    set_file_opener({});
}

void TestDataSources::write_file(const QString &name, const QByteArray &content) const
{
    QFile file(path(name));
    // Any short write stops the whole run, since the later checks would read a wrong file.
    if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size())
        qFatal("cannot write a test file");
}

// The plate laid out by hand as the Plate Layout page does, without values.
void TestDataSources::start_plate()
{
    m_plate = std::make_unique<PlateList>();
    // The fixed clock makes the time of evaluation the same in every output.
    m_plate->set_clock([] { return evaluated_at; });
    m_model = std::make_unique<PlateModel>();
    m_model->setList(m_plate.get());
    m_plate->reset("Ada Lab", "0042/A", "EL-7", "TU-9", "03.04.2024");
    // Only type and name are set, through setData as the page sets them, so every well counts as
    // not measured until a step gives it a value.
    for (int index = 0; index < 16; ++index) {
        m_model->setData(m_model->index(index), QString::fromUtf8(plate_wells[index].type),
                         int(PlateModel::Role::WellType));
        m_model->setData(m_model->index(index), QString::fromUtf8(plate_wells[index].name),
                         int(PlateModel::Role::WellName));
    }
}

// "ds2", "layout", "refused", "type B2 0.25", "paste 1.9 0.45" (from A1 on), "name B2 X",
// "reset".
void TestDataSources::run_step(const QString &step)
{
    const QStringList words = step.split(QLatin1Char(' '));
    const QString &verb = words.first();
    // Maps a well name to its list index, row * 12 + column: B2 gives 1 * 12 + 1 = 13.
    const auto cell = [&](const QString &well) {
        const QPair<int, int> position = well_position(well);
        return m_model->index(position.first * 12 + position.second);
    };
    if (verb == QLatin1String("ds2"))
        m_plate->load(FileKind::Ds2, QUrl::fromLocalFile(path("plate.csv")));
    else if (verb == QLatin1String("layout"))
        m_plate->load(FileKind::Layout, QUrl::fromLocalFile(path("layout.txt")));
    else if (verb == QLatin1String("refused"))
        m_plate->load(FileKind::Ds2, QUrl::fromLocalFile(path("refused.csv")));
    else if (verb == QLatin1String("type"))
        m_model->setData(cell(words.at(1)), words.at(2), int(PlateModel::Role::WellODValue));
    else if (verb == QLatin1String("name"))
        m_model->setData(cell(words.at(1)), words.at(2), int(PlateModel::Role::WellName));
    else if (verb == QLatin1String("paste")) {
        // The words after the verb become tab-separated cells of one line, so "paste 1.9 0.45"
        // writes A1 and A2; a word that holds a line break starts the next plate row.
        QGuiApplication::clipboard()->setText(words.mid(1).join(QLatin1Char('\t')));
        m_model->pasteODValuesFromClipboard();
    } else if (verb == QLatin1String("reset"))
        m_plate->reset();
    else
        qFatal("unknown step");
}

void TestDataSources::section_lines_data()
{
    QTest::addColumn<SourcesSummary>("summary");
    QTest::addColumn<QStringList>("texts");

    // Every section starts with these three lines; the time is shown in ISO form with its offset.
    const QStringList head = {"Program | Quintara®TB/LTBI Analysis Software 2.7.0",
                              "Qt version | 5.15.2",
                              "Time of evaluation | 2026-02-01T14:05:09+01:00"};
    const QString ds2_hash = QStringLiteral("0123456789abcdef").repeated(4);
    const QString layout_hash(64, QLatin1Char('a'));

    // Nothing loaded: no layout file, and a single well not measured, which checks the singular
    // wording of the count.
    SourcesSummary by_hand = plate_sources();
    by_hand.layout_file.reset();
    by_hand.wells_changed_by_hand = 0;
    by_hand.od_sources = {{OdSource::NotMeasured, std::nullopt, 1}};
    by_hand.hand_entries.clear();
    QTest::newRow("nothing loaded")
        << by_hand
        << head + QStringList{"Plate layout | Built by hand", "OD values | Not measured: 1 well"};

    // File names are shown in quotes as they stand, their own quotes and semicolon included; each
    // file's hash follows as a detail line, and further counts follow as lines with an empty
    // label.
    QTest::newRow("files and entries by hand")
        << plate_sources()
        << head + QStringList{"Plate layout | Plate layout file \"layout \"7\";A.txt\"",
                              "  SHA-256 | " + layout_hash,
                              "   | Changed by hand after the load: 1 well",
                              "OD values | DS2 export \"plate.csv\": 93 wells",
                              "  SHA-256 | " + ds2_hash,
                              "   | Typed in the OD field: 1 well",
                              "   | Pasted from the clipboard: 2 wells",
                              "A1|S1|pasted|1.9|1.875",
                              "A2|S1|pasted|0.45|",
                              "B2|Sample 2|typed|0.25|0.2"};

    SourcesSummary from_layout = plate_sources();
    from_layout.wells_changed_by_hand = 0;
    // Values taken from the layout file name the same file as the layout, so its hash appears a
    // second time, under the OD values.
    from_layout.od_sources = {{OdSource::LayoutFile, from_layout.layout_file, 3},
                              {OdSource::NotMeasured, std::nullopt, 93}};
    from_layout.hand_entries.clear();
    QTest::newRow("values of the layout file")
        << from_layout
        << head + QStringList{"Plate layout | Plate layout file \"layout \"7\";A.txt\"",
                              "  SHA-256 | " + layout_hash,
                              "OD values | Plate layout file \"layout \"7\";A.txt\": 3 wells",
                              "  SHA-256 | " + layout_hash, "   | Not measured: 93 wells"};
}

void TestDataSources::section_lines()
{
    QFETCH(SourcesSummary, summary);
    // QTEST compares the result with the "texts" column of the current row.
    QTEST(texts_of(data_sources_section(summary)), "texts");
}

void TestDataSources::shown_names_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("shown");

    // A name over the limit keeps 127 characters at each end around an ellipsis: 300 characters
    // become 255.
    const QString x300(300, QLatin1Char('x'));
    QTest::newRow("plain") << "plate 7.csv"
                           << "plate 7.csv";
    QTest::newRow("quotes and semicolons") << "a \"b\";c;.csv"
                                           << "a \"b\";c;.csv";
    // Control and direction characters are written as their code point in <U+XXXX> form.
    QTest::newRow("line breaks and a tab") << "a\nb\r\nc\td"
                                           << "a<U+000A>b<U+000D><U+000A>c<U+0009>d";
    QTest::newRow("a right-to-left override") << QString("invoice") + QChar(0x202E) + "fdp.csv"
                                              << "invoice<U+202E>fdp.csv";
    QTest::newRow("a line separator") << QString("a") + QChar(0x2028) + "b"
                                      << "a<U+2028>b";
    QTest::newRow("accents and symbols") << "Jürgen ®µ.csv"
                                         << "Jürgen ®µ.csv";
    QTest::newRow("too long") << x300 << QString(127, 'x') + QChar(0x2026) + QString(127, 'x');
    // Shortening happens after that rewriting: 250 x and a line break become 258 characters, and
    // the result keeps the first 127 and the last 127, which are 119 x and "<U+000A>".
    QTest::newRow("long once made visible")
        << QString(250, 'x') + '\n'
        << QString(127, 'x') + QChar(0x2026) + QString(119, 'x') + "<U+000A>";
}

void TestDataSources::shown_names()
{
    QFETCH(QString, name);
    QFETCH(QString, shown);
    QCOMPARE(shown_name(name), shown);
    // Whatever the input, the shown name must fit within max_shown_length.
    QVERIFY(shown_name(name).size() <= max_shown_length);
}

void TestDataSources::every_output_shows_the_sources_data()
{
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QString>("layout_file");
    QTest::addColumn<int>("changed_by_hand");
    QTest::addColumn<QStringList>("od_sources");
    QTest::addColumn<QStringList>("hand_entries");
    // Files whose SHA-256 the outputs show; no other file's shows anywhere.
    QTest::addColumn<QStringList>("hashed");

    // Typing into B2 moves one well from the file to typed (15 + 1), and the 80 wells outside the
    // layout stay not measured.
    const QStringList ds2_and_typed = {"reader_file:15", "typed:1", "not_measured:80"};
    const QStringList typed_entry = {"B2|Sample 2|typed|0.25|0.2"};
    const QStringList pasted_entries = {"A1|S1|pasted|1.9|1.875", "A2|S1|pasted|0.45|0.4375"};
    const QStringList plate = {"plate.csv"};

    // No layout file is named (""), because the layout was built by hand, and no well is counted
    // as changed.
    QTest::newRow("a layout typed by hand, then an import")
        << QStringList{"ds2"} << "" << 0 << QStringList{"reader_file:16", "not_measured:80"}
        << QStringList() << plate;
    QTest::newRow("an import, then one value typed")
        << QStringList{"ds2", "type B2 0.25"} << "" << 0 << ds2_and_typed << typed_entry << plate;
    QTest::newRow("a paste over an import")
        << QStringList{"ds2", "paste 1.9 0.45"} << "" << 0
        << QStringList{"reader_file:14", "pasted:2", "not_measured:80"} << pasted_entries << plate;
    // A second import replaces every value, so the earlier typed and pasted entries and their
    // counts are gone.
    QTest::newRow("a second import clears the entries by hand")
        << QStringList{"ds2", "type B2 0.25", "paste 1.9 0.45", "ds2"} << "" << 0
        << QStringList{"reader_file:16", "not_measured:80"} << QStringList() << plate;
    // After reset every well is not measured, and no file hash may be shown.
    QTest::newRow("a reset clears everything")
        << QStringList{"layout", "ds2", "type B2 0.25", "reset"} << "" << 0
        << QStringList{"not_measured:96"} << QStringList() << QStringList();
    // Renaming four wells of a loaded layout counts as four changed by hand, and both files'
    // hashes then show.
    QTest::newRow("a layout file changed by hand, then an import")
        << QStringList{"layout",
                       "name B1 Patient-2",
                       "name B2 Patient-2",
                       "name B3 Patient-2",
                       "name B4 Patient-2",
                       "ds2"}
        << "layout.txt" << 4 << QStringList{"reader_file:16", "not_measured:80"} << QStringList()
        << QStringList{"layout.txt", "plate.csv"};
    QTest::newRow("the layout file's own values")
        << QStringList{"layout"} << "layout.txt" << 0
        << QStringList{"layout_file:16", "not_measured:80"} << QStringList()
        << QStringList{"layout.txt"};
    // Twice every value: the plate still evaluates.
    QString paste_all = QStringLiteral("paste");
    QStringList all_pasted;
    for (int index = 0; index < 16; ++index) {
        const PlateWell &well = plate_wells[index];
        // Index 12 starts a new pasted line, so the last four values land on B1 to B4, where the
        // file put them.
        paste_all +=
            (index == 12 ? QStringLiteral("\n") : QStringLiteral(" ")) + od_text(2 * well.od);
        all_pasted.append(QStringList{well_identifier(index / 12, index % 12),
                                      QString::fromUtf8(well.name), "pasted", od_text(2 * well.od),
                                      od_text(well.od)}
                              .join(QLatin1Char('|')));
    }
    // Every value of the import was replaced, so the file no longer shows as a source and its hash
    // shows nowhere.
    QTest::newRow("no hash of an import whose every value was replaced")
        << QStringList{"ds2", paste_all} << "" << 0 << QStringList{"pasted:16", "not_measured:80"}
        << all_pasted << QStringList();
    // The refused load must leave the counts, the entries and the hashes as they were after the
    // typed value.
    QTest::newRow("a refused file changes nothing and shows nowhere")
        << QStringList{"ds2", "type B2 0.25", "refused"} << "" << 0 << ds2_and_typed << typed_entry
        << plate;
}

void TestDataSources::every_output_shows_the_sources()
{
    QFETCH(QStringList, steps);
    QFETCH(QStringList, od_sources);
    QFETCH(QStringList, hand_entries);
    QFETCH(QStringList, hashed);
    start_plate();
    for (const QString &step : steps)
        run_step(step);
    // After a reset there is nothing to evaluate, so values_validated is expected to stay false.
    m_plate->validate();
    // The program offers the reports only for evaluated plates; an empty one has no workbook.
    const bool reset = steps.contains(QStringLiteral("reset"));
    QCOMPARE(m_plate->values_validated(), !reset);

    // The JSON: the content.
    const QJsonObject json = json_of(*m_plate);
    const QJsonObject provenance = json.value("provenance").toObject();
    QCOMPARE(provenance.value("evaluated_at").toString(), "2026-02-01T14:05:09+01:00");
    QTEST(provenance.value("layout").toObject().value("file").toObject().value("name").toString(),
          "layout_file");
    QTEST(provenance.value("layout").toObject().value("wells_changed_by_hand").toInt(),
          "changed_by_hand");
    QStringList counts;
    for (const QJsonValue &source : provenance.value("od_sources").toArray()) {
        counts.append(source["source"].toString() + QLatin1Char(':') +
                      QString::number(source["wells"].toInt()));
    }
    QCOMPARE(counts, od_sources);
    QStringList entries;
    const QJsonArray wells = json.value("wells").toArray();
    for (const QJsonValue &entry : provenance.value("hand_entries").toArray()) {
        const QJsonValue replaced = entry["replaced_od_value"];
        entries.append(QStringList{entry["well"].toString(), entry["name"].toString(),
                                   entry["source"].toString(),
                                   od_text(entry["od_value"].toDouble()),
                                   replaced.isNull() ? QString() : od_text(replaced.toDouble())}
                           .join(QLatin1Char('|')));
        const int index = well_position(entry["well"].toString()).first * 12 +
                          well_position(entry["well"].toString()).second;
        // The well each entry names must report the same source in the wells array, at index row *
        // 12 + column.
        QCOMPARE(wells.at(index)["od_source"], entry["source"]);
    }
    QCOMPARE(entries, hand_entries);

    // The PDF report and the workbook: every line and row of the section.
    const QString pdf = path("report.pdf");
    m_plate->save_pdf_report(QUrl::fromLocalFile(pdf), QVariant());
    const QString text = pdf_text(pdf);
    // The heading is followed directly by its first line, because pdf_text has turned the line
    // breaks into blanks.
    QVERIFY(text.contains(QLatin1String("Data sources Program Quintara")));
    QStringList rows;
    if (!reset) {
        const QString xlsx = path("report.xlsx");
        QString error;
        QVERIFY2(write_excel_workbook(m_plate->report_data(), xlsx, error), qPrintable(error));
        const QJsonObject workbook = workbook_content(xlsx);
        QCOMPARE(workbook.value("sheets").toArray(),
                 QJsonArray({"Quintara Results", "Standard Reference Curve", "Data Sources"}));
        rows = workbook_rows(workbook.value("rows").toArray());
    }
    const DataSourcesSection section = data_sources_section(m_plate->report_data().sources);
    for (const SourceLine &line : section.lines) {
        // A line with an empty label starts with a blank in the PDF, hence trimmed; the workbook
        // row keeps the form "|text".
        QVERIFY2(text.contains(QString(line.label + QLatin1Char(' ') + line.text).trimmed()),
                 qPrintable(line.text));
        QVERIFY2(reset || rows.contains(line.label + QLatin1Char('|') + line.text),
                 qPrintable(line.text));
    }
    for (const QString &entry : hand_entries) {
        QVERIFY2(
            text.contains(QString(entry).replace(QLatin1Char('|'), QLatin1Char(' ')).trimmed()),
            qPrintable(entry));
        QVERIFY2(rows.contains(entry), qPrintable(entry));
    }
    if (hand_entries.isEmpty())
        QVERIFY(text.contains(QLatin1String("OD values typed or pasted by hand None")));

    // Hashes: of the file as stored, and only where its data are shown.
    const QString workbook_text = rows.join(QLatin1Char('\n'));
    const QString json_text = QString::fromUtf8(QJsonDocument(json).toJson());
    // Each input file is hashed as stored on disk; a file whose data the plate does not hold, such
    // as refused.csv, must not have its hash in any output.
    for (const QString &name : file_names) {
        const QString hash = sha256sum(path(name));
        // An empty result from sha256sum fails here instead of matching every text.
        QCOMPARE(hash.size(), 64);
        const bool shown = hashed.contains(name);
        QCOMPARE(text.contains(hash), shown);
        QCOMPARE(workbook_text.contains(hash), shown);
        QCOMPARE(json_text.contains(hash), shown);
    }
}

void TestDataSources::odd_file_names_are_shown_safely_data()
{
    QTest::addColumn<QString>("name");

    QTest::newRow("quotes and semicolons") << "ds2 \"7\"; 'B';.csv";
    QTest::newRow("a line break") << "ds2\nexport.csv";
    QTest::newRow("a tab and a carriage return") << "ds2\texport\r.csv";
    QTest::newRow("a right-to-left override") << QString("invoice") + QChar(0x202E) + "vsc.csv";
    // As long as a file name can be.
    QTest::newRow("255 bytes") << QString(251, QLatin1Char('n')) + ".csv";
}

void TestDataSources::odd_file_names_are_shown_safely()
{
    QFETCH(QString, name);
    // Only the name is odd; the content is the usual export.
    write_file(name, plate_file(false));
    start_plate();
    QCOMPARE(m_plate->load(FileKind::Ds2, QUrl::fromLocalFile(path(name))).status,
             LoadStatus::Loaded);
    const QString shown =
        QStringLiteral("DS2 export \"") + shown_name(name) + QStringLiteral("\": 16 wells");

    // The JSON keeps the name exactly; its escapes make it safe.
    const QJsonArray sources =
        json_of(*m_plate).value("provenance").toObject().value("od_sources").toArray();
    // The JSON gives the name exactly, not in shown_name's form.
    QCOMPARE(sources.at(0)["file"]["name"].toString(), name);

    // A long name wraps in the PDF: compared without the white space.
    const QString pdf = path("report.pdf");
    m_plate->save_pdf_report(QUrl::fromLocalFile(pdf), QVariant());
    // Blanks are removed on both sides, because pdftotext may break a long name across lines.
    const QString text = pdf_text(pdf).remove(QLatin1Char(' '));
    QVERIFY2(text.contains(QString(shown).remove(QLatin1Char(' '))), qPrintable(text));

    const QString xlsx = path("report.xlsx");
    QString error;
    QVERIFY2(write_excel_workbook(m_plate->report_data(), xlsx, error), qPrintable(error));
    // The workbook row shows the same shown form as the PDF.
    QVERIFY(workbook_rows(workbook_content(xlsx).value("rows").toArray())
                .contains("OD values|" + shown));
}

void TestDataSources::section_starts_a_page_only_when_it_must_data()
{
    QTest::addColumn<int>("samples");
    QTest::addColumn<int>("hand_entries");
    QTest::addColumn<int>("pages");
    QTest::addColumn<int>("heading_page");
    QTest::addColumn<bool>("heads_its_page");

    // With 22 samples and no entries the section fits below the pictures on page 4; three entries
    // no longer fit there, so the section moves to page 5 and heads it.
    QTest::newRow("room below the pictures") << 22 << 0 << 4 << 4 << false;
    QTest::newRow("no room below the pictures") << 22 << 3 << 5 << 5 << true;
    // A section longer than a page starts on a page of its own and runs on.
    QTest::newRow("longer than a page") << 22 << 96 << 7 << 5 << true;
}

void TestDataSources::section_starts_a_page_only_when_it_must()
{
    QFETCH(int, samples);
    QFETCH(int, hand_entries);
    QFETCH(int, heading_page);
    ReportData data = plate_report(samples);
    data.sources = plate_sources();
    const HandEntry entry = data.sources.hand_entries.first();
    // The fixture's first entry, repeated as often as the row asks.
    data.sources.hand_entries = QVector<HandEntry>(hand_entries, entry);
    const QString pdf = path("report.pdf");
    QCOMPARE(write_pdf_report(data, QImage(), pdf), PdfReportOutcome::Saved);

    // pdfinfo prints a "Pages:" line, and the first word after it is the count.
    const int pages = run("pdfinfo", {pdf})
                          .section(QStringLiteral("Pages:"), 1)
                          .simplified()
                          .section(' ', 0, 0)
                          .toInt();
    QTEST(pages, "pages");
    const QString title = QStringLiteral("Quintara®TB/LTBI Result Report");
    for (int page = 1; page <= pages; ++page) {
        const QString text = pdf_text(pdf, page);
        // The heading must appear on exactly one page.
        QCOMPARE(text.contains(QLatin1String("Data sources")), page == heading_page);
        // heads_its_page is true when only the title stands before the heading on that page.
        if (page == heading_page)
            QTEST(text.startsWith(title + QStringLiteral(" Data sources")), "heads_its_page");
        // Where the table of entries runs on, its header comes again.
        if (page > heading_page)
            QVERIFY(text.startsWith(title + QStringLiteral(" Well Sample Entered")));
    }
}

QTEST_MAIN(TestDataSources)
#include "tst_data_sources.moc"
