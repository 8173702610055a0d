#pragma once

#include <QProcess>
#include <QString>
#include <QTemporaryDir>

// A tiny RAM disk, for a disk that fills up or turns read-only. Needs the right to mount;
// valid() tells, so that a test can skip where it cannot have one.
class TinyDisk {
public:
    explicit TinyDisk(const QString &size)
    {
        m_mounted = m_folder.isValid() &&
                    run("mount", {"-t", "tmpfs", "-o", "size=" + size, "tmpfs", m_folder.path()});
    }
    ~TinyDisk()
    {
        if (m_mounted)
            QProcess::execute("umount", {m_folder.path()});
    }
    TinyDisk(const TinyDisk &) = delete;
    TinyDisk &operator=(const TinyDisk &) = delete;

    bool valid() const { return m_mounted; }
    QString path(const QString &name) const { return m_folder.filePath(name); }
    bool remount_read_only() { return run("mount", {"-o", "remount,ro", m_folder.path()}); }

private:
    static bool run(const QString &program, const QStringList &arguments)
    {
        QProcess process;
        process.setStandardErrorFile(QProcess::nullDevice());
        process.start(program, arguments);
        return process.waitForFinished() && process.exitStatus() == QProcess::NormalExit &&
               process.exitCode() == 0;
    }

    QTemporaryDir m_folder;
    bool m_mounted = false;
};
