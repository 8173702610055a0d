#pragma once

#include "evaluation/statistics.h"

#include <QColor>
#include <QString>

#include <array>

// Result of one sample test; also copied into each of the test's four wells.
enum class TestResult : qint32 { NotEvaluated = 0, Indeterminate = 1, Negative = 2, Positive = 3 };

QString test_result_string(int code);
QColor test_result_color(int code);

inline QString test_result_string(TestResult r) { return test_result_string(int(r)); }
inline QColor test_result_color(TestResult r) { return test_result_color(int(r)); }

// One sample test. The wells are indexes into the plate's well vector: the vector detaches on
// write, so pointers into it would dangle; indexes stay valid until the next layout validation.
struct TestRecord {
    QString name;
    int nc = -1;
    int pc = -1;
    int tb_a = -1;
    int tb_b = -1;
    double nc_iu = 0.0;
    double pc_iu = 0.0;
    double tb_a_iu = 0.0;
    double tb_b_iu = 0.0;
    TestResult result = TestResult::NotEvaluated;
    QcStatus nc_status = QcStatus::NotEvaluated;
    QcStatus pc_status = QcStatus::NotEvaluated;
};

// The IU/ml of the test's wells NC, TB A, TB B and PC, in this order.
inline std::array<double, 4> sample_concentrations(const TestRecord &test)
{
    return {test.nc_iu, test.tb_a_iu, test.tb_b_iu, test.pc_iu};
}
