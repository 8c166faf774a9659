// The segment codec: chunking, compressed and raw chunks, the parallel pool,
// and what the reader does with damaged input.

#include "ArchiveBytes.h"

#include "backup/BackupErrors.h"
#include "backup/ChunkCodec.h"
#include "backup/Segment.h"

#include <gtest/gtest.h>

#include <zlib.h>

using namespace miotelnik;
using namespace miotelnik::test;

namespace {

// Collects what one write produced: the finished archive bytes and every percent the progress
// callback reported, in order.
struct Written {
    QByteArray archive;
    std::vector<int> percents;
};

// Writes `data` as one segment through ChunkPipeline(level, threads); a negative declaredSize
// passes data.size() as the size, while a larger one lets a test declare more bytes than the
// source holds. The archive bytes are taken only after finish() and after the scope has ended
// `out` and `chunks`.
Written writeSegment(const QByteArray& data, int level, int threads, qint64 declaredSize = -1)
{
    ArchiveRun run;
    run.total = data.size();
    Written result;
    // Captures `result` by reference, so the percents land in the struct that is returned.
    run.progress = [&](const QString&, int percent) { result.percents.push_back(percent); };
    MemoryStream archive;
    MemoryStream source(data);
    {
        ArchiveOutput out(archive, run);
        ChunkPipeline chunks(level, threads);
        writeFileData(source, declaredSize < 0 ? data.size() : declaredSize, out, chunks, run);
        out.finish();
    }
    result.archive = archive.data();
    return result;
}

// Reads one segment back into a memory stream; EXPECT_TRUE records a failed read but still returns
// whatever was written.
QByteArray readSegment(const QByteArray& archive)
{
    ArchiveRun run;
    MemoryStream in(archive);
    ArchiveInput input(in);
    MemoryStream target;
    SegmentReader reader;
    EXPECT_TRUE(reader.read(input, run, SegmentReader::Into::File, &target));
    return target.data();
}

}  // namespace

// Each case runs with 1 and 3 threads and checks the chunk signs, that the chunk records fill the
// archive exactly, the signature, and the round trip.
TEST(Segment, ChunkLayoutAndRoundTrip)
{
    const QByteArray text = textBytes(40000);
    const QByteArray noise = randomBytes(40000, 3);
    struct Case {
        const char* what;
        QByteArray data;
        int level;
        std::vector<int> signs;  // +1 compressed, -1 raw, per chunk
    };
    // 16384 bytes fit one chunk, and 16385 need a second chunk of one byte; at level 0 the full
    // chunk is stored raw while the one-byte chunk is still compressed; noise does not shrink, so
    // its full chunk is raw; -1 is zlib's default level.
    const std::vector<Case> cases = {
        {"empty file", {}, 1, {}},
        {"16384 bytes", text.left(16384), 1, {+1}},
        {"16385 bytes", text.left(16385), 1, {+1, +1}},
        {"clNone stores full chunks raw", text.left(16385), 0, {-1, +1}},
        {"noise does not shrink", noise.left(16385), 1, {-1, +1}},  // one byte still fits
        {"clMax", text, 9, {+1, +1, +1}},
        {"zlib default", text, -1, {+1, +1, +1}},
    };
    for (const Case& c : cases) {
        for (int threads : {1, 3}) {
            const Written written = writeSegment(c.data, c.level, threads);
            qsizetype at = 0;
            // chunkLengths advances `at` past the records it parses, so `at` equal to the size
            // means nothing follows the segment.
            const auto lengths = chunkLengths(written.archive, at);
            EXPECT_EQ(at, written.archive.size()) << c.what;
            EXPECT_EQ(written.archive.left(4), QByteArray("EC2\0", 4)) << c.what;
            ASSERT_EQ(lengths.size(), c.signs.size()) << c.what;
            for (size_t i = 0; i < lengths.size(); ++i)
                EXPECT_EQ(lengths[i] > 0 ? 1 : -1, c.signs[i]) << c.what << " chunk " << i;
            EXPECT_EQ(readSegment(written.archive), c.data) << c.what;
        }
    }
}

// Every third piece is random and one byte longer per index, and the rest are text shortened by 7
// bytes per index, so chunk boundaries fall inside pieces and raw and compressed chunks
// interleave; 2, 4 and 7 threads must give the single-thread bytes exactly.
TEST(Segment, ParallelPoolWritesTheSameBytesInTheSameOrder)
{
    QByteArray data;
    for (int i = 0; i < 20; ++i)
        data += i % 3 == 0 ? randomBytes(ChunkSize + i, quint32(i)) : textBytes(ChunkSize - i * 7);
    for (int level : {1, 0, -1, 9}) {
        const Written one = writeSegment(data, level, 1);
        for (int threads : {2, 4, 7})
            EXPECT_EQ(writeSegment(data, level, threads).archive, one.archive) << level << " " << threads;
        EXPECT_EQ(readSegment(one.archive), data) << level;
    }
}

// Four full chunks of 4 * ChunkSize bytes report once per chunk: 1/4, 2/4, 3/4 and 4/4 of the
// total give 25, 50, 75 and 100.
TEST(Segment, ProgressAfterEveryChunk)
{
    const Written written = writeSegment(textBytes(4 * ChunkSize), 1, 2);
    EXPECT_EQ(written.percents, (std::vector<int>{25, 50, 75, 100}));
}

// The declared size is 100000 but the source ends at 20000 bytes; the segment still reads back as
// exactly those 20000 bytes.
TEST(Segment, ShrunkenFileEndsItsDataWithoutError)
{
    const QByteArray data = textBytes(20000);
    const Written written = writeSegment(data, 1, 2, 100000);  // the size noted was larger
    EXPECT_EQ(readSegment(written.archive), data);
}

// The pump runs once per chunk here; on its second call it clears Continue, and even with 3
// threads only two chunks are written.
TEST(Segment, CancelStopsAfterTheCurrentChunk)
{
    ArchiveRun run;
    int chunksWritten = 0;
    run.pump = [&] {
        if (++chunksWritten == 2)
            run.Continue = false;  // what Cancel does from a handler run by the pump
    };
    MemoryStream archive;
    MemoryStream source(textBytes(10 * ChunkSize));
    ArchiveOutput out(archive, run);
    ChunkPipeline chunks(1, 3);
    writeFileData(source, source.size(), out, chunks, run);
    out.finish();
    // Two chunk records and no segment end: the file is not whole.
    const QByteArray bytes = archive.data();
    // The first record starts after the 4-byte signature, so the second starts at 4 + 4 + the
    // first length.
    const qsizetype second = 8 + readLe32(bytes, 4);
    // The archive ends right after the second chunk's data, with no zero-length end record after
    // it.
    EXPECT_EQ(second + 4 + readLe32(bytes, second), bytes.size());
    EXPECT_EQ(run.bytesDone, 2 * ChunkSize);
}

// Each damaged input must raise its own Fault, whether read into a file with 1 or 3 threads or
// skipped.
TEST(SegmentReader, DamagedInputIsAnErrorNeverAnOverrun)
{
    // 16385 'a' bytes compress into a short, valid stream that inflates to one byte more than a
    // chunk may hold.
    QByteArray bigStream;  // a valid zlib stream of 16385 bytes
    {
        const QByteArray data(ChunkSize + 1, 'a');
        uLongf size = compressBound(uLong(data.size()));
        bigStream.resize(qsizetype(size));
        compress(reinterpret_cast<Bytef*>(bigStream.data()), &size,
                 reinterpret_cast<const Bytef*>(data.constData()), uLong(data.size()));
        bigStream.truncate(qsizetype(size));
    }
    const QByteArray good = writeSegment(textBytes(100), 1, 1).archive;
    const QByteArray sig("EC2\0", 4);
    struct Case {
        const char* what;
        QByteArray bytes;
        Fault fault;
    };
    // In "zlib stream cut short", `good` is signature, length, L compressed bytes and end record,
    // so good.size() is L + 12 and the chunk keeps only the first L - 8 compressed bytes. The most
    // negative length has no positive qint32 counterpart, and it must still be reported as a
    // damaged chunk.
    const std::vector<Case> cases = {
        {"wrong signature", QByteArray("EC3\0", 4) + le32(0), Fault::BadSignature},
        {"signature without its zero", QByteArray("EC2x", 4) + le32(0), Fault::BadSignature},
        {"length past 16384", sig + le32(ChunkSize + 1) + QByteArray(ChunkSize + 1, 'x'), Fault::DamagedChunk},
        {"raw length past 16384", sig + le32(-ChunkSize - 1) + QByteArray(ChunkSize + 1, 'x'),
         Fault::DamagedChunk},
        {"most negative length", sig + le32(std::numeric_limits<qint32>::min()), Fault::DamagedChunk},
        {"inflates past 16384", sig + le32(qint32(bigStream.size())) + bigStream + le32(0), Fault::DamagedChunk},
        {"not zlib", sig + le32(5) + QByteArray("hello") + le32(0), Fault::Zlib},
        {"zlib stream cut short", sig + le32(qint32(good.size() - 20)) + good.mid(8, good.size() - 20) + le32(0),
         Fault::Zlib},
        {"no segment end", good.left(good.size() - 4), Fault::Truncated},
        {"chunk shorter than its length", sig + le32(-100) + QByteArray(10, 'x'), Fault::Truncated},
        {"empty", QByteArray(), Fault::Truncated},
    };
    for (const Case& c : cases) {
        for (auto [into, threads] : {std::pair{SegmentReader::Into::File, 1}, {SegmentReader::Into::File, 3},
                                     {SegmentReader::Into::Skip, 1}}) {
            // These faults only show while inflating, and skipping never inflates, so they are
            // left out for Skip.
            const bool inflates = c.fault == Fault::Zlib
                || (c.fault == Fault::DamagedChunk && std::string(c.what) == "inflates past 16384");
            if (into == SegmentReader::Into::Skip && inflates)
                continue;  // skipping never inflates
            ArchiveRun run;
            MemoryStream in(c.bytes);
            ArchiveInput input(in);
            MemoryStream target;
            SegmentReader reader(threads);
            try {
                reader.read(input, run, into, &target);
                ADD_FAILURE() << c.what << ": no fault";
            } catch (const ArchiveFault& fault) {
                EXPECT_EQ(fault.fault(), c.fault) << c.what;
            }
            // Whatever the fault, no more than two chunks' worth reaches the target.
            EXPECT_LE(target.size(), 2 * ChunkSize) << c.what;
        }
    }
}

TEST(SegmentReader, WritesTheChunksBeforeAFaultOrACancelWhateverTheThreads)
{
    // Chunks 1, 5 and 9 are random, so they are stored raw among compressed ones.
    QByteArray data;
    for (int i = 0; i < 11; ++i)
        data += i % 4 == 1 ? randomBytes(ChunkSize, quint32(i)) : textBytes(ChunkSize);
    const QByteArray segment = writeSegment(data, 1, 1).archive;
    // Dropping the 4-byte end record leaves eleven whole chunk records for each tail to follow.
    const QByteArray chunks = segment.chopped(4);  // no segment end
    // Three more chunk records and their end record, without a signature, to follow the damaged
    // chunk.
    const QByteArray moreChunks = writeSegment(textBytes(3 * ChunkSize), 1, 1).archive.mid(4);
    struct Case {
        const char* what;
        QByteArray tail;
        std::optional<Fault> fault;  // none: passed over as damage
    };
    const std::vector<Case> cases = {
        {"not zlib", le32(5) + "hello" + le32(0), Fault::Zlib},
        {"length past 16384", le32(ChunkSize + 1), Fault::DamagedChunk},
        {"cut short", le32(-100) + QByteArray(10, 'x'), Fault::Truncated},
        {"damage passed over", le32(5) + "hello" + moreChunks, std::nullopt},
    };
    // In every case, faulting or passing over damage, the target holds all eleven chunks read
    // before the tail and nothing after it, so the three chunks after the damage are not written
    // either.
    for (const Case& c : cases) {
        for (int threads : {1, 3}) {
            SCOPED_TRACE(testing::Message() << c.what << ", threads " << threads);
            ArchiveRun run;
            MemoryStream in(chunks + c.tail + "next");
            ArchiveInput input(in);
            MemoryStream target;
            SegmentReader reader(threads);
            reader.setPassOverDamage(!c.fault);
            if (c.fault) {
                try {
                    reader.read(input, run, SegmentReader::Into::File, &target);
                    ADD_FAILURE() << "no fault";
                } catch (const ArchiveFault& fault) {
                    EXPECT_EQ(fault.fault(), *c.fault);
                }
            } else {
                EXPECT_TRUE(reader.read(input, run, SegmentReader::Into::File, &target));
                EXPECT_TRUE(reader.damaged());
                EXPECT_EQ(input.readBytes(4, 4), "next");  // the rest of the segment was passed over
            }
            EXPECT_EQ(target.data(), data);
        }
    }

    // The pump's fifth call clears Continue; read returns false and exactly the first five chunks
    // have been written, whatever the thread count.
    for (int threads : {1, 3}) {  // cancelled after the fifth chunk
        ArchiveRun run;
        int reports = 0;
        run.pump = [&] {
            if (++reports == 5)
                run.Continue = false;
        };
        MemoryStream in(segment);
        ArchiveInput input(in);
        MemoryStream target;
        SegmentReader reader(threads);
        EXPECT_FALSE(reader.read(input, run, SegmentReader::Into::File, &target));
        EXPECT_EQ(target.data(), data.left(5 * ChunkSize)) << threads;
    }
}

// Three chunks of output exceed the 2 * ChunkSize limit given for a memory target, so the read
// throws.
TEST(SegmentReader, MemoryTargetIsBounded)
{
    const QByteArray archive = writeSegment(textBytes(3 * ChunkSize), 1, 1).archive;
    ArchiveRun run;
    MemoryStream in(archive);
    ArchiveInput input(in);
    MemoryStream target;
    SegmentReader reader;
    EXPECT_THROW(reader.read(input, run, SegmentReader::Into::Memory, &target, 2 * ChunkSize), ArchiveFault);
}

// Random data gives raw chunks; skipping with a null target must leave the stream exactly at the
// segment's end, with "tail" still unread.
TEST(SegmentReader, SkipsWithoutWritingAndLeavesAStreamAfterTheSegment)
{
    const QByteArray segment = writeSegment(randomBytes(50000, 9), 1, 1).archive;
    MemoryStream in(segment + "tail");
    {
        ArchiveRun run;
        ArchiveInput input(in);
        SegmentReader reader;
        EXPECT_TRUE(reader.read(input, run, SegmentReader::Into::Skip, nullptr));
    }
    EXPECT_EQ(in.position(), segment.size());
}
