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
#include "platform/NativeName.h"
#include "platform/Wildcard.h"
#include "scan/FolderListingCache.h"

#include <cerrno>
#include <chrono>
#include <algorithm>
#include <exception>
#include <QCoreApplication>

namespace miotelnik {

namespace {
constexpr size_t batchSize = detail::SearchRun::batchSize;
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
        // An emptied batch the main thread gave back, so that the walk does
        // not keep taking fresh memory for its reports.
        if (!run.spare.empty()) {
            batch = std::move(run.spare.back());
            run.spare.pop_back();
        } else {
            batch = {};
            batch.reserve(batchSize);
        }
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
                if (foldName(QByteArrayView(name), folded)) {
                    masks.matchFolded(folded, hits);
                    if (!hits.empty())
                        reportFile(folder, entries.name(i), entries.inode(i), name, path);
                }
            }
            if (terminated())
                return false;
        }
        return true;
    }

    void reportFile(const FolderHandle& folder, const char* cname, quint64 inode, std::string_view name,
                    const QString& path)
    {
        SearchRec rec;
        if (run.pathsOnly || run.identityOnly) {
            rec.Facts.kind = EntryKind::File;  // as the listing says
            if (run.identityOnly) {
                rec.Facts.device = folder.device();
                rec.Facts.inode = inode;
            }
        } else {
            EntryFacts facts;
            if (!folder.stat(cname, facts) || facts.kind != EntryKind::File)
                return;  // gone, or no longer a plain file
            rec.Time = localDosTime(facts.modified);
            rec.FullSize = facts.size;
            rec.Size = qint32(quint32(quint64(facts.size)));
            rec.Attr = dosAttributesOf(name, facts);
            rec.Name = nativeName(QByteArrayView(name));
            rec.Facts = facts;
        }
        // The whole path is made here, on the walk's thread, in one piece,
        // so that the main thread only hands it on.
        QString whole;
        whole.reserve(path.size() + qsizetype(name.size()));
        whole += path;
        appendNativeName(whole, QByteArrayView(name));
        for (size_t h = 0; h < hits.size(); ++h) {
            const int pair = (*group)[size_t(hits[h])];
            if (pairEnded(pair))
                continue;
            if (!run.fileChecks.empty() && run.fileChecks[size_t(pair)] && !run.fileChecks[size_t(pair)](whole))
                continue;
            const bool last = h + 1 == hits.size();
            SearchReport r;
            r.kind = SearchReport::Kind::File;
            r.target = pair;
            r.path = last ? std::move(whole) : whole;
            r.rec = last ? std::move(rec) : rec;
            push(std::move(r));
        }
    }

    // Files of a folder mostly share their modification second: the local
    // time conversion is done once per second met.
    qint64 lastModified = -1;
    DosDateTime lastTime = 0;
    DosDateTime localDosTime(qint64 modified)
    {
        if (modified != lastModified || lastModified < 0) {
            lastTime = dosDateTimeFromUnix(modified);
            lastModified = modified;
        }
        return lastTime;
    }

    void reportUnreadable(const QString& folderPath, int error)
    {
        SearchReport r;
        r.kind = SearchReport::Kind::Unreadable;
        r.target = groupIndex;
        r.path = folderPath.endsWith(u'/') && folderPath.size() > 1 ? folderPath.chopped(1) : folderPath;
        r.error = error;
        push(std::move(r));
    }

    // One folder on the way down. Only the deepest few keep their
    // descriptor; one higher up is opened again when the walk comes back to
    // it, so the walk holds a bounded number of descriptors at any depth.
    struct Frame {
        FolderHandle handle;
        FolderIdentity identity;
        std::shared_ptr<const FolderEntries> listing;
        int next = 0;      // the next entry the subfolder pass looks at
        QString path;      // ends in '/'
        std::string name;  // as listed in its parent; empty for the top
    };
    std::vector<Frame> stack;
    static constexpr size_t openLevels = 16;

    // Reads the folder and runs its file pass; the folder becomes the
    // deepest frame. False when the walk is to end.
    bool descend(FolderHandle&& handle, const QString& path, std::string&& name)
    {
        if (terminated())
            return false;
        if (std::chrono::steady_clock::now() - lastFlush > flushInterval)
            flush();
        if (run.probe)
            run.probe(path);
        int readError = 0;
        std::shared_ptr<const FolderEntries> listing =
            listings->listing(handle.identity(), [&](FolderEntries& out) {
                const bool complete = handle.read(out);
                if (!complete)
                    readError = errno;
                return complete;
            });
        if (readError)
            reportUnreadable(path, readError);
        if (!filePass(handle, *listing, path) || groupEnded())
            return false;
        if (!run.recursive)
            return !terminated();
        if (stack.size() > openLevels)
            stack[stack.size() - openLevels].handle = FolderHandle();
        Frame frame;
        frame.identity = handle.identity();
        frame.handle = std::move(handle);
        frame.listing = std::move(listing);
        frame.path = path;
        frame.name = std::move(name);
        stack.push_back(std::move(frame));
        return true;
    }

    static bool sameFolder(const FolderHandle& h, const FolderIdentity& id)
    {
        return h.isOpen() && h.identity().device == id.device && h.identity().inode == id.inode;
    }

    // Opens the frame's folder again, from the nearest open folder above it,
    // name by name (never by path, so its length does not matter). False when
    // a folder on the way is gone or was replaced.
    bool reopen(size_t k)
    {
        size_t a = k;
        while (a > 0 && !stack[a].handle.isOpen())
            --a;
        FolderHandle h;
        for (size_t j = a + 1; j <= k; ++j) {
            const FolderHandle& from = j == a + 1 ? stack[a].handle : h;
            FolderHandle next = from.openChild(stack[j].name.c_str());
            if (!sameFolder(next, stack[j].identity))
                return false;
            h = std::move(next);
        }
        stack[k].handle = std::move(h);
        return true;
    }

    // Leaves the deepest folder. The folder above it is opened again
    // through ".." when its descriptor was given up.
    void ascend()
    {
        Frame child = std::move(stack.back());
        stack.pop_back();
        if (stack.empty() || stack.back().handle.isOpen())
            return;
        FolderHandle up = child.handle.openParent();
        if (sameFolder(up, stack.back().identity))
            stack.back().handle = std::move(up);
    }

    // The subfolder pass, depth first, without recursion. False when the
    // walk is to end.
    bool walkTree()
    {
        while (!stack.empty()) {
            if (terminated())
                return false;
            const size_t k = stack.size() - 1;
            const FolderEntries& entries = *stack[k].listing;
            int i = stack[k].next;
            // Hidden folders (a name beginning with '.') are never entered.
            while (i < entries.size() && (entries.kind(i) != EntryKind::Folder || entries.name(i)[0] == '.'))
                ++i;
            stack[k].next = i + 1;
            if (i >= entries.size()) {
                ascend();
                continue;
            }
            if (!stack[k].handle.isOpen() && !reopen(k)) {
                // Moved or removed while the walk was below it: what is
                // left of it cannot be reached.
                reportUnreadable(stack[k].path, ENOENT);
                stack[k].next = entries.size();
                continue;
            }
            if (!enterFolder(k, i))
                return false;
        }
        return !terminated();
    }

    bool enterFolder(size_t k, int i)
    {
        const FolderHandle& parent = stack[k].handle;
        const FolderEntries& entries = *stack[k].listing;
        const char* cname = entries.name(i);
        const std::string_view name = entries.nameView(i);
        bool pseudo = false;
        FolderHandle child = parent.openChild(cname, &pseudo);
        if (pseudo)
            return true;  // proc, sysfs and the like are not entered
        EntryFacts facts;
        if (child.isOpen())
            facts = child.facts();
        else if (!parent.stat(cname, facts) || facts.kind != EntryKind::Folder)
            return true;  // gone, or replaced by something else
        SearchRec rec;
        rec.Time = localDosTime(facts.modified);
        rec.Attr = dosAttributesOf(name, facts);
        rec.Name = nativeName(QByteArrayView(name));
        rec.Facts = facts;
        const QString childPath = stack[k].path + rec.Name + u'/';
        const int openError = child.error();
        reportFolder(stack[k].path, std::move(rec));
        if (!child.isOpen()) {
            // Reached and reported, but nothing in it can be seen.
            reportUnreadable(childPath, openError);
            return !groupEnded();
        }
        return descend(std::move(child), childPath, std::string(name));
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
        FolderHandle folder = FolderHandle::open(top);
        if (!folder.isOpen()) {
            reportUnreadable(top, folder.error());
            return;
        }
        if (folder.onPseudoFileSystem())
            return;
        stack.clear();
        if (descend(std::move(folder), top, {}))
            walkTree();
        stack.clear();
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
    QString failure;
    try {
        Walk walk(run, m_notify);
        for (int g = 0; g < int(run.groups.size()); ++g) {
            if (walk.terminated())
                continue;
            walk.walkGroup(g);
        }
        walk.flush();
    } catch (const std::exception& e) {
        failure = QString::fromUtf8(e.what());
    } catch (...) {
        failure = QCoreApplication::translate("Miotelnik", "nieznany błąd");
    }
    bool post;
    {
        std::lock_guard lock(run.mutex);
        // A walk that failed never passes for a complete one.
        run.failure = failure;
        run.finished = true;
        post = !run.notifyPending;
        run.notifyPending = true;
    }
    if (post)
        m_notify();
}

}  // namespace miotelnik
