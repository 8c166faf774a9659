#include "backup/ChunkPipeline.h"

namespace miotelnik {

ChunkPipeline::ChunkPipeline(int zlibLevel, int threads)
    : m_level(zlibLevel)
{
    // Enough slots to keep every worker busy while the main thread writes
    // one and reads another: memory stays at about 1 MiB.
    const int slotCount = threads > 1 ? threads * 3 : 1;
    for (int i = 0; i < slotCount; ++i) {
        m_slots.push_back(std::make_unique<ChunkSlot>());
        m_free.push_back(m_slots.back().get());
    }
    if (threads <= 1) {
        m_inline = std::make_unique<Deflater>(zlibLevel);
        return;
    }
    for (int i = 0; i < threads; ++i) {
        m_workers.emplace_back([this] {
            Deflater deflater(m_level);
            work(deflater);
        });
    }
}

ChunkPipeline::~ChunkPipeline()
{
    {
        std::lock_guard lock(m_mutex);
        m_stopping = true;
    }
    m_workReady.notify_all();
    for (auto& worker : m_workers)
        worker.join();
}

int ChunkPipeline::defaultThreads()
{
    const unsigned cores = std::thread::hardware_concurrency();
    return cores == 0 ? 1 : int(qMin(cores, 16u));
}

ChunkSlot& ChunkPipeline::freeSlot()
{
    return *m_free.front();
}

void ChunkPipeline::submit()
{
    ChunkSlot* slot = m_free.front();
    m_free.pop_front();
    m_inFlight.push_back(slot);
    if (m_inline) {
        compress(*m_inline, *slot);
        slot->done = true;
        return;
    }
    {
        std::lock_guard lock(m_mutex);
        slot->done = false;
        m_queue.push_back(slot);
    }
    m_workReady.notify_one();
}

ChunkSlot& ChunkPipeline::front()
{
    ChunkSlot* slot = m_inFlight.front();
    if (!m_inline) {
        std::unique_lock lock(m_mutex);
        m_chunkDone.wait(lock, [slot] { return slot->done; });
    }
    return *slot;
}

void ChunkPipeline::release()
{
    m_free.push_back(m_inFlight.front());
    m_inFlight.pop_front();
}

void ChunkPipeline::discard()
{
    while (!m_inFlight.empty()) {
        front();
        release();
    }
}

void ChunkPipeline::compress(Deflater& deflater, ChunkSlot& slot)
{
    for (int i = 0; i < slot.chunkCount(); ++i) {
        ChunkSlot::Packed& packed = slot.packed[size_t(i)];
        packed.kind = deflater.compress(slot.chunk(i), slot.chunkSize(i), packed.output.data(), packed.outputSize);
    }
}

void ChunkPipeline::work(Deflater& deflater)
{
    std::unique_lock lock(m_mutex);
    for (;;) {
        m_workReady.wait(lock, [this] { return m_stopping || !m_queue.empty(); });
        if (m_queue.empty())
            return;  // stopping, and nothing left
        ChunkSlot* slot = m_queue.front();
        m_queue.pop_front();
        lock.unlock();
        compress(deflater, *slot);
        lock.lock();
        slot->done = true;
        m_chunkDone.notify_all();
    }
}

}  // namespace miotelnik
