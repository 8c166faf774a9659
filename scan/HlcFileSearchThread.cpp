// The walk of a search run. For each walk group: report the group's folder,
// then walk it: in every folder first the files that match (file pass), then
// the subfolders that are not hidden, depth first (subfolder pass). A group of
// several pairs reads each folder once and matches each name once against all
// the group's masks; every pair still gets the reports of its own walk, in
// the order of its own walk.
//
// Reports are collected in small batches and queued for the main thread;
// the queue is bounded, so a slow main thread slows the walk down instead of
// letting memory grow.

#include "scan/HlcFileSearchThread.h"

#include "platform/FolderReader.h"
#include "platform/Wildcard.h"
#include "scan/FolderListingCache.h"

#include <chrono>

namespace miotelnik {

namespace {
constexpr size_t batchSize = 256;
constexpr auto flushInterval = std::chrono::milliseconds(10);
}  // namespace

struct THlcFileSearchThread::Walk {
    Walk(detail::SearchRun& r, const std::function<void()>& n) : run(r), notify(n) {}

    detail::SearchRun& run;
    const std::function<void()>& notify;

    std::shared_ptr<FolderListingCache> listings = FolderListingCache::forRunningWalks();
    std::vector<SearchReport> batch;
    std::chrono::steady_clock::time_point lastFlush = std::chrono::steady_clock::now();
    FoldedName folded;
    std::vector<int> hits;

    int groupIndex = 0;
    const std::vector<int>* group = nullptr;
    MaskSet masks;

    bool terminated() const { return run.terminated.load(std::memory_order_relaxed); }

    bool pairEnded(int pair) const { return run.pairEnded[size_t(pair)].load(std::memory_order_relaxed); }

    bool groupEnded() const
    {
        for (int pair : *group)
            if (!pairEnded(pair))
                return false;
        return true;
    }

    void push(SearchReport&& report)
    {
        batch.push_back(std::move(report));
        if (batch.size() >= batchSize)
            flush();
    }

    void flush()
    {
        lastFlush = std::chrono::steady_clock::now();
        if (batch.empty())
            return;
        std::unique_lock lock(run.mutex);
        run.spaceFreed.wait(lock, [&] {
            return terminated() || run.queued == 0 || run.queued + batch.size() <= run.capacity;
        });
        if (terminated()) {
            batch.clear();
            return;
        }
        run.queued += batch.size();
        run.batches.push_back(std::move(batch));
        batch = {};
        batch.reserve(batchSize);
        const bool post = !run.notifyPending;
        run.notifyPending = true;
        lock.unlock();
        if (post)
            notify();
    }

    void reportFolder(const QString& path, SearchRec&& rec)
    {
        SearchReport r;
        r.kind = SearchReport::Kind::Folder;
        r.target = groupIndex;
        r.path = path;
        r.rec = std::move(rec);
        push(std::move(r));
    }

    // The file pass of one folder. False when the walk is to end.
    bool filePass(const FolderHandle& folder, const FolderEntries& entries, const QString& path)
    {
        for (int i = 0; i < entries.size(); ++i) {
            if (entries.kind(i) == EntryKind::File) {
                const std::string_view name = entries.nameView(i);
                // A name that is not UTF-8 has no QString the program could
                // name the file with afterwards: it is passed over.
                if (foldName(QByteArrayView(name), folded)) {
                    masks.matchFolded(folded, hits);
                    if (!hits.empty())
                        reportFile(folder, entries.name(i), name, path);
                }
            }
            if (terminated())
                return false;
        }
        return true;
    }

    void reportFile(const FolderHandle& folder, const char* cname, std::string_view name,
                    const QString& path)
    {
        EntryFacts facts;
        if (!folder.stat(cname, facts) || facts.kind != EntryKind::File)
            return;  // gone, or no longer a plain file
        SearchRec rec;
        rec.Time = dosDateTimeFromUnix(facts.modified);
        rec.FullSize = facts.size;
        rec.Size = qint32(quint32(quint64(facts.size)));
        rec.Attr = dosAttributesOf(name, facts);
        rec.Name = QString::fromUtf8(name);
        for (int hit : hits) {
            const int pair = (*group)[size_t(hit)];
            if (pairEnded(pair))
                continue;
            SearchReport r;
            r.kind = SearchReport::Kind::File;
            r.target = pair;
            r.path = path;
            r.rec = rec;
            push(std::move(r));
        }
    }

    // Walks one folder whose path ends in '/'. False when the walk is to end:
    // termination asked, or every pair of the group ended.
    bool walkFolder(const FolderHandle& folder, const QString& path)
    {
        if (terminated())
            return false;
        if (std::chrono::steady_clock::now() - lastFlush > flushInterval)
            flush();
        const std::shared_ptr<const FolderEntries> listing =
            listings->listing(folder.identity(), [&](FolderEntries& out) { return folder.read(out); });
        const FolderEntries& entries = *listing;

        if (!filePass(folder, entries, path) || groupEnded())
            return false;
        if (!run.recursive)
            return !terminated();

        for (int i = 0; i < entries.size(); ++i) {
            const char* cname = entries.name(i);
            // Hidden folders (a name beginning with '.') are never entered.
            if (entries.kind(i) == EntryKind::Folder && cname[0] != '.') {
                const std::string_view name = entries.nameView(i);
                if (!enterFolder(folder, cname, name, path))
                    return false;
            }
            if (terminated())
                return false;
        }
        return !terminated();
    }

    bool enterFolder(const FolderHandle& parent, const char* cname, std::string_view name,
                     const QString& path)
    {
        if (!foldName(QByteArrayView(name), folded))
            return true;  // not UTF-8: passed over, as its files would be
        bool pseudo = false;
        const FolderHandle child = parent.openChild(cname, &pseudo);
        if (pseudo)
            return true;  // proc, sysfs and the like are not entered
        EntryFacts facts;
        if (child.isOpen())
            facts = child.facts();
        else if (!parent.stat(cname, facts) || facts.kind != EntryKind::Folder)
            return true;  // gone, or replaced by something else
        // An unreadable folder is still reached (and reported); its walk
        // simply finds nothing.
        SearchRec rec;
        rec.Time = dosDateTimeFromUnix(facts.modified);
        rec.Attr = dosAttributesOf(name, facts);
        rec.Name = QString::fromUtf8(name);
        const QString childPath = path + rec.Name + u'/';
        reportFolder(path, std::move(rec));
        if (child.isOpen())
            return walkFolder(child, childPath);
        return !groupEnded();
    }

    void walkGroup(int index)
    {
        groupIndex = index;
        group = &run.groups[size_t(index)];
        QStringList groupMasks;
        for (int pair : *group)
            groupMasks << (run.masks[pair].isEmpty() ? QStringLiteral("*.*") : run.masks[pair]);
        masks = MaskSet(groupMasks);

        // The group's folder is reported as it was added, before it is
        // resolved; the main thread turns it into "folder/".
        const int first = group->front();
        reportFolder(run.folders[first], SearchRec{});

        const QString& top = run.resolved[first];
        const FolderHandle folder = FolderHandle::open(top);
        if (folder.isOpen() && !folder.onPseudoFileSystem())
            walkFolder(folder, top);
    }
};

THlcFileSearchThread::THlcFileSearchThread(std::shared_ptr<detail::SearchRun> run,
                                           std::function<void()> notify)
    : m_run(std::move(run)), m_notify(std::move(notify))
{
}

void THlcFileSearchThread::Execute()
{
    detail::SearchRun& run = *m_run;
    try {
        Walk walk(run, m_notify);
        for (int g = 0; g < int(run.groups.size()); ++g) {
            if (walk.terminated())
                continue;
            walk.walkGroup(g);
        }
        walk.flush();
    } catch (...) {
        // Out of memory or the like: the run ends as if it were complete.
    }
    bool post;
    {
        std::lock_guard lock(run.mutex);
        run.finished = true;
        post = !run.notifyPending;
        run.notifyPending = true;
    }
    if (post)
        m_notify();
}

}  // namespace miotelnik
