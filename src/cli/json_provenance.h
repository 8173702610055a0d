#pragma once

#include "cli/json_value.h"
#include "report/sources_summary.h"

// The data sources of the run, with the content of the reports' section "Data sources": the
// program, the time of the evaluation, the layout's file (null: built by hand), the sources of
// the OD values with their numbers of wells, and the values typed or pasted by hand. Names are
// given whole, exactly as they are.
JsonValue json_provenance(const SourcesSummary &summary);
