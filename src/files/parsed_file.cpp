#include "files/parsed_file.h"

QString load_message(const ParsedFile &parsed)
{
    QString message = parsed.format_error;
    if (message.isEmpty() && parsed.not_all_lines_parsed)
        message = QStringLiteral("Not all lines could be parsed.\n\n");
    return message + QStringLiteral("Please check the data loaded from file.");
}

void ParsedFile::set_entry(const ParsedEntry &entry)
{
    for (ParsedEntry &earlier : entries) {
        if (earlier.well == entry.well) {
            earlier = entry;
            return;
        }
    }
    entries.append(entry);
}
