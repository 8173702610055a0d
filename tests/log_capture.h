/*
 * Captures Qt log messages for tests. The constructor installs a static handler and makes this
 * object the current capture, and the destructor puts the previous handler back. While a capture
 * is current, each message goes into its entries in arrival order, and nothing is passed on to the
 * previous handler.
 */
#pragma once

#include <QString>
#include <QStringList>
#include <QVector>
#include <QtGlobal>

// Records every log message while it lives, so a test can check texts, levels and order.
class LogCapture {
public:
    struct Entry {
        QtMsgType type;
        QString text;
    };

    // Only one capture is current at a time. A second one replaces the first, and when the second
    // is destroyed it sets the pointer to null, so the first records nothing after that.
    LogCapture() : m_previous(qInstallMessageHandler(&LogCapture::handler)) { current() = this; }
    ~LogCapture()
    {
        qInstallMessageHandler(m_previous);
        current() = nullptr;
    }
    LogCapture(const LogCapture &) = delete;
    LogCapture &operator=(const LogCapture &) = delete;

    QStringList messages(QtMsgType type) const
    {
        QStringList texts;
        for (const Entry &entry : entries) {
            if (entry.type == type)
                texts.append(entry.text);
        }
        return texts;
    }
    QStringList all() const
    {
        QStringList texts;
        for (const Entry &entry : entries)
            texts.append(entry.text);
        return texts;
    }
    // Counts the messages of that type whose text matches exactly.
    int count(QtMsgType type, const QString &text) const { return messages(type).count(text); }
    void clear() { entries.clear(); }

    QVector<Entry> entries;

private:
    // A function-local static holds the pointer, because the handler is a plain function and has
    // no object to reach.
    static LogCapture *&current()
    {
        static LogCapture *capture = nullptr;
        return capture;
    }
    static void handler(QtMsgType type, const QMessageLogContext &, const QString &text)
    {
        if (current())
            current()->entries.append({type, text});
    }

    QtMessageHandler m_previous;
};
