#pragma once
// Compresses chunks on a small pool of threads and hands them back in the
// order they went in (OrderedPool). A slot holds a batch of consecutive
// chunks of one file: one read, one hand-over and one wake-up serve several
// chunks. Every worker owns one Deflater; a chunk's bytes depend on its input
// and the level only, so the bytes out are the same as compressing the
// chunks one by one.

#include "backup/ChunkCodec.h"
#include "backup/OrderedPool.h"

#include <array>

namespace miotelnik {

inline constexpr int BatchChunks = 4;

struct ChunkSlot {
    // Up to BatchChunks chunks: every one ChunkSize bytes but the last.
    std::array<char, BatchChunks * ChunkSize> input;
    int inputSize = 0;
    struct Packed {
        std::array<char, DeflateRoom> output;
        int outputSize = 0;
        ChunkKind kind = ChunkKind::Error;
    };
    std::array<Packed, BatchChunks> packed;

    int chunkCount() const { return (inputSize + ChunkSize - 1) / ChunkSize; }
    const char* chunk(int i) const { return input.data() + i * ChunkSize; }
    int chunkSize(int i) const { return qMin(ChunkSize, inputSize - i * ChunkSize); }
};

class ChunkPipeline : public OrderedPool<ChunkSlot, Deflater> {
public:
    // threads: 0 or 1 compresses inline; more starts that many workers.
    ChunkPipeline(int zlibLevel, int threads);

    static int defaultThreads() { return poolThreadsPerCore(); }

private:
    static void compress(Deflater& deflater, ChunkSlot& slot);
};

}  // namespace miotelnik
