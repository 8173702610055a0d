#pragma once

#include <QString>

// The first line of the plate layout file, and the lines that start the data of the reader exports;
// compared with the trimmed line, case-sensitive. They also tell the formats apart.
namespace file_headers {
inline const QString layout_file =
    QStringLiteral("# Corvan Elisa Analysis Software; file_format: v2");
inline const QString ds2_german =
    QStringLiteral("Well - Positionen;Proben-Id;Rohdaten;Endergebnisse;");
inline const QString ds2_english = QStringLiteral("Well Positions;Sample Id;Final Results;");
inline const QString revel = QStringLiteral("[Results]");
inline const QString erba = QStringLiteral("ABSORBANCE MODE PRIMARY WAVELENGTH OUTPUT;;;;;;;;;;;;");
inline const QString erba_well_numbers = QStringLiteral(";1;2;3;4;5;6;7;8;9;10;11;12");
} // namespace file_headers
