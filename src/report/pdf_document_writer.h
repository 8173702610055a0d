#pragma once

#include <QColor>
#include <QImage>
#include <QString>
#include <QTextCharFormat>
#include <QTextDocument>
#include <QTextTable>
#include <QVector>

// The formats and building blocks of the report's rich-text document.

QTextCharFormat plain();
QTextCharFormat bold();
QTextCharFormat coloured(QTextCharFormat format, const QColor &color);
QTextBlockFormat centred();
QTextBlockFormat centred_new_page();
QVector<double> equal_widths(int columns);

// Appends paragraphs, tables and pictures at the end of a document.
class DocumentWriter {
public:
    explicit DocumentWriter(QTextDocument *document) : m_document(document) {}

    void paragraph(const QTextBlockFormat &format = QTextBlockFormat());
    void text(const QString &text, const QTextCharFormat &format);
    QTextTable *table(int rows, const QVector<double> &percent_widths, const QColor &background,
                      int header_rows);
    void image(const QImage &image, const QString &name);

private:
    QTextCursor end();

    QTextDocument *m_document;
};

void write_cell(QTextTable *table, int row, int column, const QString &text,
                const QTextCharFormat &format, bool centre = true);
