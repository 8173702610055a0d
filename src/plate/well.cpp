/*
 * Maps numeric well type codes to display names and fill colours, and names back to codes, with
 * one name table serving both directions.
 */
#include "plate/well.h"

static const char *const well_type_names[well_type_count] = {"",   "NC", "TB A", "TB B", "PC",
                                                              "S1", "S2", "S3",   "S4"};

QString well_type_name(int code)
{
    if (code < 0 || code >= well_type_count)
        return QStringLiteral("Unknown");
    return QString::fromLatin1(well_type_names[code]);
}

QColor well_type_color(int code)
{
    switch (code) {
    case 2: return QColor("lightgreen");
    case 3: return QColor("lightblue");
    case 4: return QColor("lightgrey");
    case 5: return QColor("#F08080");
    case 6: return QColor("#F0A0A0");
    case 7: return QColor("#F0C0C0");
    // Codes 0, 1 and 8, and any code outside the table, share this default fill.
    default: return QColor("#F0F0F0");
    }
}

// Matching is exact and case-sensitive: "TB A" gives 2, while "tb a" and "Unknown" give -1.
int well_type_from_name(const QString &name)
{
    for (int code = 0; code < well_type_count; ++code) {
        if (name == QLatin1String(well_type_names[code]))
            return code;
    }
    return -1;
}
