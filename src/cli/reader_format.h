#pragma once

#include <QString>
#include <QTextStream>

enum class ReaderFormat : qint32 { None = 0, Ds2 = 1, Revel = 2, Erba = 3 };

// "DS2", "Revel" or "Erba"; empty for None.
QString reader_format_name(ReaderFormat format);

// The format whose section header comes first in the text, compared as the loads compare it;
// None when the text holds no header of any reader.
ReaderFormat detect_reader_format(QTextStream &in);
