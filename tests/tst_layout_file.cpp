/*
 * Tests the plate layout file in both directions. Parsing runs text through parse_text with
 * parse_layout_file and compares the "position;type;name;od" strings from layout_entries, the
 * not_all_lines_parsed flag, an empty format_error and one expected log line. A second parse test
 * pins the exact order of every log line. Writing is checked on hand-built 96-well vectors through
 * write_layout_file, and first_unsavable_well is checked the same way.
 */
#include "files/layout_file.h"
#include "files/layout_file_writer.h"

#include "log_capture.h"
#include "parsed_entries.h"

#include <QtTest>

class TestLayoutFile : public QObject {
    Q_OBJECT
private slots:
    void parse_data();
    void parse();
    void parse_logs_each_line_in_file_order();
    void write_rows_in_order_with_rounded_values();
    void unsavable_names_data();
    void unsavable_names();
};

void TestLayoutFile::parse_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("entries");
    QTest::addColumn<bool>("not_all_lines_parsed");
    // An empty string means the row checks only entries and the flag, not the log.
    QTest::addColumn<QString>("logged"); // one line that must be in the log, or ""

    // "smp" in any letter case is given roles per name, in line order: the first well is NC, then
    // TB A, TB B and PC.
    QTest::newRow("sample roles in line order")
        << "A1;smp;P1\nB1;SMP;P1\nC1;Smp;P1\nD1;smp;P1\n"
        << QStringList{"A1;NC;P1;0", "B1;TB A;P1;0", "C1;TB B;P1;0", "D1;PC;P1;0"} << false
        << "Sample detected.";
    // The fifth smp line for P1 is rejected and sets the flag. The four earlier wells keep their
    // roles.
    QTest::newRow("fifth sample line")
        << "A1;smp;P1\nB1;smp;P1\nC1;smp;P1\nD1;smp;P1\nE1;smp;P1\n"
        << QStringList{"A1;NC;P1;0", "B1;TB A;P1;0", "C1;TB B;P1;0", "D1;PC;P1;0"} << true
        << "Too many wells for sample: \"P1\" ( 4 ).";
    // "ctrl" works like "smp" but hands out S1 to S4 in line order.
    QTest::newRow("standard roles")
        << "E1;ctrl;Standard\nF1;CTRL;Standard\nG1;ctrl;Standard\nH1;ctrl;Standard\n"
        << QStringList{"E1;S1;Standard;0", "F1;S2;Standard;0", "G1;S3;Standard;0",
                       "H1;S4;Standard;0"}
        << false << "Standard detected.";
    // An explicit NC uses up the name's first role, so the next smp line for P1 becomes TB A.
    QTest::newRow("explicit types share the count")
        << "A1;NC;P1\nB1;smp;P1\n"
        << QStringList{"A1;NC;P1;0", "B1;TB A;P1;0"} << false << "";
    // "P1" and "p1" are separate names, so each gets its own NC.
    QTest::newRow("names count apart, case-sensitive")
        << "A1;smp;P1\nA2;smp;p1\nB1;smp;P1\n"
        << QStringList{"A1;NC;P1;0", "A2;NC;p1;0", "B1;TB A;P1;0"} << false << "";
    // The spellings "tb_a" and "Tb A" both read as TB A, and "s4" reads as S4. The OD "0,25" with
    // a decimal comma becomes 0.25.
    QTest::newRow("explicit type spellings")
        << "A1;tb_a;P1;0,25\nA2;Tb A;P2\nA3;s4;Std;1e-05\n"
        << QStringList{"A1;TB A;P1;0.25", "A2;TB A;P2;0", "A3;S4;Std;1e-05"} << false << "";
    QTest::newRow("invalid type") << "A1;XYZ;P1\n" << QStringList{} << true << "Invalid type.";
    // An empty type field is kept empty and raises no error, unlike an unknown type.
    QTest::newRow("empty type keeps the name") << "A1;;P1;0.5\n"
                                               << QStringList{"A1;;P1;0.5"} << false << "";
    // A line needs at least position, type and name. With only two fields the whole line is
    // dropped.
    QTest::newRow("too few fields")
        << "A1;NC\n"
        << QStringList{} << true << "Not enough elements in line: \"A1;NC\"";
    // Each field is trimmed at its ends only, so inner double blanks stay. Fields after the fourth
    // are ignored.
    QTest::newRow("fields trimmed, extra fields ignored")
        << "  B2 ; PC ;  Name with  blanks  ; 1.5 ;extra;\n"
        << QStringList{"B2;PC;Name with  blanks;1.5"} << false << "";
    // An unreadable OD keeps the well with OD 0 but still sets the flag.
    QTest::newRow("bad OD keeps the line")
        << "A1;NC;P1;n/a\n"
        << QStringList{"A1;NC;P1;0"} << true << "Failed to convert od value to number: 0";
    QTest::newRow("non-finite OD keeps the line") << "A1;NC;P1;inf\n"
                                                  << QStringList{"A1;NC;P1;0"} << true << "";
    // A rejected position does not use up a role of the name.
    QTest::newRow("rejected positions") << "a1;smp;P1\nA13;smp;P1\nA1;smp;P1\n"
                                        << QStringList{"A1;NC;P1;0"} << true << "";
    // The format header line is treated as any other comment, with "\r\n" line ends. The "no
    // header needed" row shows that a file without it parses too.
    QTest::newRow("header, comments and blank lines only")
        << "# Corvan Elisa Analysis Software; file_format: v2\r\n\r\n# A1;NC;P1\r\n"
        << QStringList{} << false << "Comment line: \"# A1;NC;P1\"";
    // The name table stops at 4096 names: a line with a name new to it is rejected.
    QString names;
    // The loop writes 4097 A1 lines named N0 to N4096. Each accepted line replaces the A1 entry,
    // so only the last name the table took, N4095, remains. N4096 is rejected. N0 is already in
    // the table with one NC, so the final smp line gets TB A.
    for (int i = 0; i < 4097; ++i)
        names += "A1;NC;N" + QString::number(i) + '\n';
    QTest::newRow("more names than the table holds")
        << names + "A2;smp;N0\n"
        << QStringList{"A1;NC;N4095;0", "A2;TB A;N0;0"} << true
        << "Too many different names in the file; line skipped.";
    QTest::newRow("no header needed") << "H12;PC;P9;2\n"
                                      << QStringList{"H12;PC;P9;2"} << false << "";
}

void TestLayoutFile::parse()
{
    QFETCH(QString, text);
    QFETCH(QStringList, entries);
    QFETCH(bool, not_all_lines_parsed);
    QFETCH(QString, logged);

    LogCapture log;
    const ParsedFile parsed = parse_text(&parse_layout_file, text);
    QCOMPARE(layout_entries(parsed), entries);
    QCOMPARE(parsed.not_all_lines_parsed, not_all_lines_parsed);
    // No row produces a format error, even when lines are skipped.
    QCOMPARE(parsed.format_error, QString());
    if (!logged.isEmpty())
        QVERIFY2(log.all().contains(logged), qPrintable(log.all().join('\n')));
}

void TestLayoutFile::parse_logs_each_line_in_file_order()
{
    LogCapture log;
    parse_text(&parse_layout_file, "# comment\nA1;smp;P1;0,5\nA13;NC;P2\nB1;NC\n");
    // Each data line logs its OD, then the Using line, then the well position, then any role
    // message. The A13 line stops at the range check, and the two-field line fails before any of
    // these.
    const QStringList expected = {"Comment line: \"# comment\"",
                                  "OD value: 0.5",
                                  "Using: \"A1\" \"smp\" \"P1\" 0.5",
                                  "Well position: 0 : 0",
                                  "Sample detected.",
                                  "Using: \"A13\" \"NC\" \"P2\" 0",
                                  "Well position: 0 : 12",
                                  "Well number out of range: 12",
                                  "Not enough elements in line: \"B1;NC\""};
    QCOMPARE(log.all(), expected);
}

void TestLayoutFile::write_rows_in_order_with_rounded_values()
{
    // Index 12 is B1 under row * 12 + column. Wells are written in index order, not in the order
    // they are set here.
    QVector<Well> wells(96);
    wells[12] = {"Std", WellType::S1, 0.000012, TestResult::NotEvaluated};
    wells[0] = {"P 1", WellType::NC, 1.23456789, TestResult::Positive};
    wells[1] = {"P 1", WellType::TB_A, 0.512, TestResult::NotEvaluated};
    // A well of type Empty, like the 91 default wells, is not written at all.
    wells[2] = {"no role", WellType::Empty, 0.7, TestResult::NotEvaluated};
    wells[95] = {"P9", WellType::TB_B, 0.0, TestResult::NotEvaluated};

    QString text;
    QTextStream out(&text);
    write_layout_file(out, wells, 12);
    out.flush();
    // Values are printed with six significant digits: 1.23456789 becomes 1.23457 and 0.000012
    // becomes 1.2e-05. Types are written with underscores, such as TB_A, and the test result is
    // not written.
    QCOMPARE(text, QString("# Corvan Elisa Analysis Software; file_format: v2\n"
                           "A1;NC;P 1;1.23457\n"
                           "A2;TB_A;P 1;0.512\n"
                           "B1;S1;Std;1.2e-05\n"
                           "H12;TB_B;P9;0\n"));
}

void TestLayoutFile::unsavable_names_data()
{
    QTest::addColumn<QStringList>("names"); // of A1, A2, A3 in turn
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("first");

    // The rows expect the index of the first well whose name contains ';', '\n' or '\r', or -1.
    // Blanks and '#' are expected to pass.
    QTest::newRow("plain names") << QStringList{"P1", "P 2 #", "P3"} << int(WellType::NC) << -1;
    QTest::newRow("semicolon") << QStringList{"P1", "P;2", "P;3"} << int(WellType::NC) << 1;
    QTest::newRow("line feed") << QStringList{"P1", "P2", "P\n3"} << int(WellType::S1) << 2;
    QTest::newRow("carriage return") << QStringList{"P\r1", "P2", "P3"} << int(WellType::PC) << 0;
    // A well without a role is not written, so its name does not matter.
    QTest::newRow("no role") << QStringList{"P;1", "P\n2", "P3"} << int(WellType::Empty) << -1;
}

void TestLayoutFile::unsavable_names()
{
    QFETCH(QStringList, names);
    QFETCH(int, type);
    QFETCH(int, first);

    QVector<Well> wells(96);
    for (int i = 0; i < names.size(); ++i)
        wells[i] = {names.at(i), WellType(type), 0.0, TestResult::NotEvaluated};
    QCOMPARE(first_unsavable_well(wells), first);
}

QTEST_GUILESS_MAIN(TestLayoutFile)
#include "tst_layout_file.moc"
