#pragma once

#include "files/parsed_file.h"

#include <QTextStream>

// Reads the OD values of a Revel reader export: in its results section, ","-separated lines of
// sample IDs, positions and OD results, each beginning with its quoted label. Lines of one kind
// append to one list, so the data may come row by row or in one line.
ParsedFile parse_revel_file(QTextStream &in, PlateSize plate = {});
