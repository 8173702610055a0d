#pragma once

#include <QColor>

// The contrast that text needs to be read by people with low vision (WCAG 2.1, level AA).
constexpr double readable_contrast = 4.5;

// WCAG 2.1 contrast ratio of two opaque colours, from 1 (same) to 21 (black on white).
double contrast_ratio(const QColor &a, const QColor &b);

// The colour itself when text in it reaches readable_contrast on the background; otherwise the
// lightest darker shade of the same hue that does. Pure red text on white, say, reaches only 4:1,
// the result colour "Indeterminate" (a yellow) 1.5:1.
QColor readable_text_color(const QColor &color, const QColor &background);
