#include "report/report_file.h"

#include <QDebug>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

static bool is_special_file(const QFileInfo &info)
{
    return info.exists() && !info.isFile() && !info.isDir();
}

ReportFile::ReportFile(const QString &file_name) : m_direct(is_special_file(QFileInfo(file_name)))
{
    // Renaming over a device would replace the device node itself.
    if (m_direct)
        m_file = std::make_unique<QFile>(file_name);
    else
        m_file = std::make_unique<QSaveFile>(file_name);
}

ReportFile::~ReportFile() = default;

bool ReportFile::open()
{
    if (m_file->open(QIODevice::WriteOnly))
        return true;
    qWarning() << "Cannot open report file:" << m_file->errorString();
    return false;
}

ReportFile::Outcome ReportFile::commit(const QByteArray &content)
{
    const bool written = m_file->write(content) == content.size() && m_file->flush();
    bool committed = false;
    if (m_direct) {
        m_file->close();
        committed = written && m_file->error() == QFileDevice::NoError;
    } else {
        auto *save_file = static_cast<QSaveFile *>(m_file.get());
        if (!written)
            save_file->cancelWriting();
        committed = save_file->commit();
    }
    if (committed)
        return Outcome::Written;
    qWarning() << "Cannot write report file:" << m_file->errorString();
    // A failed rename means the old file is held (on Windows: opened in a viewer); the new
    // content itself was written.
    return m_file->error() == QFileDevice::RenameError ? Outcome::NotWritable
                                                       : Outcome::WriteFailed;
}
