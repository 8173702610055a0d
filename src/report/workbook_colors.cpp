/*
 * Maps test-result and QC-status codes to font colour indexes of the default palette; any code not
 * listed gets index 5.
 */
#include "report/workbook_colors.h"

int test_result_color_index(int code)
{
    switch (code) {
    case 0:
        return 15;
    case 1:
        return 12;
    case 2:
        return 10;
    case 3:
        return 3;
    default:
        return 5;
    }
}

int qc_status_color_index(int code)
{
    switch (code) {
    case 0:
    case 3:
        return 3;
    case 1:
    case 2:
        return 1;
    default:
        return 5;
    }
}
