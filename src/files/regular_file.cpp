/*
 * Opens only a path that names a regular file; false otherwise.
 */
#include "files/regular_file.h"

#include <QFileInfo>

bool open_regular_file(QFile &file, QIODevice::OpenMode mode)
{
    return QFileInfo(file.fileName()).isFile() && file.open(mode);
}
