#pragma once

#include "files/parsed_file.h"

#include <QBuffer>
#include <QByteArray>
#include <QTextStream>
#if QT_VERSION < QT_VERSION_CHECK(6, 0, 0)
#include <QTextCodec>
#endif

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

using Parser = ParsedFile (*)(QTextStream &, PlateSize);

// A broken promise of the code under test: libFuzzer keeps the input that led here.
#define FUZZ_REQUIRE(condition)                                                                    \
    do {                                                                                           \
        if (!(condition)) {                                                                        \
            std::fprintf(stderr, "Broken: %s (%s:%d)\n", #condition, __FILE__, __LINE__);          \
            std::abort();                                                                          \
        }                                                                                          \
    } while (false)

// The log still formats every line; writing millions of them would only slow the search.
inline void silence_qt_log()
{
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &) {});
#if QT_VERSION < QT_VERSION_CHECK(6, 0, 0)
    // A lab PC decodes the files as UTF-8 today; multi-byte sequences are worth the search. Qt 6
    // always does.
    QTextCodec::setCodecForLocale(QTextCodec::codecForName("UTF-8"));
#endif
}

// Reads the bytes through a text-mode device, as a load reads its file, and checks what the
// load frame relies on before it indexes the wells.
inline void fuzz_parser(Parser parse, const uint8_t *data, size_t size)
{
    QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char *>(data), int(size));
    QBuffer device(&bytes);
    FUZZ_REQUIRE(device.open(QIODevice::ReadOnly | QIODevice::Text));
    QTextStream in(&device);
    const PlateSize plate;
    const ParsedFile parsed = parse(in, plate);

    FUZZ_REQUIRE(parsed.entries.size() <= plate.wells());
    for (const ParsedEntry &entry : parsed.entries) {
        FUZZ_REQUIRE(entry.well >= 0 && entry.well < plate.wells());
        FUZZ_REQUIRE(std::isfinite(entry.od_value));
        FUZZ_REQUIRE(int(entry.type) >= 0 && int(entry.type) < well_type_count);
    }
    FUZZ_REQUIRE(parsed.format_error.isEmpty() ||
                 parsed.format_error.endsWith(QLatin1String("\n\n")));
}
