#include "cli/chart_image.h"

#include "plate/plate_list.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QMetaObject>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickRenderControl>
#include <QQuickWindow>

#include <memory>

static const QUrl chart_url(QStringLiteral("qrc:/tabs/StandardCurve.qml"));

// A window driven by a render control has no platform window: the offscreen platform's
// windows cannot hand back their content, a render control with the software renderer can.
static QImage render(QQuickRenderControl &control, QQuickWindow &window)
{
#if QT_VERSION < QT_VERSION_CHECK(6, 0, 0)
    control.initialize(nullptr);
#endif
    // The chart's scene reports its changes through posted events; let them arrive.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    control.polishItems();
    control.sync();
    // Renders the scene of a window that has a render control through that control.
    return window.grabWindow();
}

QImage render_standard_curve(PlateList &plate, const QSize &size, QString &error)
{
    QQmlEngine engine;
    engine.rootContext()->setContextProperty(QStringLiteral("plate_list"), &plate);
    QQmlComponent component(&engine, chart_url);
    // The window outlives the render control: the control frees the window's scene graph
    // when it goes, and leaks it when the window is gone first.
    std::unique_ptr<QQuickWindow> window;
    QQuickRenderControl control;
    window = std::make_unique<QQuickWindow>(&control);
    window->resize(size);
    std::unique_ptr<QObject> object(component.create());
    auto *chart = qobject_cast<QQuickItem *>(object.get());
    if (!chart) {
        error = component.isError() ? component.errorString()
                                    : QStringLiteral("the chart is no visual item");
        return QImage();
    }
    chart->setParentItem(window->contentItem());
    chart->setSize(size);
    if (!QMetaObject::invokeMethod(chart, "updateData")) {
        error = QStringLiteral("the chart has no updateData()");
        return QImage();
    }
    const QImage image = render(control, *window);
    if (image.isNull())
        error = QStringLiteral("the renderer returned no image");
    return image;
}
