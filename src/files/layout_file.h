#pragma once

#include "files/parsed_file.h"

#include <QTextStream>

// Reads a plate layout file: one "position;type;name[;OD]" line per well with a role.
// The type is explicit ("TB_A") or "smp"/"ctrl", which hand out the roles of a sample or a
// standard in the order of the name's lines.
ParsedFile parse_layout_file(QTextStream &in, PlateSize plate = {});
