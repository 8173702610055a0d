/*
 * Checks how PlateModel::pasteODValuesFromClipboard spreads clipboard text over a 96-well list.
 * Each data row puts text on the clipboard and pastes it into a list whose wells all share one
 * layout. The test then compares the OD values written, the warnings logged, the order of the
 * dataChanged signals and the source each well reports. Cells are numbered row by row, 12 per
 * line, so item = line * 12 + column; od, cells and writes build matching input and expected
 * writes. A second test checks that pasting the same values again emits nothing.
 */
#include "plate/plate_list.h"
#include "plate/plate_model.h"

#include "log_capture.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QtTest>

using Writes = QVector<QPair<int, double>>; // (item, OD value) in the order of writing

class TestClipboardPaste : public QObject {
    Q_OBJECT
private slots:
    void paste_data();
    void paste();
    void pasting_the_stored_values_again_changes_nothing();
};

// Each item gets its own value (item 0 gives 0.01, item 95 gives 0.96), so a value that lands in
// the wrong well shows.
static double od(int item)
{
    return (item + 1) / 100.0;
}

// Cells first to last, each its item's own OD value, joined by the separator.
static QString cells(int first, int last, const QString &separator = "\t")
{
    QStringList texts;
    for (int item = first; item <= last; ++item)
        texts.append(QString::number(od(item)));
    return texts.join(separator);
}

static Writes writes(int first, int last)
{
    Writes result;
    for (int item = first; item <= last; ++item)
        result.append({item, od(item)});
    return result;
}

// The warning the paste logs for a cell it cannot read.
static QString failed(const QString &text)
{
    return "Failed to convert \"" + text + "\" to number.";
}

void TestClipboardPaste::paste_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<Writes>("expected");
    QTest::addColumn<QStringList>("warnings");

    QString plate;
    // Eight lines of twelve cells, each ending in a line break; the empty text after the last
    // break is read as one more cell, which fails and gives the single warning.
    for (int row = 0; row < 8; ++row)
        plate += cells(row * 12, row * 12 + 11) + "\n";
    QTest::newRow("whole plate, ending with a line break")
        << plate << writes(0, 95) << QStringList{failed("")};
    // "\r\n" counts as one break, so 0.3 lands on item 12 (B1) and not on item 24; the trailing
    // break again leaves one empty cell that fails.
    QTest::newRow("CRLF ends a line once")
        << "0.1\t0.2\r\n0.3\t0.4\r\n"
        << Writes{{0, 0.1}, {1, 0.2}, {12, 0.3}, {13, 0.4}} << QStringList{failed("")};
    QTest::newRow("lone CR ends a line")
        << "0.1\r0.2" << Writes{{0, 0.1}, {12, 0.2}} << QStringList{};
    // Empty text is one empty cell, which fails, and nothing is written.
    QTest::newRow("empty clipboard") << "" << Writes{} << QStringList{failed("")};
    QTest::newRow("decimal comma") << "0,512" << Writes{{0, 0.512}} << QStringList{};
    // A comma is read as a decimal point, so "1,2,3" becomes "1.2.3" and fails; failed cells still
    // take up their column, so 0.7 goes to item 2.
    QTest::newRow("failed cells keep their place")
        << "1,2,3\tabc\t0.7" << Writes{{2, 0.7}} << QStringList{failed("1.2.3"), failed("abc")};
    // 1e400 overflows a double and is refused like nan and inf.
    QTest::newRow("non-finite numbers are refused")
        << "nan\tinf\t-inf\t1e400\t0.5" << Writes{{4, 0.5}}
        << QStringList{failed("nan"), failed("inf"), failed("-inf"), failed("1e400")};
    // Separators are not merged: two blanks, or a blank before a tab, leave an empty cell between
    // them, so 0.2 lands on item 2 and 0.4 on item 14.
    QTest::newRow("two separators make an empty cell")
        << "0.1  0.2\n0.3 \t0.4" << Writes{{0, 0.1}, {2, 0.2}, {12, 0.3}, {14, 0.4}}
        << QStringList{failed(""), failed("")};
    // Cells past column 12 run on into the next row: the 13th cell, item 12, is B1.
    QTest::newRow("13th cell runs on into B1") << cells(0, 12) << writes(0, 12) << QStringList{};
    // The second line also starts at item 12, so 9.5 replaces the 0.13 written there, and both
    // writes are announced.
    QTest::newRow("next line overwrites B1")
        << cells(0, 12) + "\n9.5" << writes(0, 12) + Writes{{12, 9.5}} << QStringList{};
    // Blanks separate cells as tabs do, and 96 cells on one line fill all eight rows.
    QTest::newRow("one line of 96 cells fills the plate row by row")
        << cells(0, 95, " ") << writes(0, 95) << QStringList{};
    // Eight empty lines each log one failed empty cell; the two cells of line index 8 lie below
    // the eight rows and are only warned about.
    QStringList ninth_line;
    for (int line = 0; line < 8; ++line)
        ninth_line << failed("");
    ninth_line << "Invalid index of pasted data. Row: 8 , Col: 0"
               << "Invalid index of pasted data. Row: 8 , Col: 1";
    QTest::newRow("ninth line lies outside the plate")
        << QString(8, '\n') + "0.5\t0.6" << Writes{} << ninth_line;
}

void TestClipboardPaste::paste()
{
    QFETCH(QString, text);
    QFETCH(Writes, expected);
    QFETCH(QStringList, warnings);
    PlateList list;
    // Every well gets the same name and type, so the checks below can show that the paste leaves
    // them unchanged.
    const Well layout{"P1", WellType::TB_B, 0.0, TestResult::NotEvaluated};
    for (int item = 0; item < 96; ++item)
        list.set_well(item, layout);
    PlateModel model;
    model.setList(&list);
    QGuiApplication::clipboard()->setText(text);
    // Makes sure the clipboard held exactly this text before the paste is judged.
    QCOMPARE(QGuiApplication::clipboard()->text(), text);
    QSignalSpy changes(&model, &PlateModel::dataChanged);
    QSignalSpy resets(&model, &PlateModel::modelReset);
    LogCapture log;

    model.pasteODValuesFromClipboard();

    QCOMPARE(log.messages(QtWarningMsg), warnings);
    // Wells that were not written must keep 0.0, the value the layout gave them.
    QVector<double> expected_values(96, 0.0);
    QVector<int> expected_items;
    for (const auto &write : expected) {
        expected_values[write.first] = write.second;
        expected_items.append(write.first);
    }
    QVector<double> values;
    for (const Well &well : list.wells()) {
        values.append(well.od_value);
        QCOMPARE(well.name, layout.name);
        QCOMPARE(well.type, layout.type);
    }
    QCOMPARE(values, expected_values);
    // Each written value, then its source.
    using Announcement = QPair<int, QVector<int>>;
    QVector<Announcement> announced;
    for (const QList<QVariant> &change : changes)
        announced.append({change.at(0).toModelIndex().row(), change.at(2).value<QVector<int>>()});
    // Each write must announce two single-role changes, value role 257 and then source role 261,
    // in the order of writing; a well written twice is announced twice.
    QVector<Announcement> expected_announced;
    for (int item : expected_items)
        expected_announced << Announcement{item, {257}} << Announcement{item, {261}};
    QCOMPARE(announced, expected_announced);
    // A paste updates wells in place and must never reset the model.
    QCOMPARE(resets.count(), 0);
    // Afterwards role 261 reads "pasted" for every written well and "not_measured" for all the
    // others.
    for (int item = 0; item < 96; ++item) {
        QCOMPARE(model.data(model.index(item), 261).toString(),
                 expected_items.contains(item) ? QStringLiteral("pasted")
                                               : QStringLiteral("not_measured"));
    }
}

void TestClipboardPaste::pasting_the_stored_values_again_changes_nothing()
{
    PlateList list;
    PlateModel model;
    model.setList(&list);
    // 31 cells fill items 0 to 30, that is A1 to C7.
    QGuiApplication::clipboard()->setText(cells(0, 30));
    model.pasteODValuesFromClipboard();
    QCOMPARE(list.wells().at(30).od_value, od(30));
    QSignalSpy changes(&model, &PlateModel::dataChanged);
    QSignalSpy flags(&list, &PlateList::values_validated_changed);

    // Pasting identical values must emit neither dataChanged nor values_validated_changed.
    model.pasteODValuesFromClipboard();

    QCOMPARE(changes.count(), 0);
    QCOMPARE(flags.count(), 0);
}

QTEST_MAIN(TestClipboardPaste)
#include "tst_clipboard_paste.moc"
