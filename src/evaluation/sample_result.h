#pragma once

#include "evaluation/statistics.h"
#include "evaluation/test_record.h"
#include "plate/well.h"

#include <QVector>

// IU/ml of an OD on the curve ln(OD) = beta_0 + beta_1 * ln(IU/ml): OD 0 gives 0, a negative OD
// gives NaN.
double concentration(double od, double beta_0, double beta_1);

struct SampleDecision {
    TestResult result;
    QcStatus nc_status;
    QcStatus pc_status;
};

// The decision rule on the four concentrations in IU/ml. A NaN value never satisfies a limit.
SampleDecision decide_sample(double nc, double pc, double tb_a, double tb_b);

// The test with its concentrations and decision from the ODs of its wells. A flat curve
// (beta_1 == 0) cannot be inverted: the test is indeterminate and keeps its concentrations.
TestRecord evaluate_test(TestRecord test, const QVector<Well> &wells, double beta_0, double beta_1);
