/*
 * Computes a chart axis range by widening the default -2 to 2 to whole numbers around every finite
 * value.
 */
#include "report/chart_axes.h"

#include <algorithm>
#include <cmath>

// Example: -0.3 and 2.4 give -2 to 3; an empty vector keeps -2 to 2.
AxisRange axis_range(const QVector<double> &values)
{
    AxisRange range;
    for (const double value : values) {
        if (!std::isfinite(value))
            continue;
        range.min = std::min(range.min, std::floor(value));
        range.max = std::max(range.max, std::ceil(value));
    }
    return range;
}
