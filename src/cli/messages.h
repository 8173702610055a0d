#pragma once

#include <QString>
#include <QStringList>

// What the tool tells the user on standard error: one group of lines per message, groups
// separated by an empty line, since a message may itself hold empty lines. The plate's popup
// messages are also kept, in order, for the JSON report.
class Messages {
public:
    void popup(const QString &text);
    // A remark of the tool itself, prefixed with its name.
    void note(const QString &text);

    const QStringList &popups() const { return m_popups; }

private:
    void print(const QString &text);

    QStringList m_popups;
    bool m_printed = false;
};
