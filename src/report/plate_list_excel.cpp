#include "plate/plate_list.h"

void PlateList::export_excel() {}
