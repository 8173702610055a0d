#pragma once

#include <QVector>

// One axis of the standard curve chart, from min to max.
struct AxisRange {
    double min = -2.0;
    double max = 2.0;

    bool operator==(const AxisRange &other) const
    {
        return min == other.min && max == other.max;
    }
};

// The chart shows at least -2 to 2 and widens to the next whole number that takes in every value
// (the curve points and both ends of the fitted line along that axis), so no point is ever drawn
// outside its axis. Values that are not finite are left out. The chart view applies the same rule
// (resources/tabs/StandardCurve.qml).
AxisRange axis_range(const QVector<double> &values);
