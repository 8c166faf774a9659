/*
 * Each worker's own Deflater compresses every chunk of a slot in place, leaving each chunk's kind
 * and length in the matching Packed entry.
 */
#include "backup/ChunkPipeline.h"

namespace miotelnik {

ChunkPipeline::ChunkPipeline(int zlibLevel, int threads)
    : OrderedPool(threads, [zlibLevel] { return std::make_unique<Deflater>(zlibLevel); }, &ChunkPipeline::compress)
{
}

void ChunkPipeline::compress(Deflater& deflater, ChunkSlot& slot)
{
    for (int i = 0; i < slot.chunkCount(); ++i) {
        ChunkSlot::Packed& packed = slot.packed[size_t(i)];
        packed.kind = deflater.compress(slot.chunk(i), slot.chunkSize(i), packed.output.data(), packed.outputSize);
    }
}

}  // namespace miotelnik
