/*
 * Writes the report's workbook as an xlsx file. The desktop export reserves a new file in the
 * temporary folder and writes the workbook into it. It deletes the file again if writing fails,
 * and otherwise asks the desktop to open it. Every failure is logged and turned into a message for
 * the user.
 */
#include "report/excel_export.h"

#include "report/file_opener.h"
#include "report/workbook.h"
#include "report/xlsx_writer.h"

#include <QDebug>
#include <QDir>
#include <QRegularExpression>
#include <QTemporaryFile>
#include <QUrl>

namespace {

const int max_plate_id_length = 40;

QString failure(const QString &reason)
{
    qWarning() << "Excel export failed:" << reason;
    return QStringLiteral("Excel export failed: %1.").arg(reason);
}

// Reserves a fresh file name so that two exports of the same plate never overwrite each other.
bool reserve_export_file(const QString &plate_id, QString &path, QString &error)
{
    // Empty when the folder the environment names does not exist; a relative name would then
    // put the file into the working directory.
    const QString folder = QDir::tempPath();
    if (folder.isEmpty()) {
        error = QStringLiteral("the temporary folder does not exist");
        return false;
    }
    // QTemporaryFile replaces XXXXXX with unique characters, so plate "P 7" gives a name
    // containing "-P_7-" followed by those characters and ".xlsx".
    QTemporaryFile file(QDir(folder).filePath(
        QStringLiteral("quintara-") + file_name_part(plate_id) + QStringLiteral("-XXXXXX.xlsx")));
    // The file is kept after this object is destroyed, so the path stays valid for writing and
    // opening.
    file.setAutoRemove(false);
    if (!file.open()) {
        error = QStringLiteral("no file could be created in the temporary folder %1 (%2)")
                    .arg(QDir::toNativeSeparators(folder), file.errorString());
        return false;
    }
    path = file.fileName();
    return true;
}

} // namespace

// The ID is cut to 40 characters first. Then each character other than ASCII letters, digits,
// underscore and hyphen becomes "_": "Plate #12" gives "Plate__12", and an empty ID gives "plate".
QString file_name_part(const QString &plate_id)
{
    QString part = plate_id.left(max_plate_id_length);
    part.replace(QRegularExpression(QStringLiteral("[^A-Za-z0-9_-]")), QStringLiteral("_"));
    return part.isEmpty() ? QStringLiteral("plate") : part;
}

bool write_excel_workbook(const ReportData &data, const QString &path, QString &error)
{
    return write_xlsx(build_workbook(data), path, error);
}

QString export_excel_to_desktop(const ReportData &data)
{
    QString path;
    QString error;
    if (!reserve_export_file(data.meta_data.plate_id, path, error))
        return failure(error);
    if (!write_excel_workbook(data, path, error)) {
        QFile::remove(path);
        return failure(error);
    }
    qDebug() << "Excel export written to" << path;
    // The workbook is already saved even when no viewer starts, so the message names its path.
    if (!open_in_desktop(QUrl::fromLocalFile(path))) {
        qWarning() << "No application opened" << path;
        return QStringLiteral("The Excel export was saved to %1, but no application could be "
                              "started to show it.")
            .arg(QDir::toNativeSeparators(path));
    }
    return QStringLiteral("Excel export done.");
}
