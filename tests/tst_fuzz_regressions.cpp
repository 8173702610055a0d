#include "files/ds2_file.h"
#include "files/erba_file.h"
#include "files/layout_file.h"
#include "files/revel_file.h"

#include <QtTest>

#include <cmath>

// Inputs on which the fuzz targets once found a broken promise, one folder per parser in
// data/fuzz_regressions. Each must keep what the load frame relies on.

using Parser = ParsedFile (*)(QTextStream &, PlateSize);
Q_DECLARE_METATYPE(Parser)

namespace {

struct Input {
    QString name; // parser folder/file
    Parser parse;
    QString path;
};

// A parser without a folder has had no finding yet.
QVector<Input> regression_inputs()
{
    const struct {
        const char *folder;
        Parser parse;
    } parsers[] = {{"layout_file", &parse_layout_file},
                   {"ds2_file", &parse_ds2_file},
                   {"revel_file", &parse_revel_file},
                   {"erba_file", &parse_erba_file}};
    const QDir root(QUINTARA_TEST_DATA "/fuzz_regressions");
    QVector<Input> inputs;
    for (const auto &parser : parsers) {
        const QDir folder(root.filePath(parser.folder));
        for (const QString &name : folder.entryList(QDir::Files))
            inputs.append({QLatin1String(parser.folder) + QLatin1Char('/') + name, parser.parse,
                           folder.filePath(name)});
    }
    return inputs;
}

} // namespace

class TestFuzzRegressions : public QObject {
    Q_OBJECT
private slots:
    void inputs_are_there();
    void parser_keeps_its_promises_data();
    void parser_keeps_its_promises();
};

// Without inputs the table below has no rows and would pass having checked nothing: a data
// folder moved, renamed or left out of a checkout must fail.
void TestFuzzRegressions::inputs_are_there()
{
    QVERIFY2(!regression_inputs().isEmpty(),
             "no inputs in " QUINTARA_TEST_DATA "/fuzz_regressions/<parser>/");
}

void TestFuzzRegressions::parser_keeps_its_promises_data()
{
    QTest::addColumn<Parser>("parse");
    QTest::addColumn<QString>("path");

    for (const Input &input : regression_inputs())
        QTest::newRow(qPrintable(input.name)) << input.parse << input.path;
}

void TestFuzzRegressions::parser_keeps_its_promises()
{
    QFETCH(Parser, parse);
    QFETCH(QString, path);

    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly | QIODevice::Text));
    QTextStream in(&file);
    const PlateSize plate;
    QtMessageHandler previous =
        qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &) {});
    const ParsedFile parsed = parse(in, plate);
    qInstallMessageHandler(previous);

    QVERIFY(parsed.entries.size() <= plate.wells());
    QSet<int> wells;
    for (const ParsedEntry &entry : parsed.entries) {
        QVERIFY(entry.well >= 0 && entry.well < plate.wells());
        QVERIFY(!wells.contains(entry.well));
        wells.insert(entry.well);
        QVERIFY(std::isfinite(entry.od_value));
    }
    QVERIFY(parsed.format_error.isEmpty() || parsed.format_error.endsWith("\n\n"));
}

QTEST_GUILESS_MAIN(TestFuzzRegressions)
#include "tst_fuzz_regressions.moc"
