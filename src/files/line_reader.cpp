#include "files/line_reader.h"

#include <QDebug>

// Room for the longest line and its CR LF: a chunk of this full length means the line goes on.
static constexpr int chunk_length = LineReader::max_line_length + 2;

bool LineReader::next(QString &line)
{
    if (!m_in.readLineInto(&line, chunk_length))
        return false;
    ++m_line_number;
    m_too_long = line.size() > max_line_length;
    if (!m_too_long) {
        line = line.trimmed();
        return true;
    }
    if (line.size() == chunk_length)
        skip_rest_of_line();
    qWarning() << "Line" << m_line_number << "is longer than" << max_line_length
               << "characters and is skipped.";
    line.clear();
    return true;
}

void LineReader::skip_rest_of_line()
{
    QString chunk;
    while (m_in.readLineInto(&chunk, chunk_length) && chunk.size() == chunk_length) {
    }
}
