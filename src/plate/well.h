#pragma once

#include "evaluation/test_record.h"

#include <QColor>
#include <QMetaType>
#include <QString>

#include <array>

// Role of a well within its test. Codes outside 0 to 8 can be stored and show as "Unknown".
enum class WellType : qint32 {
    Empty = 0,
    NC = 1,
    TB_A = 2,
    TB_B = 3,
    PC = 4,
    S1 = 5,
    S2 = 6,
    S3 = 7,
    S4 = 8,
};

constexpr int well_type_count = 9;

// The wells of a sample and of a standard series, in their order on the plate and in the reports.
using WellRoles = std::array<WellType, 4>;
inline constexpr WellRoles sample_roles = {WellType::NC, WellType::TB_A, WellType::TB_B,
                                           WellType::PC};
inline constexpr WellRoles standard_roles = {WellType::S1, WellType::S2, WellType::S3,
                                             WellType::S4};

// Display names: "", "NC", "TB A", "TB B", "PC", "S1" to "S4"; "Unknown" for other codes.
QString well_type_name(int code);
QColor well_type_color(int code);
// The code whose display name equals the text exactly, or -1.
int well_type_from_name(const QString &name);

inline QString well_type_name(WellType type) { return well_type_name(int(type)); }
inline QColor well_type_color(WellType type) { return well_type_color(int(type)); }

struct Well {
    QString name;
    WellType type = WellType::Empty;
    double od_value = 0.0; // 0.0 also stands for "not measured"
    TestResult test_result = TestResult::NotEvaluated;

    // The result is derived by the evaluation and takes no part in equality.
    bool operator==(const Well &other) const
    {
        return name == other.name && type == other.type && od_value == other.od_value;
    }
    bool operator!=(const Well &other) const { return !(*this == other); }
};
Q_DECLARE_TYPEINFO(Well, Q_MOVABLE_TYPE);
Q_DECLARE_METATYPE(Well)
