/*
 * Another entry point doing the same setup inline: it sets the organization and application names,
 * makes a QApplication, loads resources and QML types, gives the engine the plate list, the plate
 * model and an application name string as context properties, and loads the main QML. A failed
 * load ends the run with −1; otherwise the event loop's exit code is returned after the engine,
 * the model and the list are deleted.
 */
#include "plate/plate_list.h"
#include "plate/plate_model.h"
#include "plate/qml_types.h"
#include "plate/resources.h"

#include <QApplication>
#include <QQmlApplicationEngine>
#include <QQmlContext>

int main(int argc, char *argv[])
{
    QCoreApplication::setAttribute(Qt::AA_EnableHighDpiScaling);
    QCoreApplication::setOrganizationName(QStringLiteral("Corvan GmbH"));
    QCoreApplication::setOrganizationDomain(QStringLiteral("corvan.example"));
    QCoreApplication::setApplicationName(QStringLiteral("Quintara®TB/LTBI") +
                                         QStringLiteral(" Analysis Software"));
    QApplication app(argc, argv);
    init_resources();
    register_qml_types();

    auto *plate_list = new PlateList();
    auto *plate_model = new PlateModel();
    plate_model->setList(plate_list);
    auto *engine = new QQmlApplicationEngine();
    const QUrl main_url(QStringLiteral("qrc:/main.qml"));
    // Queued so that the exit(-1) takes effect once exec() runs the event loop.
    QObject::connect(
        engine, &QQmlApplicationEngine::objectCreated, &app,
        [main_url](QObject *object, const QUrl &url) {
            if (!object && url == main_url)
                QCoreApplication::exit(-1);
        },
        Qt::QueuedConnection);
    engine->rootContext()->setContextProperty(QStringLiteral("plate_list"), plate_list);
    engine->rootContext()->setContextProperty(QStringLiteral("plate_model"), plate_model);
    // QML reads the application name from this context property.
    engine->rootContext()->setContextProperty(QStringLiteral("APPLICATION_NAME_TM"),
                                              QStringLiteral("Quintara®TB/LTBI"));
    engine->load(main_url);
    const int exit_code = app.exec();
    // The engine goes first because its bindings use the model and the list, and the model goes
    // before the list it wraps.
    delete engine;
    delete plate_model;
    delete plate_list;
    return exit_code;
}
