/*
 * Runs the plate's evaluation as a chain of stages: meta data, plate layout, the standards' OD
 * checks, the reference curve, then the tests. Each stage gates the next, and a failing stage ends
 * the run. The layout stage supplies the test and standard well indexes that the later stages
 * read.
 */
#include "plate/plate_list.h"

#include "evaluation/layout_validation.h"
#include "evaluation/od_checks.h"
#include "evaluation/reference_curve.h"
#include "evaluation/sample_result.h"

#include <QDebug>

void PlateList::validate()
{
    // Stamped at the start, so even a run that fails records when it was made.
    m_evaluated_at = m_clock();
    qDebug() << "Validate meta data.";
    set_meta_data_validated(check_meta_data());
    if (!m_meta_data_validated) {
        set_plate_layout_validated(false);
        set_values_validated(false);
        return;
    }

    qDebug() << "Validate plate layout.";
    set_plate_layout_validated(validate_plate_layout());
    if (!m_plate_layout_validated) {
        set_values_validated(false);
        return;
    }
    set_plate_layout_message(QString());

    // A failure here leaves values_validated alone: every change of the plate has cleared it.
    qDebug() << "Check OD values.";
    if (!check_od_values())
        return;

    qDebug() << "Calculate reference curve.";
    set_values_validated(calculate_reference_curve());
    if (!m_values_validated)
        return;

    emit beginDataChange();
    evaluate_tests();
    emit endDataChange();
    set_values_message(QString());
}

bool PlateList::validate_plate_layout()
{
    const PlateLayout layout = check_plate_layout(m_wells, m_rows, m_columns);
    // Copied before ok is checked, so a failed layout still replaces the previous tests and
    // standard wells.
    m_tests = layout.tests;
    m_standard_wells = layout.standard_wells;
    if (!layout.ok)
        set_plate_layout_message(layout.message);
    return layout.ok;
}

bool PlateList::check_od_values()
{
    const StandardsCheck check =
        check_standards(m_wells, m_columns, m_standard_wells,
                        {m_standard_statistics, m_standard_criteria, m_reference_curve_points});
    // Statistics, criteria and curve points are taken back on failure too.
    m_standard_statistics = check.state.statistics;
    m_standard_criteria = check.state.criteria;
    m_reference_curve_points = check.state.curve_points;
    if (!check.ok)
        set_values_message(check.message);
    return check.ok;
}

bool PlateList::calculate_reference_curve()
{
    const ReferenceCurveFit fit =
        fit_reference_curve(m_reference_curve_points, m_reference_curve_rho_min);
    // Kept whenever computed, so a curve rejected for its correlation still shows its betas and
    // rho; the line points below keep the values of the last accepted fit.
    if (fit.fitted) {
        m_reference_curve_beta_0 = fit.beta_0;
        m_reference_curve_beta_1 = fit.beta_1;
        m_reference_curve_rho = fit.rho;
        qDebug() << "rho:" << fit.rho;
    }
    if (!fit.ok) {
        set_values_message(fit.message);
        return false;
    }
    m_reference_line_p1_x = fit.line_p1.x();
    m_reference_line_p1_y = fit.line_p1.y();
    m_reference_line_p2_x = fit.line_p2.x();
    m_reference_line_p2_y = fit.line_p2.y();
    return true;
}

void PlateList::evaluate_tests()
{
    for (TestRecord &test : m_tests) {
        // Each test is replaced by its evaluated copy; the beta_1 check after it only chooses the
        // log message.
        test = evaluate_test(test, m_wells, m_reference_curve_beta_0, m_reference_curve_beta_1);
        if (m_reference_curve_beta_1 == 0.0)
            qWarning() << "beta 1 is 0";
        else
            qDebug() << "test" << test.name << "result"
                     << qPrintable(test_result_string(test.result).toUpper());
        // The result is copied into all four wells; the indexes come from the last layout
        // validation.
        for (int index : {test.nc, test.pc, test.tb_a, test.tb_b})
            m_wells[index].test_result = test.result;
    }
}
