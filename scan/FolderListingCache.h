#pragma once
// Folder listings shared by the walks that run at the same time. The four
// components of a scan walk the same tree side by side; with this cache each
// folder is read from the file system once, not once per component. A
// listing is found again only for the same folder in the same state (its
// modification and change times), and only for a short while. File times
// tick at the kernel's clock resolution (a few milliseconds, two seconds on
// FAT), so a change within the same tick as a read can go unseen by a walk
// running at that moment: the same as if that walk had read the folder a
// moment earlier. The cache lives only while walks run; a scan started after
// the last one ended reads everything afresh.

#include "platform/FolderReader.h"

#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <unordered_map>

namespace miotelnik {

class FolderListingCache {
public:
    FolderListingCache() { m_entries.reserve(capacity + 1); }

    // The cache of the walks running now, made when the first one asks; it
    // goes away with the last walk that holds it.
    static std::shared_ptr<FolderListingCache> forRunningWalks();

    // The listing of the folder, read by `read` unless another walk has it
    // or is reading it right now (then this one waits for that read instead
    // of reading the same folder at the same time). `read` answers false
    // when the folder cannot be read; such a listing is not kept.
    std::shared_ptr<const FolderEntries> listing(const FolderIdentity& folder,
                                                 const std::function<bool(FolderEntries&)>& read);

    static constexpr size_t capacity = 8192;
    static constexpr std::chrono::seconds maxAge{2};
    static constexpr std::chrono::microseconds maxWait{500};

private:
    struct Hash {
        size_t operator()(const FolderIdentity& f) const noexcept
        {
            size_t h = std::hash<quint64>()(f.inode);
            h ^= std::hash<quint64>()(f.device) + 0x9e3779b97f4a7c15ULL + (h << 6) + (h >> 2);
            h ^= std::hash<qint64>()(f.modifiedNs) + 0x9e3779b97f4a7c15ULL + (h << 6) + (h >> 2);
            return h;
        }
    };
    struct Entry {
        std::shared_ptr<const FolderEntries> listing;  // null while being read
        std::chrono::steady_clock::time_point readAt;
    };
    std::mutex m_mutex;
    std::condition_variable m_published;
    int m_waiting = 0;  // walks waiting for a read of another
    std::unordered_map<FolderIdentity, Entry, Hash> m_entries;
    std::deque<FolderIdentity> m_order;  // oldest first
};

}  // namespace miotelnik
