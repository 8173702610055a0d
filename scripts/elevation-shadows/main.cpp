// Renders the Material elevation shadow of a pane, with the pane on it, as a nine-patch picture.
// The style draws it through two offscreen layers per pane, which cost much of the start-up on a
// software renderer; the window draws this picture instead.
// Usage: elevation-shadows ELEVATION OUT.png
#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickItemGrabResult>
#include <QQuickStyle>
#include <QQuickWindow>

#include <cstdio>

namespace {

// A pane of 128 pixels with a margin of 32 for the shadow, which reaches at most 18 pixels beyond
// the pane at elevation 6. From 52 pixels in from each side of the picture, 20 inside the pane,
// every row and every column is the same, so the middle stretches to any pane of at least 40.
const char scene[] = R"(
import QtQuick 2.15
import QtQuick.Window 2.15
import QtQuick.Controls 2.15
import QtQuick.Controls.Material 2.15

Window {
    property int elevation
    property alias frame: frame
    width: 240
    height: 240
    visible: true

    Item {
        id: frame
        width: 192
        height: 192

        Pane {
            id: pane
            x: 32
            y: 32
            width: 128
            height: 128
            Material.elevation: elevation
        }
    }
}
)";

} // namespace

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s ELEVATION OUT.png\n", argv[0]);
        return 2;
    }
    QQuickStyle::setStyle(QStringLiteral("Material"));
    QQmlEngine engine;
    QQmlComponent component(&engine);
    component.setData(scene, QUrl());
    QObject *window = component.create();
    if (!window) {
        std::fprintf(stderr, "%s\n", qPrintable(component.errorString()));
        return 1;
    }
    window->setProperty("elevation", QString::fromLocal8Bit(argv[1]).toInt());
    auto *frame = window->property("frame").value<QQuickItem *>();
    const QString out = QString::fromLocal8Bit(argv[2]);
    int status = 1;
    QSharedPointer<QQuickItemGrabResult> grab;
    QObject::connect(qobject_cast<QQuickWindow *>(window), &QQuickWindow::frameSwapped, &app, [&] {
        if (grab)
            return;
        grab = frame->grabToImage();
        QObject::connect(grab.data(), &QQuickItemGrabResult::ready, &app, [&] {
            status = grab->image().save(out) ? 0 : 1;
            app.quit();
        });
    });
    app.exec();
    return status;
}
