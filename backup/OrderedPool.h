#pragma once
// Work done on a small pool of threads and handed back in the order it went
// in. The caller (one thread) fills slots, submits them and takes them back
// oldest first; a fixed number of slots bounds the memory whatever the size
// of the data. With one thread (or none asked for) the work is done inline,
// on the caller's thread, as it is submitted. Every worker owns a Tool of its
// own (a codec's state), made once for the pool's life.

#include <QtGlobal>

#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace miotelnik {

// One thread per core, at most 16.
inline int poolThreadsPerCore()
{
    const unsigned cores = std::thread::hardware_concurrency();
    return cores == 0 ? 1 : int(qMin(cores, 16u));
}

template <class Slot, class Tool>
class OrderedPool {
public:
    using MakeTool = std::function<std::unique_ptr<Tool>()>;
    using Work = void (*)(Tool&, Slot&);

    // threads: 0 or 1 works inline; more starts that many workers, with
    // enough slots to keep every worker busy while the caller takes one
    // slot back and fills another.
    OrderedPool(int threads, const MakeTool& makeTool, Work work)
        : m_work(work)
    {
        const int slotCount = threads > 1 ? threads * 3 : 1;
        for (int i = 0; i < slotCount; ++i) {
            // Left uninitialised: a slot's buffers are written before they are read.
            m_entries.push_back(std::make_unique_for_overwrite<Entry>());
            m_free.push_back(m_entries.back().get());
        }
        if (threads <= 1) {
            m_inline = makeTool();
            return;
        }
        for (int i = 0; i < threads; ++i)
            m_workers.emplace_back([this, tool = makeTool()] { run(*tool); });
    }

    ~OrderedPool()
    {
        {
            std::lock_guard lock(m_mutex);
            m_stopping = true;
        }
        m_workReady.notify_all();
        for (auto& worker : m_workers)
            worker.join();
    }

    OrderedPool(const OrderedPool&) = delete;
    OrderedPool& operator=(const OrderedPool&) = delete;

    // True when another slot may be filled now.
    bool canSubmit() const { return !m_free.empty(); }
    bool empty() const { return m_inFlight.empty(); }
    // A free slot to fill; only while canSubmit().
    Slot& freeSlot() { return m_free.front()->slot; }
    // Queues the slot last given by freeSlot().
    void submit()
    {
        Entry* entry = m_free.front();
        m_free.pop_front();
        m_inFlight.push_back(entry);
        if (m_inline) {
            m_work(*m_inline, entry->slot);
            entry->done = true;
            return;
        }
        {
            std::lock_guard lock(m_mutex);
            entry->done = false;
            m_queue.push_back(entry);
        }
        m_workReady.notify_one();
    }
    // The oldest submitted slot, its work done (waits for it). It stays
    // valid until release().
    Slot& front()
    {
        Entry* entry = m_inFlight.front();
        if (!m_inline) {
            std::unique_lock lock(m_mutex);
            m_workDone.wait(lock, [entry] { return entry->done; });
        }
        return entry->slot;
    }
    void release()
    {
        m_free.push_back(m_inFlight.front());
        m_inFlight.pop_front();
    }
    // Drops every slot in flight (after a cancel or an error).
    void discard()
    {
        while (!m_inFlight.empty()) {
            front();
            release();
        }
    }

private:
    struct Entry {
        Slot slot;
        bool done = false;
    };

    void run(Tool& tool)
    {
        std::unique_lock lock(m_mutex);
        for (;;) {
            m_workReady.wait(lock, [this] { return m_stopping || !m_queue.empty(); });
            if (m_queue.empty())
                return;  // stopping, and nothing left
            Entry* entry = m_queue.front();
            m_queue.pop_front();
            lock.unlock();
            m_work(tool, entry->slot);
            lock.lock();
            entry->done = true;
            m_workDone.notify_all();
        }
    }

    Work m_work;
    std::vector<std::unique_ptr<Entry>> m_entries;
    std::deque<Entry*> m_free;
    std::deque<Entry*> m_inFlight;  // in submission order (caller's thread only)

    std::unique_ptr<Tool> m_inline;
    std::vector<std::thread> m_workers;
    std::mutex m_mutex;
    std::condition_variable m_workReady;
    std::condition_variable m_workDone;
    std::deque<Entry*> m_queue;  // waiting for a worker
    bool m_stopping = false;
};

}  // namespace miotelnik
