/*
 * Computes WCAG contrast ratios from relative luminance, and darkens a text colour until it
 * reaches readable_contrast on a given background. readable_text_color bisects one factor that
 * scales all three channels.
 */
#include "report/readable_color.h"

#include <algorithm>
#include <cmath>

static double linear(double channel)
{
    // Turns an sRGB channel in 0..1 into linear light: small values scale linearly, larger ones
    // follow the 2.4 power curve.
    return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
}

static double luminance(const QColor &color)
{
    return 0.2126 * linear(color.redF()) + 0.7152 * linear(color.greenF()) +
           0.0722 * linear(color.blueF());
}

double contrast_ratio(const QColor &a, const QColor &b)
{
    const double la = luminance(a);
    const double lb = luminance(b);
    // Lighter over darker, so the order of arguments doesn't matter: white and black give 1.05 /
    // 0.05 = 21.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

static QColor scaled(const QColor &color, double factor)
{
    // The channels are truncated to integers.
    return QColor(int(color.red() * factor), int(color.green() * factor),
                  int(color.blue() * factor));
}

QColor readable_text_color(const QColor &color, const QColor &background)
{
    if (contrast_ratio(color, background) >= readable_contrast)
        return color;
    // Scaling all channels alike keeps the hue; the largest factor that reads is found by halving.
    double readable = 0.0;
    double unreadable = 1.0;
    // Twenty-four halvings shrink the interval to 2^-24, finer than one channel step of 1/255. If
    // no factor reads, readable stays 0 and the result is black.
    for (int step = 0; step < 24; ++step) {
        const double factor = (readable + unreadable) / 2;
        if (contrast_ratio(scaled(color, factor), background) >= readable_contrast)
            readable = factor;
        else
            unreadable = factor;
    }
    return scaled(color, readable);
}
