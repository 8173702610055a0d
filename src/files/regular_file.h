#pragma once

#include <QFile>

// Opens a file that the user named for reading, but only a regular file: a folder, a FIFO or a
// device such as /dev/zero would fail, block or never end.
bool open_regular_file(QFile &file, QIODevice::OpenMode mode);
