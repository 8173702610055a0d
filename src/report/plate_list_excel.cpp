/*
 * Exports the plate's report data as a workbook to the desktop and shows the resulting message.
 */
#include "plate/plate_list.h"

#include "report/excel_export.h"

void PlateList::export_excel()
{
    emit popup_message(export_excel_to_desktop(report_data()));
}
