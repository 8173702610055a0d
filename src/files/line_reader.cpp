#include "files/line_reader.h"

#include <QDebug>

// A chunk of the full maximum length means that the line goes on.
static constexpr int chunk_length = LineReader::max_line_length + 1;

bool LineReader::next(QString &line)
{
    if (!m_in.readLineInto(&line, chunk_length))
        return false;
    ++m_line_number;
    m_too_long = line.size() == chunk_length;
    if (m_too_long) {
        skip_rest_of_line();
        qWarning() << "Line" << m_line_number << "is longer than" << max_line_length
                   << "characters and is skipped.";
        line.clear();
        return true;
    }
    line = line.trimmed();
    return true;
}

void LineReader::skip_rest_of_line()
{
    QString chunk;
    while (m_in.readLineInto(&chunk, chunk_length) && chunk.size() == chunk_length) {
    }
}
