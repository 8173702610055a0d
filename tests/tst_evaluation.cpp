/*
 * Runs PlateList::validate over well vectors built from the shared fixture plate and checks what
 * it leaves behind: the three validation flags, the stored messages, the order of change signals,
 * the debug and warning log, the reference curve and line, and the per-test and per-well results.
 * The helpers copy the fixture layout out of a scratch list, overwrite the standards' OD values
 * and load the wells into a list through reset and set_well. Signal recorders and log captures are
 * created only after loading, so they see nothing but what validate does.
 */
#include "plate/plate_list.h"

#include "log_capture.h"
#include "plate_fixtures.h"
#include "signal_recorder.h"

#include <QtTest>

#include <cmath>

using namespace plate_fixtures;

class TestEvaluation : public QObject {
    Q_OBJECT
private slots:
    void failure_handling_data();
    void failure_handling();
    void successful_run_log();
    void full_plate_evaluates_headless();
    void negative_tb_od_is_not_a_false_positive();
    void negative_standard_mean_is_refused();
    void curve_failure_keeps_line_and_stores_new_fit();
};

namespace {

// Wells of the valid fixture plate; the first standard's S1 to S3 are wells 0 to 2, the second's
// wells 4 to 6.
QVector<Well> fixture_wells(int samples)
{
    // The scratch list only serves to produce the fixture layout; just the wells it ends up with
    // are kept.
    PlateList scratch;
    lay_out_valid_plate(scratch, samples);
    return scratch.wells();
}

// Takes the wells by value, so the caller's vector is unchanged. Each level is written into both
// standards, so with s1 = 0.7 the S1 mean over the two standards is 0.7 as well.
QVector<Well> with_standard_ods(QVector<Well> wells, double s1, double s2, double s3)
{
    const double ods[3] = {s1, s2, s3};
    for (int level = 0; level < 3; ++level) {
        wells[level].od_value = ods[level];
        wells[4 + level].od_value = ods[level];
    }
    return wells;
}

// Reset comes first so the meta data is set anew, including the user that the meta-data stage
// checks; then each given well is placed at its own index.
void load(PlateList &list, const QVector<Well> &wells, const QString &user = "user")
{
    list.reset(user, "plate 1", "elisa 7", "tube 3", "01.02.2026");
    for (int i = 0; i < wells.size(); ++i)
        list.set_well(i, wells[i]);
}

} // namespace

// Rows are named after the stage at which validation stops, in the order validate reaches them;
// the last row passes every stage.
void TestEvaluation::failure_handling_data()
{
    QTest::addColumn<QString>("user");
    QTest::addColumn<QVector<Well>>("wells");
    QTest::addColumn<bool>("plate_layout_validated");
    QTest::addColumn<bool>("values_validated");
    QTest::addColumn<QString>("plate_layout_message");
    QTest::addColumn<QString>("values_message");
    QTest::addColumn<QStringList>("signal_order");

    const QVector<Well> valid = fixture_wells(2);
    // Clearing well 11 leaves Sample 1 with three wells, which the layout check refuses.
    QVector<Well> three_wells = valid;
    three_wells[11] = Well();
    // S1 of the two standards averages (0.5 + 0.6) / 2 = 0.55, below the 0.60 limit, while the
    // layout itself stays valid.
    QVector<Well> low_s1 = valid;
    low_s1[0].od_value = 0.5;
    low_s1[4].od_value = 0.6;

    // An empty user stops validation at the meta data: both messages keep their earlier text, so
    // no message signal is expected.
    QTest::newRow("meta data") << "" << valid << false << false << "earlier layout"
                               << "earlier values"
                               << QStringList{"meta_data_validated_changed",
                                              "plate_layout_validated_changed",
                                              "values_validated_changed"};
    QTest::newRow("plate layout")
        << "user" << three_wells << false << false
        << "Test 'Sample 1' consists of only 3 wells. Please make sure that all wells of this "
           "test have the same name."
        << "earlier values"
        << QStringList{"meta_data_validated_changed", "plate_layout_message_changed",
                       "plate_layout_validated_changed", "values_validated_changed"};
    QTest::newRow("OD values") << "user" << low_s1 << true << false << ""
                               << "The S1 mean of 0.55 does not fulfill the requirement > 0.60"
                               << QStringList{"meta_data_validated_changed",
                                              "plate_layout_validated_changed",
                                              "plate_layout_message_changed",
                                              "values_message_changed"};
    // Standards of 1.0, 0.5 and 0.45 pass the OD checks but fit the curve poorly, which gives the
    // 0.92 in the message.
    QTest::newRow("reference curve")
        << "user" << with_standard_ods(valid, 1.0, 0.5, 0.45) << true << false << ""
        << "Coefficient of determination is only 0.92. Must be > 0.98."
        << QStringList{"meta_data_validated_changed", "plate_layout_validated_changed",
                       "plate_layout_message_changed", "values_message_changed",
                       "values_validated_changed"};
    // Only a full pass writes results into the wells, seen as the beginDataChange and
    // endDataChange pair before the values message is cleared.
    QTest::newRow("none") << "user" << valid << true << true << ""
                          << ""
                          << QStringList{"meta_data_validated_changed",
                                         "plate_layout_validated_changed",
                                         "plate_layout_message_changed",
                                         "values_validated_changed",
                                         "beginDataChange",
                                         "endDataChange",
                                         "values_message_changed"};
}

void TestEvaluation::failure_handling()
{
    QFETCH(QString, user);
    QFETCH(QVector<Well>, wells);
    QFETCH(bool, plate_layout_validated);
    QFETCH(bool, values_validated);
    QFETCH(QString, plate_layout_message);
    QFETCH(QString, values_message);
    QFETCH(QStringList, signal_order);

    PlateList list;
    load(list, wells, user);
    // Non-empty earlier messages make it visible whether validate replaced or kept each one.
    list.set_plate_layout_message("earlier layout");
    list.set_values_message("earlier values");
    // Both are attached after load so that only the signals and log lines of validate are
    // compared.
    SignalRecorder signals_seen(&list);
    LogCapture log;
    list.validate();

    QCOMPARE(signals_seen.recorded, signal_order);
    QCOMPARE(list.meta_data_validated(), !user.isEmpty());
    QCOMPARE(list.plate_layout_validated(), plate_layout_validated);
    QCOMPARE(list.values_validated(), values_validated);
    QCOMPARE(list.plate_layout_message(), plate_layout_message);
    QCOMPARE(list.values_message(), values_message);
    // Every message that is stored also goes to the warning log, quoted.
    QStringList stored;
    // Walking the expected signal order keeps the expected warnings in the order in which the
    // messages were stored.
    for (const QString &signal : signal_order) {
        if (signal == "plate_layout_message_changed")
            stored.append('"' + plate_layout_message + '"');
        if (signal == "values_message_changed")
            stored.append('"' + values_message + '"');
    }
    QCOMPARE(log.messages(QtWarningMsg), stored);
}

void TestEvaluation::successful_run_log()
{
    PlateList list;
    // Three samples give the three possible results in turn; the two warnings are the cleared
    // layout and values messages, logged as empty quoted strings.
    load(list, fixture_wells(3));
    LogCapture log;
    list.validate();
    QCOMPARE(log.messages(QtDebugMsg),
             (QStringList{"Validate meta data.",
                          "\"user\" \"plate 1\" \"elisa 7\" \"tube 3\" \"01.02.2026\"",
                          "Validate plate layout.", "Check OD values.",
                          "Calculate reference curve.", "rho: 1",
                          "test \"Sample 1\" result POSITIVE", "test \"Sample 2\" result NEGATIVE",
                          "test \"Sample 3\" result INDETERMINATE"}));
    QCOMPARE(log.messages(QtWarningMsg), (QStringList{"\"\"", "\"\""}));
}

void TestEvaluation::full_plate_evaluates_headless()
{
    PlateList list;
    start_valid_run(list, 22);
    // A second run must rebuild the records, not add to them.
    list.validate();
    QVERIFY(list.meta_data_validated());
    QVERIFY(list.plate_layout_validated());
    QVERIFY(list.values_validated());
    QCOMPARE(list.plate_layout_message(), QString());
    QCOMPARE(list.values_message(), QString());

    // The computed coefficients are compared within 1e-12, while p3_y is compared exactly.
    QVERIFY(qAbs(list.reference_curve_beta_1() - 1.0) < 1e-12);
    QVERIFY(qAbs(list.reference_curve_beta_0() - std::log(0.5)) < 1e-12);
    QVERIFY(qAbs(list.reference_line_p2_x() - (std::log(4.0) + 0.5)) < 1e-12);
    QCOMPARE(list.reference_curve_p3_y(), std::log(0.125));

    const QVector<Well> wells = list.wells();
    QCOMPARE(list.tests().size(), 22);
    for (int s = 1; s <= 22; ++s) {
        const TestRecord &test = list.tests().at(s - 1);
        const SampleOutcome &expected = sample_outcome(s);
        QCOMPARE(test.name, sample_name(s));
        QCOMPARE(test.result, expected.result);
        QCOMPARE(test.nc_status, expected.nc_status);
        QCOMPARE(test.pc_status, expected.pc_status);
        // With this fixture every IU value comes out as twice its OD.
        QVERIFY(qAbs(test.nc_iu - 2 * expected.nc_od) < 1e-12);
        QVERIFY(qAbs(test.pc_iu - 2 * expected.pc_od) < 1e-12);
        QVERIFY(qAbs(test.tb_a_iu - 2 * expected.tb_a_od) < 1e-12);
        QVERIFY(qAbs(test.tb_b_iu - 2 * expected.tb_b_od) < 1e-12);
        // Each of a test's four wells carries the result of its test.
        for (int index : {test.nc, test.pc, test.tb_a, test.tb_b})
            QCOMPARE(wells[index].test_result, expected.result);
    }
    // The first eight wells, which include both standards' S1 to S3, are given no result.
    for (int index = 0; index < 8; ++index)
        QCOMPARE(wells[index].test_result, TestResult::NotEvaluated);

    const QVector<QcSummaryRow> summary = list.quality_control_summary();
    // QVERIFY2 names the label of any row that fails.
    QCOMPARE(summary.size(), 6);
    for (const QcSummaryRow &row : summary)
        QVERIFY2(row.passed, qPrintable(row.label));
}

void TestEvaluation::negative_tb_od_is_not_a_false_positive()
{
    // Blank-corrected reader exports can give a TB well a negative OD.
    QVector<Well> wells = fixture_wells(1);
    wells[9].od_value = -0.05; // TB A of sample 1
    PlateList list;
    load(list, wells);
    list.validate();
    QVERIFY(list.values_validated());
    const TestRecord &test = list.tests().at(0);
    // The negative OD yields a NaN IU, which does not count toward a positive result: the test and
    // its well end up Negative.
    QVERIFY(std::isnan(test.tb_a_iu));
    QCOMPARE(test.result, TestResult::Negative);
    QCOMPARE(list.wells().at(9).test_result, TestResult::Negative);
}

void TestEvaluation::negative_standard_mean_is_refused()
{
    QVector<Well> wells = fixture_wells(2);
    wells[2].od_value = -0.02; // S3 of both standards: passes its criterion, mean below zero
    wells[6].od_value = -0.01;
    PlateList list;
    load(list, wells);
    list.validate();
    // The layout still passes, but the S3 mean of (-0.02 + -0.01) / 2 = -0.015 makes the fit fail
    // with rho NaN, printed as nan in the message, and leaves sample results and well 8
    // NotEvaluated.
    QVERIFY(list.plate_layout_validated());
    QVERIFY(!list.values_validated());
    QCOMPARE(list.values_message(),
             QStringLiteral("Coefficient of determination is only nan. Must be > 0.98."));
    QVERIFY(std::isnan(list.reference_curve_rho()));
    QCOMPARE(list.tests().at(0).result, TestResult::NotEvaluated);
    QCOMPARE(list.wells().at(8).test_result, TestResult::NotEvaluated);
}

void TestEvaluation::curve_failure_keeps_line_and_stores_new_fit()
{
    PlateList list;
    start_valid_run(list, 1);
    // Line points after a good run; the failing runs below must leave them exactly as they are.
    const QVector<double> line = {list.reference_line_p1_x(), list.reference_line_p1_y(),
                                  list.reference_line_p2_x(), list.reference_line_p2_y()};
    // Reads the same four points again, so each comparison sees the line as it is after the latest
    // run.
    const auto line_now = [&list] {
        return QVector<double>{list.reference_line_p1_x(), list.reference_line_p1_y(),
                               list.reference_line_p2_x(), list.reference_line_p2_y()};
    };

    // A poor fit is refused, yet its rho and beta_1 are still stored, while the line keeps its
    // points from the good run.
    load(list, with_standard_ods(fixture_wells(1), 1.0, 0.5, 0.45));
    list.validate();
    QVERIFY(!list.values_validated());
    QVERIFY(qAbs(list.reference_curve_rho() - 0.9203338151330621) < 1e-12);
    QVERIFY(qAbs(list.reference_curve_beta_1() - 0.2880007733612625) < 1e-12);
    QCOMPARE(line_now(), line);

    // Equal means stop before the fit: the last fit stays.
    load(list, with_standard_ods(fixture_wells(1), 0.7, 0.7, 0.7));
    list.validate();
    QCOMPARE(list.values_message(), QStringLiteral("Variance y is zero."));
    // Rho is still the value from the failed fit above, since this run stops before fitting.
    QVERIFY(qAbs(list.reference_curve_rho() - 0.9203338151330621) < 1e-12);
    QCOMPARE(line_now(), line);
}

QTEST_GUILESS_MAIN(TestEvaluation)
#include "tst_evaluation.moc"
