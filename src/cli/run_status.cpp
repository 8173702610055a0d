/*
 * Any load or attempted output that did not end as Loaded or Saved fails the run; otherwise
 * validation decides. With no loads and no outputs, validation alone decides.
 */
#include "cli/run_status.h"

#include <algorithm>

RunStatus run_status(const RunOutcomes &run)
{
    const bool all_loaded =
        std::all_of(run.loads.cbegin(), run.loads.cend(),
                    [](const LoadOutcome &load) { return load.status == LoadStatus::Loaded; });
    const bool all_saved =
        std::all_of(run.outputs.cbegin(), run.outputs.cend(),
                    [](const SaveOutcome &output) { return output.status == SaveStatus::Saved; });
    if (!all_loaded || !all_saved)
        return RunStatus::Failed;
    return run.values_validated ? RunStatus::Validated : RunStatus::NotValidated;
}
