#pragma once

#include <QImage>
#include <QSize>
#include <QString>

class PlateList;

// Renders the program's standard curve chart, filled from the plate, into an image without
// showing a window. Needs a QApplication (the chart draws with widgets' graphics scene) and the
// resources. Returns a null image with the reason in error when the chart cannot be built.
QImage render_standard_curve(PlateList &plate, const QSize &size, QString &error);
