#pragma once

#include <QByteArray>
#include <QCryptographicHash>
#include <QIODevice>

// Passes the bytes of an open device through to its reader (a text stream) and into a SHA-256
// on the way, so that the hash is of the very bytes that were parsed, in one read. Text mode
// belongs on this device, not on the source: the hash must see the bytes as they are stored.
class HashingReader : public QIODevice {
public:
    explicit HashingReader(QIODevice &source) : m_source(source) {}

    // Reads what the reader left of the source, so that the hash covers all of it, and returns
    // the hash in lower-case hex; empty when the source could not be read to its end.
    QByteArray finish();

    bool isSequential() const override { return true; }
    qint64 bytesAvailable() const override;

protected:
    qint64 readData(char *data, qint64 max_size) override;
    qint64 writeData(const char *data, qint64 size) override;

private:
    qint64 read_source(char *data, qint64 max_size);

    QIODevice &m_source;
    QCryptographicHash m_hash{QCryptographicHash::Sha256};
};
