#pragma once

#include "evaluation/statistics.h"
#include "evaluation/test_record.h"

// The workbook's font colours, as indexes into the spreadsheet's default palette
// (report/color_palette.h): spreadsheet automation names colours so.

int test_result_color_index(int code);
int qc_status_color_index(int code);

inline int test_result_color_index(TestResult r) { return test_result_color_index(int(r)); }
inline int qc_status_color_index(QcStatus s) { return qc_status_color_index(int(s)); }

// A criterion of the standards' quality control that held, or failed.
constexpr int criterion_passed_color_index = 10;
constexpr int criterion_failed_color_index = 3;
