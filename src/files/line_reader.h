#pragma once

#include <QString>
#include <QTextStream>

// Reads a text stream line by line, trimmed, never holding more than one bounded line: a file
// picked by mistake (binary, or gigabytes without a line break) must not exhaust memory.
class LineReader {
public:
    // Far above any real line; a plate layout line with a name of many thousand characters fits.
    static constexpr int max_line_length = 1 << 20;

    explicit LineReader(QTextStream &in) : m_in(in) {}

    // False at the end of the stream (or when reading fails). A line longer than
    // max_line_length is consumed to its end and logged; it then reads as an empty text
    // with too_long() set.
    bool next(QString &line);
    bool too_long() const { return m_too_long; }

private:
    void skip_rest_of_line();

    QTextStream &m_in;
    qint64 m_line_number = 0;
    bool m_too_long = false;
};
