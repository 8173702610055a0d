#pragma once

#include <QByteArray>
#include <QFileDevice>
#include <QString>

#include <memory>

// Every file the program writes at a place the user named goes through here. A regular file is
// replaced atomically (QSaveFile), so a failed write never destroys what was there. A device or
// a FIFO (/dev/stdout, a pipe) cannot be replaced, since renaming over it would turn it into a
// plain file: it is written as it is, every write checked; a FIFO that nobody reads is refused
// rather than waited for. Anything else, a folder say, is refused.
class FileWriter {
public:
    enum class Outcome : qint32 {
        Written = 0,
        NotReplaced = 1, // the content was written, but the old file is held (on Windows: open
                         // in a viewer) and stays as it was
        WriteFailed = 2, // a file that was there stays as it was
    };

    explicit FileWriter(const QString &path);
    ~FileWriter();
    FileWriter(const FileWriter &) = delete;
    FileWriter &operator=(const FileWriter &) = delete;

    // Opening early tells whether the file can be written before any work is done.
    bool open();
    Outcome commit(const QByteArray &content);
    // Why opening or committing failed.
    QString error_string() const;

private:
    bool open_special();

    std::unique_ptr<QFileDevice> m_file;
    bool m_special;
    QString m_open_error;
};

// Opens, writes and commits in one go; false with the reason in error when any step fails.
bool write_file(const QString &path, const QByteArray &content, QString &error);
