/*
 * Fuzzes the layout file parser through fuzz_parser, with the Qt log silenced first.
 */
#include "files/layout_file.h"

#include "fuzz_support.h"

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    silence_qt_log();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    fuzz_parser(&parse_layout_file, data, size);
    return 0;
}
