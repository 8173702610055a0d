#pragma once

#include "cli/command_line.h"
#include "cli/run_status.h"

// Runs the plate through the back end as the options ask and writes the requested outputs.
// Needs a QApplication and the resources.
RunStatus run_cli(const CliOptions &options);
