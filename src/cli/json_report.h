#pragma once

#include "cli/json_value.h"

#include <QStringList>

class PlateList;

// The run as one JSON object: meta data, flags, messages, the 96 wells row by row and, when the
// values validated, the evaluation's results. Before that the stored results may be partial or
// left from an earlier load, so they are not given out: results are "Not Evaluated", numbers
// null and lists empty.
JsonValue json_report(const PlateList &plate, const QStringList &messages);
