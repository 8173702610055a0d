/*
 * Unit tests for PlateList, the store of a 96-well plate. Each slot builds a fresh list, changes
 * it through its public setters, and checks the stored wells and the validation flags. A
 * SignalRecorder attached after the setup records the names of the signals emitted, in order, so
 * only the step under test is counted. Each data-driven slot pairs a _data function that fills
 * QTest rows with the slot of the same name, which fetches one row at a time and runs it against a
 * new list. LogCapture collects the debug and warning lines the list writes, and the tests compare
 * them as text.
 */
#include "plate/plate_list.h"

#include "log_capture.h"
#include "signal_recorder.h"

#include <QtTest>

#include <cmath>

// QTest runs each private slot as its own test function. Each *_data slot supplies rows to the
// slot of the same name without the suffix.
class TestPlateList : public QObject {
    Q_OBJECT
private slots:
    void construction();
    void initial_criteria();
    void set_well_data();
    void set_well();
    void set_well_copies_result_and_clears_flags();
    void clear_od_values_keeps_layout();
    void clear_wells_resets_every_field();
    void set_empty_wells_to_zero();
    void reset_with_meta_data_signal_order();
    void reset_without_arguments();
    void meta_data_check_data();
    void meta_data_check();
    void validate_stops_at_missing_meta_data();
    void message_setters_log_and_emit_every_time();
    void wells_is_a_shared_copy();
};

// Computed once when the test binary starts, in the same dd.MM.yyyy form as a new list's default
// run date, for example 01.02.2026.
static const QString today = QDate::currentDate().toString("dd.MM.yyyy");

void TestPlateList::construction()
{
    PlateList list;
    // 12 columns by 8 rows gives the 96 wells checked below.
    QCOMPARE(list.columns(), 12);
    QCOMPARE(list.rows(), 8);
    const QVector<Well> wells = list.wells();
    QCOMPARE(wells.size(), 96);
    for (const Well &well : wells) {
        QCOMPARE(well.name, QString());
        QCOMPARE(well.type, WellType::Empty);
        QCOMPARE(well.od_value, 0.0);
        QCOMPARE(well.test_result, TestResult::NotEvaluated);
    }
    QCOMPARE(list.run_date(), today);
    QVERIFY(QRegularExpression("^\\d\\d\\.\\d\\d\\.\\d\\d\\d\\d$").match(list.run_date()).hasMatch());
    QCOMPARE(list.user_name(), QString());
    QVERIFY(!list.meta_data_validated());
    QVERIFY(!list.plate_layout_validated());
    QVERIFY(!list.values_validated());
    QCOMPARE(list.plate_layout_message(), QString());
    QCOMPARE(list.values_message(), QString());
    QCOMPARE(list.reference_curve_beta_0(), 0.0);
    QCOMPARE(list.reference_curve_beta_1(), 0.0);
    QCOMPARE(list.reference_curve_rho(), 0.0);
    QCOMPARE(list.reference_curve_rho_min(), 0.98);
    QCOMPARE(list.reference_line_p2_y(), 0.0);
    QVERIFY(list.tests().isEmpty());
    QVERIFY(list.reference_curve_points().isEmpty());
    // Codes 0 to 7 are queried for every statistic, and each must be NaN before any evaluation has
    // run.
    for (const Statistics &s : list.standard_statistics()) {
        for (int code = 0; code < 8; ++code)
            QVERIFY(std::isnan(s.value(code)));
    }
}

void TestPlateList::initial_criteria()
{
    PlateList list;
    const auto &criteria = list.standard_criteria();
    // One expected list per level, in the order the list stores its criteria. The first level has
    // two criteria and the other three levels have one each.
    const QStringList expected[4] = {{"mean > 0.60", "coefficient of variation < 15.00 %"},
                                     {"coefficient of variation < 15.00 %"},
                                     {"maximum deviation from mean < 0.04"},
                                     {"maximum deviation from mean < 0.04"}};
    for (int level = 0; level < 4; ++level) {
        QStringList texts;
        for (const Criterion &criterion : criteria[level]) {
            // The statistics type and the comparison text are joined by one space, for example
            // giving "mean > 0.60".
            texts.append(statistics_type_str(criterion) + ' ' + comparison_str(criterion));
            // Until an evaluation runs, each criterion holds NaN and is marked as not passed.
            QVERIFY(std::isnan(criterion.value));
            QVERIFY(!criterion.passed);
        }
        QCOMPARE(texts, expected[level]);
    }
}

void TestPlateList::set_well_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<Well>("stored");
    QTest::addColumn<Well>("given");
    QTest::addColumn<bool>("changed");
    // The base well. Each variant below differs from it in exactly one field.
    const Well p1{"P1", WellType::NC, 0.5, TestResult::NotEvaluated};
    Well p1_positive = p1;
    p1_positive.test_result = TestResult::Positive;
    Well p1_other_od = p1;
    p1_other_od.od_value = 0.6;
    Well p1_nan = p1;
    p1_nan.od_value = std::nan("");

    QTest::newRow("equal well") << 5 << p1 << p1 << false;
    // A difference in test_result alone is not reported as a change.
    // set_well_copies_result_and_clears_flags shows that the result is still copied when a write
    // is stored.
    QTest::newRow("only the result differs") << 5 << p1 << p1_positive << false;
    QTest::newRow("other OD") << 5 << p1 << p1_other_od << true;
    // 96 and -1 lie just outside 0..95, so set_well returns false, emits nothing and the well
    // count stays 96.
    QTest::newRow("index 96") << 96 << p1 << p1_other_od << false;
    QTest::newRow("index -1") << -1 << p1 << p1_other_od << false;
    // NaN compares unequal to itself, so storing the same NaN well again counts as a change and
    // emits both flag signals.
    QTest::newRow("stored NaN, given the same NaN") << 5 << p1_nan << p1_nan << true;
}

void TestPlateList::set_well()
{
    QFETCH(int, index);
    QFETCH(Well, stored);
    QFETCH(Well, given);
    QFETCH(bool, changed);
    PlateList list;
    // Slot 5 is seeded first so the write under test compares against a stored well. The recorder
    // is attached afterwards so the seeding's signals are not counted.
    QVERIFY(list.set_well(5, stored));
    SignalRecorder signals_seen(&list);
    QCOMPARE(list.set_well(index, given), changed);
    // A stored change clears both evaluation flags and emits the layout signal before the values
    // signal. A refused or equal write emits nothing.
    const QStringList expected = changed ? QStringList{"plate_layout_validated_changed",
                                                       "values_validated_changed"}
                                         : QStringList{};
    QCOMPARE(signals_seen.recorded, expected);
    // No write, accepted or refused, changes the size of the vector.
    QCOMPARE(list.wells().size(), 96);
}

void TestPlateList::set_well_copies_result_and_clears_flags()
{
    PlateList list;
    const Well well{"P1", WellType::TB_B, 1.25, TestResult::Negative};
    QVERIFY(list.set_well(95, well));
    // Slot 95 is the last one: 95 / 12 = 7 gives row H, and 95 % 12 = 11 gives column 12.
    const Well stored = list.wells().at(95);
    QCOMPARE(stored.name, QStringLiteral("P1"));
    QCOMPARE(stored.type, WellType::TB_B);
    QCOMPARE(stored.od_value, 1.25);
    QCOMPARE(stored.test_result, TestResult::Negative);
    QVERIFY(!list.plate_layout_validated());
    QVERIFY(!list.values_validated());
}

void TestPlateList::clear_od_values_keeps_layout()
{
    PlateList list;
    list.set_well(3, {"P1", WellType::PC, 0.7, TestResult::Positive});
    SignalRecorder signals_seen(&list);
    // Only the OD values are cleared. Names, types and results stay, and only the values flag is
    // touched, not the layout flag.
    list.clear_od_values();
    QCOMPARE(signals_seen.recorded,
             (QStringList{"values_validated_changed", "beginDataChange", "endDataChange"}));
    const Well well = list.wells().at(3);
    QCOMPARE(well.name, QStringLiteral("P1"));
    QCOMPARE(well.type, WellType::PC);
    QCOMPARE(well.od_value, 0.0);
    QCOMPARE(well.test_result, TestResult::Positive);
}

// A full-plate reader export measures the unused wells too; the layout check refuses their ODs.
void TestPlateList::set_empty_wells_to_zero()
{
    PlateList list;
    // Well 0 is in use and keeps its OD. Wells 1 and 2 are Empty but hold an OD, one a number and
    // one NaN.
    list.set_well(0, {"P1", WellType::NC, 0.4, TestResult::NotEvaluated});
    list.set_well(1, {"", WellType::Empty, 0.05, TestResult::NotEvaluated});
    list.set_well(2, {"named", WellType::Empty, std::nan(""), TestResult::NotEvaluated});
    QVERIFY(list.empty_wells_hold_od_values());

    SignalRecorder signals_seen(&list);
    list.set_empty_wells_to_zero();
    // One change for the views, and the evaluation's flags cleared as by any change of wells.
    QCOMPARE(signals_seen.recorded,
             (QStringList{"plate_layout_validated_changed", "values_validated_changed",
                          "beginDataChange", "endDataChange"}));
    QCOMPARE(list.wells().at(0), (Well{"P1", WellType::NC, 0.4, TestResult::NotEvaluated}));
    QCOMPARE(list.wells().at(1).od_value, 0.0);
    // The NaN is replaced by 0.0 too, while the name of the Empty well stays.
    QCOMPARE(list.wells().at(2), (Well{"named", WellType::Empty, 0.0, TestResult::NotEvaluated}));
    QVERIFY(!list.empty_wells_hold_od_values());

    // A second call finds nothing to zero and emits no signal at all, not even the data-change
    // pair.
    signals_seen.recorded.clear();
    list.set_empty_wells_to_zero();
    QCOMPARE(signals_seen.recorded, QStringList());
}

void TestPlateList::clear_wells_resets_every_field()
{
    PlateList list;
    list.set_well(3, {"P1", WellType::PC, 0.7, TestResult::Positive});
    SignalRecorder signals_seen(&list);
    // Unlike clear_od_values, this also resets the layout flag, because names and types are
    // cleared as well.
    list.clear_wells();
    QCOMPARE(signals_seen.recorded,
             (QStringList{"plate_layout_validated_changed", "values_validated_changed",
                          "beginDataChange", "endDataChange"}));
    const Well well = list.wells().at(3);
    QCOMPARE(well.name, QString());
    QCOMPARE(well.type, WellType::Empty);
    QCOMPARE(well.od_value, 0.0);
    QCOMPARE(well.test_result, TestResult::NotEvaluated);
}

void TestPlateList::reset_with_meta_data_signal_order()
{
    PlateList list;
    list.set_well(0, {"P1", WellType::NC, 0.1, TestResult::NotEvaluated});
    SignalRecorder signals_seen(&list);
    // reset with arguments first clears the wells and then stores and validates the metadata. Only
    // the first six signals are compared, so any later signals are allowed.
    list.reset("user", "plate", "elisa", "tube", "01.02.2026");
    QCOMPARE(signals_seen.recorded.mid(0, 6),
             (QStringList{"plate_layout_validated_changed", "values_validated_changed",
                          "beginDataChange", "endDataChange", "meta_data_changed",
                          "meta_data_validated_changed"}));
    QCOMPARE(list.user_name(), QStringLiteral("user"));
    QCOMPARE(list.plate_id(), QStringLiteral("plate"));
    QCOMPARE(list.elisa_lot_number(), QStringLiteral("elisa"));
    QCOMPARE(list.tube_lot_number(), QStringLiteral("tube"));
    QCOMPARE(list.run_date(), QStringLiteral("01.02.2026"));
    QVERIFY(list.meta_data_validated());
    // The well set before reset is back to a default-constructed Well.
    QCOMPARE(list.wells().at(0), Well());
}

void TestPlateList::reset_without_arguments()
{
    PlateList list;
    // A user name made of a single space already passes the metadata check.
    list.reset(" ", "plate", "elisa", "tube", "01.02.2026");
    QVERIFY(list.meta_data_validated());
    list.reset();
    QCOMPARE(list.user_name(), QString());
    QCOMPARE(list.plate_id(), QString());
    QCOMPARE(list.elisa_lot_number(), QString());
    QCOMPARE(list.tube_lot_number(), QString());
    // Without arguments the run date falls back to today's date, not to an empty string.
    QCOMPARE(list.run_date(), today);
    QVERIFY(!list.meta_data_validated());
}

void TestPlateList::meta_data_check_data()
{
    QTest::addColumn<QStringList>("meta");
    QTest::addColumn<bool>("valid");
    QTest::newRow("all filled") << QStringList{"u", "p", "e", "t", "01.01.2026"} << true;
    // Only empty strings fail the check. A single space counts as filled, so no trimming takes
    // place.
    QTest::newRow("blanks count as filled") << QStringList{" ", " ", " ", " ", " "} << true;
    QTest::newRow("no user") << QStringList{"", "p", "e", "t", "01.01.2026"} << false;
    QTest::newRow("no plate id") << QStringList{"u", "", "e", "t", "01.01.2026"} << false;
    QTest::newRow("no elisa lot") << QStringList{"u", "p", "", "t", "01.01.2026"} << false;
    QTest::newRow("no tube lot") << QStringList{"u", "p", "e", "", "01.01.2026"} << false;
    QTest::newRow("no run date") << QStringList{"u", "p", "e", "t", ""} << false;
}

void TestPlateList::meta_data_check()
{
    QFETCH(QStringList, meta);
    QFETCH(bool, valid);
    PlateList list;
    // reset runs the check itself, so meta_data_validated already holds the result when
    // check_meta_data is called again.
    list.reset(meta[0], meta[1], meta[2], meta[3], meta[4]);
    QCOMPARE(list.check_meta_data(), valid);
    QCOMPARE(list.meta_data_validated(), valid);
}

void TestPlateList::validate_stops_at_missing_meta_data()
{
    PlateList list;
    list.reset("user", "", "elisa", "tube", "01.02.2026");
    SignalRecorder signals_seen(&list);
    LogCapture log;
    // validate checks the metadata first, and with the plate id empty it stops there. It emits
    // only the three flag signals and logs the five fields quoted, with the empty one as "".
    list.validate();
    QCOMPARE(signals_seen.recorded,
             (QStringList{"meta_data_validated_changed", "plate_layout_validated_changed",
                          "values_validated_changed"}));
    QCOMPARE(log.messages(QtDebugMsg),
             (QStringList{"Validate meta data.",
                          "\"user\" \"\" \"elisa\" \"tube\" \"01.02.2026\""}));
    QVERIFY(!list.meta_data_validated());
    QVERIFY(!list.plate_layout_validated());
    QVERIFY(!list.values_validated());
}

void TestPlateList::message_setters_log_and_emit_every_time()
{
    PlateList list;
    QSignalSpy layout_spy(&list, &PlateList::plate_layout_message_changed);
    QSignalSpy values_spy(&list, &PlateList::values_message_changed);
    LogCapture log;
    // Both setters emit a signal and log a warning on every call, even when the message is
    // unchanged or empty, so a repeated message gives a second signal.
    list.set_plate_layout_message("Layout problem");
    list.set_plate_layout_message("Layout problem");
    list.set_values_message("");
    QCOMPARE(layout_spy.count(), 2);
    QCOMPARE(values_spy.count(), 1);
    QCOMPARE(list.plate_layout_message(), QStringLiteral("Layout problem"));
    QCOMPARE(log.messages(QtWarningMsg),
             (QStringList{"\"Layout problem\"", "\"Layout problem\"", "\"\""}));
}

void TestPlateList::wells_is_a_shared_copy()
{
    PlateList list;
    const QVector<Well> first = list.wells();
    const QVector<Well> second = list.wells();
    // Both calls return copies that share one buffer through Qt's implicit sharing, so reading the
    // wells makes no deep copy.
    QVERIFY(first.constData() == second.constData());
    // The write detaches the list from the copy held in first. That copy keeps the old default
    // well while the list shows the new one.
    list.set_well(0, {"P1", WellType::NC, 0.1, TestResult::NotEvaluated});
    QCOMPARE(first.at(0), Well());
    QCOMPARE(list.wells().at(0).name, QStringLiteral("P1"));
}

// Creates a QCoreApplication only, since the list needs no GUI.
QTEST_GUILESS_MAIN(TestPlateList)
#include "tst_plate_list.moc"
