/*
 * Pins the QML-facing interface of PlateList and PlateModel with table-driven checks against their
 * meta-objects. The checks walk each class's own properties and methods, skipping inherited ones,
 * and pair table row i with entry i. They compare names, types, writability, notify signals,
 * access, return types and the initial values read from a fresh PlateList, so renaming, reordering
 * or adding a member fails the test. Two further tests go through a real QQmlEngine: one loads a
 * component to confirm that neither type can be created in QML. The other evaluates JavaScript
 * calls to see which reset overload QML picks. initTestCase runs register_qml_types before any of
 * these.
 */
#include "plate/plate_list.h"
#include "plate/plate_model.h"
#include "plate/qml_types.h"

#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQmlExpression>
#include <QtTest>

class TestQmlInterface : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void plate_list_meta_object();
    void plate_model_meta_object();
    void types_cannot_be_created_in_qml_data();
    void types_cannot_be_created_in_qml();
    void reset_overload_chosen_by_argument_count_data();
    void reset_overload_chosen_by_argument_count();
};

void TestQmlInterface::initTestCase()
{
    // QtTest calls initTestCase before every other slot, so the registration is in place before
    // the component in types_cannot_be_created_in_qml imports the module.
    register_qml_types();
}

// One expected property, in declaration order; initial is compared with what the property reads
// from a freshly constructed PlateList.
struct PropertyRow {
    const char *name;
    const char *type;
    const char *notify; // nullptr: constant
    QVariant initial;
};

// One expected signal, slot or invokable method; return_type defaults to Void, so only rows that
// return a value give a fourth field.
struct MethodRow {
    QMetaMethod::MethodType kind;
    const char *signature;
    QList<QByteArray> parameter_names;
    int return_type = QMetaType::Void;
};

void TestQmlInterface::plate_list_meta_object()
{
    // Notify signal names shared by several properties: one covers the four metadata strings and
    // run_date, the other every reference curve number.
    const char *const meta = "meta_data_changed";
    const char *const values = "values_validated_changed";
    const QVariant zero(0.0);
    const QString today = QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy"));
    // Row order must match PlateList's declaration order, because the loop below pairs row i with
    // property offset + i.
    const QVector<PropertyRow> properties{
        {"columns", "int", nullptr, 12},
        {"rows", "int", nullptr, 8},
        {"user_name", "QString", meta, QString()},
        {"plate_id", "QString", meta, QString()},
        {"elisa_lot_number", "QString", meta, QString()},
        {"tube_lot_number", "QString", meta, QString()},
        {"run_date", "QString", meta, today},
        {"meta_data_validated", "bool", "meta_data_validated_changed", false},
        {"plate_layout_validated", "bool", "plate_layout_validated_changed", false},
        {"values_validated", "bool", values, false},
        {"plate_layout_message", "QString", "plate_layout_message_changed", QString()},
        {"values_message", "QString", "values_message_changed", QString()},
        {"reference_curve_p1_x", "double", values, zero},
        {"reference_curve_p1_y", "double", values, zero},
        {"reference_curve_p2_x", "double", values, zero},
        {"reference_curve_p2_y", "double", values, zero},
        {"reference_curve_p3_x", "double", values, zero},
        {"reference_curve_p3_y", "double", values, zero},
        {"reference_line_p1_x", "double", values, zero},
        {"reference_line_p1_y", "double", values, zero},
        {"reference_line_p2_x", "double", values, zero},
        {"reference_line_p2_y", "double", values, zero},
        {"reference_curve_beta_0", "double", values, zero},
        {"reference_curve_beta_1", "double", values, zero},
        {"reference_curve_rho", "double", values, zero},
        {"test_result_color_not_evaluated", "QColor", nullptr, QColor(240, 240, 240)},
        {"test_result_color_indeterminate", "QColor", nullptr, QColor(240, 208, 28)},
        {"test_result_color_negative", "QColor", nullptr, QColor(0, 128, 0)},
        {"test_result_color_positive", "QColor", nullptr, QColor(255, 0, 0)},
    };
    const QList<QByteArray> url{"file_url"};
    // Rows follow meta-object order: signals first, then slots, then the invokable method.
    const QVector<MethodRow> methods{
        {QMetaMethod::Signal, "meta_data_validated_changed()", {}},
        {QMetaMethod::Signal, "plate_layout_validated_changed()", {}},
        {QMetaMethod::Signal, "values_validated_changed()", {}},
        {QMetaMethod::Signal, "plate_layout_message_changed()", {}},
        {QMetaMethod::Signal, "values_message_changed()", {}},
        {QMetaMethod::Signal, "beginDataChange()", {}},
        {QMetaMethod::Signal, "endDataChange()", {}},
        {QMetaMethod::Signal, "meta_data_changed()", {}},
        {QMetaMethod::Signal, "popup_message(QVariant)", {"message"}},
        {QMetaMethod::Slot, "validate()", {}},
        {QMetaMethod::Slot,
         "reset(QString,QString,QString,QString,QString)",
         {"new_user_name", "new_plate_id", "new_elisa_lot_number", "new_tube_lot_number",
          "new_run_date"}},
        {QMetaMethod::Slot, "reset()", {}},
        {QMetaMethod::Slot, "load_from_file(QUrl)", url},
        {QMetaMethod::Slot, "save_to_file(QUrl)", url},
        {QMetaMethod::Slot, "load_ds2_file(QUrl)", url},
        {QMetaMethod::Slot, "load_revel_file(QUrl)", url},
        {QMetaMethod::Slot, "load_erba_file(QUrl)", url},
        {QMetaMethod::Slot, "save_pdf_report(QUrl,QVariant)", {"file_url", "standard_curve_image"}},
        {QMetaMethod::Slot, "export_excel()", {}},
        // Appended to the interface: the indexes above stay.
        {QMetaMethod::Slot, "set_empty_wells_to_zero()", {}},
        {QMetaMethod::Method, "empty_wells_hold_od_values()", {}, QMetaType::Bool},
    };

    // Constructed only so each property's initial value can be read.
    PlateList list;
    const QMetaObject &mo = PlateList::staticMetaObject;
    // Subtracting propertyOffset leaves just the properties PlateList declares itself, so a new
    // property missing from the table fails here.
    QCOMPARE(mo.propertyCount() - mo.propertyOffset(), properties.size());
    for (int i = 0; i < properties.size(); ++i) {
        const PropertyRow &row = properties.at(i);
        const QMetaProperty property = mo.property(mo.propertyOffset() + i);
        QCOMPARE(property.name(), row.name);
        QCOMPARE(property.typeName(), row.type);
        // Every property must be read-only.
        QVERIFY2(!property.isWritable(), row.name);
        // A property counts as constant exactly when its row has no notify signal; the next check
        // keeps the two states exclusive.
        QCOMPARE(property.isConstant(), row.notify == nullptr);
        QCOMPARE(property.hasNotifySignal(), row.notify != nullptr);
        if (row.notify)
            QCOMPARE(property.notifySignal().name(), QByteArray(row.notify));
        // The QVariant comparison needs matching stored types, which is why zero holds 0.0 as a
        // double for the double properties.
        QCOMPARE(property.read(&list), row.initial);
    }

    // The same offset arithmetic applies to methods, excluding those inherited from base classes.
    QCOMPARE(mo.methodCount() - mo.methodOffset(), methods.size());
    for (int i = 0; i < methods.size(); ++i) {
        const MethodRow &row = methods.at(i);
        const QMetaMethod method = mo.method(mo.methodOffset() + i);
        // methodSignature carries only normalized parameter types, so parameter names are checked
        // separately below.
        QCOMPARE(method.methodSignature(), QByteArray(row.signature));
        QCOMPARE(method.methodType(), row.kind);
        QCOMPARE(method.access(), QMetaMethod::Public);
        // Only empty_wells_hold_od_values expects Bool; every other row keeps the Void default.
        QCOMPARE(method.returnType(), row.return_type);
        QCOMPARE(method.parameterNames(), row.parameter_names);
    }
}

void TestQmlInterface::plate_model_meta_object()
{
    const QMetaObject &mo = PlateModel::staticMetaObject;
    // PlateModel has exactly one property of its own: list, a writable PlateList pointer with no
    // notify signal.
    QCOMPARE(mo.propertyCount() - mo.propertyOffset(), 1);
    const QMetaProperty list = mo.property(mo.propertyOffset());
    QCOMPARE(list.name(), "list");
    QCOMPARE(list.typeName(), "PlateList*");
    QVERIFY(list.isWritable());
    QVERIFY(!list.hasNotifySignal());

    const QList<QByteArray> slot_signatures{"beginBackendDataChange()", "endBackendDataChange()",
                                            "pasteODValuesFromClipboard()"};
    // PlateModel declares no signals of its own, only these three public slots, in this order.
    QCOMPARE(mo.methodCount() - mo.methodOffset(), slot_signatures.size());
    for (int i = 0; i < slot_signatures.size(); ++i) {
        const QMetaMethod method = mo.method(mo.methodOffset() + i);
        QCOMPARE(method.methodSignature(), slot_signatures.at(i));
        QCOMPARE(method.methodType(), QMetaMethod::Slot);
        QCOMPARE(method.access(), QMetaMethod::Public);
    }
}

// Each row names a type and the exact error text QML must report when an instance is requested.
void TestQmlInterface::types_cannot_be_created_in_qml_data()
{
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("reason");
    QTest::newRow("PlateList") << "PlateList"
                               << "PlateList should not be created in QML";
    QTest::newRow("PlateModel") << "PlateModel"
                                << "PlateModel should not be created in QML";
}

void TestQmlInterface::types_cannot_be_created_in_qml()
{
    QFETCH(QString, type);
    QFETCH(QString, reason);
    QQmlEngine engine;
    QQmlComponent component(&engine);
    // The source is an import line plus one empty object of the type; setData compiles it at once,
    // so the error can be checked right away.
    component.setData(("import Plate 1.0\n" + type + " {}\n").toUtf8(), QUrl());
    QVERIFY(component.isError());
    // Exactly one error is allowed, and its text must match the reason word for word.
    QCOMPARE(component.errors().size(), 1);
    QCOMPARE(component.errors().first().description(), reason);
}

// The five-argument call must take user_name and run_date from its arguments; the bare call must
// clear the user name and set run_date to today's date.
void TestQmlInterface::reset_overload_chosen_by_argument_count_data()
{
    QTest::addColumn<QString>("call");
    QTest::addColumn<QString>("user_name");
    QTest::addColumn<QString>("run_date");
    QTest::newRow("five strings") << "plate_list.reset('u', 'p', 'e', 't', '01.02.2026')"
                                  << "u"
                                  << "01.02.2026";
    QTest::newRow("no arguments") << "plate_list.reset()"
                                  << ""
                                  << QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy"));
}

void TestQmlInterface::reset_overload_chosen_by_argument_count()
{
    QFETCH(QString, call);
    QFETCH(QString, user_name);
    QFETCH(QString, run_date);
    PlateList list;
    // Non-default values are preset so each call's effect is visible; a call that changed nothing
    // would leave "someone" and the preset date in place.
    list.reset("someone", "p", "e", "t", "31.12.2025");
    QQmlEngine engine;
    engine.rootContext()->setContextProperty(QStringLiteral("plate_list"), &list);
    // JavaScript has no static overloads, so the engine must choose between the reset slots by the
    // number of arguments passed.
    QQmlExpression expression(engine.rootContext(), nullptr, call);
    expression.evaluate();
    // On failure, the QML error text becomes the test message.
    QVERIFY2(!expression.hasError(), qPrintable(expression.error().toString()));
    QCOMPARE(list.user_name(), user_name);
    QCOMPARE(list.run_date(), run_date);
}

QTEST_MAIN(TestQmlInterface)
#include "tst_qml_interface.moc"
