/*
 * Builds the Data Sources worksheet as plain cells: a larger bold title in A1, each source line
 * from row 3 in columns A and B, then, after one blank row, the hand-entry block. The block is
 * either a single note when there are no entries, or a bold header row followed by one row per
 * entry.
 */
#include "report/workbook.h"

namespace {

const int title_size = 14;
const int first_line_row = 3;

Cell text_cell(int row, int column, const QString &text, bool bold = false)
{
    return {row, column, text, bold, 0, 0, QString()};
}

// OD values as they were used, unrounded.
Cell od_cell(int row, int column, double value)
{
    return {row, column, value, false, 0, 0, QString()};
}

// row is the block's title row. Entries start on the row after the header, and column 5 is written
// only for an entry that has a replaced OD, so that column can be empty in some rows.
void add_hand_entries(QVector<Cell> &cells, int row, const QVector<HandEntryRow> &entries)
{
    cells.append(text_cell(row, 1, data_sources_texts::hand_entries_title, true));
    ++row;
    // With no entries there is no header row; the note sits directly under the title.
    if (entries.isEmpty()) {
        cells.append(text_cell(row, 1, data_sources_texts::no_hand_entries));
        return;
    }
    const QStringList &header = data_sources_texts::hand_entry_header;
    for (int column = 0; column < header.size(); ++column)
        cells.append(text_cell(row, column + 1, header.at(column), true));
    for (const HandEntryRow &entry : entries) {
        ++row;
        cells.append(text_cell(row, 1, entry.well));
        cells.append(text_cell(row, 2, entry.sample));
        cells.append(text_cell(row, 3, entry.entered));
        cells.append(od_cell(row, 4, entry.od_value));
        if (entry.replaced_od)
            cells.append(od_cell(row, 5, *entry.replaced_od));
    }
}

} // namespace

Worksheet data_sources_sheet(const DataSourcesSection &section)
{
    Worksheet sheet{data_sources_texts::sheet_name, {}};
    Cell title = text_cell(1, 1, data_sources_texts::title, true);
    title.size = title_size;
    sheet.cells.append(title);
    int row = first_line_row;
    for (const SourceLine &line : section.lines) {
        // A line without a label leaves column A empty; a labelled line is bold unless it is
        // marked as detail.
        if (!line.label.isEmpty())
            sheet.cells.append(text_cell(row, 1, line.label, !line.detail));
        sheet.cells.append(text_cell(row, 2, line.text));
        ++row;
    }
    // row is already one past the last line, so adding one leaves a blank row: two lines fill rows
    // 3 and 4, and the hand-entry title lands on row 6.
    add_hand_entries(sheet.cells, row + 1, section.hand_entries);
    return sheet;
}
