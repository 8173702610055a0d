#pragma once

#include "report/workbook.h"

#include <QString>

// Writes the workbook as an .xlsx file: the results worksheet first, then the chart sheet.
// Returns false with the reason in error when the content cannot be represented, the library
// reports a failure or the file cannot be written; any failure leaves path as it was.
bool write_xlsx(const Workbook &workbook, const QString &path, QString &error);
