/*
 * Builds fixed report inputs for the tests. plate_sources fills a SourcesSummary with one layout
 * file, one reader file and three hand entries. plate_report fills a ReportData with run metadata,
 * standard criteria, a reference curve and as many samples as asked for. Both build a local object
 * and return it by value, so each test can edit its own. A test that needs both sets
 * plate_report's sources to plate_sources().
 */
#pragma once

#include "report/report_data.h"

#include <QTimeZone>

#include <limits>

// The data sources of a run whose layout came from a file and was changed in one well, whose OD
// values came from a DS2 export, and into which one value was typed and two were pasted.
inline SourcesSummary plate_sources()
{
    SourcesSummary sources;
    sources.program = QStringLiteral("Quintara®TB/LTBI Analysis Software");
    sources.version = QStringLiteral("2.7.0");
    sources.qt_version = QStringLiteral("5.15.2");
    sources.evaluated_at = QDateTime(QDate(2026, 2, 1), QTime(14, 5, 9), QTimeZone(3600));
    // The layout name holds quotes and a semicolon, so every output that quotes names or separates
    // fields by ';' is exercised; each hash is 64 hex characters, the length of a SHA-256 digest.
    const SourceFile layout{FileKind::Layout, QStringLiteral("layout \"7\";A.txt"),
                            QString(64, QLatin1Char('a'))};
    const SourceFile ds2{FileKind::Ds2, QStringLiteral("plate.csv"),
                         QStringLiteral("0123456789abcdef").repeated(4)};
    sources.layout_file = layout;
    sources.wells_changed_by_hand = 1;
    // The three counts add up to the 96 wells of the plate (93 from the file, 1 typed, 2 pasted),
    // so no well is left not measured.
    sources.od_sources = {{OdSource::ReaderFile, ds2, 93},
                          {OdSource::Typed, std::nullopt, 1},
                          {OdSource::Pasted, std::nullopt, 2}};
    // Fields are well, sample, source, entered OD and the OD it replaced; A2 replaced nothing, so
    // that column must stay empty.
    sources.hand_entries = {
        {QStringLiteral("A1"), QStringLiteral("S1"), OdSource::Pasted, 1.9, 1.875},
        {QStringLiteral("A2"), QStringLiteral("S1"), OdSource::Pasted, 0.45, std::nullopt},
        {QStringLiteral("B2"), QStringLiteral("Sample 2"), OdSource::Typed, 0.25, 0.2}};
    return sources;
}

// A small evaluated run as the reports see it: the five criteria of the standards, three curve
// points and samples that cycle through the results a plate can give.
inline ReportData plate_report(int sample_count)
{
    using S = StatisticsType;
    using C = CompareType;
    ReportData data;
    data.meta_data.user_name = QStringLiteral("Ada Lab");
    data.meta_data.plate_id = QStringLiteral("0042/A");
    data.meta_data.elisa_lot_number = QStringLiteral("EL-7");
    data.meta_data.tube_lot_number = QStringLiteral("TU-9");
    data.meta_data.run_date = QStringLiteral("03.04.2024");
    // The last field tells whether the criterion was met; standards 1 and 3 each fail theirs, so
    // the report shows both outcomes.
    data.standard_criteria[0] = {{S::Mean, C::Greater, 0.6, 1.2345, true},
                                 {S::CoefficientOfVariation, C::Less, 0.15, 0.05234, true}};
    data.standard_criteria[1] = {{S::CoefficientOfVariation, C::Less, 0.15, 0.2, false}};
    data.standard_criteria[2] = {{S::MaximumDeviationFromMean, C::Less, 0.04, 0.0312, true}};
    data.standard_criteria[3] = {{S::MaximumDeviationFromMean, C::Less, 0.04, 0.0501, false}};
    data.reference_curve_rho = 0.99567;
    data.reference_curve_points = {{-0.6931, -1.8971}, {0.9163, -0.2877}, {2.0794, 0.8329}};
    // The line's end points lie at the first and last x of the curve points, so the drawn line
    // spans them.
    data.reference_line_p1 = {-0.69315, -1.90046};
    data.reference_line_p2 = {2.07944, 0.83712};

    // Only k == 4 takes NaN, so plate_report(n) with n of 4 or less has no missing TB A value.
    const double nan = std::numeric_limits<double>::quiet_NaN();
    for (int k = 0; k < sample_count; ++k) {
        TestRecord test;
        // Zero-padded to two digits: k = 0 gives "Sample 01" and k = 9 gives "Sample 10".
        test.name = QStringLiteral("Sample %1").arg(k + 1, 2, 10, QLatin1Char('0'));
        // Cycling on k % 4 spreads the cases evenly; 22 samples give six each of cases 0 and 1 and
        // five each of cases 2 and 3.
        switch (k % 4) {
        case 0: // positive; the fifth sample had a negative TB A reading
            test.nc_iu = 0.2;
            test.tb_a_iu = k == 4 ? nan : 0.55;
            test.tb_b_iu = 0.21;
            test.pc_iu = 3.0;
            test.result = TestResult::Positive;
            test.nc_status = QcStatus::Passed;
            test.pc_status = QcStatus::NotRelevant;
            break;
        case 1:
            test.nc_iu = 0.125;
            test.tb_a_iu = 0.2;
            test.tb_b_iu = 0.15;
            test.pc_iu = 2.5;
            test.result = TestResult::Negative;
            test.nc_status = QcStatus::Passed;
            test.pc_status = QcStatus::Passed;
            break;
        // All readings are high and NC fails its QC, which gives Indeterminate.
        case 2:
            test.nc_iu = 9.5;
            test.tb_a_iu = 9.7;
            test.tb_b_iu = 9.6;
            test.pc_iu = 12.0;
            test.result = TestResult::Indeterminate;
            test.nc_status = QcStatus::NotPassed;
            test.pc_status = QcStatus::NotRelevant;
            break;
        // Here NC passes and PC fails, the other way to Indeterminate.
        default:
            test.nc_iu = 0.3;
            test.tb_a_iu = 0.35;
            test.tb_b_iu = 0.31;
            test.pc_iu = 0.6;
            test.result = TestResult::Indeterminate;
            test.nc_status = QcStatus::Passed;
            test.pc_status = QcStatus::NotPassed;
        }
        data.tests.append(test);
    }
    return data;
}
