/*
 * Names reader formats and finds a reader file's format by scanning its lines for a known section
 * header.
 */
#include "cli/reader_format.h"

#include "files/file_headers.h"
#include "files/file_kind.h"
#include "files/line_reader.h"

QString reader_format_name(ReaderFormat format)
{
    switch (format) {
    case ReaderFormat::Ds2:
        return file_format_name(FileKind::Ds2);
    case ReaderFormat::Revel:
        return file_format_name(FileKind::Revel);
    case ReaderFormat::Erba:
        return file_format_name(FileKind::Erba);
    case ReaderFormat::None:
        break;
    }
    return QString();
}

// Compares the whole line exactly with each header; DS2 accepts either of its two header texts.
static ReaderFormat format_of_header(const QString &line)
{
    if (line == file_headers::ds2_german || line == file_headers::ds2_english)
        return ReaderFormat::Ds2;
    if (line == file_headers::revel)
        return ReaderFormat::Revel;
    if (line == file_headers::erba)
        return ReaderFormat::Erba;
    return ReaderFormat::None;
}

ReaderFormat detect_reader_format(QTextStream &in)
{
    // The loads' own line reader: the same trimming, and bounded memory for a file picked by
    // mistake.
    LineReader reader(in);
    QString line;
    // The first line that matches any header decides, so a file with several headers takes the
    // earliest one; reaching the end without a match gives None.
    while (reader.next(line)) {
        const ReaderFormat format = format_of_header(line);
        if (format != ReaderFormat::None)
            return format;
    }
    return ReaderFormat::None;
}
