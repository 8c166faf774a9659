#pragma once
// Compresses chunks on a small pool of threads and hands them back in the
// order they went in. The caller (the main thread) reads chunks into slots,
// submits them, and takes them back oldest first; a fixed number of slots
// bounds the memory whatever the file sizes. With one thread (or none asked
// for) everything happens inline on the caller's thread.
//
// Every worker owns one Deflater; a chunk's bytes depend on its input and the
// level only, so the bytes out are the same as compressing the chunks one by
// one.

#include "backup/ChunkCodec.h"

#include <array>
#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace miotelnik {

struct ChunkSlot {
    std::array<char, ChunkSize> input;
    std::array<char, DeflateRoom> output;
    int inputSize = 0;
    int outputSize = 0;
    ChunkKind kind = ChunkKind::Error;
    bool done = false;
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
    // The oldest submitted chunk, compressed (waits for it). It stays valid
    // until release().
    ChunkSlot& front();
    void release();
    // Drops every chunk in flight (after a cancel or an error).
    void discard();

    static int defaultThreads();

private:
    void work(Deflater& deflater);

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
