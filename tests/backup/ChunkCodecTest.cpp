// The chunk codec against zlib, the reference of the format: every chunk it
// writes is a zlib stream that zlib inflates, no larger than 2 % over zlib's
// at the same level; it inflates what zlib writes, and judges damaged streams
// as zlib does. And an archive written by the zlib writer restores as it was.

#include "BackupFixture.h"

#include "backup/ChunkCodec.h"

#include <QCoreApplication>

#include <zlib.h>

using namespace miotelnik;
using namespace miotelnik::test;

namespace {

// What zlib's own deflate makes of `chunk`, or nothing when the stream does
// not fit in ChunkSize bytes.
QByteArray zlibStream(const QByteArray& chunk, int level, int windowBits = 15, int memLevel = 8,
                      int strategy = Z_DEFAULT_STRATEGY)
{
    QByteArray out(ChunkSize, Qt::Uninitialized);
    z_stream stream{};
    deflateInit2(&stream, level, Z_DEFLATED, windowBits, memLevel, strategy);
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(chunk.constData()));
    stream.avail_in = uInt(chunk.size());
    stream.next_out = reinterpret_cast<Bytef*>(out.data());
    stream.avail_out = ChunkSize;
    const int rc = deflate(&stream, Z_FINISH);
    out.truncate(ChunkSize - stream.avail_out);
    deflateEnd(&stream);
    return rc == Z_STREAM_END ? out : QByteArray();
}

// zlib's verdict on one chunk: the bytes when it is a whole, sound stream
// that inflates to at most ChunkSize bytes, nothing otherwise.
std::optional<QByteArray> zlibInflate(const QByteArray& stream)
{
    QByteArray out(ChunkSize, Qt::Uninitialized);
    z_stream z{};
    inflateInit(&z);
    z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(stream.constData()));
    z.avail_in = uInt(stream.size());
    z.next_out = reinterpret_cast<Bytef*>(out.data());
    z.avail_out = ChunkSize;
    const int rc = ::inflate(&z, Z_NO_FLUSH);
    out.truncate(ChunkSize - z.avail_out);
    inflateEnd(&z);
    if (rc != Z_STREAM_END)
        return std::nullopt;
    return out;
}

std::optional<QByteArray> ourInflate(Inflater& inflater, const QByteArray& stream)
{
    QByteArray out(ChunkSize, Qt::Uninitialized);
    int size = -1;
    if (inflater.inflate(stream.constData(), int(stream.size()), out.data(), size) != Inflater::Result::Ok)
        return std::nullopt;
    EXPECT_LE(size, ChunkSize);
    out.truncate(size);
    return out;
}

struct Packed {
    ChunkKind kind;
    QByteArray stream;
};

Packed pack(Deflater& deflater, const QByteArray& chunk)
{
    QByteArray out(DeflateRoom, Qt::Uninitialized);
    int size = -1;
    const ChunkKind kind = deflater.compress(chunk.constData(), int(chunk.size()), out.data(), size);
    return {kind, out.left(size)};
}

// Lines of a log: dates, paths, numbers and words of a small vocabulary,
// a few frequent and most rare.
QByteArray logLines(qsizetype size)
{
    static const char* words[] = {"plik", "folder", "kopia", "zapasowa", "usunięto", "rozmiar", "bajtów",
                                  "the", "of", "and", "to", "in", "is", "that", "for", "with", "was",
                                  "from", "which", "would", "their", "been", "when", "about", "into",
                                  "other", "could", "these", "first", "through", "because", "people"};
    QRandomGenerator random(99);
    QByteArray bytes;
    while (bytes.size() < size) {
        bytes += "2024-06-" + QByteArray::number(10 + random.bounded(20)) + " /home/user/raport_"
            + QByteArray::number(random.bounded(100000)) + ".txt " + QByteArray::number(random.bounded(1 << 20));
        for (int w = 3 + int(random.bounded(12)); w > 0; --w) {
            const double u = random.generateDouble();
            bytes += ' ';
            bytes += words[size_t(u * u * double(std::size(words)))];
        }
        bytes += "\r\n";
    }
    bytes.truncate(size);
    return bytes;
}

// Bytes much like a disk's: program code, logs and data that does not shrink.
QByteArray sampleData()
{
    QByteArray program = fileBytes(QCoreApplication::applicationFilePath()).left(1 << 20);
    return program + logLines(1 << 20) + randomBytes(1 << 20, 21);
}

const int levels[] = {1, 0, Z_DEFAULT_COMPRESSION, 9};

}  // namespace

TEST(ChunkCodec, EveryChunkIsAZlibStreamThatZlibInflates)
{
    const QByteArray text = textBytes(5 * ChunkSize);
    const QByteArray noise = randomBytes(ChunkSize, 7);
    const QByteArray program = fileBytes(QCoreApplication::applicationFilePath()).mid(4096, ChunkSize);
    const std::vector<std::pair<const char*, QByteArray>> chunks = {
        {"text", text.left(ChunkSize)},  {"noise", noise},       {"short text", text.mid(ChunkSize, 100)},
        {"empty", {}},                   {"one byte", "x"},      {"short noise", noise.left(300)},
        {"program code", program},       {"zeros", QByteArray(ChunkSize, '\0')},
    };
    for (int level : levels) {
        Deflater deflater(level);  // one for every chunk, as in a backup
        for (const auto& [what, chunk] : chunks) {
            SCOPED_TRACE(testing::Message() << "level " << level << ", " << what);
            const Packed packed = pack(deflater, chunk);
            const QByteArray reference = zlibStream(chunk, level);
            // Raw exactly when a whole stream does not fit, zlib's or ours.
            ASSERT_EQ(packed.kind, reference.isEmpty() ? ChunkKind::Raw : ChunkKind::Compressed);
            if (packed.kind == ChunkKind::Raw)
                continue;
            EXPECT_LE(packed.stream.size(), ChunkSize);
            EXPECT_EQ(zlibInflate(packed.stream), chunk);
            if (level == 0) {
                EXPECT_EQ(packed.stream, reference);  // zlib's stored blocks, as before
            }
        }
    }
}

TEST(ChunkCodec, AtMostTwoPercentLargerThanZlibAtTheSameLevel)
{
    const QByteArray data = sampleData();
    for (int level : levels) {
        Deflater deflater(level);
        qint64 ours = 0, zlibs = 0;
        for (qsizetype at = 0; at < data.size(); at += ChunkSize) {
            const QByteArray chunk = data.mid(at, ChunkSize);
            const Packed packed = pack(deflater, chunk);
            const QByteArray reference = zlibStream(chunk, level);
            ours += packed.kind == ChunkKind::Compressed ? packed.stream.size() : chunk.size();
            zlibs += reference.isEmpty() ? chunk.size() : reference.size();
        }
        EXPECT_LE(double(ours), 1.02 * double(zlibs)) << "level " << level;
        if (level == 0) {
            EXPECT_EQ(ours, zlibs);
        }
    }
}

TEST(ChunkCodec, InflatesWhatZlibWritesWhateverItsSettings)
{
    const QByteArray text = textBytes(ChunkSize);
    const QByteArray program = fileBytes(QCoreApplication::applicationFilePath()).mid(8192, ChunkSize);
    Inflater inflater;
    for (const QByteArray& chunk : {text, program, text.left(1), QByteArray()}) {
        for (int level = 0; level <= 9; ++level) {
            for (int strategy : {Z_DEFAULT_STRATEGY, Z_FILTERED, Z_HUFFMAN_ONLY, Z_RLE, Z_FIXED}) {
                for (auto [windowBits, memLevel] : {std::pair{15, 8}, {9, 1}, {12, 9}}) {
                    const QByteArray stream = zlibStream(chunk, level, windowBits, memLevel, strategy);
                    if (stream.isEmpty())
                        continue;  // does not fit: such a chunk is stored raw
                    EXPECT_EQ(ourInflate(inflater, stream), chunk)
                        << "level " << level << " strategy " << strategy << " window " << windowBits;
                }
            }
        }
    }
    // Bytes after the end of the stream are passed over, as zlib does.
    const QByteArray stream = zlibStream(text.left(500), 1);
    EXPECT_EQ(ourInflate(inflater, stream + "tail"), text.left(500));
    EXPECT_EQ(zlibInflate(stream + "tail"), text.left(500));
}

TEST(ChunkCodec, JudgesDamagedStreamsAsZlibDoes)
{
    Deflater deflater(1);
    const QByteArray chunk = textBytes(3000) + randomBytes(200, 5) + textBytes(1000);
    const Packed packed = pack(deflater, chunk);
    ASSERT_EQ(packed.kind, ChunkKind::Compressed);
    Inflater inflater;
    int damaged = 0;
    auto judge = [&](const QByteArray& stream, const char* what, qsizetype at) {
        const auto ours = ourInflate(inflater, stream);
        EXPECT_EQ(ours, zlibInflate(stream)) << what << " at " << at;
        damaged += !ours;
    };
    for (qsizetype at = 0; at < packed.stream.size(); ++at) {
        for (char mask : {'\x01', '\x80', '\xff'}) {
            QByteArray stream = packed.stream;
            stream[at] = char(stream[at] ^ mask);
            judge(stream, "flipped", at);
        }
        judge(packed.stream.left(at), "cut", at);
    }
    EXPECT_GT(damaged, 3 * packed.stream.size());  // nearly every change is caught (by the checksum at least)

    // A stream that inflates past ChunkSize overflows rather than overruns.
    const QByteArray big = QByteArray(ChunkSize + 1, 'a');
    uLongf size = compressBound(uLong(big.size()));
    QByteArray stream(qsizetype(size), Qt::Uninitialized);
    compress(reinterpret_cast<Bytef*>(stream.data()), &size, reinterpret_cast<const Bytef*>(big.constData()),
             uLong(big.size()));
    stream.truncate(qsizetype(size));
    QByteArray out(ChunkSize, Qt::Uninitialized);
    int produced = -1;
    EXPECT_EQ(inflater.inflate(stream.constData(), int(stream.size()), out.data(), produced),
              Inflater::Result::Overflow);
}

// An archive written by the zlib writer at clFastest, with an ID list:
// tekst.txt (textBytes(40000)), szum.bin (randomBytes(16500, 17)) and an
// empty pusty.txt, all dated 14 March 2024 15:09:26.
TEST_F(BackupFixture, AnArchiveWrittenWithZlibRestoresUnchanged)
{
    const QString fixture = QStringLiteral(MIOTELNIK_SOURCE_DIR "/tests/backup/fixtures/zlib-fastest.backup");
    QStringList list;
    QString title;
    backup.ReadInfo(fixture, &list, title);
    EXPECT_EQ(title, QStringLiteral("Kopia sprzed zmiany"));
    ASSERT_TRUE(backup.Restore(fixture, dest()));
    EXPECT_EQ(backup.FilesDone(), 3);
    EXPECT_EQ(namesIn(dest()), QStringList({"pusty.txt", "szum.bin", "tekst.txt"}));
    EXPECT_EQ(fileBytes(dest(QStringLiteral("tekst.txt"))), textBytes(40000));
    EXPECT_EQ(fileBytes(dest(QStringLiteral("szum.bin"))), randomBytes(16500, 17));
    EXPECT_EQ(fileBytes(dest(QStringLiteral("pusty.txt"))), QByteArray());
    EXPECT_EQ(fileDosDateTime(dest(QStringLiteral("tekst.txt"))),
              toDosDateTime(QDateTime(QDate(2024, 3, 14), QTime(15, 9, 26))));
    EXPECT_TRUE(errors.empty());
}
