#include "cli/messages.h"

#include <cstdio>

void Messages::popup(const QString &text)
{
    m_popups << text;
    print(text);
}

void Messages::note(const QString &text)
{
    print(QStringLiteral("quintara-cli: ") + text);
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
