/*
 * Collects what a parser found, one entry per well, and turns the result into the message shown
 * after a load.
 */
#include "files/parsed_file.h"

QString load_message(const ParsedFile &parsed)
{
    if (!parsed.format_error.isEmpty())
        return parsed.format_error +
               QStringLiteral("The file was not loaded; the plate is unchanged.");
    QString message;
    if (parsed.not_all_lines_parsed)
        message = QStringLiteral("Not all lines could be parsed.\n\n");
    return message + QStringLiteral("Please check the data loaded from file.");
}

void ParsedFile::set_entry(const ParsedEntry &entry)
{
    // A linear search, bounded by the number of wells already seen.
    for (ParsedEntry &earlier : entries) {
        if (earlier.well == entry.well) {
            earlier = entry;
            return;
        }
    }
    entries.append(entry);
}
