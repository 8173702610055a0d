#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>

// Points the temporary folder of the process (TMPDIR) elsewhere while it lives: the reports
// write their scratch files there.
class TemporaryFolder {
public:
    explicit TemporaryFolder(const QString &path) : m_previous(qgetenv("TMPDIR"))
    {
        qputenv("TMPDIR", QFile::encodeName(path));
    }
    ~TemporaryFolder()
    {
        if (m_previous.isEmpty())
            qunsetenv("TMPDIR");
        else
            qputenv("TMPDIR", m_previous);
    }
    TemporaryFolder(const TemporaryFolder &) = delete;
    TemporaryFolder &operator=(const TemporaryFolder &) = delete;

private:
    QByteArray m_previous;
};
