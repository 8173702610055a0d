/*
 * Tests for PlateModel, the list model that shows a PlateList's 96 wells as rows, with one custom
 * role per field from 256 to 262. Each test attaches a list with setList, writes through either
 * the list or the model, and reads back through data or through the list. QSignalSpy records
 * dataChanged and the reset signals, so the roles announced for each edit can be compared exactly.
 * The model turns the list's beginDataChange and endDataChange into a model reset and follows only
 * the list attached last.
 */
#include "plate/plate_list.h"
#include "plate/plate_model.h"

#include <QAbstractItemModelTester>
#include <QtTest>

using Role = PlateModel::Role;

class TestPlateModel : public QObject {
    Q_OBJECT
private slots:
    void passes_item_model_checks();
    void shape_without_and_with_list();
    void data_by_role_data();
    void data_by_role();
    void write_by_role_data();
    void write_by_role();
    void list_data_change_resets_model_once();
    void set_list_follows_only_the_new_list();
    void set_data_does_not_make_the_list_copy_its_wells();
};

// Shared fixture well. The write rows give their expected result as this well with one field
// changed.
static const Well tb_a_well{"P1", WellType::TB_A, 0.7, TestResult::Positive};

// Drives the model through every kind of change while the tester checks each step.
void TestPlateModel::passes_item_model_checks()
{
    PlateList list;
    PlateList other;
    PlateModel model;
    // The tester hooks into the model's signals and checks its consistency after each change. In
    // QtTest mode any inconsistency fails this test.
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    // Covers attaching a list, edits by three roles, a reset driven by the list, switching to
    // another list and detaching.
    model.setList(&list);
    QVERIFY(model.setData(model.index(0), "P1", int(Role::WellName)));
    QVERIFY(model.setData(model.index(1), "TB A", int(Role::WellType)));
    QVERIFY(model.setData(model.index(95), 1.5, int(Role::WellODValue)));
    list.clear_od_values();
    list.reset("user", "plate", "elisa", "tube", "01.02.2026");
    model.setList(&other);
    model.setList(nullptr);
}

void TestPlateModel::shape_without_and_with_list()
{
    PlateList list;
    PlateModel model;
    // Without a list the model has no rows and no valid indexes, and pasting does nothing.
    QCOMPARE(model.rowCount(), 0);
    QVERIFY(!model.index(0).isValid());
    model.pasteODValuesFromClipboard(); // nothing to paste onto, and no crash

    model.setList(&list);
    QCOMPARE(model.list(), &list);
    QCOMPARE(model.rowCount(), 96);
    // The model is flat: a valid index has no children.
    QCOMPARE(model.rowCount(model.index(0)), 0);
    // Items are editable only, not selectable or enabled, and the root index has no flags.
    QCOMPARE(model.flags(model.index(0)), Qt::ItemFlags(Qt::ItemIsEditable));
    QCOMPARE(model.flags(QModelIndex()), Qt::ItemFlags(Qt::NoItemFlags));
    // The custom roles start at Qt::UserRole, which is 256, and run in this order.
    const QHash<int, QByteArray> names{
        {256, "wellName"},  {257, "wellODValue"},         {258, "wellType"},
        {259, "wellColor"}, {260, "wellTestResultColor"}, {261, "wellODSource"},
        {262, "wellTestResult"},
    };
    QCOMPARE(model.roleNames(), names);
}

void TestPlateModel::data_by_role_data()
{
    QTest::addColumn<Well>("well");
    QTest::addColumn<int>("role");
    QTest::addColumn<QVariant>("expected");
    const Well empty{"", WellType::Empty, 0.0, TestResult::NotEvaluated};
    // 42 lies outside both enums, which reaches the fallback text and colour.
    const Well unknown{"X", WellType(42), 0.1, TestResult(42)};
    QTest::newRow("name") << tb_a_well << 256 << QVariant(QStringLiteral("P1"));
    QTest::newRow("OD value") << tb_a_well << 257 << QVariant(0.7);
    QTest::newRow("type TB A") << tb_a_well << 258 << QVariant(QStringLiteral("TB A"));
    // The Empty type is shown as an empty string, not as "Empty".
    QTest::newRow("type Empty") << empty << 258 << QVariant(QString(""));
    QTest::newRow("type unknown") << unknown << 258 << QVariant(QStringLiteral("Unknown"));
    QTest::newRow("type colour") << tb_a_well << 259 << QVariant(QColor("lightgreen"));
    // Red marks a Positive result, and blue is the fallback for a result outside the enum.
    QTest::newRow("result colour") << tb_a_well << 260 << QVariant(QColor(255, 0, 0));
    QTest::newRow("result colour unknown") << unknown << 260 << QVariant(QColor(0, 0, 255));
    // Standard roles are not served, so DisplayRole gives an invalid QVariant.
    QTest::newRow("display role") << tb_a_well << int(Qt::DisplayRole) << QVariant();
    // The well's OD came in by set_well, as a person types it.
    QTest::newRow("OD source") << tb_a_well << 261 << QVariant(QStringLiteral("typed"));
    QTest::newRow("OD source, not measured")
        << empty << 261 << QVariant(QStringLiteral("not_measured"));
    QTest::newRow("result in words") << tb_a_well << 262 << QVariant(QStringLiteral("Positive"));
    QTest::newRow("result unknown") << unknown << 262 << QVariant(QStringLiteral("Unknown"));
    // The role one past the last custom role also gives nothing.
    QTest::newRow("role 263") << tb_a_well << 263 << QVariant();
}

void TestPlateModel::data_by_role()
{
    QFETCH(Well, well);
    QFETCH(int, role);
    QFETCH(QVariant, expected);
    PlateList list;
    PlateModel model;
    model.setList(&list);
    list.set_well(50, well);
    const QVariant value = model.data(model.index(50), role);
    // The types are compared first, so a string "0.7" cannot pass for the double 0.7.
    QCOMPARE(value.userType(), expected.userType());
    QCOMPARE(value, expected);
}

void TestPlateModel::write_by_role_data()
{
    QTest::addColumn<int>("item"); // -1: an invalid index
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<int>("role");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<Well>("stored");
    QTest::addColumn<QVector<QVector<int>>>("announced");

    // Builds the expected stored well as tb_a_well with one field changed.
    auto with = [](auto change) {
        Well well = tb_a_well;
        change(well);
        return well;
    };
    const QVector<QVector<int>> none;
    // An accepted edit announces two dataChanged signals on the same index: first the role
    // written, then the role derived from it. The colour follows the type, and the OD source
    // follows the OD.
    const QVector<QVector<int>> type_then_colour{{258}, {259}};
    const QVector<QVector<int>> od_then_source{{257}, {261}};

    QTest::newRow("name") << 7 << QVariant("S 1") << 256 << true
                          << with([](Well &w) { w.name = "S 1"; }) << QVector<QVector<int>>{{256}};
    QTest::newRow("OD as number") << 7 << QVariant(0.5) << 257 << true
                                  << with([](Well &w) { w.od_value = 0.5; }) << od_then_source;
    // The OD is accepted as a number or as text.
    QTest::newRow("OD as text") << 7 << QVariant("0.5") << 257 << true
                                << with([](Well &w) { w.od_value = 0.5; }) << od_then_source;
    QTest::newRow("OD with a decimal comma stores zero")
        << 7 << QVariant("0,5") << 257 << true << with([](Well &w) { w.od_value = 0.0; })
        << od_then_source;
    QTest::newRow("type TB B") << 7 << QVariant("TB B") << 258 << true
                               << with([](Well &w) { w.type = WellType::TB_B; })
                               << type_then_colour;
    QTest::newRow("type S4") << 7 << QVariant("S4") << 258 << true
                             << with([](Well &w) { w.type = WellType::S4; }) << type_then_colour;
    // An empty string names the Empty type.
    QTest::newRow("type empty name")
        << 7 << QVariant("") << 258 << true << with([](Well &w) { w.type = WellType::Empty; })
        << type_then_colour;
    // Type names must match exactly, including case and the space. "Unknown" is shown for types
    // outside the enum but cannot be written.
    QTest::newRow("type lower case") << 7 << QVariant("tb b") << 258 << false << tb_a_well << none;
    QTest::newRow("type underscore") << 7 << QVariant("TB_B") << 258 << false << tb_a_well << none;
    QTest::newRow("type Unknown") << 7 << QVariant("Unknown") << 258 << false << tb_a_well << none;
    // Writing the value already stored is refused and announces nothing.
    QTest::newRow("equal name") << 7 << QVariant("P1") << 256 << false << tb_a_well << none;
    QTest::newRow("equal type") << 7 << QVariant("TB A") << 258 << false << tb_a_well << none;
    // The derived roles are read-only.
    QTest::newRow("type colour") << 7 << QVariant("red") << 259 << false << tb_a_well << none;
    QTest::newRow("result colour") << 7 << QVariant("red") << 260 << false << tb_a_well << none;
    QTest::newRow("OD source") << 7 << QVariant("pasted") << 261 << false << tb_a_well << none;
    // EditRole is not mapped to any field.
    QTest::newRow("edit role") << 7 << QVariant("X") << int(Qt::EditRole) << false << tb_a_well
                               << none;
    QTest::newRow("invalid index") << -1 << QVariant("X") << 256 << false << tb_a_well << none;
}

void TestPlateModel::write_by_role()
{
    QFETCH(int, item);
    QFETCH(QVariant, value);
    QFETCH(int, role);
    QFETCH(bool, accepted);
    QFETCH(Well, stored);
    QFETCH(QVector<QVector<int>>, announced);
    PlateList list;
    PlateModel model;
    model.setList(&list);
    // Seeded through the list before the spy is attached, so the seeding's signals are not
    // counted.
    list.set_well(7, tb_a_well);
    QSignalSpy changes(&model, &PlateModel::dataChanged);

    const QModelIndex index = item < 0 ? QModelIndex() : model.index(item);
    QCOMPARE(model.setData(index, value, role), accepted);

    const Well well = list.wells().at(7);
    QCOMPARE(well, stored);
    // test_result is compared on its own as well, so a write through any role must leave it
    // untouched.
    QCOMPARE(well.test_result, stored.test_result);
    QVector<QVector<int>> roles;
    // Each dataChanged carries topLeft, bottomRight and the roles, and both indexes must be the
    // edited one.
    for (const QList<QVariant> &change : changes) {
        QCOMPARE(change.at(0).toModelIndex(), index);
        QCOMPARE(change.at(1).toModelIndex(), index);
        roles.append(change.at(2).value<QVector<int>>());
    }
    QCOMPARE(roles, announced);
}

void TestPlateModel::list_data_change_resets_model_once()
{
    PlateList list;
    PlateModel model;
    model.setList(&list);
    list.set_well(3, tb_a_well);
    QSignalSpy about(&model, &PlateModel::modelAboutToBeReset);
    QSignalSpy reset(&model, &PlateModel::modelReset);

    // Emitting the list's signals directly shows that begin maps to modelAboutToBeReset and end to
    // modelReset, each emitted once.
    emit list.beginDataChange();
    QCOMPARE(about.count(), 1);
    QCOMPARE(reset.count(), 0);
    emit list.endDataChange();
    QCOMPARE(reset.count(), 1);

    // clear_wells emits the pair once, which gives exactly one more reset. After it, the cleared
    // well's type reads as empty.
    list.clear_wells();
    QCOMPARE(about.count(), 2);
    QCOMPARE(reset.count(), 2);
    QCOMPARE(model.data(model.index(3), int(Role::WellType)).toString(), QString());
}

void TestPlateModel::set_list_follows_only_the_new_list()
{
    PlateList first;
    PlateList second;
    second.set_well(0, tb_a_well);
    PlateModel model;
    model.setList(&first);
    QSignalSpy reset(&model, &PlateModel::modelReset);

    // Switching lists resets the model once, and it then reads from the new list.
    model.setList(&second);
    QCOMPARE(reset.count(), 1);
    QCOMPARE(model.list(), &second);
    QCOMPARE(model.data(model.index(0), int(Role::WellName)).toString(), QStringLiteral("P1"));

    // The old list is disconnected, so its changes no longer reset the model.
    first.clear_wells();
    QCOMPARE(reset.count(), 1);
    second.clear_wells();
    QCOMPARE(reset.count(), 2);
}

// The list writes in place only while nobody else holds its vector; a model that kept its copy
// across set_well would make every edit copy all 96 wells.
void TestPlateModel::set_data_does_not_make_the_list_copy_its_wells()
{
    PlateList list;
    PlateModel model;
    model.setList(&list);
    // The address of the list's buffer before the edit must be the same after it.
    const Well *before = list.wells().constData();
    QVERIFY(model.setData(model.index(3), 0.25, int(Role::WellODValue)));
    // An unchanged address means the list wrote in place instead of detaching a copy.
    QCOMPARE(list.wells().constData(), before);
    QCOMPARE(list.wells().at(3).od_value, 0.25);
}

// Creates a GUI application when Qt GUI is linked, which the clipboard paste relies on.
QTEST_MAIN(TestPlateModel)
#include "tst_plate_model.moc"
