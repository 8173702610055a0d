/*
 * Sets up and runs the window program: application identity, the QApplication, resources, icon and
 * QML types, then the plate list and the model that wraps it. The engine gets both as context
 * properties before it loads the main QML, and the list's popup messages go to the root object's
 * showPopup. After the event loop returns, the engine, model and list are deleted in that order.
 */
#include "app/application.h"

#include "plate/accessible_state.h"
#include "plate/app_identity.h"
#include "plate/plate_list.h"
#include "plate/plate_model.h"
#include "plate/qml_context.h"
#include "plate/qml_types.h"
#include "plate/resources.h"

#include <QApplication>
#include <QIcon>
#include <QMetaObject>
#include <QQmlApplicationEngine>
#include <QQmlContext>

int run_application(int &argc, char **argv, const QUrl &main_url)
{
#if QT_VERSION < QT_VERSION_CHECK(6, 0, 0)
    // Qt 6 always scales for high-DPI screens.
    QCoreApplication::setAttribute(Qt::AA_EnableHighDpiScaling);
#endif
    set_application_identity();
    // Widgets, not just a GUI application: the charts need it.
    QApplication app(argc, argv);
    init_resources();
    app.setWindowIcon(QIcon(QStringLiteral(":/images/app-icon.svg")));

    install_accessible_enabled_state();
    register_qml_types();
    auto *plate_list = new PlateList();
    auto *plate_model = new PlateModel();
    plate_model->setList(plate_list);

    auto *engine = new QQmlApplicationEngine();
    // A null object for the main URL means it failed to load; the queued connection makes the
    // exit(-1) run inside exec(), where it ends the event loop.
    QObject::connect(
        engine, &QQmlApplicationEngine::objectCreated, &app,
        [main_url](QObject *object, const QUrl &url) {
            if (!object && url == main_url)
                QCoreApplication::exit(-1);
        },
        Qt::QueuedConnection);
    set_context_properties(engine->rootContext(), plate_list, plate_model);
    engine->load(main_url);
    // The QML slot exists only at run time, hence the string-based connect; with no root object
    // there is nothing to connect to.
    if (!engine->rootObjects().isEmpty()) {
        QObject::connect(plate_list, SIGNAL(popup_message(QVariant)),
                         engine->rootObjects().first(), SLOT(showPopup(QVariant)));
    }

    const int exit_code = app.exec();
    // Bindings and the model refer to the list: it goes last.
    delete engine;
    delete plate_model;
    delete plate_list;
    return exit_code;
}
