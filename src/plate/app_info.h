#pragma once

#include <QString>

// Identity of the application, shared by the GUI, the command-line tool and the reports.
namespace app_info {
inline const QString name = QStringLiteral("Quintara");
inline const QString name_tm = QStringLiteral("Quintara®TB/LTBI");
inline const QString version_number = QStringLiteral("2.7.0");
inline const QString version_string = QStringLiteral("v2_7_0");
inline const QString organisation_name = QStringLiteral("Corvan GmbH");
inline const QString organisation_domain = QStringLiteral("corvan.example");
} // namespace app_info
