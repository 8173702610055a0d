// Runs the Qt Quick tests against the real back end, with the program's resources and style.
// Any QML warning (binding loop, undefined property, failed load, an item's complaint) makes the
// run fail.
#include "plate/plate_list.h"
#include "plate/plate_model.h"
#include "plate/qml_context.h"
#include "plate/qml_types.h"
#include "plate/resources.h"
#include "report/file_opener.h"
#include "report/readable_color.h"

#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QProcess>
#include <QQmlContext>
#include <QQmlEngine>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QUrl>
#include <QtQuickTest>

#include <cstdio>

static QtMessageHandler default_handler = nullptr;
static int qml_warnings = 0;

static void fail_on_qml_warnings(QtMsgType type, const QMessageLogContext &context,
                                 const QString &message)
{
    // The back end's own warnings (validation messages, rejected lines) are expected; Qt Quick's
    // items complain of misuse in their class's name.
    static const QRegularExpression qml_problem(
        QStringLiteral("\\.qml(:\\d+)?|^Qt Quick|^QQuick|[Bb]inding loop"));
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

// What the tests need from outside the window: the clipboard, a scratch folder, the text and
// the pictures of a written PDF, and the files that would have been opened in a viewer.
class TestHost : public QObject {
    Q_OBJECT
public:
    TestHost()
    {
        // No viewer starts during the tests; what it would have shown is recorded.
        set_file_opener([this](const QUrl &url) {
            opened.append(url.toLocalFile());
            return true;
        });
    }
    ~TestHost() override { set_file_opener({}); }

    Q_INVOKABLE void set_clipboard_text(const QString &text)
    {
        QGuiApplication::clipboard()->setText(text);
    }
    Q_INVOKABLE QUrl scratch_file(const QString &name) const
    {
        return QUrl::fromLocalFile(scratch.filePath(name));
    }
    Q_INVOKABLE QStringList opened_files() const { return opened; }
    Q_INVOKABLE double contrast(const QColor &a, const QColor &b) const
    {
        return contrast_ratio(a, b);
    }
    Q_INVOKABLE bool exists(const QString &path) const { return QFile::exists(path); }
    Q_INVOKABLE bool remove(const QString &path) const { return QFile::remove(path); }
    Q_INVOKABLE QString pdf_text(const QUrl &file) const
    {
        return run(QStringLiteral("pdftotext"),
                   {QStringLiteral("-layout"), file.toLocalFile(), QStringLiteral("-")});
    }
    // "WIDTHxHEIGHT" of every picture in the PDF, in the order of the file.
    Q_INVOKABLE QStringList pdf_image_sizes(const QUrl &file) const
    {
        static const QRegularExpression image_line(
            QStringLiteral("^\\s*\\d+\\s+\\d+\\s+image\\s+(\\d+)\\s+(\\d+)"),
            QRegularExpression::MultilineOption);
        QStringList sizes;
        auto lines = image_line.globalMatch(
            run(QStringLiteral("pdfimages"), {QStringLiteral("-list"), file.toLocalFile()}));
        while (lines.hasNext()) {
            const auto line = lines.next();
            sizes.append(line.captured(1) + QLatin1Char('x') + line.captured(2));
        }
        return sizes;
    }

private:
    static QString run(const QString &program, const QStringList &arguments)
    {
        QProcess process;
        process.start(program, arguments);
        if (!process.waitForFinished(30000) || process.exitCode() != 0)
            return QString();
        return QString::fromUtf8(process.readAllStandardOutput());
    }

    QTemporaryDir scratch;
    QStringList opened;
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
        engine->rootContext()->setContextProperty(QStringLiteral("test_host"), &host);
    }

private:
    WarningGuard guard;
    TestHost host;
};

int main(int argc, char **argv)
{
    // The charts need a widget application.
    QApplication app(argc, argv);
    init_resources();
    register_qml_types();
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
