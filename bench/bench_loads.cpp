#include "full_plate_files.h"
#include "targets.h"

namespace {

const full_plate::Files &files()
{
    static const full_plate::Files written;
    return written;
}

// One load as the user starts it: open, parse, apply, validate. Each load replaces what the
// one before it brought, so every iteration does the same work.
void load(benchmark::State &state, void (PlateList::*load)(const QUrl &), const QUrl &file)
{
    PlateList plate;
    full_plate::start_run(plate);
    for (auto _ : state)
        (plate.*load)(file);
    if (!plate.values_validated())
        state.SkipWithError("the loaded plate does not validate");
}

} // namespace

void register_load_benchmarks()
{
    const auto add = [](const char *name, void (PlateList::*member)(const QUrl &),
                        const QUrl &file) {
        add_benchmark(
            name, [member, file](benchmark::State &state) { load(state, member, file); }, 2000);
    };
    add("load_layout_file", &PlateList::load_from_file, files().layout);
    add("load_ds2_file", &PlateList::load_ds2_file, files().ds2);
    add("load_revel_file", &PlateList::load_revel_file, files().revel);
    add("load_erba_file", &PlateList::load_erba_file, files().erba);
}
