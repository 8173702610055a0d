/*
 * Prints each message to standard error, flushed at once, with an empty line before every message
 * but the first; popups are also stored for the report.
 */
#include "cli/messages.h"

#include "plate/app_info.h"

#include <cstdio>

void Messages::popup(const QString &text)
{
    m_popups << text;
    print(text);
}

void Messages::note(const QString &text)
{
    print(app_info::cli_name + QStringLiteral(": ") + text);
}

void Messages::print(const QString &text)
{
    if (m_printed)
        std::fputs("\n", stderr);
    std::fputs(text.toLocal8Bit().constData(), stderr);
    std::fputs("\n", stderr);
    std::fflush(stderr);
    m_printed = true;
}
