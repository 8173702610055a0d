#include "plate/plate_list.h"

void PlateList::save_pdf_report(const QUrl &, const QVariant &) {}
