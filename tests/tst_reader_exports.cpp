/*
 * Runs the three reader parsers through one data-driven test. Each row gives a parser function
 * pointer, the input text, the expected well=OD entries in order, the not_all_lines_parsed flag,
 * the exact format error and optionally one line the log must contain. The helpers generate erba
 * grids and revel list lines whose OD values derive from the well index, so expected entries are
 * computed rather than typed out. parse() feeds the row's text to parse_text while a LogCapture
 * collects the log output.
 */
#include "files/ds2_file.h"
#include "files/erba_file.h"
#include "files/revel_file.h"

#include "log_capture.h"
#include "parsed_entries.h"

#include <QtTest>

using Parser = ParsedFile (*)(QTextStream &, PlateSize);
// Registering the function pointer type lets addColumn and QFETCH carry it through the data table.
Q_DECLARE_METATYPE(Parser)

class TestReaderExports : public QObject {
    Q_OBJECT
private slots:
    void parse_data();
    void parse();
};

// Expected format_error texts, compared exactly, including the two trailing newlines.
static const QString not_found = "Error parsing the file: Data section not found.\n\n";
static const QString different_length = "Error parsing the file: Different length of Sample ID, "
                                        "Position and OD Results lines.\n\n";
static const QString no_well_numbers = "Error parsing the file: Well numbers line not found.\n\n";

// The ds2 header line used by most ds2 rows; it keeps the trailing semicolon that the "without
// final semicolon" row shows is required.
static const QString ds2_english = "Well Positions;Sample Id;Final Results;\n";
static const QString revel_header = "[Results]\n";
// Two header lines: the title, then the well number line that the "blank line for the well
// numbers" rows remove.
static const QString erba_header = "ABSORBANCE MODE PRIMARY WAVELENGTH OUTPUT;;;;;;;;;;;;\n"
                                   ";1;2;3;4;5;6;7;8;9;10;11;12\n";

// "row letter;12 values" with the value (row * 12 + column + 1) / 1000, e.g. 0,027 for C3.
static QString erba_row(int row, bool decimal_comma = false)
{
    // Rows 0 to 7 give the letters A to H.
    QString line = QChar('A' + row);
    for (int column = 0; column < 12; ++column) {
        // QString::number drops trailing zeros; for example, row 0, column 9 gives 10 / 1000,
        // printed as "0.01".
        QString value = QString::number((row * 12 + column + 1) / 1000.0);
        if (decimal_comma)
            value.replace('.', ',');
        line += ';' + value;
    }
    return line + '\n';
}

// Expected entries for whole rows, using the same values as erba_row; the order follows the given
// rows, then columns 0 to 11.
static QStringList erba_entries(const QList<int> &rows)
{
    QStringList entries;
    for (int row : rows) {
        for (int column = 0; column < 12; ++column) {
            const int well = row * 12 + column;
            entries.append(well_text(well) + '=' + QString::number((well + 1) / 1000.0));
        }
    }
    return entries;
}

// The three list lines of a Revel results section for the given wells, OD = index / 100.
static QString revel_lists(int first, int count)
{
    // Each line starts with its quoted label; IDs are quoted as S plus the well index, positions
    // are quoted well names and ODs are bare numbers.
    QString ids = "\"Sample ID\"", positions = "\"Position\"", ods = "\"OD Results\"";
    for (int well = first; well < first + count; ++well) {
        ids += ",\"S" + QString::number(well) + '"';
        positions += ",\"" + well_text(well) + '"';
        // For example, well 5 gives 0.05.
        ods += ',' + QString::number(well / 100.0);
    }
    return ids + '\n' + positions + '\n' + ods + '\n';
}

// The entries that revel_lists(0, count) must produce, in the same order.
static QStringList revel_entries(int count)
{
    QStringList entries;
    for (int well = 0; well < count; ++well)
        entries.append(well_text(well) + '=' + QString::number(well / 100.0));
    return entries;
}

void TestReaderExports::parse_data()
{
    QTest::addColumn<Parser>("parser");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("entries");
    QTest::addColumn<bool>("not_all_lines_parsed");
    QTest::addColumn<QString>("format_error");
    QTest::addColumn<QString>("logged"); // one line that must be in the log, or ""

    const Parser ds2 = &parse_ds2_file;
    // The line before the header is not read, and A1 takes its last field, 0.2, rather than 1.1.
    QTest::newRow("ds2 german header")
        << ds2 << "A1;P1;0.5\nWell - Positionen;Proben-Id;Rohdaten;Endergebnisse;\nA1;P1;1.1;0.2\n"
        << QStringList{"A1=0.2"} << false << ""
        << "";
    // Leading and trailing spaces and CRLF endings are trimmed before the header is matched, and
    // each used line is logged.
    QTest::newRow("ds2 english header, trimmed")
        << ds2 << "Reader X;;\n  Well Positions;Sample Id;Final Results;  \r\nA1;P1;0.2\r\n"
        << QStringList{"A1=0.2"} << false << ""
        << "Using: \"A1\" \"P1\" 0.2";
    // Header matching is case sensitive.
    QTest::newRow("ds2 header in other case")
        << ds2 << "Well positions;Sample Id;Final Results;\nA1;P1;0.2\n"
        << QStringList{} << false << not_found << "";
    QTest::newRow("ds2 header without final semicolon")
        << ds2 << "Well Positions;Sample Id;Final Results\nA1;P1;0.2\n"
        << QStringList{} << false << not_found << "";
    QTest::newRow("ds2 empty file") << ds2 << "" << QStringList{} << false << not_found << "";
    // Quotes around the position are stripped, and the decimal comma is read as a point.
    QTest::newRow("ds2 quoted position, decimal comma") << ds2 << ds2_english + "\"B3\";P7;0,731\n"
                                                        << QStringList{"B3=0.731"} << false << ""
                                                        << "Using: \"B3\" \"P7\" 0.731";
    // A short line is skipped and logged, which sets the flag, while later lines still load.
    QTest::newRow("ds2 too few fields") << ds2 << ds2_english + "A1;P1\nA2;P2;0.3\n"
                                        << QStringList{"A2=0.3"} << true << ""
                                        << "Not enough elements in line: \"A1;P1\"";
    // Comment and blank lines are skipped without setting the flag.
    QTest::newRow("ds2 comments in the data") << ds2 << ds2_english + "# A1;P1;9\n\nA2;P2;0.3\n"
                                              << QStringList{"A2=0.3"} << false << ""
                                              << "Comment line: \"# A1;P1;9\"";
    // A1's last field is empty and A2's is quoted; both wells get 0 and the flag is set.
    QTest::newRow("ds2 empty or quoted final result")
        << ds2 << ds2_english + "A1;P1;0.1;\nA2;P2;\"0.3\"\n"
        << QStringList{"A1=0", "A2=0"} << true << ""
        << "";
    // One entry per well however many lines name it: the later line wins.
    QTest::newRow("ds2 same well on three lines")
        << ds2 << ds2_english + "B1;P1;0.1\nA1;P1;0.2\nB1;P1;0.3\n"
        << QStringList{"B1=0.3", "A1=0.2"} << false << ""
        << "";
    // A lower-case letter, column 13 and an empty position are each rejected, so no entries
    // remain.
    QTest::newRow("ds2 rejected positions")
        << ds2 << ds2_english + "a1;P1;0.1\nA13;P2;0.2\n;P3;0.3\n"
        << QStringList{} << true << ""
        << "Invalid well position: -1 : 0";

    const Parser revel = &parse_revel_file;
    // The line before the header is ignored, and a single line of each kind covers all 96 wells.
    QTest::newRow("revel one line per kind")
        << revel << "x\n" + revel_header + revel_lists(0, 96) << revel_entries(96) << false << ""
        << "";
    // Each row brings a "Row" line followed by the three lists for its 12 wells, so all 96 wells
    // are read in order.
    QString row_wise = revel_header;
    for (int row = 0; row < 8; ++row)
        row_wise += "\"Row\"," + QString::number(row) + '\n' + revel_lists(row * 12, 12);
    QTest::newRow("revel one line per kind and row")
        << revel << row_wise << revel_entries(96) << false << ""
        << "";
    // Dropping H12 leaves 95 positions against 96 IDs and ODs; that is a format error, and no
    // entries are kept.
    QTest::newRow("revel one position short")
        << revel << revel_header + revel_lists(0, 96).replace(",\"H12\"", "") << QStringList{}
        << false << different_length << "";
    // A missing Sample ID list also counts as a length mismatch.
    QTest::newRow("revel without sample ID line")
        << revel << revel_header + "\"Position\",A1\n\"OD Results\",0.5\n"
        << QStringList{} << false << different_length << "";
    // A results section with no list lines is not an error; it simply yields no entries.
    QTest::newRow("revel without list lines") << revel << revel_header + "\"Temperature\",25\n"
                                              << QStringList{} << false << ""
                                              << "";
    // Every entry is read, however long the lists: the later entry of a well wins.
    QString long_lists = revel_header;
    // Seventeen full copies, then a one-well list whose OD line changes from 0 to 0.5, so A1 ends
    // at 0.5.
    for (int i = 0; i < 17; ++i)
        long_lists += revel_lists(0, 96);
    QStringList last_wins = revel_entries(96);
    last_wins[0] = "A1=0.5";
    QTest::newRow("revel lists of many plates")
        << revel << long_lists + revel_lists(0, 1).replace("0\n", "0.5\n") << last_wins << false
        << ""
        << "";
    // Over-long entries (each on a line of its own, just within the longest line read) must not
    // put the lists out of step.
    const QString long_position_line = "\"Position\"," + QString(1000000, 'p') + '\n';
    // Seven IDs, five rejected long positions plus A1 and A2, and seven ODs: A1 and A2 pair with
    // the sixth and seventh ODs, 0.6 and 0.7.
    QTest::newRow("revel very long positions before A1 and A2")
        << revel
        << revel_header + "\"Sample ID\"" + QString(",S").repeated(7) + '\n' +
               long_position_line.repeated(5) + "\"Position\",A1,A2\n" +
               "\"OD Results\",0.1,0.2,0.3,0.4,0.5,0.6,0.7\n"
        << QStringList{"A1=0.6", "A2=0.7"} << true << ""
        << "";
    // Zero point, a hundred zeros, then 5 reads as 5e-101; "0.5" followed by letters does not
    // convert, so A2 gets 0 and the flag is set.
    QTest::newRow("revel very long OD texts")
        << revel
        << revel_header + "\"Sample ID\",S,S\n\"Position\",A1,A2\n\"OD Results\",0." +
               QString(100, '0') + "5,0.5" + QString(100, 'x') + '\n'
        << QStringList{"A1=5e-101", "A2=0"} << true << ""
        << "";
    // The revel header match is case sensitive.
    QTest::newRow("revel header in other case")
        << revel << "[results]\n" + revel_lists(0, 2) << QStringList{} << false << not_found << "";
    // The quoted OD gives 0, the bare B2 position is accepted and Z1 is rejected.
    QTest::newRow("revel quoted OD, bare position, bad position")
        << revel
        << revel_header +
               "\"Sample ID\",S1,S2,S3\n\"Position\",A1,\"B2\",Z1\n\"OD Results\",\"0.5\",0.6,0.7\n"
        << QStringList{"A1=0", "B2=0.6"} << true << ""
        << "Using: \"A1\" \"S1\" 0";

    const Parser erba = &parse_erba_file;
    // Odd rows (B, D, F, H) use decimal commas and the others use points.
    QString grid;
    for (int row = 0; row < 8; ++row)
        grid += erba_row(row, row % 2 == 1);
    const QStringList all_rows = erba_entries({0, 1, 2, 3, 4, 5, 6, 7});
    // The line before the header is ignored.
    QTest::newRow("erba grid, decimal commas too")
        << erba << "Reader;;\n" + erba_header + grid << all_rows << false << ""
        << "";
    // Only the first block is read; the second header and its row of 9s after the blank line add
    // nothing and set no flag.
    QTest::newRow("erba second block not read")
        << erba << erba_header + grid + "\n" + erba_header + "A" + QString(";9").repeated(12)
        << all_rows << false << ""
        << "";
    // Fewer than eight rows are accepted without setting the flag.
    QTest::newRow("erba file ends after row C")
        << erba << erba_header + erba_row(0) + erba_row(1) + erba_row(2) << erba_entries({0, 1, 2})
        << false << ""
        << "";
    // section(';', 0, 11) keeps the letter and 11 values, so row B is logged and skipped while row
    // C still loads.
    QTest::newRow("erba row with a value missing")
        << erba << erba_header + erba_row(0) + erba_row(1).section(';', 0, 11) + '\n' + erba_row(2)
        << erba_entries({0, 2}) << true << ""
        << "Wrong number of elements in line: \"B" + erba_row(1).section(';', 1, 11).prepend(';') +
               "\"";
    // Each line after the header must carry the letter for its position: C and B are both out of
    // place and rejected, while D in fourth place is read.
    QTest::newRow("erba rows A, C, B")
        << erba << erba_header + erba_row(0) + erba_row(2) + erba_row(1) + erba_row(3)
        << erba_entries({0, 3}) << true << ""
        << "Unexpected row name: \"" + erba_row(2).trimmed() + "\"";
    // The blank line and the comment take the places of B and C, so row D still matches its
    // position.
    QTest::newRow("erba blank and comment lines are rows")
        << erba << erba_header + erba_row(0) + "\n# note\n" + erba_row(3) << erba_entries({0, 3})
        << true << ""
        << "Wrong number of elements in line: \"# note\"";
    // D2 is well 37, so its value is 38 / 1000 = 0.038; replacing that value with n/a drops only
    // D2, and the other D values still load.
    QStringList without_d2 = erba_entries({3});
    without_d2.removeOne("D2=0.038");
    QTest::newRow("erba bad value") << erba
                                    << erba_header + erba_row(0) + erba_row(1) + erba_row(2) +
                                           QString(erba_row(3)).replace(";0.038;", ";n/a;")
                                    << erba_entries({0, 1, 2}) + without_d2 << true << ""
                                    << "Failed to convert od value to number: 0";
    QTest::newRow("erba header in lower case")
        << erba << erba_header.toLower() + erba_row(0) << QStringList{} << false << not_found << "";
    // A blank well number line gives no_well_numbers rather than not_found.
    QTest::newRow("erba blank line for the well numbers")
        << erba << erba_header.section('\n', 0, 0) + "\n\n" + erba_row(0) << QStringList{} << false
        << no_well_numbers << "";
    // The same error results when the file ends right after the title line.
    QTest::newRow("erba header as last line") << erba << erba_header.section('\n', 0, 0)
                                              << QStringList{} << false << no_well_numbers << "";
}

void TestReaderExports::parse()
{
    QFETCH(Parser, parser);
    QFETCH(QString, text);
    QFETCH(QStringList, entries);
    QFETCH(bool, not_all_lines_parsed);
    QFETCH(QString, format_error);
    QFETCH(QString, logged);

    // Created before parsing so that everything logged during the parse is collected.
    LogCapture log;
    const ParsedFile parsed = parse_text(parser, text);
    // QStringList comparison is ordered, so entries must come out in the expected sequence.
    QCOMPARE(od_entries(parsed), entries);
    QCOMPARE(parsed.not_all_lines_parsed, not_all_lines_parsed);
    QCOMPARE(parsed.format_error, format_error);
    // Rows with an empty logged value skip the log check; on failure, the whole log is printed.
    if (!logged.isEmpty())
        QVERIFY2(log.all().contains(logged), qPrintable(log.all().join('\n')));
}

QTEST_GUILESS_MAIN(TestReaderExports)
#include "tst_reader_exports.moc"
