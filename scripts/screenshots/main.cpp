// Walks the main road through the real window, from the meta data to the PDF report and the
// workbook, and saves a picture of every tab on the way; then imports the plate's values from a
// DS2 export, corrects one by hand and saves a second report. Needs a display (Xvfb will do): the
// pictures are the window's own frames. Usage: quintara-screenshots IMAGE_DIR REPORT_DIR
#include "plate/plate_list.h"
#include "plate/plate_model.h"
#include "plate/qml_context.h"
#include "plate/qml_types.h"
#include "plate/resources.h"
#include "report/file_opener.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <QQuickItem>
#include <QQuickWindow>
#include <QRegularExpression>
#include <QSet>
#include <QTest>

#include <cstdio>
#include <stdexcept>

namespace {

// Two standards, then six samples, four wells each along the rows; the standards' means keep all
// three curve points inside the chart's axes.
const QString od_values =
    QStringLiteral("1.52\t0.53\t0.17\t0.05\t1.68\t0.57\t0.19\t0.06\t0.1\t0.3\t0.1\t1.5\n"
                   "0.1\t0.2\t0.15\t1.0\t0.1\t0.2\t0.15\t0.3\t4.5\t0.2\t0.15\t1.0\n"
                   "0.1\t0.3\t0.1\t1.5\t0.1\t0.2\t0.15\t1.0\n");
const int standard_groups = 2;
const int sample_groups = 6;

QtMessageHandler default_handler = nullptr;
int qml_warnings = 0;

// A picture taken over a QML problem would show it: any QML warning fails the run.
void count_qml_warnings(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    static const QRegularExpression qml_problem(
        QStringLiteral("\\.qml(:\\d+)?|^Qt Quick|[Bb]inding loop"));
    if (type == QtWarningMsg && qml_problem.match(message).hasMatch())
        ++qml_warnings;
    default_handler(type, context, message);
}

// Delegates made by repeaters have no QObject parent: search the visual tree as well. Most items
// are in both trees; each is searched once.
QObject *find_in(QObject *root, const QString &name, QSet<QObject *> &seen)
{
    if (seen.contains(root))
        return nullptr;
    seen.insert(root);
    if (root->objectName() == name)
        return root;
    QList<QObject *> children = root->children();
    if (auto *item = qobject_cast<QQuickItem *>(root)) {
        for (QQuickItem *child : item->childItems())
            children.append(child);
    }
    for (QObject *child : children)
        if (QObject *found = find_in(child, name, seen))
            return found;
    return nullptr;
}

class Driver {
public:
    Driver(QQuickWindow *window, const QDir &images) : m_window(window), m_images(images) {}

    QObject *find(const QString &name, QObject *root = nullptr) const
    {
        QSet<QObject *> seen;
        QObject *found = find_in(root ? root : m_window->contentItem(), name, seen);
        if (!found && !root)
            found = find_in(m_window, name, seen);
        if (!found)
            throw std::runtime_error("no object named " + name.toStdString());
        return found;
    }

    void click(const QString &name)
    {
        auto *item = qobject_cast<QQuickItem *>(find(name));
        if (!item || !item->isEnabled())
            throw std::runtime_error(name.toStdString() + " cannot be clicked");
        const QPointF centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
        QTest::mouseClick(m_window, Qt::LeftButton, Qt::NoModifier, centre.toPoint());
        settle();
    }

    void set_text(const QString &name, const QString &text)
    {
        find(name)->setProperty("text", text);
    }

    // Clicks into the field, replaces its text by typing and ends with Return.
    void type_into(const QString &name, const QString &text)
    {
        click(name);
        QTest::keyClick(m_window, Qt::Key_A, Qt::ControlModifier);
        for (const QChar c : text)
            QTest::keyClick(m_window, c.toLatin1());
        QTest::keyClick(m_window, Qt::Key_Return);
        settle();
    }

    // As the group's selector and name field do when the user chooses and leaves the field.
    void choose_group(int group, int item, const QString &sample_name = QString())
    {
        QObject *group_item = find(QStringLiteral("horizontalGroup%1").arg(group));
        QObject *selector = find(QStringLiteral("groupSelector"), group_item);
        selector->setProperty("currentIndex", item);
        QMetaObject::invokeMethod(selector, "activated", Q_ARG(int, item));
        if (sample_name.isEmpty())
            return;
        QObject *name_field = find(QStringLiteral("groupName"), group_item);
        name_field->setProperty("text", sample_name);
        QMetaObject::invokeMethod(name_field, "editingFinished");
    }

    void expect(bool condition, const char *what) const
    {
        if (!condition)
            throw std::runtime_error(what);
    }

    void wait_for_popup(const QString &text)
    {
        QObject *label = find(QStringLiteral("popup_label"));
        expect(QTest::qWaitFor([&] { return label->property("text").toString() == text; }, 10000),
               "the expected popup message did not appear");
    }

    void close_popup()
    {
        QMetaObject::invokeMethod(find(QStringLiteral("popup")), "close");
        settle();
    }

    void shoot(const QString &name)
    {
        settle();
        const QImage image = m_window->grabWindow();
        expect(!image.isNull() && image.save(m_images.filePath(name)), "a picture was not saved");
        std::printf("wrote %s\n", qPrintable(m_images.filePath(name)));
    }

    // Lets timers, bindings and the scene graph catch up, including the charts' redraws.
    void settle() const { QTest::qWait(300); }

private:
    QQuickWindow *m_window;
    QDir m_images;
};

void walk_main_road(Driver &driver, PlateList &plate, const QDir &reports)
{
    driver.set_text(QStringLiteral("userName"), QStringLiteral("A. Weber"));
    driver.set_text(QStringLiteral("plateID"), QStringLiteral("P-17"));
    driver.set_text(QStringLiteral("elisaLotNumber"), QStringLiteral("E42"));
    driver.set_text(QStringLiteral("tubeLotNumber"), QStringLiteral("T7"));
    driver.set_text(QStringLiteral("runDate"), QStringLiteral("01.02.2026"));
    driver.shoot(QStringLiteral("start.png"));
    driver.click(QStringLiteral("startButton"));
    driver.expect(plate.meta_data_validated(), "the meta data were not accepted");
    driver.click(QStringLiteral("nextButton"));

    driver.click(QStringLiteral("horizontalLayout"));
    for (int group = 0; group < standard_groups; ++group)
        driver.choose_group(group, 2);
    for (int sample = 1; sample <= sample_groups; ++sample)
        driver.choose_group(standard_groups + sample - 1, 1,
                            QStringLiteral("Sample %1").arg(sample));
    driver.click(QStringLiteral("validateLayoutButton"));
    driver.expect(plate.plate_layout_validated(), "the plate layout was not accepted");
    driver.shoot(QStringLiteral("plate-layout.png"));
    driver.click(QStringLiteral("nextButton"));

    QGuiApplication::clipboard()->setText(od_values);
    driver.click(QStringLiteral("pasteButton"));
    driver.click(QStringLiteral("validateValuesButton"));
    driver.expect(plate.values_validated(), "the OD values were not accepted");
    driver.shoot(QStringLiteral("od-values.png"));
    driver.click(QStringLiteral("nextButton"));
    driver.shoot(QStringLiteral("standard-curve.png"));
    driver.click(QStringLiteral("nextButton"));
    driver.shoot(QStringLiteral("test-results.png"));

    driver.click(QStringLiteral("savePdfButton"));
    QObject *dialog = driver.find(QStringLiteral("pdfDialog"));
    driver.expect(QTest::qWaitFor([&] { return dialog->property("visible").toBool(); }, 5000),
                  "the PDF save dialog did not open");
    // Accepting the dialog hands its file to the panel; a driver cannot type into a
    // native dialog, so it closes it and hands over the file itself.
    QMetaObject::invokeMethod(dialog, "close");
    QMetaObject::invokeMethod(
        driver.find(QStringLiteral("testResultsPanel")), "saveReportTo",
        Q_ARG(QVariant, QUrl::fromLocalFile(reports.filePath(QStringLiteral("report.pdf")))));
    driver.wait_for_popup(QStringLiteral("PDF report saved."));
    driver.close_popup();

    driver.click(QStringLiteral("exportExcelButton"));
    driver.wait_for_popup(QStringLiteral("Excel export done."));
    driver.close_popup();
}

// The same plate once more, as a full-plate DS2 export brings it: the unused wells set to zero and
// one value corrected by hand. The report's data sources tell the story (sources.pdf).
void walk_import_road(Driver &driver, PlateList &plate, const QDir &reports)
{
    driver.click(QStringLiteral("previousButton"));
    driver.click(QStringLiteral("previousButton"));
    QMetaObject::invokeMethod(driver.find(QStringLiteral("ds2Dialog")), "load",
                              Q_ARG(QVariant, QUrl::fromLocalFile(QStringLiteral(DS2_EXPORT))));
    driver.wait_for_popup(QStringLiteral("Please check the data loaded from file."));
    driver.close_popup();
    driver.click(QStringLiteral("zeroEmptyWellsButton"));
    driver.type_into(QStringLiteral("odField9"), QStringLiteral("0.35"));
    driver.click(QStringLiteral("validateValuesButton"));
    driver.expect(plate.values_validated(), "the imported OD values were not accepted");
    driver.click(QStringLiteral("nextButton"));
    driver.click(QStringLiteral("nextButton"));
    QMetaObject::invokeMethod(
        driver.find(QStringLiteral("testResultsPanel")), "saveReportTo",
        Q_ARG(QVariant, QUrl::fromLocalFile(reports.filePath(QStringLiteral("sources.pdf")))));
    driver.wait_for_popup(QStringLiteral("PDF report saved."));
    driver.close_popup();
}

} // namespace

int main(int argc, char **argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s IMAGE_DIR REPORT_DIR\n", argv[0]);
        return 2;
    }
    default_handler = qInstallMessageHandler(count_qml_warnings);
    QApplication app(argc, argv);
    init_resources();
    register_qml_types();
    const QDir reports(QString::fromLocal8Bit(argv[2]));
    // No viewer opens on the display; the written files stay where they are.
    set_file_opener([](const QUrl &url) {
        std::printf("wrote %s\n", qPrintable(url.toLocalFile()));
        return true;
    });

    PlateList plate;
    PlateModel model;
    model.setList(&plate);
    QQmlApplicationEngine engine;
    set_context_properties(engine.rootContext(), &plate, &model);
    engine.load(QUrl(QStringLiteral("qrc:/main.qml")));
    auto *window = engine.rootObjects().isEmpty()
                       ? nullptr
                       : qobject_cast<QQuickWindow *>(engine.rootObjects().first());
    if (!window) {
        std::fprintf(stderr, "the main window did not load\n");
        return 1;
    }
    QObject::connect(&plate, SIGNAL(popup_message(QVariant)), window, SLOT(showPopup(QVariant)));
    window->resize(1280, 720);
    if (!QTest::qWaitForWindowExposed(window)) {
        std::fprintf(stderr, "the window was never shown\n");
        return 1;
    }

    Driver driver(window, QDir(QString::fromLocal8Bit(argv[1])));
    try {
        walk_main_road(driver, plate, reports);
        walk_import_road(driver, plate, reports);
    } catch (const std::exception &error) {
        std::fprintf(stderr, "main road failed: %s\n", error.what());
        return 1;
    }
    if (qml_warnings > 0) {
        std::fprintf(stderr, "%d QML warning(s) on the main road\n", qml_warnings);
        return 1;
    }
    return 0;
}
