// Renders the Material elevation shadow of a pane, with the pane on it, or of a raised button,
// without it, as a nine-patch picture. The style draws it through two offscreen layers per item,
// which cost much of the start-up on a software renderer; the window draws these pictures instead.
// Usage: elevation-shadows pane|button ELEVATION OUT.png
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
const char pane_scene[] = R"(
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

// A raised button's rounded rectangle of 48 pixels, with a transparent fill as the button draws
// its own opaque one over the shadow, and a margin of 20, which the shadow at elevation 8 fills
// to 13 above, 16 beside and 19 below. From 18 pixels in at the top, 9 at the bottom and 12 at
// the sides every row and every column is the same, for any rectangle larger than those.
const char button_scene[] = R"(
import QtQuick 2.15
import QtQuick.Window 2.15
import QtQuick.Controls.Material 2.15
import QtQuick.Controls.Material.impl 2.15

Window {
    id: window
    property int elevation
    property alias frame: frame
    width: 240
    height: 240
    visible: true

    Item {
        id: frame
        width: 88
        height: 88

        Rectangle {
            x: 20
            y: 20
            width: 48
            height: 48
            radius: 2
            color: "transparent"
            layer.enabled: true
            layer.effect: ElevationEffect {
                elevation: window.elevation
            }
        }
    }
}
)";

} // namespace

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    const QString shape = argc == 4 ? QString::fromLocal8Bit(argv[1]) : QString();
    if (shape != QLatin1String("pane") && shape != QLatin1String("button")) {
        std::fprintf(stderr, "usage: %s pane|button ELEVATION OUT.png\n", argv[0]);
        return 2;
    }
    QQuickStyle::setStyle(QStringLiteral("Material"));
    QQmlEngine engine;
    QQmlComponent component(&engine);
    component.setData(shape == QLatin1String("pane") ? pane_scene : button_scene, QUrl());
    QObject *window = component.create();
    if (!window) {
        std::fprintf(stderr, "%s\n", qPrintable(component.errorString()));
        return 1;
    }
    window->setProperty("elevation", QString::fromLocal8Bit(argv[2]).toInt());
    auto *frame = window->property("frame").value<QQuickItem *>();
    const QString out = QString::fromLocal8Bit(argv[3]);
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
