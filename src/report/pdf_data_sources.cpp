/*
 * Appends the Data sources section to the report document, and later keeps it on one page when it
 * fits. The title paragraph carries a private block property, which heading_block finds again
 * after layout. keep_data_sources_together therefore works only after write_data_sources has run
 * and the page size has been set.
 */
#include "report/pdf_data_sources.h"

#include "report/pdf_document_writer.h"

#include <QAbstractTextDocumentLayout>
#include <QTextBlock>
#include <QTextCursor>

#include <cmath>

namespace {

// Marks the section's heading, which pagination looks for.
const int heading_property = QTextFormat::UserProperty + 1;
const int heading_pixel_size = 16;
const int detail_indent = 12;
const QColor background(0xF8, 0xF8, 0xF8);

QTextCharFormat heading()
{
    QTextCharFormat format = bold();
    format.setProperty(QTextFormat::FontPixelSize, heading_pixel_size);
    return format;
}

// Detail lines get an indented plain label; other lines get a bold label at the start of the cell.
void write_label(QTextTable *table, int row, const SourceLine &line)
{
    QTextCursor cursor = table->cellAt(row, 0).firstCursorPosition();
    if (line.detail) {
        QTextBlockFormat indented;
        indented.setLeftMargin(detail_indent);
        cursor.setBlockFormat(indented);
    }
    cursor.insertText(line.label, line.detail ? plain() : bold());
}

void write_lines(DocumentWriter &writer, const QVector<SourceLine> &lines)
{
    // Two columns of 24 and 76 percent with no header row; the text column stays left-aligned.
    QTextTable *table = writer.table(lines.size(), {24, 76}, background, 0);
    for (int row = 0; row < lines.size(); ++row) {
        write_label(table, row, lines.at(row));
        write_cell(table, row, 1, lines.at(row).text, plain(), false);
    }
}

void write_hand_entries(DocumentWriter &writer, const QVector<HandEntryRow> &rows)
{
    const QStringList &header = data_sources_texts::hand_entry_header;
    // One row more than there are entries, for the header, which Qt repeats at the top of each
    // page the table spans. Every column except the sample name is centred.
    QTextTable *table = writer.table(rows.size() + 1, {10, 36, 14, 18, 22}, background, 1);
    for (int column = 0; column < header.size(); ++column)
        write_cell(table, 0, column, header.at(column), bold(), column != 1);
    for (int i = 0; i < rows.size(); ++i) {
        const HandEntryRow &row = rows.at(i);
        write_cell(table, i + 1, 0, row.well, plain());
        write_cell(table, i + 1, 1, row.sample, plain(), false);
        write_cell(table, i + 1, 2, row.entered, plain());
        write_cell(table, i + 1, 3, od_text(row.od_value), plain());
        // The last column stays empty when the entry replaced no imported value.
        if (row.replaced_od)
            write_cell(table, i + 1, 4, od_text(*row.replaced_od), plain());
    }
}

QTextBlock heading_block(const QTextDocument &document)
{
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        if (block.blockFormat().hasProperty(heading_property))
            return block;
    }
    return QTextBlock();
}

} // namespace

void write_data_sources(DocumentWriter &writer, const DataSourcesSection &section)
{
    // Two empty paragraphs separate the section from what comes before it; the title text goes
    // into the tagged paragraph.
    writer.paragraph();
    writer.paragraph();
    QTextBlockFormat title;
    title.setProperty(heading_property, true);
    writer.paragraph(title);
    writer.text(data_sources_texts::title, heading());
    writer.paragraph();
    write_lines(writer, section.lines);
    writer.paragraph();
    writer.paragraph();
    writer.text(data_sources_texts::hand_entries_title, bold());
    writer.paragraph();
    if (section.hand_entries.isEmpty())
        writer.text(data_sources_texts::no_hand_entries, plain());
    else
        write_hand_entries(writer, section.hand_entries);
}

void keep_data_sources_together(QTextDocument &document)
{
    const QTextBlock start = heading_block(document);
    const double page_height = document.pageSize().height();
    if (!start.isValid() || page_height <= 0)
        return;
    const QAbstractTextDocumentLayout *layout = document.documentLayout();
    const double top = layout->blockBoundingRect(start).top();
    const double bottom = layout->blockBoundingRect(document.lastBlock()).bottom();
    // Compares the page of the heading's top with the page of the last block's bottom; the 0.5
    // keeps a bottom that lies exactly on a boundary on the page above. Example: with page height
    // 800, top 700 and bottom 800 both give page 0, so there is no break; bottom 900 gives page 1,
    // so the heading moves to a new page.
    if (std::floor(top / page_height) == std::floor((bottom - 0.5) / page_height))
        return;
    QTextBlockFormat format = start.blockFormat();
    format.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
    QTextCursor(start).setBlockFormat(format);
}
