#pragma once

#include "files/file_outcomes.h"

#include <QVector>

// The exit statuses of a run.
enum class RunStatus : qint32 { Validated = 0, NotValidated = 1, Failed = 2 };

// What a run did, as the outcomes of its steps.
struct RunOutcomes {
    QVector<LoadOutcome> loads;
    QVector<SaveOutcome> outputs; // the outputs that were attempted
    bool values_validated = false;
};

// Failed when a load or an output failed, otherwise whether the values validated. Decided by
// the statuses alone: what the messages say never changes the exit status.
RunStatus run_status(const RunOutcomes &run);
