// The reference for the start-up measurement: a Qt Quick window with the program's modules and
// style, started the way the program starts, and nothing of the program.
#include <QApplication>
#include <QQmlApplicationEngine>

int main(int argc, char **argv)
{
#if QT_VERSION < QT_VERSION_CHECK(6, 0, 0)
    QCoreApplication::setAttribute(Qt::AA_EnableHighDpiScaling);
#endif
    // The charts need a widget application.
    QApplication app(argc, argv);
    QQmlApplicationEngine engine;
    engine.load(QUrl(QStringLiteral("qrc:/reference.qml")));
    if (engine.rootObjects().isEmpty())
        return -1;
    return app.exec();
}
