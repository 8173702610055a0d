// Runs the Qt Quick tests against the real back end, with the program's resources and style.
// Any QML warning (binding loop, undefined property, failed load) makes the run fail.
#include "plate/plate_list.h"
#include "plate/plate_model.h"
#include "plate/qml_context.h"
#include "plate/resources.h"

#include <QApplication>
#include <QQmlContext>
#include <QQmlEngine>
#include <QRegularExpression>
#include <QtQuickTest>

#include <cstdio>

static QtMessageHandler default_handler = nullptr;
static int qml_warnings = 0;

static void fail_on_qml_warnings(QtMsgType type, const QMessageLogContext &context,
                                 const QString &message)
{
    // The back end's own warnings (validation messages, rejected lines) are expected.
    static const QRegularExpression qml_problem(
        QStringLiteral("\\.qml(:\\d+)?|^Qt Quick|[Bb]inding loop"));
    if (type == QtWarningMsg && qml_problem.match(message).hasMatch())
        ++qml_warnings;
    default_handler(type, context, message);
}

// The test library installs its own message handler when the first test case starts and does not
// pass messages on; each test file installs this guard from initTestCase(), after that.
class WarningGuard : public QObject {
    Q_OBJECT
public:
    Q_INVOKABLE void install()
    {
        if (!default_handler)
            default_handler = qInstallMessageHandler(fail_on_qml_warnings);
    }
};

class Setup : public QObject {
    Q_OBJECT
public slots:
    // Each test file gets its own engine and so its own plate.
    void qmlEngineAvailable(QQmlEngine *engine)
    {
        auto *list = new PlateList(engine);
        auto *model = new PlateModel(engine);
        model->setList(list);
        set_context_properties(engine->rootContext(), list, model);
        engine->rootContext()->setContextProperty(QStringLiteral("warning_guard"), &guard);
    }

private:
    WarningGuard guard;
};

int main(int argc, char **argv)
{
    // The charts need a widget application.
    QApplication app(argc, argv);
    init_resources();
    Setup setup;
    const int result = quick_test_main_with_setup(argc, argv, "ui", QUICK_TEST_SOURCE_DIR, &setup);
    if (!default_handler) {
        std::fprintf(stderr, "FAIL: no test file installed the QML warning guard\n");
        return 1;
    }
    if (qml_warnings > 0) {
        std::fprintf(stderr, "FAIL: %d QML warning(s) during the tests\n", qml_warnings);
        return result ? result : 1;
    }
    return result;
}

#include "main.moc"
