#include "backup/Segment.h"

#include "backup/BackupErrors.h"

#include <cstring>

namespace miotelnik {

namespace {

// Fills `data` with up to `size` bytes; fewer only at the end of the source,
// or -1 when reading fails.
qint64 readUpTo(Stream& source, char* data, qint64 size)
{
    qint64 total = 0;
    while (total < size) {
        const qint64 n = source.read(data + total, size - total);
        if (n < 0)
            return -1;
        if (n == 0)
            break;
        total += n;
    }
    return total;
}

void writeChunk(ArchiveOutput& out, const ChunkSlot& slot)
{
    switch (slot.kind) {
    case ChunkKind::Compressed:
        out.writeInt32(slot.outputSize);
        out.write(slot.output.data(), slot.outputSize);
        return;
    case ChunkKind::Raw:
        out.writeInt32(-slot.inputSize);
        out.write(slot.input.data(), slot.inputSize);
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
        for (;;) {
            // Keep the pool fed: read ahead while there are free slots.
            while (chunks.canSubmit() && remaining > 0 && !sourceEnded && run.Continue) {
                ChunkSlot& slot = chunks.freeSlot();
                const qint64 n = readUpTo(source, slot.input.data(), qMin<qint64>(ChunkSize, remaining));
                if (n <= 0) {
                    sourceEnded = true;
                    readFailed = n < 0;
                    break;
                }
                remaining -= n;
                slot.inputSize = int(n);
                chunks.submit();
            }
            if (chunks.empty())
                break;
            // The volume check comes before every chunk record, against the
            // bytes already in the volume, so the split falls where it would
            // if every chunk were compressed just before being written.
            if (out.volumeFull()) {
                out.writeInt32(0);
                if (!out.nextVolume()) {
                    chunks.discard();
                    return SourceEnd::AsNoted;  // refused at the volume prompt: the record is the volume's last
                }
                out.write(SegmentSignature, 4);
            }
            const ChunkSlot& slot = chunks.front();
            writeChunk(out, slot);
            run.bytesDone += slot.inputSize;
            chunks.release();
            run.afterChunk(true);
            if (!run.Continue)
                break;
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
    char signature[4];
    in.read(signature, 4);
    if (std::memcmp(signature, SegmentSignature, 4) != 0)
        throw ArchiveFault(Fault::BadSignature);

    while (run.Continue) {
        const qint32 length = in.readInt32();
        if (length == 0) {
            run.afterChunk(into == Into::File);
            return true;
        }
        const qint64 size = length < 0 ? -qint64(length) : qint64(length);
        if (size > ChunkSize)
            throw ArchiveFault(Fault::DamagedChunk);
        if (into == Into::Skip || m_damaged) {
            in.skip(size);
            run.afterChunk(false);
            continue;
        }
        in.read(m_input.data(), size);
        const char* data = m_input.data();
        int produced = int(size);
        if (length > 0) {
            const Inflater::Result result = m_inflater.inflate(m_input.data(), int(size), m_output.data(), produced);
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
            data = m_output.data();
        }
        if (into == Into::Memory && target->size() + produced > limit)
            throw ArchiveFault(Fault::TooLarge);
        if (produced > 0 && target->write(data, produced) != produced)
            throw ArchiveFault(Fault::TargetWrite);
        if (into == Into::File)
            run.bytesDone += produced;
        run.afterChunk(into == Into::File);
    }
    return false;
}

}  // namespace miotelnik
