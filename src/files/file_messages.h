#pragma once

#include <QString>

// Texts that the file loads, the layout save and the PDF report show to the user.
namespace file_messages {
inline const QString not_local = QStringLiteral("The selected url has to be a local file!");
inline const QString open_failed = QStringLiteral("Failed to open file!");
// Heads the message of a load whose file failed half-way; the reason follows.
inline const QString read_failed = QStringLiteral("Error reading the file: ");

inline QString layout_written(const QString &path)
{
    return QStringLiteral("Plate Layout written to ") + path + QLatin1Char('.');
}
} // namespace file_messages
