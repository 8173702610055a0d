#pragma once

#include "plate/plate_list.h"

#include <QString>
#include <QVector>

// A complete valid plate for tests, four wells per group along the rows: standard "S1" in A1-A4
// and standard "S2" in A5-A8 (means 2, 0.5 and 0.125 pass every criterion and give the curve
// IU/ml = 2 x OD), then samples "Sample 1" to "Sample <n>" (NC, TB A, TB B, PC) that cycle through
// the four outcomes of sample_outcomes(). start_valid_run enters meta data, lays the plate out
// and validates it.
namespace plate_fixtures {

struct SampleOutcome {
    double nc_od, tb_a_od, tb_b_od, pc_od;
    TestResult result;
    QcStatus nc_status, pc_status;
};

inline const QVector<SampleOutcome> &sample_outcomes()
{
    static const QVector<SampleOutcome> outcomes = {
        {0.1, 0.3, 0.1, 1.5, TestResult::Positive, QcStatus::Passed, QcStatus::NotRelevant},
        {0.1, 0.2, 0.15, 1.0, TestResult::Negative, QcStatus::Passed, QcStatus::Passed},
        {0.1, 0.2, 0.15, 0.3, TestResult::Indeterminate, QcStatus::Passed, QcStatus::NotPassed},
        {4.5, 0.2, 0.15, 1.0, TestResult::Indeterminate, QcStatus::NotPassed,
         QcStatus::NotRelevant},
    };
    return outcomes;
}

// Sample 1 is the first sample; the outcomes repeat every four samples.
inline const SampleOutcome &sample_outcome(int sample)
{
    return sample_outcomes().at((sample - 1) % sample_outcomes().size());
}

inline QString sample_name(int sample)
{
    return QStringLiteral("Sample %1").arg(sample);
}

inline void set_group(PlateList &plate, int first_index, const QString &name,
                      const QVector<WellType> &types, const QVector<double> &ods)
{
    for (int i = 0; i < types.size(); ++i)
        plate.set_well(first_index + i, {name, types.at(i), ods.at(i), TestResult::NotEvaluated});
}

// Exact binary fractions keep the standards' means exact: 2, 0.5, 0.125 and 0.0390625.
inline void lay_out_valid_plate(PlateList &plate, int samples)
{
    const QVector<WellType> standard = {WellType::S1, WellType::S2, WellType::S3, WellType::S4};
    set_group(plate, 0, QStringLiteral("S1"), standard, {1.875, 0.4375, 0.109375, 0.03125});
    set_group(plate, 4, QStringLiteral("S2"), standard, {2.125, 0.5625, 0.140625, 0.046875});
    const QVector<WellType> sample = {WellType::NC, WellType::TB_A, WellType::TB_B, WellType::PC};
    for (int s = 1; s <= samples; ++s) {
        const SampleOutcome &o = sample_outcome(s);
        set_group(plate, 4 + 4 * s, sample_name(s), sample,
                  {o.nc_od, o.tb_a_od, o.tb_b_od, o.pc_od});
    }
}

inline void start_valid_run(PlateList &plate, int samples)
{
    plate.reset(QStringLiteral("user"), QStringLiteral("plate 1"), QStringLiteral("elisa 7"),
                QStringLiteral("tube 3"), QStringLiteral("01.02.2026"));
    lay_out_valid_plate(plate, samples);
    plate.validate();
}

} // namespace plate_fixtures
