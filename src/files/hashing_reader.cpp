/*
 * Feeds every byte read from the source into one SHA-256, in passes of at most chunk_size bytes,
 * whether the text stream pulled it through readData or finish() drained what was left.
 */
#include "files/hashing_reader.h"

#include <algorithm>

// Bounds each pass, so that the byte count always fits the hash's int-sized interface.
static constexpr qint64 chunk_size = 1 << 16;

QByteArray HashingReader::finish()
{
    char chunk[chunk_size];
    qint64 read = 0;
    while ((read = read_source(chunk, chunk_size)) > 0) {
    }
    // A negative read means the source failed, so the empty result tells the caller that the hash
    // covers only part of the file.
    return read < 0 ? QByteArray() : m_hash.result().toHex();
}

qint64 HashingReader::bytesAvailable() const
{
    return QIODevice::bytesAvailable() + m_source.bytesAvailable();
}

qint64 HashingReader::readData(char *data, qint64 max_size)
{
    return read_source(data, max_size);
}

qint64 HashingReader::writeData(const char *, qint64)
{
    return -1;
}

qint64 HashingReader::read_source(char *data, qint64 max_size)
{
    const qint64 read = m_source.read(data, std::min(max_size, chunk_size));
    if (read > 0)
        m_hash.addData(QByteArray::fromRawData(data, int(read)));
    return read;
}
