#pragma once

#include "files/parsed_file.h"

#include <QTextStream>

// Reads the OD values of an Erba reader export: after the section header and the well numbers
// line, one "row letter;12 values" line per plate row. A value's well follows from the line's
// and the field's rank, so a bad row never shifts the rows after it.
ParsedFile parse_erba_file(QTextStream &in, PlateSize plate = {});
