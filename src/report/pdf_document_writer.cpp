#include "report/pdf_document_writer.h"

#include "report/readable_color.h"

#include <QTextCursor>

QTextCharFormat plain()
{
    QTextCharFormat format;
    format.setFontFamilies({QStringLiteral("Calibri")});
    format.setFontStyleStrategy(QFont::PreferNoShaping);
    return format;
}

QTextCharFormat bold()
{
    QTextCharFormat format = plain();
    format.setFontWeight(QFont::Bold);
    return format;
}

// The darkest background that coloured text lies on: the alternate rows of the sample tables.
static const QColor darkest_table_background(0xF0, 0xF0, 0xF0);

// A specified colour too light for text on the tables (the yellow of "Indeterminate", pure red)
// is written in the lightest darker shade of its hue that reads; the cells of the window keep the
// specified colours as fills.
QTextCharFormat coloured(QTextCharFormat format, const QColor &color)
{
    format.setForeground(readable_text_color(color, darkest_table_background));
    return format;
}

QTextBlockFormat centred()
{
    QTextBlockFormat format;
    format.setAlignment(Qt::AlignHCenter);
    return format;
}

QTextBlockFormat centred_new_page()
{
    QTextBlockFormat format = centred();
    format.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
    return format;
}

QVector<double> equal_widths(int columns)
{
    return QVector<double>(columns, 100.0 / columns);
}

void DocumentWriter::paragraph(const QTextBlockFormat &format)
{
    end().insertBlock(format, QTextCharFormat());
}

void DocumentWriter::text(const QString &text, const QTextCharFormat &format)
{
    end().insertText(text, format);
}

QTextTable *DocumentWriter::table(int rows, const QVector<double> &percent_widths,
                                  const QColor &background, int header_rows)
{
    QTextTableFormat format;
    format.setBorderStyle(QTextFrameFormat::BorderStyle_None);
    // An invisible border still takes room, which the seven columns cannot spare.
    format.setBorder(0);
    // Qt 5's defaults, which Qt 6.8 changed: its padding narrows the columns, and collapsed
    // borders draw no background.
    format.setCellPadding(0);
    format.setCellSpacing(2);
    format.setBorderCollapse(false);
    QVector<QTextLength> widths;
    for (double width : percent_widths)
        widths.append(QTextLength(QTextLength::PercentageLength, width));
    format.setColumnWidthConstraints(widths);
    if (background.isValid())
        format.setBackground(background);
    format.setHeaderRowCount(header_rows);
    return end().insertTable(rows, percent_widths.size(), format);
}

void DocumentWriter::image(const QImage &image, const QString &name)
{
    // A missing chart shows nothing rather than an empty frame.
    if (image.isNull())
        return;
    QImage sharp = image;
    sharp.setDevicePixelRatio(2.0);
    end().insertImage(sharp, name);
}

QTextCursor DocumentWriter::end()
{
    QTextCursor cursor(m_document);
    cursor.movePosition(QTextCursor::End);
    return cursor;
}

void write_cell(QTextTable *table, int row, int column, const QString &text,
                const QTextCharFormat &format, bool centre)
{
    QTextCursor cursor = table->cellAt(row, column).firstCursorPosition();
    if (centre)
        cursor.setBlockFormat(centred());
    cursor.insertText(text, format);
}
