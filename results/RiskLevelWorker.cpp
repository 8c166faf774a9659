// The thread that rates found files for the results list.

#include "results/RiskLevelWorker.h"

#include "platform/ThreadPriority.h"
#include "results/FileLookup.h"

#include <QElapsedTimer>
#include <QMetaObject>

namespace miotelnik {

namespace {

// A batch goes back after this many files or this long, whichever first:
// rows change their mark in visible steps, not one by one.
constexpr size_t kBatchFiles = 512;
constexpr qint64 kBatchMs = 50;

}  // namespace

RiskLevelWorker::RiskLevelWorker(QObject* parent) : QObject(parent) {}

// Sets the stop flag under the lock, wakes a thread waiting for work, then joins it. A thread busy
// rating first finishes its current lookup, then sees the flag at its next batch check or when it
// finishes the list.
RiskLevelWorker::~RiskLevelWorker()
{
    {
        std::lock_guard lock(m_mutex);
        m_stop = true;
    }
    m_wake.notify_all();
    if (m_thread.joinable())
        m_thread.join();
}

// An empty list is ignored. The thread is started lazily, on the first list, under the same lock
// as the queue. The wake-up is sent after the lock is released.
void RiskLevelWorker::rate(const QStringList& paths)
{
    if (paths.isEmpty())
        return;
    {
        std::lock_guard lock(m_mutex);
        m_queue.push_back(paths);
        if (!m_thread.joinable())
            m_thread = std::thread([this] { work(); });
    }
    m_wake.notify_one();
}

// Bumping the generation stops the list being rated at its next batch check. It also drops batches
// already posted but not yet delivered, since deliver compares generations.
void RiskLevelWorker::forget()
{
    std::lock_guard lock(m_mutex);
    m_queue.clear();
    ++m_generation;
}

bool RiskLevelWorker::idle() const
{
    std::lock_guard lock(m_mutex);
    // True only when no list waits, none is being rated, and no posted batch is still undelivered.
    return m_queue.empty() && !m_busy && m_inFlight == 0;
}

void RiskLevelWorker::work()
{
    yieldToMainThread();
    for (;;) {
        QStringList paths;
        quint64 generation = 0;
        {
            std::unique_lock lock(m_mutex);
            // The generation is read together with the list it belongs to. A forget() after this
            // point is therefore seen as a changed generation.
            m_wake.wait(lock, [this] { return m_stop || !m_queue.empty(); });
            if (m_stop)
                return;
            paths = std::move(m_queue.front());
            m_queue.pop_front();
            generation = m_generation;
            // Set under the same lock as the pop, so idle() never sees an empty queue while a list
            // is still being rated.
            m_busy = true;
        }
        RatedLevels levels;
        QElapsedTimer batch;
        batch.start();
        for (const QString& path : paths) {
            // The lookup runs without the lock, so rate() and forget() are not held up by file
            // access.
            levels.emplace_back(path, lookUpRiskLevel(path));
            if (levels.size() >= kBatchFiles || batch.elapsed() >= kBatchMs) {
                std::lock_guard lock(m_mutex);
                if (m_stop || generation != m_generation)
                    break;  // forgotten: the rest of the list too
                // Counted before posting, so idle() stays false until deliver runs on the object's
                // thread.
                ++m_inFlight;
                QMetaObject::invokeMethod(this, [this, generation, done = std::move(levels)]() mutable {
                    deliver(generation, std::move(done));
                }, Qt::QueuedConnection);
                levels = {};
                batch.restart();
            }
        }
        std::lock_guard lock(m_mutex);
        // Sends the last partial batch, unless the list was forgotten or the worker is stopping.
        // Clearing m_busy under the same lock keeps idle() consistent.
        if (!levels.empty() && !m_stop && generation == m_generation) {
            ++m_inFlight;
            QMetaObject::invokeMethod(this, [this, generation, done = std::move(levels)]() mutable {
                deliver(generation, std::move(done));
            }, Qt::QueuedConnection);
        }
        m_busy = false;
    }
}

void RiskLevelWorker::deliver(quint64 generation, RatedLevels levels)
{
    {
        std::lock_guard lock(m_mutex);
        // Decremented even for a stale batch, so the count drains after forget(). OnRated is then
        // called outside the lock.
        --m_inFlight;
        if (generation != m_generation)
            return;
    }
    if (OnRated)
        OnRated(levels);
}

}  // namespace miotelnik
