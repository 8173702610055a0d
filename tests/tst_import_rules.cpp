/*
 * Checks the import helpers one at a time with Qt data-driven tests. Each *_data slot adds rows,
 * and the slot with the same name fetches them and runs parse_od_value, parse_well_position,
 * LineReader or next_data_line. It then compares the result, the not_all_lines_parsed flag where
 * there is one, and the captured log. A LogCapture is created before the parsing call, so the log
 * holds only that call's messages.
 */
#include "files/import_rules.h"

#include "log_capture.h"

#include <QtTest>

using LogLines = QStringList;

class TestImportRules : public QObject {
    Q_OBJECT
private slots:
    void od_value_data();
    void od_value();
    void well_position_data();
    void well_position();
    void line_reader_data();
    void line_reader();
    void data_lines_skip_comments_and_over_long_lines();
};

// Log entries as "D: text" or "W: text", so a test sees level, text and order at once.
static LogLines tagged(const LogCapture &log)
{
    LogLines lines;
    // Only QtWarningMsg becomes "W: ". Every other level, including info or critical, is tagged
    // "D: ".
    for (const LogCapture::Entry &entry : log.entries)
        lines.append((entry.type == QtWarningMsg ? "W: " : "D: ") + entry.text);
    return lines;
}

void TestImportRules::od_value_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("converted");
    QTest::addColumn<double>("value");

    QTest::newRow("decimal point") << "0.512" << true << 0.512;
    QTest::newRow("decimal comma") << "0,512" << true << 0.512;
    QTest::newRow("exponent") << "1.5e-2" << true << 0.015;
    QTest::newRow("negative taken") << "-0.01" << true << -0.01;
    QTest::newRow("zero") << "0" << true << 0.0;
    QTest::newRow("text") << "n/a" << false << 0.0;
    QTest::newRow("empty") << "" << false << 0.0;
    // Surrounding quotes are not stripped, so a quoted number is rejected like plain text.
    QTest::newRow("quoted") << "\"0.5\"" << false << 0.0;
    // Text that would convert to a non-finite double is expected to be rejected. This includes an
    // exponent too large for a double.
    QTest::newRow("nan") << "nan" << false << 0.0;
    QTest::newRow("inf") << "inf" << false << 0.0;
    QTest::newRow("-inf") << "-inf" << false << 0.0;
    QTest::newRow("overflow") << "1e400" << false << 0.0;
}

void TestImportRules::od_value()
{
    QFETCH(QString, text);
    QFETCH(bool, converted);
    QFETCH(double, value);

    LogCapture log;
    bool not_all_lines_parsed = false;
    const std::optional<double> result = parse_od_value(text, not_all_lines_parsed);

    QCOMPARE(result.has_value(), converted);
    // The flag starts false and is only ever set, never cleared. After one call it therefore
    // equals !converted.
    QCOMPARE(not_all_lines_parsed, !converted);
    if (converted) {
        QCOMPARE(*result, value);
        QCOMPARE(tagged(log), LogLines{"D: OD value: " + QString::number(value)});
    } else {
        // Every failing row expects the same warning text, whatever the input was.
        QCOMPARE(tagged(log), LogLines{"W: Failed to convert od value to number: 0"});
    }
}

void TestImportRules::well_position_data()
{
    QTest::addColumn<QString>("position");
    QTest::addColumn<int>("well");
    QTest::addColumn<LogLines>("logged");

    // The well index is row * 12 + column, with the row from the letter and the column counted
    // from 0. For example, C10 gives 2 : 9, and 2 * 12 + 9 is 33.
    QTest::newRow("A1") << "A1" << 0 << LogLines{"D: Well position: 0 : 0"};
    QTest::newRow("C10") << "C10" << 33 << LogLines{"D: Well position: 2 : 9"};
    QTest::newRow("H12") << "H12" << 95 << LogLines{"D: Well position: 7 : 11"};
    QTest::newRow("leading zero") << "A01" << 0 << LogLines{"D: Well position: 0 : 0"};
    // A lower-case letter or a letter past H gives row -1. The column is still parsed and appears
    // in the warning.
    QTest::newRow("lower case") << "a1" << -1 << LogLines{"W: Invalid well position: -1 : 0"};
    QTest::newRow("row I") << "I1" << -1 << LogLines{"W: Invalid well position: -1 : 0"};
    QTest::newRow("column 0") << "A0" << -1 << LogLines{"W: Invalid well position: 0 : -1"};
    // Not taken as B1, the well that 0 * 12 + 12 would name.
    QTest::newRow("column 13") << "A13" << -1
                               << LogLines{"D: Well position: 0 : 12",
                                           "W: Well number out of range: 12"};
    // An identifier of one character fails the length check before either part is parsed, so both
    // parts are reported as -1.
    QTest::newRow("too short") << "A" << -1
                               << LogLines{"D: Identifier has not length two or three: \"A\"",
                                           "W: Invalid well position: -1 : -1"};
}

void TestImportRules::well_position()
{
    QFETCH(QString, position);
    QFETCH(int, well);
    QFETCH(LogLines, logged);

    LogCapture log;
    bool not_all_lines_parsed = false;
    // The default PlateSize is expected to hold 8 rows and 12 columns. The rows show this: H12 is
    // accepted, I1 is rejected, and A13 is out of range.
    QCOMPARE(parse_well_position(position, PlateSize{}, not_all_lines_parsed), well);
    QCOMPARE(not_all_lines_parsed, well < 0);
    QCOMPARE(tagged(log), logged);
}

void TestImportRules::line_reader_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<QList<bool>>("too_long");

    // A line of exactly max characters is kept. One more character makes it over-long.
    const int max = LineReader::max_line_length;
    const QString longest(max, 'x');
    const QString over_long(max + 1, 'x');

    // Both "\n" and "\r\n" end a line. Blanks and tabs are trimmed from both ends, an empty line
    // comes back as "", and a last line without a break is still read.
    QTest::newRow("line ends, trimming, no final break")
        << "a\r\n  b \t\n\nc" << QStringList{"a", "b", "", "c"}
        << QList<bool>{false, false, false, false};
    QTest::newRow("longest line kept")
        << "a\n" + longest + "\r\nb" << QStringList{"a", longest, "b"}
        << QList<bool>{false, false, false};
    // An over-long line is returned as an empty string with too_long() true. Reading resumes with
    // the following line.
    QTest::newRow("one character too long")
        << "a\n" + over_long + "\nb" << QStringList{"a", "", "b"}
        << QList<bool>{false, true, false};
    // Three over-long stretches with no break between them still form a single skipped line, so
    // the reader discards up to the line end.
    QTest::newRow("over-long line skipped to its end")
        << "a\n" + over_long + over_long + over_long + "\r\nb\n"
        << QStringList{"a", "", "b"} << QList<bool>{false, true, false};
    QTest::newRow("over-long last line")
        << "a\n" + over_long << QStringList{"a", ""} << QList<bool>{false, true};
}

void TestImportRules::line_reader()
{
    QFETCH(QString, text);
    QFETCH(QStringList, lines);
    QFETCH(QList<bool>, too_long);

    LogCapture log;
    QTextStream in(&text, QIODevice::ReadOnly);
    LineReader reader(in);
    QStringList read;
    QList<bool> read_too_long;
    QString line;
    while (reader.next(line)) {
        read.append(line);
        // too_long() describes the line that next() just returned, so it must be read before the
        // next call.
        read_too_long.append(reader.too_long());
    }
    QCOMPARE(read, lines);
    QCOMPARE(read_too_long, too_long);
    // Exactly one warning is expected per over-long line, and no other warnings.
    QCOMPARE(log.messages(QtWarningMsg).size(), too_long.count(true));
}

void TestImportRules::data_lines_skip_comments_and_over_long_lines()
{
    QString text = "# note\n\n  #indented\nA1;x\n" + QString(LineReader::max_line_length + 1, ';') +
                   "\nB1;y # not a comment\n";
    QTextStream in(&text, QIODevice::ReadOnly);
    LineReader reader(in);
    LogCapture log;
    bool not_all_lines_parsed = false;
    QStringList data;
    QString line;
    while (next_data_line(reader, line, not_all_lines_parsed))
        data.append(line);

    // Only a line whose trimmed text starts with '#' is a comment. A '#' later in a line stays
    // part of the data.
    QCOMPARE(data, (QStringList{"A1;x", "B1;y # not a comment"}));
    // Skipping the over-long line is what sets the flag. Comments and blank lines leave it alone.
    QVERIFY(not_all_lines_parsed);
    QCOMPARE(tagged(log),
             (LogLines{"D: Comment line: \"# note\"", "D: Comment line: \"\"",
                       "D: Comment line: \"#indented\"",
                       "W: Line 5 is longer than 1048576 characters and is skipped."}));
}

QTEST_GUILESS_MAIN(TestImportRules)
#include "tst_import_rules.moc"
