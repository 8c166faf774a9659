// Volumes, progress and the 2 GiB boundary at the format level.

#include "ArchiveBytes.h"

#include "backup/BackupErrors.h"
#include "backup/Segment.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

using namespace miotelnik;
using namespace miotelnik::test;

namespace {

// Writes one file's data into "a.backup" with volumes of `maxSize` bytes;
// answers the volume requests with `answers` (true: go on), then yes.
struct VolumeRun {
    // The temporary directory that holds the archive and its numbered volumes.
    QTemporaryDir dir;
    // The volume numbers passed to requestVolume, in the order they were asked for.
    std::vector<int> requested;
    QString archive() const { return dir.filePath(QStringLiteral("a.backup")); }

    // `answers` is a copy that is consumed from the front; once it is empty, Continue is left as
    // it is. The 4-byte "name" string is written before the data, so the first volume's segment
    // starts at offset 8.
    void write(const QByteArray& data, qint32 maxSize, int threads, std::vector<bool> answers = {})
    {
        ArchiveRun run;
        run.archiveName = archive();
        run.maxSize = maxSize;
        run.requestVolume = [&](int volume) {
            requested.push_back(volume);
            if (!answers.empty()) {
                run.Continue = answers.front();
                answers.erase(answers.begin());
            }
        };
        MemoryStream source(data);
        ArchiveOutput out(archive(), run);
        out.writeString("name");
        ChunkPipeline chunks(1, threads);
        writeFileData(source, data.size(), out, chunks, run);
        out.finish();
    }

    // Volume 1 is the archive file itself; later volumes use the numbered names.
    QByteArray volume(int n) const
    {
        return fileBytes(n == 1 ? archive() : volumeFileName(archive(), n));
    }
};

}  // namespace

// The text after the last dot of the file name becomes a three-digit number, or the number is
// appended when there is no dot; a dot in a directory name such as "/k.d" does not count.
TEST(Volumes, FileNames)
{
    EXPECT_EQ(volumeFileName(QStringLiteral("/k/FileBAK_1.backup"), 2), QStringLiteral("/k/FileBAK_1.002"));
    EXPECT_EQ(volumeFileName(QStringLiteral("/k/a.b.backup"), 999), QStringLiteral("/k/a.b.999"));
    EXPECT_EQ(volumeFileName(QStringLiteral("/k.d/archive"), 10), QStringLiteral("/k.d/archive.010"));
}

TEST(Volumes, SplitFileContinuesOnNumberedVolumes)
{
    const QByteArray data = randomBytes(6 * ChunkSize, 5);  // raw chunks: sizes are predictable
    // Room for two raw chunks plus the reserve kept for the continuation record.
    const qint32 maxSize = 2 * ChunkSize + VolumeReserve;
    VolumeRun one;
    one.write(data, maxSize, 1);
    ASSERT_GE(one.requested.size(), 2u);
    QByteArray joined;
    for (int n = 1; n <= int(one.requested.size()) + 1; ++n) {
        const QByteArray volume = one.volume(n);
        EXPECT_LE(volume.size(), maxSize) << n;
        qsizetype at = n == 1 ? 8 : 0;  // after the name record on the first
        // Every volume after the first also starts with its own signature.
        EXPECT_EQ(volume.mid(at, 4), QByteArray("EC2\0", 4)) << n;
        const auto lengths = chunkLengths(volume, at);
        for (qint32 length : lengths)
            EXPECT_LT(length, 0);
        if (n <= int(one.requested.size())) {
            EXPECT_EQ(one.requested[size_t(n - 1)], n + 1);
            // chunkLengths stops at the continuation record: length 12 covers "NEXT:DISK" and
            // three digits, and it names volume n + 1, the number that was requested.
            EXPECT_EQ(volume.mid(at), le32(12) + QByteArrayLiteral("NEXT:DISK") + QByteArray::number(n + 1).rightJustified(3, '0'))
                << n;
        } else {
            EXPECT_EQ(at, volume.size());
        }
        joined += volume;
    }
    // No volume exists beyond the last one written.
    EXPECT_FALSE(QFileInfo::exists(one.dir.filePath(QStringLiteral("a.%1").arg(one.requested.size() + 2, 3, 10, QLatin1Char('0')))));

    // The pool splits at the same places.
    VolumeRun pooled;
    pooled.write(data, maxSize, 3);
    ASSERT_EQ(pooled.requested, one.requested);
    for (int n = 1; n <= int(one.requested.size()) + 1; ++n)
        EXPECT_EQ(pooled.volume(n), one.volume(n)) << n;
}

TEST(Volumes, RefusedPromptLeavesTheContinuationRecordLast)
{
    VolumeRun run;
    // Volume 2 is accepted and volume 3 refused, so volume 2 ends with its record for volume 3 and
    // no third file is made.
    run.write(randomBytes(5 * ChunkSize, 1), 2 * ChunkSize + VolumeReserve, 2, {true, false});
    EXPECT_EQ(run.requested, (std::vector<int>{2, 3}));
    EXPECT_TRUE(run.volume(2).endsWith(QByteArrayLiteral("NEXT:DISK003")));
    EXPECT_FALSE(QFileInfo::exists(volumeFileName(run.archive(), 3)));
}

TEST(Volumes, ThereAreAtMost999)
{
    // Volumes with room for one chunk each: 999 of them hold 998 chunks after
    // the first, so a file of 1000 raw chunks needs a thousandth.
    QTemporaryDir dir;
    // No requestVolume handler is set, so each new volume is written without a prompt.
    ArchiveRun run;
    run.archiveName = dir.filePath(QStringLiteral("x.backup"));
    run.maxSize = qint32(VolumeReserve) + 5;
    MemoryStream source(randomBytes(1000 * qint64(ChunkSize), 11));
    ArchiveOutput out(run.archiveName, run);
    ChunkPipeline chunks(1, 1);
    try {
        writeFileData(source, source.size(), out, chunks, run);
        ADD_FAILURE() << "no fault";
    } catch (const ArchiveFault& fault) {
        EXPECT_EQ(fault.fault(), Fault::TooManyVolumes);
    }
    EXPECT_TRUE(QFileInfo::exists(volumeFileName(run.archiveName, 999)));
    // The thousandth volume is refused before any file is made for it, so the directory holds
    // exactly 999 files.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files).size(), 999);
}

TEST(Progress, PercentTable)
{
    struct Case {
        qint64 done, total;
        int percent;
    };
    const qint64 big = qint64(5) << 30;
    // Zero totals give 0, a done past total clamps to 100, and results are cut down, not rounded:
    // 1/3 gives 33, 2/3 gives 66 and big - 1 out of big gives 99. The last case, whose done times
    // 100 would not fit in a qint64, still gives 99.
    for (const Case& c : std::vector<Case>{{0, 0, 0},
                                            {10, 0, 0},
                                            {0, 100, 0},
                                            {1, 3, 33},
                                            {2, 3, 66},
                                            {3, 3, 100},
                                            {7, 3, 100},  // a file that grew
                                            {big / 2, big, 50},
                                            {big - 1, big, 99},
                                            {qint64(1) << 62, (qint64(1) << 62) + 1, 99}})
        EXPECT_EQ(progressPercent(c.done, c.total), c.percent) << c.done << "/" << c.total;
}

namespace {

// 2^31 + 5 zero bytes that exist only as a count.
class ZeroStream : public Stream {
public:
    // Reads give zeros until `size` bytes have been read, and writes are discarded and only
    // advance the position. As a target of size 0, its position counts the bytes written.
    explicit ZeroStream(qint64 size)
        : m_size(size)
    {
    }
    qint64 read(char* data, qint64 max) override
    {
        // At the end n is 0, so read returns 0 and the buffer is not touched.
        const qint64 n = qMin(max, m_size - m_position);
        std::memset(data, 0, size_t(n));
        m_position += n;
        return n;
    }
    qint64 write(const char*, qint64 size) override
    {
        m_position += size;
        return size;
    }
    bool seek(qint64 position) override
    {
        m_position = position;
        return true;
    }
    qint64 position() const override { return m_position; }
    qint64 size() const override { return m_size; }

private:
    qint64 m_size;
    qint64 m_position = 0;
};

}  // namespace

TEST(LargeFiles, MoreThan2GiBInOneSegment)
{
    // 2^31 + 5 bytes go past any 32-bit count; with 16384-byte chunks that is 131072 full chunks
    // and one 5-byte chunk.
    const qint64 size = (qint64(1) << 31) + 5;
    ArchiveRun run;
    run.total = size;
    int last = -1;
    bool monotonic = true;
    // Progress must never go down or past 100, and it must end at 100.
    run.progress = [&](const QString&, int percent) {
        monotonic = monotonic && percent >= last && percent <= 100;
        last = percent;
    };
    MemoryStream archive;
    ZeroStream source(size);
    {
        ArchiveOutput out(archive, run);
        ChunkPipeline chunks(1, 2);
        writeFileData(source, size, out, chunks, run);
        out.finish();
    }
    EXPECT_TRUE(monotonic);
    EXPECT_EQ(last, 100);
    EXPECT_EQ(run.bytesDone, size);
    qsizetype at = 0;
    const auto lengths = chunkLengths(archive.data(), at);
    EXPECT_EQ(lengths.size(), size_t(size / ChunkSize + 1));

    ArchiveRun back;
    back.total = size;
    // Writing left the stream at its end, so it is rewound before reading.
    archive.seek(0);
    ArchiveInput input(archive);
    // A zero-sized ZeroStream discards what is written, and its position then equals the bytes
    // restored.
    ZeroStream target(0);
    SegmentReader reader;
    EXPECT_TRUE(reader.read(input, back, SegmentReader::Into::File, &target));
    EXPECT_EQ(target.position(), size);
    EXPECT_EQ(back.bytesDone, size);
}
