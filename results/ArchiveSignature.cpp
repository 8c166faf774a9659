// Recognising the program's archives from their first records (the layout
// is described in doc/backup-format.md).

#include "results/ArchiveSignature.h"

#include <QIODevice>
#include <QRegularExpression>
#include <QtEndian>

#include <cstring>
#include <optional>

namespace miotelnik {

namespace {

// The same bounds the archive reader holds to.
constexpr qint32 maxTitle = 1 << 20;
constexpr qint32 maxName = 64 << 10;

std::optional<qint32> readInt32(QIODevice& file)
{
    char bytes[4];
    if (file.read(bytes, 4) != 4)
        return std::nullopt;
    return qFromLittleEndian<qint32>(bytes);
}

bool readSignature(QIODevice& file)
{
    char bytes[4];
    return file.read(bytes, 4) == 4 && std::memcmp(bytes, SegmentSignature, 4) == 0;
}

bool skip(QIODevice& file, qint64 count)
{
    return file.seek(file.pos() + count) && file.pos() <= file.size();
}

bool isContinuationName(const QString& fileName)
{
    static const QRegularExpression volume(QStringLiteral("\\.(00[2-9]|0[1-9][0-9]|[1-9][0-9][0-9])$"));
    return volume.match(fileName).hasMatch();
}

// A data segment at the start whose first chunk record is a whole chunk: a
// zlib stream of at most 16384 bytes (its two-byte header checked), or at
// most 16384 raw bytes, all present. Tells a continuation volume whatever
// its name ("kopia.002.old").
bool opensWithChunk(QIODevice& file)
{
    constexpr qint32 maxChunk = 16384;
    if (!readSignature(file))
        return false;
    const std::optional<qint32> length = readInt32(file);
    if (!length || *length == 0 || *length > maxChunk || *length < -maxChunk)
        return false;
    const qint64 bytes = *length > 0 ? *length : -qint64(*length);
    if (file.size() - file.pos() < bytes)
        return false;
    if (*length < 0)
        return true;
    uchar header[2];
    if (file.read(reinterpret_cast<char*>(header), 2) != 2)
        return false;
    return (header[0] & 0x0f) == 8 && (header[0] >> 4) <= 7 && ((header[0] << 8) | header[1]) % 31 == 0;
}

}  // namespace

bool readsAsBackupArchive(QIODevice& file, const QString& fileName)
{
    if (!file.seek(0))
        return false;
    if (isContinuationName(fileName) && readSignature(file))
        return true;
    if (!file.seek(0))
        return false;
    if (opensWithChunk(file))
        return true;
    if (!file.seek(0))
        return false;
    // Title, total size, file count.
    const std::optional<qint32> title = readInt32(file);
    if (!title || *title < 0 || *title > maxTitle || !skip(file, *title))
        return false;
    const std::optional<qint32> total = readInt32(file);
    const std::optional<qint32> count = readInt32(file);
    if (!total || !count || *count < 0)
        return false;
    // Then the end marker of an archive without entries, or the first entry:
    // name, date and the signature of its data segment.
    const std::optional<qint32> name = readInt32(file);
    if (!name)
        return false;
    if (*name == 0)
        return *count == 0 && file.pos() == file.size();
    if (*name < 0 || *name > maxName || !skip(file, *name) || !readInt32(file))
        return false;
    return readSignature(file);
}

}  // namespace miotelnik
