#pragma once

#include <QString>

// Identity of the application, shared by the GUI, the command-line tool and the reports.
namespace app_info {
inline const QString name = QStringLiteral("Quintara");
inline const QString name_tm = QStringLiteral("Quintara®TB/LTBI");
// What the user reads as the program's name; it holds a "/", so it never names a folder.
inline const QString display_name = name_tm + QStringLiteral(" Analysis Software");
// The command-line tool's executable, as it names itself in its messages.
inline const QString cli_name = QStringLiteral("quintara-cli");
inline const QString version_number = QStringLiteral("2.7.0");
inline const QString version_string = QStringLiteral("v2_7_0");
inline const QString organisation_name = QStringLiteral("Corvan GmbH");
// The maker as the About popup names it.
inline const QString company_name = QStringLiteral("CORVAN GmbH");
inline const QString organisation_domain = QStringLiteral("corvan.example");
// Reverse domain and name: the desktop entry's id and the window's application id.
inline const QString desktop_id = QStringLiteral("example.corvan.Quintara");
} // namespace app_info
