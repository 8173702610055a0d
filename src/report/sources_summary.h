#pragma once

#include "plate/provenance.h"
#include "plate/well.h"

#include <QDateTime>
#include <QString>
#include <QVector>

#include <optional>

// What a report says about where its results came from: the program, the time of the evaluation,
// the layout's source, the OD values' sources and every value a person typed or pasted.

struct OdSourceCount {
    OdSource source = OdSource::NotMeasured;
    std::optional<SourceFile> file; // the file of ReaderFile and LayoutFile
    int wells = 0;
};

struct HandEntry {
    QString well; // A1 … H12
    QString name;
    OdSource source = OdSource::Typed;
    double od_value = 0.0;
    std::optional<double> replaced_od;
};

struct SourcesSummary {
    QString program;
    QString version;
    QString qt_version;
    QDateTime evaluated_at;
    std::optional<SourceFile> layout_file; // none: built by hand
    int wells_changed_by_hand = 0;         // after the layout file was loaded
    QVector<OdSourceCount> od_sources;     // sources with at least one well, in OdSource order
    QVector<HandEntry> hand_entries;       // row by row
};

SourcesSummary summarize_sources(const Provenance &provenance, const QVector<Well> &wells,
                                 int columns, const QDateTime &evaluated_at);

// ISO 8601 with the offset from UTC, such as 2026-02-01T14:05:09+01:00.
QString iso_8601(const QDateTime &time);
