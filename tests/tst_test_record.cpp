/*
 * Checks the tables that turn a test result code into text and colour, the default state of a
 * TestRecord, and the rows that quality_control_summary builds from per-level standard criteria
 * plus the correlation check. The summary test fills levels 0 and 2 and leaves the others empty.
 * It then compares labels, value texts, criteria texts and pass flags row by row.
 */
#include "evaluation/qc_summary.h"
#include "evaluation/test_record.h"

#include <QtTest>

class TestTestRecord : public QObject {
    Q_OBJECT
private slots:
    void result_tables_data();
    void result_tables();
    void fresh_record_is_not_evaluated();
    void quality_control_summary_rows();
};

void TestTestRecord::result_tables_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QColor>("colour");
    QTest::newRow("not evaluated") << 0 << "Not Evaluated" << QColor(240, 240, 240);
    QTest::newRow("indeterminate") << 1 << "Indeterminate" << QColor(240, 208, 28);
    QTest::newRow("negative") << 2 << "Negative" << QColor(0, 128, 0);
    QTest::newRow("positive") << 3 << "Positive" << QColor(255, 0, 0);
    QTest::newRow("seven") << 7 << "Unknown" << QColor(0, 0, 255);
    QTest::newRow("negative code") << -1 << "Unknown" << QColor(0, 0, 255);
}

void TestTestRecord::result_tables()
{
    QFETCH(int, code);
    QFETCH(QString, text);
    QFETCH(QColor, colour);
    QCOMPARE(test_result_string(code), text);
    QCOMPARE(test_result_color(code), colour);
    QCOMPARE(test_result_color(code).alpha(), 255);
}

void TestTestRecord::fresh_record_is_not_evaluated()
{
    // A default record has zero concentrations and NotEvaluated in all three states, which the
    // result table shows as Not Evaluated.
    const TestRecord record;
    QCOMPARE(record.nc_iu, 0.0);
    QCOMPARE(record.pc_iu, 0.0);
    QCOMPARE(record.tb_a_iu, 0.0);
    QCOMPARE(record.tb_b_iu, 0.0);
    QCOMPARE(record.result, TestResult::NotEvaluated);
    QCOMPARE(record.nc_status, QcStatus::NotEvaluated);
    QCOMPARE(record.pc_status, QcStatus::NotEvaluated);
}

void TestTestRecord::quality_control_summary_rows()
{
    using S = StatisticsType;
    using C = CompareType;
    PerLevel<QVector<Criterion>> criteria;
    // Level 0 is labelled S1 and level 2 S3. Levels 1 and 3 stay empty and add no rows, so the R
    // row follows straight after the three criterion rows.
    criteria[0] = {{S::Mean, C::Greater, 0.6, 1.2, true},
                   {S::CoefficientOfVariation, C::Less, 0.15, 0.16667, false}};
    criteria[2] = {{S::MaximumDeviationFromMean, C::Less, 0.04, 0.01, true}};

    struct Expected {
        QString label, value, criteria;
        bool passed;
    };
    const QVector<Expected> expected_rows = {
        {"S1 OD mean", "1.20", "> 0.60", true},
        {"S1 OD coefficient of variation", "16.67 %", "< 15.00 %", false},
        {"S3 OD maximum deviation from mean", "0.01", "< 0.04", true},
        {"R", "0.99", "> 0.98", true},
    };
    const QVector<QcSummaryRow> rows = quality_control_summary(criteria, 0.99, 0.98);
    QCOMPARE(rows.size(), expected_rows.size());
    for (int i = 0; i < rows.size(); ++i) {
        QCOMPARE(rows[i].label, expected_rows[i].label);
        QCOMPARE(rows[i].value_text, expected_rows[i].value);
        QCOMPARE(rows[i].criteria_text, expected_rows[i].criteria);
        QCOMPARE(rows[i].passed, expected_rows[i].passed);
    }
    // The coefficient-of-variation row is flagged as a percentage and keeps the raw 0.16667 in
    // value, while value_text shows it as 16.67 %.
    QVERIFY(rows[1].percentage);
    QCOMPARE(rows[1].value, 0.16667);

    // The correlation must exceed the minimum; equal or not a number fails.
    QVERIFY(!quality_control_summary(criteria, 0.98, 0.98).last().passed);
    QVERIFY(!quality_control_summary(criteria, std::nan(""), 0.98).last().passed);
    // A NaN correlation still gets a row, with its value shown as nan.
    QCOMPARE(quality_control_summary(criteria, std::nan(""), 0.98).last().value_text,
             QStringLiteral("nan"));
}

QTEST_GUILESS_MAIN(TestTestRecord)
#include "tst_test_record.moc"
