#include "backup/Segment.h"

#include "backup/BackupErrors.h"

#include <cstring>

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

bool SegmentReader::read(ArchiveInput& in, ArchiveRun& run, Into into, Stream* target, qint64 limit)
{
    m_damaged = false;
    m_pending = 0;
    char signature[4];
    in.read(signature, 4);
    if (std::memcmp(signature, SegmentSignature, 4) != 0)
        throw ArchiveFault(Fault::BadSignature);
    try {
        const bool whole = readChunks(in, run, into, target, limit);
        flush(target);
        if (whole)
            run.afterChunk(into == Into::File);
        return whole;
    } catch (...) {
        // What came before the fault is written, as it would have been
        // chunk by chunk; a failure to write it changes nothing.
        try {
            flush(target);
        } catch (const ArchiveFault&) {
        }
        throw;
    }
}

bool SegmentReader::readChunks(ArchiveInput& in, ArchiveRun& run, Into into, Stream* target, qint64 limit)
{
    while (run.Continue) {
        const qint32 length = in.readInt32();
        if (length == 0)
            return true;
        const qint64 size = length < 0 ? -qint64(length) : qint64(length);
        if (size > ChunkSize)
            throw ArchiveFault(Fault::DamagedChunk);
        if (into == Into::Skip || m_damaged) {
            in.skip(size);
            run.afterChunk(false);
            continue;
        }
        // The data goes straight into the output batch, which is written
        // out whenever another chunk might not fit.
        if (m_pending + ChunkSize > qint64(m_output.size()))
            flush(target);
        char* data = m_output.data() + m_pending;
        int produced = int(size);
        if (length > 0) {
            in.read(m_input.data(), size);
            const Inflater::Result result = m_inflater.inflate(m_input.data(), int(size), data, produced);
            if (result != Inflater::Result::Ok && m_passOverDamage) {
                m_damaged = true;
                run.afterChunk(false);
                continue;
            }
            switch (result) {
            case Inflater::Result::Ok:
                break;
            case Inflater::Result::Overflow:
                throw ArchiveFault(Fault::DamagedChunk);
            case Inflater::Result::Error:
                throw ArchiveFault(Fault::Zlib);
            }
        } else {
            in.read(data, size);
        }
        if (into == Into::Memory && target->size() + m_pending + produced > limit)
            throw ArchiveFault(Fault::TooLarge);
        m_pending += produced;
        if (into == Into::File)
            run.bytesDone += produced;
        run.afterChunk(into == Into::File);
    }
    return false;
}

void SegmentReader::flush(Stream* target)
{
    const qint64 size = m_pending;
    m_pending = 0;
    if (size > 0 && target->write(m_output.data(), size) != size)
        throw ArchiveFault(Fault::TargetWrite);
}

}  // namespace miotelnik
