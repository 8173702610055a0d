/*
 * Turns pasted spreadsheet text into well placements. place_pasted_od_values splits the text into
 * lines and cells, then hands each cell to read_cell, which returns exactly one PastedCell for it,
 * whether or not it is a number. The caller gets every cell back in reading order and decides what
 * to write or warn about.
 */
#include "plate/clipboard_paste.h"

#include <QRegularExpression>

#include <cmath>

static PastedCell read_cell(const QString &cell_text, int line, int cell, int columns,
                            int item_count)
{
    PastedCell result;
    result.line = line;
    result.cell = cell;
    result.text = QString(cell_text).replace(QLatin1Char(','), QLatin1Char('.'));
    bool ok = false;
    result.value = result.text.toDouble(&ok);
    // "nan" and "inf" convert, but a non-finite OD would poison the evaluation.
    if (!ok || !std::isfinite(result.value)) {
        result.outcome = PastedCell::Outcome::NotANumber;
        return result;
    }
    // 64 bits: a huge paste must not wrap around into a valid well.
    const qint64 item = qint64(line) * columns + cell;
    if (item >= item_count) {
        result.outcome = PastedCell::Outcome::OutsidePlate;
        return result;
    }
    result.outcome = PastedCell::Outcome::Write;
    result.item = int(item);
    return result;
}

QVector<PastedCell> place_pasted_od_values(const QString &text, int columns, int item_count)
{
    static const QRegularExpression line_break(QStringLiteral("\n|\r\n|\r"));
    // Each single white-space character splits, so two tabs in a row leave an empty cell, which
    // comes back as NotANumber rather than being skipped.
    static const QRegularExpression separator(QStringLiteral("\\s"));

    QVector<PastedCell> cells;
    // A trailing line break leaves an empty last line whose one empty cell also comes back as
    // NotANumber.
    const QStringList lines = text.split(line_break, Qt::KeepEmptyParts);
    for (int line = 0; line < lines.size(); ++line) {
        const QStringList texts = lines.at(line).split(separator, Qt::KeepEmptyParts);
        for (int cell = 0; cell < texts.size(); ++cell)
            cells.append(read_cell(texts.at(cell), line, cell, columns, item_count));
    }
    return cells;
}
