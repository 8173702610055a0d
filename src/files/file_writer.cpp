/*
 * Writes a whole file so that an existing regular file is replaced only after everything is
 * written. The constructor picks QSaveFile for regular or new paths and a plain QFile for special
 * files such as FIFOs or devices. open and then commit are each called once, in that order, and
 * error_string reports the failure.
 */
#include "files/file_writer.h"

#include <QDebug>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <fcntl.h>
#include <unistd.h>
#endif

static bool is_special_file(const QFileInfo &info)
{
    // A path that does not exist yet counts as regular and goes through QSaveFile.
    return info.exists() && !info.isFile() && !info.isDir();
}

FileWriter::FileWriter(const QString &path) : m_special(is_special_file(QFileInfo(path)))
{
    if (m_special)
        m_file = std::make_unique<QFile>(path);
    else
        m_file = std::make_unique<QSaveFile>(path);
}

FileWriter::~FileWriter() = default;

bool FileWriter::open()
{
    m_open_error.clear();
    // QSaveFile refuses a folder itself.
    if (m_special ? open_special() : m_file->open(QIODevice::WriteOnly))
        return true;
    // open_special may already have set its own errno text; otherwise the device's message is
    // used.
    if (m_open_error.isEmpty())
        m_open_error = m_file->errorString();
    qWarning() << "Cannot open for writing:" << m_file->fileName() << m_open_error;
    return false;
}

#ifdef Q_OS_UNIX
// Opening a FIFO for writing waits for a reader, for ever if none comes; without waiting, the
// open fails instead. The writes that follow wait again, so a slow reader gets every byte.
bool FileWriter::open_special()
{
    const int fd = ::open(QFile::encodeName(m_file->fileName()).constData(),
                          O_WRONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        m_open_error = qt_error_string(errno);
        return false;
    }
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    // On success QFile owns the descriptor and closes it; on failure it is closed here.
    if (static_cast<QFile *>(m_file.get())
            ->open(fd, QIODevice::WriteOnly, QFileDevice::AutoCloseHandle))
        return true;
    ::close(fd);
    return false;
}
#else
bool FileWriter::open_special()
{
    return m_file->open(QIODevice::WriteOnly);
}
#endif

FileWriter::Outcome FileWriter::commit(const QByteArray &content)
{
    const bool written = m_file->write(content) == content.size() && m_file->flush();
    bool committed = false;
    if (m_special) {
        m_file->close();
        committed = written && m_file->error() == QFileDevice::NoError;
    } else {
        auto *save_file = static_cast<QSaveFile *>(m_file.get());
        // Cancelling makes commit discard the temporary file and fail, so any existing file stays
        // untouched.
        if (!written)
            save_file->cancelWriting();
        committed = save_file->commit();
    }
    if (committed)
        return Outcome::Written;
    qWarning() << "Cannot write:" << m_file->fileName() << m_file->errorString();
    // A rename error means the data was written but could not replace the target.
    return m_file->error() == QFileDevice::RenameError ? Outcome::NotReplaced
                                                       : Outcome::WriteFailed;
}

QString FileWriter::error_string() const
{
    // The text from open comes first; after a successful open, the device's own error text is
    // returned.
    return m_open_error.isEmpty() ? m_file->errorString() : m_open_error;
}

bool write_file(const QString &path, const QByteArray &content, QString &error)
{
    FileWriter file(path);
    if (file.open() && file.commit(content) == FileWriter::Outcome::Written)
        return true;
    error = file.error_string();
    return false;
}
