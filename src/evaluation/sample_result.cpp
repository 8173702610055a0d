/*
 * Converts the ODs of a test's four wells to IU/ml through the inverted reference curve and
 * applies the decision rule to them; evaluate_test joins both on its copy of the test.
 */
#include "evaluation/sample_result.h"

#include <cmath>

namespace {

// Limits of the decision rule, in IU/ml; all inclusive.
constexpr double nc_upper_limit = 8.0;
constexpr double tb_minimal_difference = 0.35;
constexpr double tb_minimal_relative_difference = 0.25;
constexpr double pc_minimal_difference = 0.5;

// Written positively so that a NaN TB value (a negative OD) is not reactive.
bool reactive(double tb, double nc)
{
    // Both limits must hold. With nc = 2.0, tb = 2.6 is reactive (0.6 ≥ 0.35 and 0.6 ≥ 0.5), while
    // tb = 2.4 is not (0.4 < 0.5).
    const double difference = tb - nc;
    return difference >= tb_minimal_difference && difference >= tb_minimal_relative_difference * nc;
}

} // namespace

double concentration(double od, double beta_0, double beta_1)
{
    // Solves ln(od) = beta_0 + beta_1 * ln(x) for x; with beta_0 = 0 and beta_1 = 1, an OD of 0.5
    // gives 0.5.
    return std::exp((std::log(od) - beta_0) / beta_1);
}

SampleDecision decide_sample(double nc, double pc, double tb_a, double tb_b)
{
    // Order matters: an NC above the limit outranks any TB, and a reactive TB makes the PC
    // irrelevant.
    if (!(nc <= nc_upper_limit))
        return {TestResult::Indeterminate, QcStatus::NotPassed, QcStatus::NotRelevant};
    if (reactive(tb_a, nc) || reactive(tb_b, nc))
        return {TestResult::Positive, QcStatus::Passed, QcStatus::NotRelevant};
    // Example: nc 3.0, pc 3.2 and neither TB reactive give 0.2 < 0.5, so the test is indeterminate
    // with the PC not passed.
    if (pc - nc >= pc_minimal_difference)
        return {TestResult::Negative, QcStatus::Passed, QcStatus::Passed};
    return {TestResult::Indeterminate, QcStatus::Passed, QcStatus::NotPassed};
}

TestRecord evaluate_test(TestRecord test, const QVector<Well> &wells, double beta_0, double beta_1)
{
    if (beta_1 == 0.0) {
        test.result = TestResult::Indeterminate;
        test.nc_status = QcStatus::NotRelevant;
        test.pc_status = QcStatus::NotRelevant;
        return test;
    }
    const auto iu = [&](int index) {
        return concentration(wells.at(index).od_value, beta_0, beta_1);
    };
    test.nc_iu = iu(test.nc);
    test.pc_iu = iu(test.pc);
    test.tb_a_iu = iu(test.tb_a);
    test.tb_b_iu = iu(test.tb_b);
    const SampleDecision decision =
        decide_sample(test.nc_iu, test.pc_iu, test.tb_a_iu, test.tb_b_iu);
    test.result = decision.result;
    test.nc_status = decision.nc_status;
    test.pc_status = decision.pc_status;
    return test;
}
