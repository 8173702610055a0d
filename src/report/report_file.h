#pragma once

#include <QByteArray>
#include <QFileDevice>
#include <QString>

#include <memory>

// The file a finished report goes to. A regular file is replaced atomically (QSaveFile), so a
// failed report never destroys what was there; a special file (a device or a pipe) cannot be
// replaced and is written directly, with every write checked.
class ReportFile {
public:
    enum class Outcome : qint32 { Written, NotWritable, WriteFailed };

    explicit ReportFile(const QString &file_name);
    ~ReportFile();

    // Opening early tells whether the file can be written before any work is done.
    bool open();
    Outcome commit(const QByteArray &content);
    // Why opening or committing failed.
    QString error_string() const { return m_file->errorString(); }

private:
    std::unique_ptr<QFileDevice> m_file;
    bool m_direct;
};
