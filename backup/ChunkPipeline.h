#pragma once
// Compresses chunks on a small pool of threads and hands them back in the
// order they went in. The caller (the main thread) reads chunks into slots,
// submits them, and takes them back oldest first; a fixed number of slots
// bounds the memory whatever the file sizes. With one thread (or none asked
// for) everything happens inline on the caller's thread.
//
// A slot holds a batch of consecutive chunks of one file: one read, one
// hand-over and one wake-up serve several chunks. Every worker owns one
// Deflater; a chunk's bytes depend on its input and the level only, so the
// bytes out are the same as compressing the chunks one by one.

#include "backup/ChunkCodec.h"

#include <array>
#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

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
    bool done = false;

    int chunkCount() const { return (inputSize + ChunkSize - 1) / ChunkSize; }
    const char* chunk(int i) const { return input.data() + i * ChunkSize; }
    int chunkSize(int i) const { return qMin(ChunkSize, inputSize - i * ChunkSize); }
};

class ChunkPipeline {
public:
    // threads: 0 or 1 compresses inline; more starts that many workers.
    ChunkPipeline(int zlibLevel, int threads);
    ~ChunkPipeline();
    ChunkPipeline(const ChunkPipeline&) = delete;
    ChunkPipeline& operator=(const ChunkPipeline&) = delete;

    // True when another slot may be filled now.
    bool canSubmit() const { return m_inFlight.size() < m_slots.size(); }
    bool empty() const { return m_inFlight.empty(); }
    // A free slot to fill; only while canSubmit().
    ChunkSlot& freeSlot();
    // Queues the slot last given by freeSlot().
    void submit();
    // The oldest submitted batch, compressed (waits for it). It stays valid
    // until release().
    ChunkSlot& front();
    void release();
    // Drops every batch in flight (after a cancel or an error).
    void discard();

    static int defaultThreads();

private:
    void work(Deflater& deflater);
    static void compress(Deflater& deflater, ChunkSlot& slot);

    int m_level;
    std::vector<std::unique_ptr<ChunkSlot>> m_slots;
    std::deque<ChunkSlot*> m_free;
    std::deque<ChunkSlot*> m_inFlight;  // in submission order (main thread only)

    std::unique_ptr<Deflater> m_inline;
    std::vector<std::thread> m_workers;
    std::mutex m_mutex;
    std::condition_variable m_workReady;
    std::condition_variable m_chunkDone;
    std::deque<ChunkSlot*> m_queue;  // waiting for a worker
    bool m_stopping = false;
};

}  // namespace miotelnik
