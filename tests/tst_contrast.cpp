/*
 * Checks the colour helpers behind readable report text. contrast_ratio is checked against known
 * pairs, and readable_text_color against colours that do and do not reach readable_contrast on a
 * background. The colours the report really applies through coloured(plain(), …) are checked for
 * each of the four results, each of the four QC statuses and the ok and failed colours, on both
 * table backgrounds.
 */
#include "evaluation/statistics.h"
#include "evaluation/test_record.h"
#include "report/pdf_document_writer.h"
#include "report/readable_color.h"

#include <QtTest>

// Text must reach 4.5:1 against its background (WCAG 2.1 AA). Where a specified colour is too
// light for text, the text takes the lightest darker shade of the same hue; fills keep it.
class TestContrast : public QObject {
    Q_OBJECT
private slots:
    void contrast_ratio_data();
    void contrast_ratio();
    void readable_text_color_data();
    void readable_text_color();
    void report_texts_read_on_their_tables_data();
    void report_texts_read_on_their_tables();
};

void TestContrast::contrast_ratio_data()
{
    QTest::addColumn<QColor>("a");
    QTest::addColumn<QColor>("b");
    QTest::addColumn<double>("ratio");

    QTest::newRow("black on white") << QColor(Qt::black) << QColor(Qt::white) << 21.0;
    QTest::newRow("the same") << QColor(0x80, 0x40, 0x20) << QColor(0x80, 0x40, 0x20) << 1.0;
    // The order of the arguments must not matter: white first gives the same 3.998 as red on
    // white.
    QTest::newRow("red on white") << QColor(Qt::white) << QColor(255, 0, 0) << 3.998;
    QTest::newRow("green on white") << QColor(0, 128, 0) << QColor(Qt::white) << 5.137;
}

void TestContrast::contrast_ratio()
{
    QFETCH(QColor, a);
    QFETCH(QColor, b);
    QFETCH(double, ratio);
    // The expected ratios are rounded to three places, hence the 0.001 tolerance.
    QVERIFY2(qAbs(::contrast_ratio(a, b) - ratio) < 0.001,
             qPrintable(QString::number(::contrast_ratio(a, b))));
}

void TestContrast::readable_text_color_data()
{
    QTest::addColumn<QColor>("colour");
    QTest::addColumn<QColor>("background");

    QTest::newRow("red on white") << QColor(255, 0, 0) << QColor(Qt::white);
    QTest::newRow("indeterminate on the tables' grey") << QColor(240, 208, 28) << QColor(0xF0F0F0);
    QTest::newRow("green reads already") << QColor(0, 128, 0) << QColor(Qt::white);
    QTest::newRow("light grey on light grey") << QColor(0xE0E0E0) << QColor(0xD3D3D3);
}

// The shade reads, keeps the hue and is the lightest that reads.
void TestContrast::readable_text_color()
{
    QFETCH(QColor, colour);
    QFETCH(QColor, background);

    const QColor text = ::readable_text_color(colour, background);
    QVERIFY(::contrast_ratio(text, background) >= readable_contrast);
    // A colour that already reads must be returned unchanged.
    if (::contrast_ratio(colour, background) >= readable_contrast) {
        QCOMPARE(text, colour);
        return;
    }
    // The hue must stay within 0.01; greys have a hueF of -1, so any shade is accepted for them.
    QVERIFY2(qAbs(text.hueF() - colour.hueF()) < 0.01 || colour.hueF() < 0,
             qPrintable(text.name()));
    // Raising each non-zero channel by 2 gives the next lighter shade of the same hue, while zero
    // channels stay zero; if that shade still reads, text was not the lightest readable one.
    const QColor lighter(qMin(255, text.red() + (colour.red() > 0 ? 2 : 0)),
                         qMin(255, text.green() + (colour.green() > 0 ? 2 : 0)),
                         qMin(255, text.blue() + (colour.blue() > 0 ? 2 : 0)));
    QVERIFY2(::contrast_ratio(lighter, background) < readable_contrast, qPrintable(text.name()));
}

void TestContrast::report_texts_read_on_their_tables_data()
{
    QTest::addColumn<QColor>("specified");

    // Indices 0 to 3 cover the four results and then the four QC statuses, with the colour the
    // report helpers give each.
    for (int result = 0; result <= 3; ++result)
        QTest::addRow("result %s", qPrintable(test_result_string(result)))
            << test_result_color(result);
    for (int status = 0; status <= 3; ++status)
        QTest::addRow("status %s", qPrintable(qc_status_string(status))) << qc_status_color(status);
    QTest::newRow("ok") << QColor(0, 128, 0);
    QTest::newRow("failed") << QColor(255, 0, 0);
}

// Every colour the report writes text in, on both shades of its tables.
void TestContrast::report_texts_read_on_their_tables()
{
    QFETCH(QColor, specified);
    // The foreground of the applied format is compared, not the specified colour, since a colour
    // too light for text is darkened there.
    const QColor text = coloured(plain(), specified).foreground().color();
    for (const QColor &background : {QColor(0xF8F8F8), QColor(0xF0F0F0)})
        QVERIFY2(::contrast_ratio(text, background) >= readable_contrast,
                 qPrintable(text.name() + " on " + background.name()));
}

QTEST_GUILESS_MAIN(TestContrast)
#include "tst_contrast.moc"
