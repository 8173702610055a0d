#pragma once

#include "plate/plate_list.h"

#include <QString>
#include <QVector>

// A full plate for the benchmarks: two standards in A1-A8 and 22 samples (NC, TB A, TB B, PC)
// after them, so all 96 wells hold a role and an OD. The samples cycle through a positive, a
// negative and two indeterminate results; the standards pass every criterion, so validate()
// runs every stage. The reader exports of full_plate_files.h carry the same ODs.
namespace full_plate {

constexpr int sample_count = 22;

struct Group {
    QString name;
    QVector<WellType> types;
    QVector<double> ods;
};

inline QVector<Group> groups()
{
    const QVector<WellType> standard = {WellType::S1, WellType::S2, WellType::S3, WellType::S4};
    const QVector<WellType> sample = {WellType::NC, WellType::TB_A, WellType::TB_B, WellType::PC};
    const QVector<QVector<double>> outcomes = {
        {0.1, 0.3, 0.1, 1.5}, {0.1, 0.2, 0.15, 1.0}, {0.1, 0.2, 0.15, 0.3}, {4.5, 0.2, 0.15, 1.0}};
    QVector<Group> result = {
        {QStringLiteral("S1"), standard, {1.875, 0.4375, 0.109375, 0.03125}},
        {QStringLiteral("S2"), standard, {2.125, 0.5625, 0.140625, 0.046875}},
    };
    for (int s = 0; s < sample_count; ++s)
        result.append({QStringLiteral("Sample %1").arg(s + 1), sample, outcomes.at(s % 4)});
    return result;
}

// The 96 wells in row-major order.
inline QVector<Well> wells()
{
    QVector<Well> result;
    for (const Group &group : groups()) {
        for (int i = 0; i < group.types.size(); ++i)
            result.append({group.name, group.types.at(i), group.ods.at(i), {}});
    }
    return result;
}

inline void start_run(PlateList &plate)
{
    plate.reset(QStringLiteral("user"), QStringLiteral("plate 1"), QStringLiteral("elisa 7"),
                QStringLiteral("tube 3"), QStringLiteral("01.02.2026"));
    const QVector<Well> all = wells();
    for (int index = 0; index < all.size(); ++index)
        plate.set_well(index, all.at(index));
    plate.validate();
}

} // namespace full_plate
