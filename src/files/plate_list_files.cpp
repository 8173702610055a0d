#include "plate/plate_list.h"

void PlateList::load_from_file(const QUrl &) {}
void PlateList::save_to_file(const QUrl &) {}
void PlateList::load_ds2_file(const QUrl &) {}
void PlateList::load_revel_file(const QUrl &) {}
void PlateList::load_erba_file(const QUrl &) {}
