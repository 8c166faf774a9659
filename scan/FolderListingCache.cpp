// The listing cache: a hash of folder states to listings, oldest dropped
// first, with a mark for a listing being read so that a second walk waits for
// it rather than reading the same folder at the same moment.

#include "scan/FolderListingCache.h"

namespace miotelnik {

std::shared_ptr<FolderListingCache> FolderListingCache::forRunningWalks()
{
    static std::mutex mutex;
    static std::weak_ptr<FolderListingCache> current;
    std::lock_guard lock(mutex);
    auto cache = current.lock();
    if (!cache) {
        cache = std::make_shared<FolderListingCache>();
        current = cache;
    }
    return cache;
}

std::shared_ptr<const FolderEntries> FolderListingCache::listing(const FolderIdentity& folder,
                                                                const std::function<bool(FolderEntries&)>& read)
{
    {
        std::unique_lock lock(m_mutex);
        const auto giveUp = std::chrono::steady_clock::now() + maxWait;
        for (;;) {
            const auto it = m_entries.find(folder);
            if (it == m_entries.end())
                break;
            if (!it->second.listing) {
                // Another walk is reading it: wait a little for that read,
                // but not for a walk the scheduler has put aside.
                ++m_waiting;
                const bool timedOut = m_published.wait_until(lock, giveUp) == std::cv_status::timeout;
                --m_waiting;
                if (timedOut) {
                    lock.unlock();
                    auto own = std::make_shared<FolderEntries>();
                    read(*own);
                    return own;
                }
                continue;
            }
            if (std::chrono::steady_clock::now() - it->second.readAt <= maxAge)
                return it->second.listing;
            m_entries.erase(it);
            break;
        }
        for (size_t looked = 0; m_entries.size() >= capacity && looked < m_order.size(); ++looked) {
            const FolderIdentity oldest = m_order.front();
            m_order.pop_front();
            const auto old = m_entries.find(oldest);
            if (old != m_entries.end() && !old->second.listing)
                m_order.push_back(oldest);  // being read right now: kept
            else if (old != m_entries.end())
                m_entries.erase(old);
        }
        m_entries[folder] = {nullptr, {}};  // being read: others wait
        m_order.push_back(folder);
    }

    auto fresh = std::make_shared<FolderEntries>();
    bool complete = false;
    try {
        complete = read(*fresh);
    } catch (...) {
        std::lock_guard lock(m_mutex);
        m_entries.erase(folder);
        m_published.notify_all();
        throw;
    }
    bool anyoneWaiting;
    {
        std::lock_guard lock(m_mutex);
        if (complete)
            m_entries[folder] = {fresh, std::chrono::steady_clock::now()};
        else
            m_entries.erase(folder);  // the next walk reads it again itself
        anyoneWaiting = m_waiting > 0;
    }
    if (anyoneWaiting)
        m_published.notify_all();
    return fresh;
}

}  // namespace miotelnik
