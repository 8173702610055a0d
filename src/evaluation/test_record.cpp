/*
 * Maps TestResult codes to the display text and color of a test's result; codes outside 0 to 3 get
 * "Unknown" and a color of their own.
 */
#include "evaluation/test_record.h"

QString test_result_string(int code)
{
    switch (code) {
    case 0: return QStringLiteral("Not Evaluated");
    case 1: return QStringLiteral("Indeterminate");
    case 2: return QStringLiteral("Negative");
    case 3: return QStringLiteral("Positive");
    default: return QStringLiteral("Unknown");
    }
}

QColor test_result_color(int code)
{
    switch (code) {
    case 0: return QColor(240, 240, 240);
    case 1: return QColor(240, 208, 28);
    case 2: return QColor(0, 128, 0);
    case 3: return QColor(255, 0, 0);
    default: return QColor(0, 0, 255);
    }
}
