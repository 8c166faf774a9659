#pragma once
// The data of one file inside an archive: a segment is the signature
// "EC2\0", chunk records and a 0. A chunk record is a positive length and one
// complete zlib stream that inflates to at most 16384 bytes, or a negative
// length and that many raw bytes (at most 16384).

#include "backup/ArchiveIO.h"
#include "backup/ChunkCodec.h"
#include "backup/ChunkPipeline.h"

#include <array>
#include <limits>

namespace miotelnik {

// Writes `size` bytes of `source` as the file's data: its segment and, each
// time the volume fills up, the segment end, the continuation record and a
// new segment on the next volume. A source that ends early (a file that
// shrank while being packed) ends the data without an error. Stops after the
// current chunk once the continue flag is clear; a file cut short that way
// gets no segment end, so a restore never takes it for a whole file. Throws
// ArchiveFault. A source that fails to read ends the data like one that
// ended early, and says so.
enum class SourceEnd {
    AsNoted,    // `size` bytes were packed (or the continue flag stopped it)
    Early,      // the source ended before `size` bytes
    ReadError,  // reading the source failed
};
SourceEnd writeFileData(Stream& source, qint64 size, ArchiveOutput& out, ChunkPipeline& chunks,
                        ArchiveRun& run);

// Consecutive chunk records of one segment, read ahead and inflated on the
// reader's pool. Record i's bytes are at i * ChunkSize in `input`; its data
// (inflated, or copied when raw) at the same place in `output`, so that the
// data of full chunks in a row is one block.
struct RecordBatch {
    static constexpr int Capacity = 8;
    int count = 0;
    std::array<qint32, Capacity> lengths;
    std::array<Inflater::Result, Capacity> results;
    std::array<int, Capacity> produced;
    std::array<char, Capacity * ChunkSize> input;
    std::array<char, Capacity * ChunkSize> output;
};

// Reads segments. Its buffers, inflate states and threads are made once and
// used for every segment of an operation.
class SegmentReader {
public:
    enum class Into {
        File,    // write into the target, count the bytes, report progress
        Memory,  // write into the target, no progress
        Skip,    // seek past the chunks without inflating them
    };

    // threads: chunks are inflated on that many threads; 0 or 1 inflates
    // on the caller's.
    explicit SegmentReader(int threads = 1);

    // Reads one segment from the current position. `limit` bounds what
    // Memory may collect. Throws ArchiveFault: BadSignature, Truncated,
    // DamagedChunk (a length past 16384, or a chunk inflating past it), Zlib,
    // TargetWrite, TooLarge; the data of the chunks before the fault is
    // written. True when the segment end was reached, false when the
    // continue flag stopped it first.
    bool read(ArchiveInput& in, ArchiveRun& run, Into into, Stream* target,
              qint64 limit = std::numeric_limits<qint64>::max());

    // With this set, a chunk whose data is damaged (zlib finds it wrong, or
    // it inflates past 16384 bytes) while its length is sound does not
    // throw: nothing more is written for the segment, its remaining chunks
    // are passed over to its end, and damaged() says so. The entries after
    // it stay readable. A length out of range still throws: past it the
    // archive cannot be followed.
    void setPassOverDamage(bool on) { m_passOverDamage = on; }
    // With this set too, a segment whose signature is wrong is passed over
    // the same way, when the chunk lengths after it hold: the framing
    // around a damaged signature is sound, and the entries after it stay
    // readable. Not for a segment that starts a volume, where a wrong
    // signature means a wrong file.
    void setPassOverBadSignature(bool on) { m_passOverBadSignature = on; }
    // Whether the last read passed over a damaged chunk or signature.
    bool damaged() const { return m_damaged; }

private:
    bool readChunks(ArchiveInput& in, ArchiveRun& run, Into into, Stream* target, qint64 limit);
    // Seeks past the rest of the segment.
    bool passOver(ArchiveInput& in, ArchiveRun& run);
    static void inflate(Inflater& inflater, RecordBatch& batch);

    bool m_passOverDamage = false;
    bool m_passOverBadSignature = false;
    bool m_damaged = false;
    OrderedPool<RecordBatch, Inflater> m_pool;
};

}  // namespace miotelnik
