#pragma once

#include "report/workbook.h"

#include <QString>

// Writes the workbook as an .xlsx file: the results worksheet first, then the chart sheet.
// Returns false with the reason in error when the content cannot be represented or the library
// reports a failure; a failure found in the content leaves path untouched.
bool write_xlsx(const Workbook &workbook, const QString &path, QString &error);
