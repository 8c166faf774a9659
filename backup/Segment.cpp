#include "backup/Segment.h"

#include "backup/BackupErrors.h"

#include <cstring>
#include <exception>

namespace miotelnik {

namespace {

// Fills `data` with up to `size` bytes, fewer only at the end of the source
// or when reading fails (`failed` then says so).
qint64 readUpTo(Stream& source, char* data, qint64 size, bool& failed)
{
    qint64 total = 0;
    while (total < size) {
        const qint64 n = source.read(data + total, size - total);
        if (n < 0)
            failed = true;
        if (n <= 0)
            break;
        total += n;
    }
    return total;
}

void writeChunk(ArchiveOutput& out, const ChunkSlot& slot, int i)
{
    const ChunkSlot::Packed& packed = slot.packed[size_t(i)];
    switch (packed.kind) {
    case ChunkKind::Compressed:
        out.writeInt32(packed.outputSize);
        out.write(packed.output.data(), packed.outputSize);
        return;
    case ChunkKind::Raw:
        out.writeInt32(-slot.chunkSize(i));
        out.write(slot.chunk(i), slot.chunkSize(i));
        return;
    case ChunkKind::Error:
        throw ArchiveFault(Fault::Zlib);
    }
}

}  // namespace

SourceEnd writeFileData(Stream& source, qint64 size, ArchiveOutput& out, ChunkPipeline& chunks,
                        ArchiveRun& run)
{
    out.write(SegmentSignature, 4);
    qint64 remaining = size;
    bool sourceEnded = false;
    bool readFailed = false;
    try {
        for (bool stopped = false; !stopped;) {
            // Keep the pool fed: read ahead while there are free slots.
            while (chunks.canSubmit() && remaining > 0 && !sourceEnded && run.Continue) {
                ChunkSlot& slot = chunks.freeSlot();
                const qint64 wanted = qMin<qint64>(qint64(slot.input.size()), remaining);
                const qint64 n = readUpTo(source, slot.input.data(), wanted, readFailed);
                sourceEnded = n < wanted;
                remaining -= n;
                slot.inputSize = int(n);
                if (n > 0)
                    chunks.submit();
            }
            if (chunks.empty())
                break;
            const ChunkSlot& slot = chunks.front();
            const int count = slot.chunkCount();
            for (int i = 0; i < count && !stopped; ++i) {
                // The volume check comes before every chunk record, against
                // the bytes already in the volume, so the split falls where it
                // would if every chunk were compressed just before being
                // written.
                if (out.volumeFull()) {
                    out.writeInt32(0);
                    if (!out.nextVolume()) {
                        chunks.discard();
                        return SourceEnd::AsNoted;  // refused at the volume prompt: the record is the volume's last
                    }
                    out.write(SegmentSignature, 4);
                }
                writeChunk(out, slot, i);
                run.bytesDone += slot.chunkSize(i);
                if (i == count - 1)
                    chunks.release();
                run.afterChunk(true);
                stopped = !run.Continue;
            }
        }
    } catch (...) {
        chunks.discard();
        throw;
    }
    // A file cut short by a cancel gets no segment end: its data must not
    // pass for a whole file when the archive is restored.
    const bool whole = (remaining == 0 || sourceEnded) && chunks.empty();
    chunks.discard();
    if (whole)
        out.writeInt32(0);
    if (readFailed)
        return SourceEnd::ReadError;
    return sourceEnded && remaining > 0 ? SourceEnd::Early : SourceEnd::AsNoted;
}

SegmentReader::SegmentReader(int threads)
    : m_pool(threads, [] { return std::make_unique<Inflater>(); }, &SegmentReader::inflate)
{
}

void SegmentReader::inflate(Inflater& inflater, RecordBatch& batch)
{
    for (int i = 0; i < batch.count; ++i) {
        const char* in = batch.input.data() + i * ChunkSize;
        char* out = batch.output.data() + i * ChunkSize;
        const qint32 length = batch.lengths[size_t(i)];
        int& produced = batch.produced[size_t(i)];
        if (length > 0) {
            batch.results[size_t(i)] = inflater.inflate(in, length, out, produced);
        } else {
            produced = -length;
            std::memcpy(out, in, size_t(produced));
            batch.results[size_t(i)] = Inflater::Result::Ok;
        }
    }
}

bool SegmentReader::read(ArchiveInput& in, ArchiveRun& run, Into into, Stream* target, qint64 limit)
{
    m_damaged = false;
    char signature[4];
    in.read(signature, 4);
    if (std::memcmp(signature, SegmentSignature, 4) != 0) {
        if (!m_passOverDamage || !m_passOverBadSignature)
            throw ArchiveFault(Fault::BadSignature);
        m_damaged = true;
        return passOver(in, run);  // a length out of range still throws
    }
    bool whole = false;
    try {
        whole = into == Into::Skip ? passOver(in, run) : readChunks(in, run, into, target, limit);
    } catch (...) {
        m_pool.discard();
        throw;
    }
    if (whole)
        run.afterChunk(into == Into::File);
    return whole;
}

bool SegmentReader::passOver(ArchiveInput& in, ArchiveRun& run)
{
    while (run.Continue) {
        const qint32 length = in.readInt32();
        if (length == 0)
            return true;
        const qint64 size = length < 0 ? -qint64(length) : qint64(length);
        if (size > ChunkSize)
            throw ArchiveFault(Fault::DamagedChunk);
        in.skip(size);
        run.afterChunk(false);
    }
    return false;
}

bool SegmentReader::readChunks(ArchiveInput& in, ArchiveRun& run, Into into, Stream* target, qint64 limit)
{
    bool ended = false;
    // A fault met while reading ahead is thrown once the chunks before it
    // are written, where reading chunk by chunk would have met it.
    std::exception_ptr fault;
    for (;;) {
        // Keep the pool fed; past a damaged chunk nothing more is inflated.
        while (!ended && !fault && !m_damaged && m_pool.canSubmit() && run.Continue) {
            RecordBatch& batch = m_pool.freeSlot();
            batch.count = 0;
            try {
                while (batch.count < RecordBatch::Capacity) {
                    const qint32 length = in.readInt32();
                    if (length == 0) {
                        ended = true;
                        break;
                    }
                    const qint64 size = length < 0 ? -qint64(length) : qint64(length);
                    if (size > ChunkSize)
                        throw ArchiveFault(Fault::DamagedChunk);
                    in.read(batch.input.data() + batch.count * ChunkSize, size);
                    batch.lengths[size_t(batch.count++)] = length;
                }
            } catch (const ArchiveFault&) {
                fault = std::current_exception();
            }
            if (batch.count > 0)
                m_pool.submit();
        }
        if (m_pool.empty()) {
            if (fault)
                std::rethrow_exception(fault);
            if (m_damaged && !ended)
                return passOver(in, run);
            return ended;
        }

        const RecordBatch& batch = m_pool.front();
        qint64 from = 0, to = 0;  // the batch's data not written yet
        const auto write = [&] {
            if (to > from && target->write(batch.output.data() + from, to - from) != to - from)
                throw ArchiveFault(Fault::TargetWrite);
            from = to;
        };
        for (int i = 0; i < batch.count; ++i) {
            const Inflater::Result result = batch.results[size_t(i)];
            if (m_damaged) {
                run.afterChunk(false);
            } else if (result != Inflater::Result::Ok) {
                write();
                if (!m_passOverDamage)
                    throw ArchiveFault(result == Inflater::Result::Overflow ? Fault::DamagedChunk : Fault::Zlib);
                m_damaged = true;
                run.afterChunk(false);
            } else {
                const int produced = batch.produced[size_t(i)];
                const qint64 at = qint64(i) * ChunkSize;
                if (at != to) {  // after a short chunk: not in one block with it
                    write();
                    from = to = at;
                }
                if (into == Into::Memory && target->size() + (to - from) + produced > limit) {
                    write();
                    throw ArchiveFault(Fault::TooLarge);
                }
                to += produced;
                if (into == Into::File)
                    run.bytesDone += produced;
                run.afterChunk(into == Into::File);
            }
            if (!run.Continue) {
                write();
                m_pool.discard();
                return false;
            }
        }
        write();
        m_pool.release();
    }
}

}  // namespace miotelnik
