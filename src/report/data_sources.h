#pragma once

#include "report/sources_summary.h"

#include <QString>
#include <QStringList>
#include <QVector>

#include <optional>

// The section "Data sources" of the reports as a value: what the PDF report ends with and what the
// workbook's sheet "Data Sources" holds, in the same words.

struct SourceLine {
    QString label;
    QString text;
    // A detail of the line above (a file's SHA-256, a further source of the OD values).
    bool detail = false;
};

struct HandEntryRow {
    QString well;
    QString sample;
    QString entered; // "typed" or "pasted"
    double od_value = 0.0;
    std::optional<double> replaced_od;
};

struct DataSourcesSection {
    QVector<SourceLine> lines;
    QVector<HandEntryRow> hand_entries;
};

namespace data_sources_texts {
inline const QString title = QStringLiteral("Data sources");
inline const QString sheet_name = QStringLiteral("Data Sources");
inline const QString hand_entries_title = QStringLiteral("OD values typed or pasted by hand");
inline const QStringList hand_entry_header = {
    QStringLiteral("Well"), QStringLiteral("Sample"), QStringLiteral("Entered"),
    QStringLiteral("OD value used"), QStringLiteral("Imported OD value replaced")};
inline const QString no_hand_entries = QStringLiteral("None");
} // namespace data_sources_texts

DataSourcesSection data_sources_section(const SourcesSummary &summary);

// A name as the reports show it: control and format characters (line breaks, tabs, direction
// overrides) written as <U+000A> and the like, and a name longer than max_shown_length shortened
// in the middle. The JSON keeps names as they are.
constexpr int max_shown_length = 255;
QString shown_name(const QString &name);

// The shortest text that reads back as the same number.
QString od_text(double value);
