#pragma once

#include <QString>

// The files a load reads: the plate layout file and the three reader exports.
enum class FileKind : qint32 { Layout = 0, Ds2 = 1, Revel = 2, Erba = 3 };

// "plate layout", "DS2", "Revel" or "Erba".
QString file_format_name(FileKind kind);
