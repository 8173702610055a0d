/*
 * Feeds arbitrary bytes, decoded as UTF-8, to the OD paste placement for a 96-well plate of 12
 * columns, and aborts when a placed cell breaks a promise its users rely on.
 */
#include "plate/clipboard_paste.h"

#include "fuzz_support.h"

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    silence_qt_log();
    return 0;
}

// The clipboard hands over text; any bytes may have been copied.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    constexpr int columns = 12;
    constexpr int item_count = 96;
    const QString text = QString::fromUtf8(reinterpret_cast<const char *>(data), int(size));
    const QVector<PastedCell> cells = place_pasted_od_values(text, columns, item_count);

    FUZZ_REQUIRE(!cells.isEmpty());
    for (const PastedCell &cell : cells) {
        if (cell.outcome == PastedCell::Outcome::Write) {
            FUZZ_REQUIRE(cell.item >= 0 && cell.item < item_count);
            FUZZ_REQUIRE(cell.item == cell.line * columns + cell.cell);
            FUZZ_REQUIRE(std::isfinite(cell.value));
        } else {
            FUZZ_REQUIRE(cell.item == -1);
        }
    }
    return 0;
}
