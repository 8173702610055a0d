/*
 * Qt Test suite for the PDF report, checked two ways. First, the QTextDocument from
 * build_report_document is inspected table by table for texts, fonts, colours, widths and
 * page-break policies. Second, write_pdf_report and PlateList::save_pdf_report write real files,
 * which are read back with the command-line tools pdfinfo, pdftotext and pdfimages. init installs
 * a file opener that only records URLs, and cleanup removes it, so each test starts with an empty
 * m_opened. The anonymous-namespace helpers turn documents and PDFs into comparable values: cell
 * texts and formats, inline images with laid-out widths, and words with boxes in points.
 */
#include "plate/plate_list.h"
#include "report/file_opener.h"
#include "report/pdf_completeness.h"
#include "report/pdf_report.h"
#include "report/pdf_report_document.h"
#include "report/readable_color.h"

#include "log_capture.h"
#include "report_fixture.h"
#include "temporary_folder.h"
#include "tiny_disk.h"

#include <QAbstractTextDocumentLayout>
#include <QPixmap>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextTable>
#include <QtTest>

#include <cmath>

// Each private slot is one test; a slot ending in _data supplies the rows for the slot of the same
// name without it, which reads them through QFETCH or QTEST.
class TestPdfReport : public QObject {
    Q_OBJECT
private slots:
    // QtTest calls init before, and cleanup after, every test function and every data row of it.
    void init();
    void cleanup();

    void meta_data_tables();
    void result_headers_data();
    void result_headers();
    void sample_table();
    void numbers_data();
    void numbers();
    void quality_control_data();
    void quality_control();
    void pictures_data();
    void pictures();

    void pages_data();
    void pages();
    void long_meta_data_keeps_clear_of_page_number();
    void words_stay_whole_in_the_text();
    void saves_and_opens_viewer();
    void saves_whatever_the_application_name();
    void says_where_it_saved_when_no_viewer_starts();
    void curve_image_argument_data();
    void curve_image_argument();
    void failures_data();
    void failures();
    void complete_pdf_data();
    void complete_pdf();

private:
    // URLs the opener installed by init was asked to open, in call order; init clears the list so
    // a test sees only its own calls.
    QList<QUrl> m_opened;
};

namespace {

// Expected title; pages() strips its blanks before comparing it with the joined words of each page
// header.
const QString title = QStringLiteral("Quintara®TB/LTBI Result Report");

// A specified colour as the report writes text in it, readable on the tables' darker grey.
QColor as_text(const QColor &specified)
{
    // Expected colours pass through the same readable_text_color call as the report, so the tests
    // follow whatever adjustment it makes instead of fixing its output values.
    return readable_text_color(specified, QColor(0xF0, 0xF0, 0xF0));
}

// green and red are the expected verdict colours in the quality-control table, already adjusted
// for the F0 grey.
const QColor green = as_text(QColor(0, 128, 0));
const Qt::Alignment centre = Qt::AlignHCenter;
const Qt::Alignment left = Qt::AlignLeft;
const QColor red = as_text(QColor(255, 0, 0));

// Names are one-based and zero-padded to two digits: index 0 gives "Sample 01", index 14 gives
// "Sample 15".
QString sample_name(int index)
{
    return QStringLiteral("Sample %1").arg(index + 1, 2, 10, QLatin1Char('0'));
}

QList<QTextTable *> tables_of(const QTextDocument &document)
{
    QList<QTextTable *> tables;
    // Only direct children of the root frame are collected, in document order, so a table nested
    // inside another frame would not be listed.
    for (QTextFrame *frame : document.rootFrame()->childFrames()) {
        if (auto *table = qobject_cast<QTextTable *>(frame))
            tables.append(table);
    }
    return tables;
}

QString text_of(QTextTable *table, int row, int column)
{
    const QTextTableCell cell = table->cellAt(row, column);
    QTextCursor cursor = cell.firstCursorPosition();
    // Selects from the cell's first to its last cursor position; selectedText turns a paragraph
    // break inside the cell into U+2029, so a multi-paragraph cell would not equal a plain string.
    cursor.setPosition(cell.lastCursorPosition().position(), QTextCursor::KeepAnchor);
    return cursor.selectedText();
}

QTextCharFormat format_of(QTextTable *table, int row, int column)
{
    // Takes the char format of the first fragment of the cell's first block, so only the first run
    // of text is checked; callers therefore check formats of cells that hold text.
    return table->cellAt(row, column).firstCursorPosition().block().begin().fragment().charFormat();
}

Qt::Alignment alignment_of(QTextTable *table, int row, int column)
{
    return table->cellAt(row, column).firstCursorPosition().blockFormat().alignment();
}

// The paragraph right before a table.
QTextBlockFormat paragraph_before(const QTextDocument &document, QTextTable *table)
{
    // One position before the table's frame lies in the paragraph written just ahead of it; that
    // paragraph carries the alignment and page-break policy the tests check.
    return document.findBlock(table->firstPosition() - 1).blockFormat();
}

QList<QTextTable *> tables_starting_with(const QTextDocument &document, const QString &text)
{
    QList<QTextTable *> found;
    for (QTextTable *table : tables_of(document)) {
        // Tables are told apart only by the exact text of cell (0, 0), such as "SampleID", a
        // sample name or the quality-control heading.
        if (text_of(table, 0, 0) == text)
            found.append(table);
    }
    return found;
}

QTextTable *sample_table_of(const QTextDocument &document, int index)
{
    const QList<QTextTable *> found = tables_starting_with(document, sample_name(index));
    // Null is returned both when no table and when several tables start with the name, so a
    // duplicated sample table fails the caller's QVERIFY just like a missing one.
    return found.size() == 1 ? found.first() : nullptr;
}

bool is_calibri(const QTextCharFormat &format)
{
    // The family list must be exactly one entry, Calibri; a list with fallback families would not
    // count.
    return format.fontFamilies().toStringList() == QStringList{QStringLiteral("Calibri")};
}

bool is_plain(const QTextCharFormat &format)
{
    return is_calibri(format) && format.fontWeight() != QFont::Bold;
}

bool is_bold(const QTextCharFormat &format)
{
    return is_calibri(format) && format.fontWeight() == QFont::Bold;
}

QColor colour_of(const QTextCharFormat &format)
{
    return format.foreground().color();
}

QVector<double> percent_widths(QTextTable *table)
{
    QVector<double> widths;
    // Only percentage constraints are kept, so fixed or variable widths are dropped and a table
    // without percentages yields an empty vector.
    for (const QTextLength &length : table->format().columnWidthConstraints()) {
        if (length.type() == QTextLength::PercentageLength)
            widths.append(length.rawValue());
    }
    return widths;
}

// laid_out_width is the natural width of the first line of the block holding the image, or -1 when
// that block has no laid-out line.
struct InlineImage {
    QImage image;
    double laid_out_width;
};

QList<InlineImage> images_of(QTextDocument &document)
{
    // The whole document is laid out at this fixed page size before widths are read, because line
    // metrics exist only after layout.
    document.setPageSize(QSizeF(538, 714));
    document.documentLayout()->documentSize(); // lays out the whole document
    QList<InlineImage> images;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextCharFormat format = it.fragment().charFormat();
            if (!format.isImageFormat())
                continue;
            // The image format's name is the key of the resource the document holds for it, so the
            // pixels and device pixel ratio come from the stored QImage.
            const QVariant resource = document.resource(QTextDocument::ImageResource,
                                                        QUrl(format.toImageFormat().name()));
            const QTextLayout *layout = block.layout();
            // The first line's natural width measures the image as placed, which follows its
            // device pixel ratio: a 400 pixel wide image at ratio 2 is 200 points wide.
            images.append({resource.value<QImage>(),
                           layout->lineCount() > 0 ? layout->lineAt(0).naturalTextWidth() : -1});
        }
    }
    return images;
}

QString run(const QString &program, const QStringList &arguments)
{
    QProcess process;
    // Each tool gets up to sixty seconds; a timeout, a crash or a non-zero exit is logged and
    // yields an empty string, so the callers then find no match, no page or no word and their
    // checks fail.
    process.start(program, arguments);
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit ||
        process.exitCode() != 0) {
        qWarning() << "Failed:" << program << arguments << process.readAllStandardError();
        return QString();
    }
    return QString::fromUtf8(process.readAllStandardOutput());
}

int page_count(const QString &pdf)
{
    const QRegularExpressionMatch match =
        QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)")).match(run("pdfinfo", {pdf}));
    // -1 when pdfinfo printed no "Pages:" line, for instance because it failed, which never equals
    // an expected count.
    return match.hasMatch() ? match.captured(1).toInt() : -1;
}

struct Word {
    QRectF box;
    QString text;
};

// Words of each page with their boxes in points, from pdftotext's bounding-box output.
QVector<QVector<Word>> words_of(const QString &pdf)
{
    // The "-" target sends pdftotext's bounding-box HTML, one word element per word, to standard
    // output.
    const QString html = run("pdftotext", {"-bbox", pdf, "-"});
    // Captures xMin, yMin, xMax, yMax and the escaped word text; the attributes must appear in
    // exactly this order for a word to match.
    static const QRegularExpression word(
        QStringLiteral("<word xMin=\"([\\d.]+)\" yMin=\"([\\d.]+)\" xMax=\"([\\d.]+)\" "
                       "yMax=\"([\\d.]+)\">([^<]*)</word>"));
    QVector<QVector<Word>> pages;
    // Splitting on "<page " and dropping the piece before the first page leaves one string per
    // page, in page order.
    for (const QString &page : html.split(QStringLiteral("<page ")).mid(1)) {
        QVector<Word> words;
        for (auto it = word.globalMatch(page); it.hasNext();) {
            const QRegularExpressionMatch m = it.next();
            QString text = m.captured(5);
            // "&amp;" is unescaped last so that a literal "&amp;lt;" becomes "&lt;" and not "<".
            text.replace(QLatin1String("&lt;"), QLatin1String("<"))
                .replace(QLatin1String("&gt;"), QLatin1String(">"))
                .replace(QLatin1String("&amp;"), QLatin1String("&"));
            words.append({QRectF(QPointF(m.captured(1).toDouble(), m.captured(2).toDouble()),
                                 QPointF(m.captured(3).toDouble(), m.captured(4).toDouble())),
                          text});
        }
        pages.append(words);
    }
    return pages;
}

QString joined(const QVector<Word> &words)
{
    QString text;
    // Words are joined without any separator, so expected texts are passed through without_blanks
    // before comparing.
    for (const Word &word : words)
        text += word.text;
    return text;
}

QString without_blanks(QString text)
{
    // Removes every whitespace character, line breaks included, not just spaces.
    return text.remove(QRegularExpression(QStringLiteral("\\s")));
}

QImage test_chart(const QSize &size)
{
    // A uniform fill is enough, because the tests only check the image's pixel size and scale.
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::darkCyan);
    return image;
}

// An image listed by pdfimages: pixel size and resolution on the page.
struct PdfImage {
    QSize size;
    int ppi;
};

QList<PdfImage> pdf_images(const QString &pdf)
{
    QList<PdfImage> images;
    // mid(2) skips the two heading lines of pdfimages -list. columns[2] is the type, [3] and [4]
    // width and height, and [12] the x-ppi. Rows of another type, such as soft masks, and lines
    // with too few columns, like the empty last one, are dropped.
    for (const QString &line : run("pdfimages", {"-list", pdf}).split('\n').mid(2)) {
        const QStringList columns = line.simplified().split(' ');
        if (columns.size() > 12 && columns[2] == QLatin1String("image"))
            images.append({QSize(columns[3].toInt(), columns[4].toInt()), columns[12].toInt()});
    }
    return images;
}

QByteArray read_file(const QString &path)
{
    QFile file(path);
    // A file that cannot be opened reads as empty, so comparing it with an older report fails
    // instead of aborting.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool write_file(const QString &path, const QByteArray &content)
{
    QFile file(path);
    // True only if the whole content was written; opening with WriteOnly truncates any earlier
    // content.
    return file.open(QIODevice::WriteOnly) && file.write(content) == content.size();
}

QStringList messages_of(const QSignalSpy &spy)
{
    QStringList messages;
    // Takes the first argument of each popup_message emission, in emission order.
    for (const QList<QVariant> &arguments : spy)
        messages.append(arguments.first().toString());
    return messages;
}

} // namespace

void TestPdfReport::init()
{
    m_opened.clear();
    // The opener records the URL and reports success, so the code under test behaves as if a
    // viewer started while no program is launched.
    set_file_opener([this](const QUrl &url) {
        m_opened.append(url);
        return true;
    });
}

void TestPdfReport::cleanup()
{
    // Removes the lambda that captures this, so nothing later calls into a finished test object.
    set_file_opener({});
}

void TestPdfReport::meta_data_tables()
{
    const auto document = build_report_document(plate_report(1), QImage());
    const QList<QTextTable *> tables = tables_of(*document);
    // At least three tables, since the result header, sample and quality-control tables follow the
    // meta data.
    QVERIFY(tables.size() >= 3);
    // Labels and values alternate in four equal columns; labels must be bold Calibri, values must
    // carry no font family or weight of their own, and the two empty cells of the last row are not
    // format-checked.
    const QStringList expected[3] = {
        {"User Name:", "Ada Lab", "ELISA Kit Lot Number:", "EL-7"},
        {"Plate ID:", "0042/A", "Tube Kit Lot Number:", "TU-9"},
        {"Run Date:", "03.04.2024", "", ""},
    };
    for (int t = 0; t < 3; ++t) {
        QTextTable *table = tables[t];
        QCOMPARE(table->rows(), 1);
        QCOMPARE(table->columns(), 4);
        QCOMPARE(percent_widths(table), QVector<double>({25, 25, 25, 25}));
        QCOMPARE(table->format().borderStyle(), QTextFrameFormat::BorderStyle_None);
        QVERIFY(!table->format().hasProperty(QTextFormat::BackgroundBrush));
        for (int column = 0; column < 4; ++column) {
            QCOMPARE(text_of(table, 0, column), expected[t][column]);
            if (expected[t][column].isEmpty())
                continue;
            const QTextCharFormat format = format_of(table, 0, column);
            if (column % 2 == 0) {
                QVERIFY(is_bold(format));
            } else {
                QVERIFY2(!format.hasProperty(QTextFormat::FontFamilies) &&
                             !format.hasProperty(QTextFormat::FontWeight),
                         "values keep the document's default format");
            }
        }
    }
    // The paragraph ahead of the first meta-data table is centred.
    QCOMPARE(paragraph_before(*document, tables[0]).alignment(), centre);
}

void TestPdfReport::result_headers_data()
{
    QTest::addColumn<int>("samples");
    // The sample that follows each result header.
    QTest::addColumn<QList<int>>("first_samples");

    // The rows follow the paging rule: the first page holds six samples and each later page eight.
    // Headers therefore come before indices 0, 6, 6+8 = 14 and 14+8 = 22; 23 samples need four
    // headers. With no samples there is no header table at all.
    QTest::newRow("none") << 0 << QList<int>();
    QTest::newRow("6 samples: one page") << 6 << QList<int>({0});
    QTest::newRow("7 samples: the 7th starts a page") << 7 << QList<int>({0, 6});
    QTest::newRow("14 samples: two full pages") << 14 << QList<int>({0, 6});
    QTest::newRow("15 samples: the 15th starts a third page") << 15 << QList<int>({0, 6, 14});
    QTest::newRow("23 samples") << 23 << QList<int>({0, 6, 14, 22});
}

void TestPdfReport::result_headers()
{
    QFETCH(int, samples);
    QFETCH(QList<int>, first_samples);

    const auto document = build_report_document(plate_report(samples), QImage());
    const QList<QTextTable *> tables = tables_of(*document);
    const QList<QTextTable *> headers = tables_starting_with(*document, "SampleID");
    QCOMPARE(headers.size(), first_samples.size());
    const QStringList texts = {"SampleID",  "Well",     "IU/ml", "IU/ml - NC",
                               "25% of NC", "Standard", "Result"};
    for (int h = 0; h < headers.size(); ++h) {
        QTextTable *header = headers[h];
        QCOMPARE(header->rows(), 1);
        QCOMPARE(header->columns(), 7);
        QCOMPARE(header->format().background().color(), QColor(0xC0, 0xC0, 0xC0));
        // Each header is a one-row table of its own, not a repeating header row; it recurs because
        // one header table is written per page.
        QCOMPARE(header->format().headerRowCount(), 0);
        for (int column = 0; column < 7; ++column) {
            QCOMPARE(text_of(header, 0, column), texts[column]);
            QVERIFY(is_bold(format_of(header, 0, column)));
            QCOMPARE(alignment_of(header, 0, column), centre);
        }
        const QTextBlockFormat paragraph = paragraph_before(*document, header);
        QCOMPARE(paragraph.alignment(), centre);
        // Only the first header lets the layout break where it falls; every later one forces a
        // page break before its paragraph, which is what starts each new page of samples.
        QCOMPARE(paragraph.pageBreakPolicy(),
                 h == 0 ? QTextFormat::PageBreak_Auto : QTextFormat::PageBreak_AlwaysBefore);
        // The table right after each header must be the first sample of that page.
        const int next = tables.indexOf(header) + 1;
        QCOMPARE(text_of(tables[next], 0, 0), sample_name(first_samples[h]));
    }
}

void TestPdfReport::sample_table()
{
    // With NC 2.00 the quarter of NC is 0.500, and each tube minus NC gives TB A 2.50 - 2.00 =
    // 0.50, TB B 1.50 - 2.00 = -0.50 and PC 2.25 - 2.00 = 0.25; the NC row shows no difference.
    ReportData data = plate_report(3);
    TestRecord &second = data.tests[1];
    second.nc_iu = 2.0;
    second.tb_a_iu = 2.5;
    second.tb_b_iu = 1.5;
    second.pc_iu = 2.25;
    second.result = TestResult::Indeterminate;
    second.nc_status = QcStatus::Passed;
    second.pc_status = QcStatus::NotPassed;
    const auto document = build_report_document(data, QImage());

    QTextTable *table = sample_table_of(*document, 1);
    QVERIFY(table);
    QCOMPARE(table->rows(), 4);
    QCOMPARE(table->columns(), 7);
    QCOMPARE(table->format().headerRowCount(), 4);
    QCOMPARE(table->format().borderStyle(), QTextFrameFormat::BorderStyle_None);
    // Seven equal percentage columns, 100 / 7 or about 14.29 each.
    QCOMPARE(percent_widths(table), QVector<double>(7, 100.0 / 7));
    const QStringList expected[4] = {
        {"Sample 02", "NC", "2.00", "", "0.500", "passed", "Indeterminate"},
        {"", "TB A", "2.50", "0.50", "", "", ""},
        {"", "TB B", "1.50", "-0.50", "", "", ""},
        {"", "PC", "2.25", "0.25", "", "not passed", ""},
    };
    for (int row = 0; row < 4; ++row) {
        for (int column = 0; column < 7; ++column) {
            QCOMPARE(text_of(table, row, column), expected[row][column]);
            if (!expected[row][column].isEmpty())
                QCOMPARE(alignment_of(table, row, column), centre);
        }
    }
    QVERIFY(is_bold(format_of(table, 0, 0)));
    QVERIFY(is_plain(format_of(table, 2, 3)));
    const QTextCharFormat result = format_of(table, 0, 6);
    QVERIFY(is_bold(result));
    // The result is bold in the Indeterminate colour after readable_text_color; a passed QC status
    // is plain black and a not-passed one red.
    QCOMPARE(colour_of(result), as_text(QColor(240, 208, 28)));
    QVERIFY(is_plain(format_of(table, 0, 5)));
    QCOMPARE(colour_of(format_of(table, 0, 5)), QColor(0, 0, 0));
    QCOMPARE(colour_of(format_of(table, 3, 5)), red);

    QCOMPARE(paragraph_before(*document, table).alignment(), centre);
    // Sample tables alternate their backgrounds, F8 for even indices and F0 for odd ones, starting
    // at sample 0.
    const QColor backgrounds[3] = {QColor(0xF8, 0xF8, 0xF8), QColor(0xF0, 0xF0, 0xF0),
                                   QColor(0xF8, 0xF8, 0xF8)};
    for (int i = 0; i < 3; ++i)
        QCOMPARE(sample_table_of(*document, i)->format().background().color(), backgrounds[i]);
}

void TestPdfReport::numbers_data()
{
    QTest::addColumn<double>("nc");
    QTest::addColumn<double>("tb_a");
    QTest::addColumn<QString>("nc_text");
    QTest::addColumn<QString>("quarter_text");
    QTest::addColumn<QString>("difference_text");

    // NC shows two decimals, a quarter of NC three, and TB A minus NC two. 1.23456 / 4 = 0.30864
    // gives "0.309", and 2.0 - 1.23456 = 0.76544 gives "0.77". The exact half 0.125 is expected as
    // "0.13", and a NaN NC makes all three cells "nan".
    QTest::newRow("rounded") << 1.23456 << 2.0 << "1.23"
                             << "0.309"
                             << "0.77";
    QTest::newRow("zero") << 0.0 << 0.125 << "0.00"
                          << "0.000"
                          << "0.13";
    QTest::newRow("not a number") << std::nan("") << 1.0 << "nan"
                                  << "nan"
                                  << "nan";
}

void TestPdfReport::numbers()
{
    QFETCH(double, nc);
    QFETCH(double, tb_a);
    ReportData data = plate_report(1);
    data.tests[0].nc_iu = nc;
    data.tests[0].tb_a_iu = tb_a;
    const auto document = build_report_document(data, QImage());
    QTextTable *table = sample_table_of(*document, 0);
    QVERIFY(table);
    // QTEST compares with the current row's column of that name.
    QTEST(text_of(table, 0, 2), "nc_text");
    QTEST(text_of(table, 0, 4), "quarter_text");
    QTEST(text_of(table, 1, 3), "difference_text");
}

void TestPdfReport::quality_control_data()
{
    QTest::addColumn<double>("rho");
    QTest::addColumn<QString>("rho_text");
    QTest::addColumn<QString>("verdict");
    QTest::addColumn<QColor>("colour");

    // The bound is strict: rho must exceed 0.98, so exactly 0.98 fails. A NaN rho is expected to
    // print "nan" and fail as well.
    QTest::newRow("0.99 passes") << 0.99 << "0.99"
                                 << "ok" << green;
    QTest::newRow("0.98 exactly fails") << 0.98 << "0.98"
                                        << "failed" << red;
    QTest::newRow("not a number fails") << std::nan("") << "nan"
                                        << "failed" << red;
}

void TestPdfReport::quality_control()
{
    QFETCH(double, rho);
    QFETCH(QString, verdict);
    QFETCH(QColor, colour);
    ReportData data = plate_report(2);
    data.reference_curve_rho = rho;
    const auto document = build_report_document(data, QImage());
    const QList<QTextTable *> found =
        tables_starting_with(*document, "Quality control of standards");
    QCOMPARE(found.size(), 1);
    QTextTable *table = found.first();

    // Seven rows: a header, five standard checks whose values come from the report fixture, and
    // the R row last.
    QCOMPARE(table->rows(), 7);
    QCOMPARE(table->columns(), 4);
    QCOMPARE(percent_widths(table), QVector<double>({40, 20, 20, 20}));
    QCOMPARE(table->format().background().color(), QColor(0xF8, 0xF8, 0xF8));
    // One header row, so when the table is split across pages only that row repeats, as pages()
    // checks.
    QCOMPARE(table->format().headerRowCount(), 1);
    const QStringList expected[6] = {
        {"Quality control of standards", "Value", "Criteria", "Passed"},
        {"S1 OD mean", "1.23", "> 0.60", "ok"},
        {"S1 OD coefficient of variation", "5.23 %", "< 15.00 %", "ok"},
        {"S2 OD coefficient of variation", "20.00 %", "< 15.00 %", "failed"},
        {"S3 OD maximum deviation from mean", "0.03", "< 0.04", "ok"},
        {"S4 OD maximum deviation from mean", "0.05", "< 0.04", "failed"},
    };
    for (int row = 0; row < 6; ++row) {
        for (int column = 0; column < 4; ++column) {
            QCOMPARE(text_of(table, row, column), expected[row][column]);
            // Names in the first column are left-aligned; values, criteria and verdicts are
            // centred.
            QCOMPARE(alignment_of(table, row, column), column == 0 ? left : centre);
            const QTextCharFormat format = format_of(table, row, column);
            // The header row is bold and every body cell plain; each verdict is green for "ok" and
            // red for "failed".
            QVERIFY(row == 0 ? is_bold(format) : is_plain(format));
            if (row > 0 && column == 3)
                QCOMPARE(colour_of(format), expected[row][3] == "ok" ? green : red);
        }
    }

    QCOMPARE(text_of(table, 6, 0), QStringLiteral("R"));
    QTEST(text_of(table, 6, 1), "rho_text");
    QCOMPARE(text_of(table, 6, 2), QStringLiteral("> 0.98"));
    QCOMPARE(text_of(table, 6, 3), verdict);
    QCOMPARE(colour_of(format_of(table, 6, 3)), colour);
    QVERIFY(is_plain(format_of(table, 6, 3)));
}

void TestPdfReport::pictures_data()
{
    QTest::addColumn<QImage>("curve");
    QTest::addColumn<int>("images");

    // With a chart the document holds two images, the chart first; without one only the
    // interpretation picture is present.
    QTest::newRow("chart") << test_chart(QSize(400, 300)) << 2;
    QTest::newRow("no chart") << QImage() << 1;
}

void TestPdfReport::pictures()
{
    QFETCH(QImage, curve);
    QFETCH(int, images);
    // Any Qt warning raised while building or laying out the document fails the test, and all
    // captured messages are printed.
    LogCapture log;
    const auto document = build_report_document(plate_report(1), curve);
    const QList<InlineImage> found = images_of(*document);
    QCOMPARE(found.size(), images);
    QVERIFY2(log.messages(QtWarningMsg).isEmpty(), qPrintable(log.all().join('\n')));

    // The interpretation picture is the last image in both rows.
    const InlineImage &interpretation = found.last();
    QCOMPARE(interpretation.image.size(), QSize(751, 506));
    QCOMPARE(interpretation.image.devicePixelRatio(), 2.0);
    // Half its pixel size, whole pixels.
    QVERIFY(qAbs(interpretation.laid_out_width - 375.5) <= 0.5);
    if (images == 2) {
        QCOMPARE(found.first().image.size(), QSize(400, 300));
        QCOMPARE(found.first().image.devicePixelRatio(), 2.0);
        // A 400 by 300 chart at device pixel ratio 2 lays out at exactly 200 points.
        QCOMPARE(found.first().laid_out_width, 200.0);
    }
}

void TestPdfReport::pages_data()
{
    QTest::addColumn<int>("samples");
    QTest::addColumn<QList<int>>("samples_per_page");
    // Pages (1-based) that show the header of the quality control table.
    QTest::addColumn<QList<int>>("quality_control_pages");

    // The data sources do not fit below the pictures of the 15th sample's page.
    QTest::newRow("15 samples") << 15 << QList<int>({6, 8, 1, 0}) << QList<int>({3});
    // samples_per_page counts the word "Sample" on each page. 22 samples fill 6 + 8 + 8 and leave
    // the fourth page without samples. The quality-control header shows on pages 3 and 4 because
    // that table is split between them.
    QTest::newRow("22 samples: quality control split")
        << 22 << QList<int>({6, 8, 8, 0}) << QList<int>({3, 4});
}

void TestPdfReport::pages()
{
    QFETCH(int, samples);
    QFETCH(QList<int>, samples_per_page);
    QTemporaryDir folder;
    const QString pdf = folder.filePath("report.pdf");
    const ReportData data = plate_report(samples);
    // A blank curve image writes a report without a chart.
    QCOMPARE(write_pdf_report(data, QImage(), pdf), PdfReportOutcome::Saved);

    const int count = samples_per_page.size();
    QCOMPARE(page_count(pdf), count);
    const QVector<QVector<Word>> pages = words_of(pdf);
    QCOMPARE(pages.size(), count);

    // A4 at 72 dpi: header 10 to 30 mm, content to 282 mm, footer to 287 mm, 10 mm side margins.
    const double mm = 72 / 25.4;
    // One millimetre is 72 / 25.4 or about 2.835 points, so the header box starts about 28.3
    // points from the top edge and is about 56.7 points tall; 842 points is the A4 page height.
    const QRectF header(10 * mm, 10 * mm, 190 * mm, 20 * mm);
    const QRectF content(10 * mm, 30 * mm, 190 * mm, 842 - 45 * mm);
    const QRectF footer(10 * mm, 842 - 15 * mm, 190 * mm, 5 * mm);
    const QString meta = "User Name: Ada Lab  |  Plate ID: 0042/A  |  ELISA Kit: EL-7  |  "
                         "Tube Kit: TU-9  |  Run Date: 03.04.2024";
    for (int p = 0; p < count; ++p) {
        QVector<Word> in_header, in_footer;
        int sample_names = 0;
        for (const Word &word : pages[p]) {
            // Boxes shrink half a point per side so that words touching a border after pdftotext's
            // rounding still count as inside.
            const QRectF box = word.box.adjusted(0.5, 0.5, -0.5, -0.5);
            if (header.contains(box))
                in_header.append(word);
            else if (footer.contains(box))
                in_footer.append(word);
            else
                QVERIFY2(content.contains(box), qPrintable(word.text + " outside the boxes"));
            sample_names += word.text == QLatin1String("Sample") ? 1 : 0;
        }
        // The header holds nothing but the title.
        QCOMPARE(joined(in_header), without_blanks(title));
        // The title stands on the header's second line.
        QVERIFY(in_header.first().box.top() > header.top() + 12);
        // The footer holds the meta line followed by the page number, for example "1/4" on the
        // first of four pages once blanks are removed.
        QCOMPARE(joined(in_footer),
                 without_blanks(meta + QStringLiteral("%1 / %2").arg(p + 1).arg(count)));
        QCOMPARE(sample_names, samples_per_page[p]);
    }

    QList<int> header_pages;
    for (int p = 1; p <= count; ++p) {
        // -f and -l limit pdftotext to one page, so each page is searched for the quality-control
        // heading on its own.
        const QString page =
            run("pdftotext", {"-f", QString::number(p), "-l", QString::number(p), pdf, "-"});
        if (page.contains("Quality control of standards"))
            header_pages.append(p);
    }
    QTEST(header_pages, "quality_control_pages");
    // Where the table is split, only its header repeats.
    const QString text = run("pdftotext", {pdf, "-"});
    // Each body row label occurs once in the whole text; "S2 OD coe" is specific to the S2
    // coefficient row, since S1 has one too.
    for (const char *label : {"S1 OD mean", "S2 OD coe", "S3 OD maximum", "S4 OD maximum"})
        QCOMPARE(text.count(QLatin1String(label)), 1);
}

void TestPdfReport::long_meta_data_keeps_clear_of_page_number()
{
    QTemporaryDir folder;
    const QString pdf = folder.filePath("report.pdf");
    ReportData data = plate_report(1);
    // A user name repeated four times cannot fit the footer line, so it must be cut with an
    // ellipsis and stay left of the page number.
    data.meta_data.user_name = QStringLiteral("Wilhelmina Wolkenstein-Wartenberg ").repeated(4);
    QCOMPARE(write_pdf_report(data, QImage(), pdf), PdfReportOutcome::Saved);

    // Same top edge as the footer box in pages(): 15 mm above the bottom of an 842 point page.
    const double footer_top = 842 - 15 * 72 / 25.4;
    QVector<Word> footer;
    for (const Word &word : words_of(pdf).value(0)) {
        if (word.box.top() > footer_top)
            footer.append(word);
    }
    QVERIFY(footer.size() > 3);
    // The last three footer words are taken as the page number, "/" and the page count, and the
    // pattern needs them joined as "1/" plus one digit.
    const QVector<Word> number = footer.mid(footer.size() - 3);
    QVERIFY(QRegularExpression(QStringLiteral("^1/\\d$")).match(joined(number)).hasMatch());
    for (const Word &word : footer.mid(0, footer.size() - 3))
        QVERIFY2(word.box.right() < number.first().box.left(), qPrintable(word.text));
    QVERIFY(joined(footer).startsWith("UserName:WilhelminaWolkenstein-Wartenberg"));
    // U+2026 is the horizontal ellipsis character.
    QVERIFY(joined(footer).contains(QStringLiteral("\u2026")));
}

// A ligature would turn "Positive" into "Posi" + one glyph: a search in the viewer would miss it.
void TestPdfReport::words_stay_whole_in_the_text()
{
    QTemporaryDir folder;
    const QString pdf = folder.filePath("report.pdf");
    ReportData data = plate_report(3);
    data.meta_data.user_name = QStringLiteral("Steffi Fischer");
    QCOMPARE(write_pdf_report(data, QImage(), pdf), PdfReportOutcome::Saved);

    const QString text = run("pdftotext", {pdf, "-"});
    for (const char *word :
         {"Positive", "Negative", "Indeterminate", "coefficient of variation", "Steffi Fischer"})
        QVERIFY2(text.contains(QLatin1String(word)), word);
}

void TestPdfReport::saves_and_opens_viewer()
{
    QTemporaryDir folder;
    const QString path = folder.filePath("report.pdf");
    // An older file already sits at the target, so the save has to replace an existing file.
    QVERIFY(write_file(path, "an older report"));
    const QUrl url = QUrl::fromLocalFile(path);
    PlateList list;
    list.reset("Ada Lab", "0042/A", "EL-7", "TU-9", "03.04.2024");
    QSignalSpy messages(&list, &PlateList::popup_message);
    LogCapture log;

    // An empty QVariant means no curve image.
    list.save_pdf_report(url, QVariant());

    QCOMPARE(messages_of(messages), QStringList({"PDF report saved."}));
    // The viewer is asked to open exactly the saved URL, once.
    QCOMPARE(m_opened, QList<QUrl>({url}));
    // The data sources take a page of their own after the picture.
    QCOMPARE(page_count(path), 2);
    const QString text = run("pdftotext", {path, "-"});
    QVERIFY(text.contains(title));
    QVERIFY(text.contains("Run Date: 03.04.2024"));
    QVERIFY(log.messages(QtDebugMsg).first().startsWith("Save PDF report: QUrl(\"file://"));
}

void TestPdfReport::says_where_it_saved_when_no_viewer_starts()
{
    // An opener that reports failure must not stop the save: the message names the path and the
    // file still has both pages.
    set_file_opener([](const QUrl &) { return false; });
    QTemporaryDir folder;
    const QString path = folder.filePath("report.pdf");
    PlateList list;
    QSignalSpy messages(&list, &PlateList::popup_message);
    list.save_pdf_report(QUrl::fromLocalFile(path), QVariant());
    QCOMPARE(messages_of(messages),
             QStringList({"The PDF report was saved to " + path +
                          ", but no application could be started to show it."}));
    QCOMPARE(page_count(path), 2);
}

// The program's scratch folders once carried the application's name, whose "/" made them fail.
void TestPdfReport::saves_whatever_the_application_name()
{
    QTemporaryDir folder;
    const QString pdf = folder.filePath("report.pdf");
    // The name is restored right after writing and before any QCOMPARE can return early, so later
    // tests keep the usual name.
    const QString own_name = QCoreApplication::applicationName();
    QCoreApplication::setApplicationName(QStringLiteral("Quintara®TB/LTBI Analysis Software"));
    const PdfReportOutcome outcome = write_pdf_report(plate_report(1), QImage(), pdf);
    QCoreApplication::setApplicationName(own_name);
    QCOMPARE(outcome, PdfReportOutcome::Saved);
    QCOMPARE(page_count(pdf), 2);
}

void TestPdfReport::curve_image_argument_data()
{
    QTest::addColumn<QVariant>("argument");
    QTest::addColumn<QSize>("chart");

    // QImage and QPixmap arguments both become a chart; a string or an empty variant gives no
    // chart, marked by an invalid QSize.
    QTest::newRow("image") << QVariant(test_chart(QSize(400, 300))) << QSize(400, 300);
    QTest::newRow("pixmap") << QVariant(QPixmap::fromImage(test_chart(QSize(320, 200))))
                            << QSize(320, 200);
    QTest::newRow("no image") << QVariant(QStringLiteral("chart")) << QSize();
    QTest::newRow("nothing") << QVariant() << QSize();
}

void TestPdfReport::curve_image_argument()
{
    QFETCH(QVariant, argument);
    QFETCH(QSize, chart);
    QTemporaryDir folder;
    const QString path = folder.filePath("report.pdf");
    PlateList list;
    QSignalSpy messages(&list, &PlateList::popup_message);

    list.save_pdf_report(QUrl::fromLocalFile(path), argument);

    QCOMPARE(messages_of(messages), QStringList({"PDF report saved."}));
    QList<QSize> sizes;
    for (const PdfImage &image : pdf_images(path)) {
        sizes.append(image.size);
        QCOMPARE(image.ppi, 144); // device pixel ratio 2 at 72 dpi
    }
    // The interpretation picture is present in every row and listed last, with the chart, when
    // there is one, before it.
    QList<QSize> expected = {QSize(751, 506)};
    if (chart.isValid())
        expected.prepend(chart);
    QCOMPARE(sizes, expected);
}

namespace {
// Save targets for the failure rows; the fixed qint32 base keeps the values stable in a QVariant.
enum class Target : qint32 { NonLocal, MissingFolder, Folder, DeviceFull, FullDisk, FullScratch };
}
// Registers Target with the meta-type system, which QTest::addColumn needs to keep it in data
// rows.
Q_DECLARE_METATYPE(Target)

void TestPdfReport::failures_data()
{
    QTest::addColumn<Target>("target");
    QTest::addColumn<QString>("message");

    // Missing folders and folders given as files produce the same not-writable message.
    const QString not_writable =
        "The selected file is not writable. Maybe it is opened in another application?";
    const QString no_space =
        "The PDF report could not be written completely. Maybe there is no space left on device?";
    QTest::newRow("not a local file")
        << Target::NonLocal << "The selected url has to be a local file!";
    QTest::newRow("missing folder") << Target::MissingFolder << not_writable;
    QTest::newRow("a folder") << Target::Folder << not_writable;
    QTest::newRow("/dev/full") << Target::DeviceFull << no_space;
    QTest::newRow("full disk") << Target::FullDisk << no_space;
    QTest::newRow("full scratch disk") << Target::FullScratch << no_space;
}

void TestPdfReport::failures()
{
    QFETCH(Target, target);
    QFETCH(QString, message);
    QTemporaryDir folder;
    // Both full-disk rows need the RAM disk, whether it holds the target or only the scratch
    // folder.
    const bool on_tiny_disk = target == Target::FullDisk || target == Target::FullScratch;
    std::unique_ptr<TinyDisk> disk;
    if (on_tiny_disk) {
        // The disk is requested with the size text "16k"; where one cannot be made the row is
        // skipped rather than failed.
        disk = std::make_unique<TinyDisk>(QStringLiteral("16k"));
        if (!disk->valid())
            QSKIP("Cannot mount a small RAM disk here");
    }
    // /dev/full accepts opening, but every write to it fails for lack of space.
    if (target == Target::DeviceFull && !QFileInfo::exists("/dev/full"))
        QSKIP("No /dev/full here");
    QUrl url;
    switch (target) {
    case Target::NonLocal:
        url = QUrl("https://example.org/report.pdf");
        break;
    case Target::MissingFolder:
        url = QUrl::fromLocalFile(folder.filePath("none/report.pdf"));
        break;
    case Target::Folder:
        url = QUrl::fromLocalFile(folder.path());
        break;
    case Target::DeviceFull:
        url = QUrl::fromLocalFile("/dev/full");
        break;
    case Target::FullDisk:
        url = QUrl::fromLocalFile(disk->path("report.pdf"));
        break;
    case Target::FullScratch:
        // The target itself lies in the ordinary temporary folder; only the scratch folder is set
        // up on the small disk below.
        url = QUrl::fromLocalFile(folder.filePath("report.pdf"));
        break;
    }
    const QByteArray older = "an older report";
    const QString path = url.toLocalFile();
    // An older report is placed at the target first; it must survive the failed save byte for
    // byte.
    if (on_tiny_disk)
        QVERIFY(write_file(path, older));
    std::unique_ptr<TemporaryFolder> scratch;
    if (target == Target::FullScratch)
        scratch = std::make_unique<TemporaryFolder>(disk->path(QString()));
    PlateList list;
    list.reset("Ada Lab", "0042/A", "EL-7", "TU-9", "03.04.2024");
    QSignalSpy messages(&list, &PlateList::popup_message);

    // An 800 by 600 chart makes the report larger than the 16k disk can hold.
    list.save_pdf_report(url, QVariant(test_chart(QSize(800, 600))));

    // Exactly one message, the expected one, and the viewer is never asked to open anything.
    QCOMPARE(messages_of(messages), QStringList({message}));
    QVERIFY(m_opened.isEmpty());
    if (on_tiny_disk)
        QCOMPARE(read_file(path), older);
    if (target == Target::MissingFolder)
        QVERIFY(!QFileInfo::exists(path));
    if (target == Target::DeviceFull)
        QVERIFY(!QFileInfo("/dev/full").isFile());
}

void TestPdfReport::complete_pdf_data()
{
    QTest::addColumn<int>("cut_from");
    QTest::addColumn<int>("cut_length");
    QTest::addColumn<bool>("complete");

    // A negative cut_from counts from the end, so -4096 with length 4096 drops the last 4096
    // bytes. The head, a middle block or the tail make the PDF incomplete; losing only the final
    // byte is still expected to count as complete.
    QTest::newRow("whole") << 0 << 0 << true;
    QTest::newRow("tail cut off") << -4096 << 4096 << false;
    QTest::newRow("block lost inside") << 4096 << 4096 << false;
    QTest::newRow("head lost") << 0 << 4096 << false;
    QTest::newRow("last byte lost") << -1 << 1 << true;
}

void TestPdfReport::complete_pdf()
{
    QFETCH(int, cut_from);
    QFETCH(int, cut_length);
    QTemporaryDir folder;
    const QString path = folder.filePath("report.pdf");
    // Eight samples and a chart make a file large enough for three separate 4096-byte cuts.
    QCOMPARE(write_pdf_report(plate_report(8), test_chart(QSize(300, 200)), path),
             PdfReportOutcome::Saved);
    QByteArray pdf = read_file(path);
    // More than three blocks means the middle cut at 4096..8191 lies wholly inside and differs
    // from both the head and the tail cut.
    QVERIFY(pdf.size() > 3 * 4096);
    // For the "whole" row the removal length is 0, so the bytes stay unchanged.
    pdf.remove(cut_from < 0 ? pdf.size() + cut_from : cut_from, cut_length);
    QTEST(is_complete_pdf(pdf), "complete");
    // Empty input is never complete.
    QVERIFY(!is_complete_pdf(QByteArray()));
}

// QTEST_MAIN creates the application object that applicationName, images and text layout need,
// then runs every private slot in declaration order.
QTEST_MAIN(TestPdfReport)
#include "tst_pdf_report.moc"
