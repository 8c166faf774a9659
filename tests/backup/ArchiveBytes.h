#pragma once
// Helpers for tests that look at archive bytes.

#include <QByteArray>
#include <QFile>
#include <QRandomGenerator>
#include <QString>
#include <QtEndian>

namespace miotelnik::test {

inline QByteArray le32(qint32 value)
{
    char bytes[4];
    qToLittleEndian(value, bytes);
    return QByteArray(bytes, 4);
}

inline qint32 readLe32(const QByteArray& bytes, qsizetype at)
{
    return qFromLittleEndian<qint32>(bytes.constData() + at);
}

inline QByteArray randomBytes(qsizetype size, quint32 seed)
{
    QRandomGenerator generator(seed);
    QByteArray bytes(size, Qt::Uninitialized);
    for (qsizetype i = 0; i < size; ++i)
        bytes[i] = char(generator.generate() & 0xFF);
    return bytes;
}

// Compresses well, but not to nothing.
inline QByteArray textBytes(qsizetype size)
{
    static const char* words[] = {"miotła ", "plik ", "tymczasowy ", "kopia ", "zapasowa ", "dysk\n",
                                  "folder ", "usuń ", "ścieżka ", "rozmiar "};
    QByteArray bytes;
    quint32 x = 12345;
    while (bytes.size() < size) {
        x = x * 1103515245u + 12345u;
        bytes += words[(x >> 16) % 10];
    }
    bytes.truncate(size);
    return bytes;
}

inline QByteArray fileBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

inline bool writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// The chunk lengths of the segment that starts at `at` (its signature);
// `at` is left just after the segment end.
inline std::vector<qint32> chunkLengths(const QByteArray& archive, qsizetype& at)
{
    std::vector<qint32> lengths;
    at += 4;
    for (;;) {
        const qint32 length = readLe32(archive, at);
        at += 4;
        if (length == 0)
            return lengths;
        lengths.push_back(length);
        at += length < 0 ? -qint64(length) : length;
    }
}

}  // namespace miotelnik::test

namespace miotelnik::test {

// Builds archive bytes by hand, for archives our writer would never make.
struct ArchiveBuilder {
    QByteArray bytes;

    ArchiveBuilder& header(const QByteArray& title, qint32 total, qint32 count)
    {
        bytes += le32(qint32(title.size())) + title + le32(total) + le32(count);
        return *this;
    }
    // An entry whose data is stored raw in one chunk.
    ArchiveBuilder& entry(const QByteArray& name, qint32 date, const QByteArray& data)
    {
        bytes += le32(qint32(name.size())) + name + le32(date) + QByteArray("EC2\0", 4);
        if (!data.isEmpty())
            bytes += le32(-qint32(data.size())) + data;
        bytes += le32(0);
        return *this;
    }
    ArchiveBuilder& end()
    {
        bytes += le32(0);
        return *this;
    }
};

}  // namespace miotelnik::test
