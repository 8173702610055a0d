#include "plate/accessible_state.h"

#include <QAccessible>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QtTest>

#include <memory>

// Assistive technology must hear which controls cannot be used: Qt 5.15 reported every Qt Quick
// item as enabled. (That a change is announced shows over the accessibility bus, in the walk
// through the shipped program.)
class TestAccessibleState : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void disabled_controls_are_reported_data();
    void disabled_controls_are_reported();

private:
    QQuickItem *make(const QByteArray &qml);

    QQmlEngine m_engine;
    std::unique_ptr<QObject> m_root;
};

void TestAccessibleState::initTestCase()
{
    // No OpenGL offscreen: the software scene graph draws the windows.
    qputenv("QT_QUICK_BACKEND", "software");
    install_accessible_enabled_state();
}

QQuickItem *TestAccessibleState::make(const QByteArray &qml)
{
    QQmlComponent component(&m_engine);
    component.setData("import QtQuick 2.15\nimport QtQuick.Controls 2.15\n"
                      "import QtQuick.Window 2.15\nWindow { visible: true\n" +
                          qml + "\n}",
                      QUrl());
    m_root.reset(component.create());
    auto *window = qobject_cast<QQuickWindow *>(m_root.get());
    if (!window)
        qFatal("%s", qPrintable(component.errorString()));
    return window->contentItem()->childItems().value(0);
}

void TestAccessibleState::disabled_controls_are_reported_data()
{
    QTest::addColumn<QByteArray>("qml");
    QTest::addColumn<bool>("disabled");

    // The offscreen platform has no accessibility bus, so nothing asks the controls to be
    // accessible; a name makes them so, as the window's own names do.
    QTest::newRow("enabled button")
        << QByteArray("Button { Accessible.name: \"Start Test\" }") << false;
    QTest::newRow("disabled button")
        << QByteArray("Button { Accessible.name: \"Start Test\"; enabled: false }") << true;
    QTest::newRow("field in a disabled form")
        << QByteArray("Item { enabled: false; TextField { Accessible.name: \"User Name\" } }")
        << true;
    QTest::newRow("disabled tab")
        << QByteArray("TabButton { Accessible.name: \"OD Values\"; enabled: false }") << true;
}

void TestAccessibleState::disabled_controls_are_reported()
{
    QFETCH(QByteArray, qml);
    QFETCH(bool, disabled);

    QQuickItem *item = make(qml);
    if (item->childItems().size() == 1 && !item->isEnabled())
        item = item->childItems().first();
    QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(item);
    QVERIFY(accessible);
    QCOMPARE(bool(accessible->state().disabled), disabled);
}

QTEST_MAIN(TestAccessibleState)
#include "tst_accessible_state.moc"
