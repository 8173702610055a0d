/*
 * Builds the whole JSON report of a plate: meta data, validation flags, messages, every well, the
 * standard levels, the reference curve, the sample tests and the provenance. json_report decides
 * once whether results may be shown, which is whether the values validated, and passes that flag
 * to each section builder. When it is false, each builder blanks its results: NaN numbers that
 * JsonValue writes as null, NotEvaluated test results, and empty lists. Keys are inserted in a
 * fixed order, and JsonValue keeps that order in the output.
 */
#include "cli/json_report.h"

#include "cli/json_provenance.h"
#include "evaluation/standard_levels.h"
#include "plate/app_info.h"
#include "plate/plate_list.h"
#include "plate/well_identifier.h"

#include <QPointF>

#include <limits>

namespace {

// Quiet NaN marks a missing number, since JsonValue turns any non-finite double into null.
constexpr double none = std::numeric_limits<double>::quiet_NaN();

JsonValue meta(const MetaData &meta_data)
{
    JsonValue object = JsonValue::object();
    // Each entry of meta_data_fields pairs a JSON key with a pointer to a MetaData member, so the
    // meta object follows that table's order, and adding a field there adds it here.
    for (const MetaDataField &field : meta_data_fields)
        object.insert(QLatin1String(field.key), meta_data.*field.value);
    return object;
}

JsonValue flags(const PlateList &plate)
{
    return JsonValue::object()
        .insert(QStringLiteral("meta_data_validated"), plate.meta_data_validated())
        .insert(QStringLiteral("plate_layout_validated"), plate.plate_layout_validated())
        .insert(QStringLiteral("values_validated"), plate.values_validated());
}

JsonValue strings(const QStringList &texts)
{
    JsonValue array = JsonValue::array();
    for (const QString &text : texts)
        array.append(text);
    return array;
}

JsonValue wells(const PlateList &plate, bool results)
{
    JsonValue array = JsonValue::array();
    const QVector<Well> all = plate.wells();
    // Wells are row-major, so index 13 on a plate of 12 columns is row 1, column 1. The
    // provenance's well list is read at the same index. Name, type and OD are always given; only
    // the test result is blanked before validation.
    for (int index = 0; index < all.size(); ++index) {
        const Well &well = all.at(index);
        const TestResult result = results ? well.test_result : TestResult::NotEvaluated;
        array.append(JsonValue::object()
                         .insert(QStringLiteral("well"),
                                 well_identifier(index / plate.columns(), index % plate.columns()))
                         .insert(QStringLiteral("name"), well.name)
                         .insert(QStringLiteral("type"), well_type_name(well.type))
                         .insert(QStringLiteral("od_value"), well.od_value)
                         .insert(QStringLiteral("od_source"),
                                 od_source_key(plate.provenance().wells().at(index).od))
                         .insert(QStringLiteral("test_result"), test_result_string(result)));
    }
    return array;
}

JsonValue statistics(const Statistics &s)
{
    return JsonValue::object()
        .insert(QStringLiteral("mean"), s.mean)
        .insert(QStringLiteral("variance"), s.variance)
        .insert(QStringLiteral("standard_deviation"), s.standard_deviation)
        .insert(QStringLiteral("coefficient_of_variation"), s.coefficient_of_variation)
        .insert(QStringLiteral("minimum"), s.minimum)
        .insert(QStringLiteral("maximum"), s.maximum)
        .insert(QStringLiteral("range"), s.range)
        .insert(QStringLiteral("maximum_deviation_from_mean"), s.maximum_deviation_from_mean);
}

JsonValue criteria(const QVector<Criterion> &list, bool results)
{
    JsonValue array = JsonValue::array();
    // Before validation each criterion still lists its statistic and comparison, so the rules stay
    // visible, but its value is null and passed is false.
    for (const Criterion &criterion : list) {
        array.append(JsonValue::object()
                         .insert(QStringLiteral("statistic"), statistics_type_str(criterion))
                         .insert(QStringLiteral("comparison"), comparison_str(criterion))
                         .insert(QStringLiteral("value"), results ? criterion.value : none)
                         .insert(QStringLiteral("passed"), results && criterion.passed));
    }
    return array;
}

JsonValue standards(const PlateList &plate, bool results)
{
    JsonValue array = JsonValue::array();
    for (int level = 0; level < standard_level_count; ++level) {
        // Hidden results are replaced by a default-constructed Statistics rather than the stored
        // one.
        const Statistics stored = plate.standard_statistics()[level];
        array.append(
            JsonValue::object()
                .insert(QStringLiteral("level"), standard_level_name(level))
                .insert(QStringLiteral("statistics"), statistics(results ? stored : Statistics()))
                .insert(QStringLiteral("criteria"),
                        criteria(plate.standard_criteria()[level], results)));
    }
    return array;
}

JsonValue point(double x, double y)
{
    return JsonValue::array().append(x).append(y);
}

// Curve points become [x, y] pairs. The fit parameters and the two end points of the drawn line
// pass through the value lambda, so before validation they come out null while their keys stay.
JsonValue reference_curve(const PlateList &plate, bool results)
{
    JsonValue points = JsonValue::array();
    if (results) {
        for (const QPointF &p : plate.reference_curve_points())
            points.append(point(p.x(), p.y()));
    }
    auto value = [results](double number) { return results ? number : none; };
    return JsonValue::object()
        .insert(QStringLiteral("points"), points)
        .insert(QStringLiteral("beta_0"), value(plate.reference_curve_beta_0()))
        .insert(QStringLiteral("beta_1"), value(plate.reference_curve_beta_1()))
        .insert(QStringLiteral("rho"), value(plate.reference_curve_rho()))
        .insert(QStringLiteral("line"), JsonValue::array()
                                            .append(point(value(plate.reference_line_p1_x()),
                                                          value(plate.reference_line_p1_y())))
                                            .append(point(value(plate.reference_line_p2_x()),
                                                          value(plate.reference_line_p2_y()))));
}

// Before validation the list is empty rather than holding records that may be stale.
JsonValue tests(const PlateList &plate, bool results)
{
    JsonValue array = JsonValue::array();
    if (!results)
        return array;
    for (const TestRecord &test : plate.tests()) {
        array.append(JsonValue::object()
                         .insert(QStringLiteral("name"), test.name)
                         .insert(QStringLiteral("nc_iu"), test.nc_iu)
                         .insert(QStringLiteral("tb_a_iu"), test.tb_a_iu)
                         .insert(QStringLiteral("tb_b_iu"), test.tb_b_iu)
                         .insert(QStringLiteral("pc_iu"), test.pc_iu)
                         .insert(QStringLiteral("result"), test_result_string(test.result))
                         .insert(QStringLiteral("nc_status"), qc_status_string(test.nc_status))
                         .insert(QStringLiteral("pc_status"), qc_status_string(test.pc_status)));
    }
    return array;
}

} // namespace

JsonValue json_report(const PlateList &plate, const QStringList &messages)
{
    // Read once so that every section agrees on whether results are shown.
    const bool results = plate.values_validated();
    // Provenance is built from the plate's stored provenance, wells, column count and evaluation
    // time, and is given whether or not the values validated.
    return JsonValue::object()
        .insert(QStringLiteral("version"), app_info::version_number)
        .insert(QStringLiteral("meta"), meta(plate.meta_data()))
        .insert(QStringLiteral("flags"), flags(plate))
        .insert(QStringLiteral("plate_layout_message"), plate.plate_layout_message())
        .insert(QStringLiteral("values_message"), plate.values_message())
        .insert(QStringLiteral("messages"), strings(messages))
        .insert(QStringLiteral("wells"), wells(plate, results))
        .insert(QStringLiteral("standards"), standards(plate, results))
        .insert(QStringLiteral("reference_curve"), reference_curve(plate, results))
        .insert(QStringLiteral("tests"), tests(plate, results))
        .insert(QStringLiteral("provenance"),
                json_provenance(summarize_sources(plate.provenance(), plate.wells(),
                                                  plate.columns(), plate.evaluated_at())));
}
