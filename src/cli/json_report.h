#pragma once

#include "cli/json_value.h"

#include <QStringList>

class PlateList;

// The run as one JSON object: meta data, flags, messages, the 96 wells row by row with the
// sources of their OD values, the evaluation's results and the run's data sources. Results are
// given only when the values validated: before that the stored results may be partial or left
// from an earlier load, so results are "Not Evaluated", numbers null and lists empty.
JsonValue json_report(const PlateList &plate, const QStringList &messages);
