#pragma once

#include "report/report_data.h"

#include <QString>

// Writes the run's workbook to a file the caller chose (the command-line tool). Returns false
// with the reason in error when it fails.
bool write_excel_workbook(const ReportData &data, const QString &path, QString &error);

// Writes the run's workbook to a new file in the temporary folder and opens it in the desktop's
// spreadsheet application. Returns the message for the user: success, or what went wrong.
QString export_excel_to_desktop(const ReportData &data);

// The plate ID reduced to characters that are safe in a file name on every platform.
QString file_name_part(const QString &plate_id);
