/*
 * Prepares the toolkit for a windowless run: the offscreen platform is forced only when no
 * platform is chosen and no X or Wayland display is set, and the chart font is fixed.
 */
#include "cli/headless.h"

#include <QApplication>
#include <QFont>
#include <QLoggingCategory>
#include <QQuickWindow>
#include <QtGlobal>

static bool has_display()
{
    return !qEnvironmentVariableIsEmpty("DISPLAY") ||
           !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
}

void prepare_headless_toolkit()
{
    // A platform the user chose is kept even when there is no display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && !has_display())
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Renders without OpenGL, which an offscreen or remote session may not have.
    QQuickWindow::setSceneGraphBackend(QStringLiteral("software"));
    QLoggingCategory::setFilterRules(
        QStringLiteral("default.debug=false\ndefault.info=false\ndefault.warning=false"));
}

void use_desktop_font()
{
    QApplication::setFont(QFont(QStringLiteral("Sans Serif"), 9));
}
