#pragma once

#include "cli/command_line.h"

// The exit statuses of a run.
enum class RunStatus : qint32 { Validated = 0, NotValidated = 1, Failed = 2 };

// Runs the plate through the back end as the options ask and writes the requested outputs.
// Needs a QApplication and the resources.
RunStatus run_cli(const CliOptions &options);
