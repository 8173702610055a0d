/*
 * Measures two user-facing operations on the full plate against their targets: rerunning
 * validate() on a plate that start_run has already validated, and reading every role of every row
 * through a PlateModel bound to that plate.
 */
#include "full_plate.h"
#include "targets.h"

#include "plate/plate_model.h"

namespace {

void validate_full_plate(benchmark::State &state)
{
    PlateList plate;
    full_plate::start_run(plate);
    // A plate that fails validation would time fewer stages than the full path.
    if (!plate.values_validated())
        state.SkipWithError("the full plate does not validate");
    for (auto _ : state)
        plate.validate();
}

// What the grids read when the model resets: every role of every well.
void read_grid(benchmark::State &state)
{
    PlateList plate;
    full_plate::start_run(plate);
    PlateModel model;
    model.setList(&plate);
    const QList<int> roles = model.roleNames().keys();
    for (auto _ : state) {
        for (int row = 0; row < model.rowCount(); ++row) {
            const QModelIndex index = model.index(row);
            for (int role : roles)
                benchmark::DoNotOptimize(model.data(index, role));
        }
    }
}

} // namespace

void register_evaluation_benchmarks()
{
    add_benchmark("validate", validate_full_plate, 50);
    add_benchmark("grid_read", read_grid, 100);
}
