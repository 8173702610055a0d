#pragma once

#include "files/parsed_file.h"

#include <QTextStream>

// Reads the OD values of a DS2 reader export: after the section header, one
// "position;sample ID;...;final result" line per well.
ParsedFile parse_ds2_file(QTextStream &in, PlateSize plate = {});
