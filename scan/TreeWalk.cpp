// The pool walk. Every walking thread writes its reports into a segment of
// the output: the thread that walks the top folder writes the first one; a
// thread that takes a subfolder from another walks it into a segment of its
// own, and the thread it took it from leaves a mark in its own segment at
// the place where it would have walked that subfolder. The thread that
// calls walk() reads the segments in that order, following the marks, and
// hands each report to its run's queue. Segments waiting to be read are
// bounded together: a thread whose output runs too far ahead of the reader
// waits, except the one whose segment is being read.

#include "scan/TreeWalk.h"

#include "platform/FileAttributes.h"
#include "platform/FolderReader.h"
#include "platform/NativeName.h"
#include "platform/ThreadPriority.h"
#include "platform/Wildcard.h"

#include <QByteArray>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <deque>
#include <exception>
#include <mutex>
#include <thread>

namespace miotelnik::detail {

namespace {

using Clock = std::chrono::steady_clock;
constexpr auto flushInterval = std::chrono::milliseconds(10);

struct Segment;

// One report for one target, or the mark of a subfolder walked elsewhere.
struct Item {
    int target = -1;
    Segment* nested = nullptr;  // the mark: read that segment here
    SearchReport report;
};

struct Segment {
    std::deque<std::vector<Item>> chunks;  // guarded by the pool's mutex
    bool closed = false;
};

}  // namespace

int walkThreadCount(int wanted)
{
    int cores = int(std::thread::hardware_concurrency());
    if (cores < 1)
        cores = 1;
    if (const char* env = std::getenv("MIOTELNIK_WALK_THREADS")) {
        const int set = std::atoi(env);
        if (set >= 1)
            cores = std::min(cores, set);
    }
    if (wanted >= 1)
        return std::min(wanted, std::max(cores, 1));
    return std::min(cores, 16);
}

struct TreeWalk::Impl {
    struct Sink {
        WalkTarget target;
        std::vector<SearchReport> batch;
        bool finished = false;
    };

    // One folder on a thread's way down. Only the deepest few keep their
    // descriptor; one higher up is opened again when the walk comes back.
    struct Frame {
        FolderHandle handle;
        FolderIdentity identity;
        std::unique_ptr<FolderEntries> listing;
        int next = 0;         // the next entry the subfolder pass looks at
        int stealEnd = 0;     // entries from here on are taken by others or no folders
        QString path;         // ends in '/'
        std::string name;     // as listed in its parent; empty for the first
        std::vector<Segment*> stolen;  // segments of taken entries, the lowest entry last
    };

    struct Worker {
        int index = 0;
        std::mutex mutex;  // guards the stack's shape and each frame's next, stealEnd, stolen
        std::vector<Frame> stack;
        size_t scanFrom = 0;  // frames below this have nothing left to take
        // From the top folder down to stack[0], each name with its folder's
        // identity: how another thread reaches a folder of this stack.
        std::vector<std::pair<std::string, FolderIdentity>> base;
        Segment* out = nullptr;
        std::vector<Item> chunk;
        Clock::time_point lastHandOver = Clock::now();
        FoldedName folded;
        std::vector<int> hits;
        std::vector<std::unique_ptr<FolderEntries>> spareListings;
        qint64 lastModified = -1;
        DosDateTime lastTime = 0;
        Segment* spareSegment = nullptr;
    };

    std::vector<Sink> sinks;
    WalkOptions options;
    MaskSet masks;
    std::vector<std::pair<int, int>> maskTarget;  // mask of the set -> (target, pair)

    std::mutex mutex;
    std::condition_variable dataReady;
    std::condition_variable spaceFreed;
    std::condition_variable workReady;
    std::deque<std::unique_ptr<Segment>> segments;
    size_t queuedItems = 0;
    Segment* reading = nullptr;
    bool done = false;
    std::exception_ptr failure;
    std::atomic<bool> abandon{false};
    std::atomic<int> active{0};
    std::atomic<int> idle{0};

    FolderHandle top;
    std::vector<std::unique_ptr<Worker>> workers;

    static constexpr size_t chunkSize = 256;
    static constexpr size_t itemLimit = 32768;
    static constexpr size_t openLevels = 16;

    // ---- Targets --------------------------------------------------------

    bool pairEnded(int pair, const SearchRun& run) const
    {
        return run.pairEnded[size_t(pair)].load(std::memory_order_relaxed);
    }

    bool targetLive(int t) const
    {
        const SearchRun& run = *sinks[size_t(t)].target.run;
        if (run.terminated.load(std::memory_order_relaxed))
            return false;
        for (int pair : *sinks[size_t(t)].target.pairs)
            if (!pairEnded(pair, run))
                return true;
        return false;
    }

    bool anyLive() const
    {
        for (int t = 0; t < int(sinks.size()); ++t)
            if (targetLive(t))
                return true;
        return false;
    }

    bool stopping() const { return abandon.load(std::memory_order_relaxed); }

    // False when the walk is to end: given up, or no target wants more.
    bool keepGoing()
    {
        if (stopping())
            return false;
        if (!anyLive()) {
            giveUp();
            return false;
        }
        return true;
    }

    void giveUp()
    {
        std::lock_guard lock(mutex);
        abandon.store(true);
        dataReady.notify_all();
        spaceFreed.notify_all();
        workReady.notify_all();
    }

    // ---- Output of a walking thread ---------------------------------------

    void put(Worker& w, int target, SearchReport&& report)
    {
        Item item;
        item.target = target;
        item.report = std::move(report);
        w.chunk.push_back(std::move(item));
        if (w.chunk.size() >= chunkSize)
            handOver(w, false);
    }

    void emitMark(Worker& w, Segment* nested)
    {
        Item item;
        item.nested = nested;
        w.chunk.push_back(std::move(item));
    }

    void handOver(Worker& w, bool closing)
    {
        w.lastHandOver = Clock::now();
        if (w.chunk.empty() && !closing)
            return;
        std::unique_lock lock(mutex);
        if (!w.chunk.empty()) {
            spaceFreed.wait(lock, [&] { return stopping() || w.out == reading || queuedItems < itemLimit; });
            queuedItems += w.chunk.size();
            w.out->chunks.push_back(std::move(w.chunk));
            w.chunk = {};
            w.chunk.reserve(chunkSize);
        }
        if (closing)
            w.out->closed = true;
        dataReady.notify_one();
    }

    void reportFolder(Worker& w, const QString& path, const SearchRec& rec)
    {
        for (int t = 0; t < int(sinks.size()); ++t) {
            if (!targetLive(t))
                continue;
            SearchReport r;
            r.kind = SearchReport::Kind::Folder;
            r.target = sinks[size_t(t)].target.group;
            r.path = path;
            r.rec = rec;
            put(w, t, std::move(r));
        }
    }

    void reportUnreadable(Worker& w, const QString& folderPath, int error)
    {
        const QString path =
            folderPath.endsWith(u'/') && folderPath.size() > 1 ? folderPath.chopped(1) : folderPath;
        for (int t = 0; t < int(sinks.size()); ++t) {
            if (!targetLive(t))
                continue;
            SearchReport r;
            r.kind = SearchReport::Kind::Unreadable;
            r.target = sinks[size_t(t)].target.group;
            r.path = path;
            r.error = error;
            put(w, t, std::move(r));
        }
    }

    DosDateTime localDosTime(Worker& w, qint64 modified)
    {
        if (modified != w.lastModified || w.lastModified < 0) {
            w.lastTime = dosDateTimeFromUnix(modified);
            w.lastModified = modified;
        }
        return w.lastTime;
    }

    // ---- The file pass ----------------------------------------------------

    void filePass(Worker& w, const FolderHandle& folder, const FolderEntries& entries, const QString& path)
    {
        for (int i = 0; i < entries.size(); ++i) {
            if (entries.kind(i) == EntryKind::File) {
                const std::string_view name = entries.nameView(i);
                foldName(QByteArrayView(name), w.folded);
                masks.matchFolded(w.folded, w.hits);
                if (!w.hits.empty())
                    reportFile(w, folder, entries.name(i), name, path);
            }
            if ((i & 255) == 255 && !keepGoing())
                return;
        }
    }

    void reportFile(Worker& w, const FolderHandle& folder, const char* cname, std::string_view name, const QString& path)
    {
        bool wanted = false;
        for (int hit : w.hits) {
            const auto [t, pair] = maskTarget[size_t(hit)];
            const SearchRun& run = *sinks[size_t(t)].target.run;
            if (!pairEnded(pair, run) && !run.terminated.load(std::memory_order_relaxed)) {
                wanted = true;
                break;
            }
        }
        if (!wanted)
            return;
        SearchRec rec;
        if (options.pathsOnly) {
            rec.Facts.kind = EntryKind::File;  // as the listing says
        } else {
            // What the file is now, looked at relative to the open folder:
            // its identity is stat's, not the listing's inode number, which
            // some file systems make up.
            EntryFacts facts;
            if (!folder.stat(cname, facts) || facts.kind != EntryKind::File)
                return;  // gone, or no longer a plain file
            rec.Facts = facts;
            if (!options.identityOnly) {
                rec.Time = localDosTime(w, facts.modified);
                rec.FullSize = facts.size;
                rec.Size = qint32(quint32(quint64(facts.size)));
                rec.Attr = dosAttributesOf(name, facts);
                rec.Name = nativeName(QByteArrayView(name));
            }
        }
        if (options.clearAttributes)
            clearAllAttributesAt(folder.descriptor(), cname);  // one that keeps them is passed over
        QString whole;
        whole.reserve(path.size() + qsizetype(name.size()));
        whole += path;
        appendNativeName(whole, QByteArrayView(name));
        for (int hit : w.hits) {
            const auto [t, pair] = maskTarget[size_t(hit)];
            const SearchRun& run = *sinks[size_t(t)].target.run;
            if (pairEnded(pair, run))
                continue;
            SearchReport r;
            r.kind = SearchReport::Kind::File;
            r.target = pair;
            r.path = whole;
            r.rec = rec;
            put(w, t, std::move(r));
        }
    }

    // ---- One thread's walk ------------------------------------------------

    std::unique_ptr<FolderEntries> takeListing(Worker& w)
    {
        if (w.spareListings.empty())
            return std::make_unique<FolderEntries>();
        std::unique_ptr<FolderEntries> l = std::move(w.spareListings.back());
        w.spareListings.pop_back();
        return l;
    }

    void giveBack(Worker& w, std::unique_ptr<FolderEntries> l)
    {
        if (l && w.spareListings.size() < openLevels * 2)
            w.spareListings.push_back(std::move(l));
    }

    // Reads the folder and runs its file pass; the folder becomes the
    // deepest frame. False when the walk is to end.
    bool descend(Worker& w, FolderHandle&& handle, const QString& path, std::string&& name)
    {
        if (!keepGoing())
            return false;
        if (Clock::now() - w.lastHandOver > flushInterval)
            handOver(w, false);
        if (options.probe)
            options.probe(path);
        std::unique_ptr<FolderEntries> listing = takeListing(w);
        if (!handle.read(*listing))
            reportUnreadable(w, path, errno);
        filePass(w, handle, *listing, path);
        if (!keepGoing()) {
            giveBack(w, std::move(listing));
            return false;
        }
        if (!options.recursive) {
            giveBack(w, std::move(listing));
            return true;
        }
        Frame frame;
        frame.identity = handle.identity();
        frame.handle = std::move(handle);
        frame.stealEnd = listing->size();
        frame.listing = std::move(listing);
        frame.path = path;
        frame.name = std::move(name);
        {
            std::lock_guard lock(w.mutex);
            if (w.stack.size() > openLevels)
                w.stack[w.stack.size() - openLevels].handle = FolderHandle();
            // A thread that took this folder from another names it in its
            // base with the identity found on opening it.
            if (w.stack.empty() && !w.base.empty())
                w.base.back().second = frame.identity;
            w.stack.push_back(std::move(frame));
        }
        if (idle.load(std::memory_order_relaxed) > 0)
            workReady.notify_one();
        return true;
    }

    static bool sameFolder(const FolderHandle& h, const FolderIdentity& id)
    {
        return h.isOpen() && h.identity().device == id.device && h.identity().inode == id.inode;
    }

    // Opens the frame's folder again, from the nearest open folder above it,
    // name by name. False when a folder on the way is gone or was replaced.
    // Only the owner touches handles, so no lock is needed for them.
    bool reopen(Worker& w, size_t k)
    {
        size_t a = k;
        while (a > 0 && !w.stack[a].handle.isOpen())
            --a;
        FolderHandle h;
        for (size_t j = a + 1; j <= k; ++j) {
            const FolderHandle& from = j == a + 1 ? w.stack[a].handle : h;
            FolderHandle next = from.openChild(w.stack[j].name.c_str());
            if (!sameFolder(next, w.stack[j].identity))
                return false;
            h = std::move(next);
        }
        w.stack[k].handle = std::move(h);
        return true;
    }

    bool enterFolder(Worker& w, const FolderHandle& parent, const QString& parentPath, const char* cname,
                     std::string_view name)
    {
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
        rec.Time = localDosTime(w, facts.modified);
        rec.Attr = dosAttributesOf(name, facts);
        rec.Name = nativeName(QByteArrayView(name));
        rec.Facts = facts;
        const QString childPath = parentPath + rec.Name + u'/';
        const int openError = child.error();
        reportFolder(w, parentPath, rec);
        if (!child.isOpen()) {
            reportUnreadable(w, childPath, openError);
            return keepGoing();
        }
        return descend(w, std::move(child), childPath, std::string(name));
    }

    // The subfolder pass of the thread's stack, depth first, without
    // recursion. Entries taken by other threads leave their mark here.
    void walkStack(Worker& w)
    {
        for (;;) {
            if (!keepGoing())
                return;
            size_t k;
            int i;
            Frame leaving;
            bool leave = false;
            {
                std::lock_guard lock(w.mutex);
                if (w.stack.empty())
                    return;
                k = w.stack.size() - 1;
                Frame& f = w.stack[k];
                const FolderEntries& entries = *f.listing;
                i = f.next;
                while (i < f.stealEnd && (entries.kind(i) != EntryKind::Folder || entries.name(i)[0] == '.'))
                    ++i;
                if (i >= f.stealEnd) {
                    // The rest was taken by other threads, in order.
                    while (!f.stolen.empty()) {
                        emitMark(w, f.stolen.back());
                        f.stolen.pop_back();
                    }
                    leaving = std::move(f);
                    w.stack.pop_back();
                    leave = true;
                } else {
                    f.next = i + 1;
                }
            }
            if (leave) {
                if (w.chunk.size() >= chunkSize)
                    handOver(w, false);
                giveBack(w, std::move(leaving.listing));
                ascend(w, leaving);
                continue;
            }
            Frame& f = w.stack[k];
            if (!f.handle.isOpen() && !reopen(w, k)) {
                // Moved or removed while the walk was below it: what is
                // left of it cannot be reached.
                reportUnreadable(w, f.path, ENOENT);
                std::lock_guard lock(w.mutex);
                f.next = f.stealEnd;
                continue;
            }
            if (!enterFolder(w, f.handle, f.path, f.listing->name(i), f.listing->nameView(i)))
                return;
        }
    }

    // The folder above the one left is opened again through ".." when its
    // descriptor was given up.
    void ascend(Worker& w, Frame& child)
    {
        if (w.stack.empty() || w.stack.back().handle.isOpen())
            return;
        FolderHandle up = child.handle.openParent();
        if (sameFolder(up, w.stack.back().identity))
            w.stack.back().handle = std::move(up);
    }

    // ---- Work stealing ----------------------------------------------------

    struct Taken {
        std::vector<std::pair<std::string, FolderIdentity>> chain;  // to the folder above
        QString parentPath;
        std::string name;
    };

    // Takes the last subfolder not yet walked from the shallowest folder of
    // another thread that has one. The victim will leave the mark of `into`
    // where that subfolder comes in its walk.
    bool steal(Worker& thief, Segment* into, Taken& taken)
    {
        const int n = int(workers.size());
        for (int d = 1; d < n; ++d) {
            Worker& v = *workers[size_t((thief.index + d) % n)];
            std::lock_guard lock(v.mutex);
            v.scanFrom = std::min(v.scanFrom, v.stack.size());
            for (size_t k = v.scanFrom; k < v.stack.size(); ++k) {
                Frame& f = v.stack[k];
                const FolderEntries& entries = *f.listing;
                int j = f.stealEnd - 1;
                while (j >= f.next && (entries.kind(j) != EntryKind::Folder || entries.name(j)[0] == '.'))
                    --j;
                if (j < f.next) {
                    // Nothing left to take here, ever: no entry is looked
                    // at twice, and the frames above it are passed over.
                    f.stealEnd = f.next;
                    if (k == v.scanFrom)
                        ++v.scanFrom;
                    continue;
                }
                // Leave the victim at least this one entry beyond what it
                // walks now, so that a thread does not take the last
                // subfolder of a folder its owner is about to enter.
                f.stealEnd = j;
                f.stolen.push_back(into);
                taken.chain = v.base;
                for (size_t a = 1; a <= k; ++a)
                    taken.chain.emplace_back(v.stack[a].name, v.stack[a].identity);
                taken.parentPath = f.path;
                taken.name.assign(entries.nameView(j));
                active.fetch_add(1);
                return true;
            }
        }
        return false;
    }

    // Walks a subfolder taken from another thread into `into`.
    void walkTaken(Worker& w, Segment* into, Taken& taken)
    {
        w.out = into;
        {
            std::lock_guard lock(w.mutex);
            w.base = std::move(taken.chain);
        }
        FolderHandle parent;
        bool reached = true;
        for (size_t a = 0; a < w.base.size() && reached; ++a) {
            FolderHandle next = (a == 0 ? top : parent).openChild(w.base[a].first.c_str());
            reached = sameFolder(next, w.base[a].second);
            parent = std::move(next);
        }
        if (!reached) {
            reportUnreadable(w, taken.parentPath + nativeName(QByteArrayView(taken.name)) + u'/', ENOENT);
        } else {
            const FolderHandle& from = w.base.empty() ? top : parent;
            // The stack's first folder is reached from the top through base
            // (its identity set as it is pushed).
            {
                std::lock_guard lock(w.mutex);
                w.base.emplace_back(taken.name, FolderIdentity{});
            }
            if (enterFolder(w, from, taken.parentPath, taken.name.c_str(), taken.name)) {
                parent = FolderHandle();
                walkStack(w);
            }
        }
        {
            std::lock_guard lock(w.mutex);
            w.stack.clear();
            w.base.clear();
        }
        handOver(w, true);
        w.out = nullptr;
    }

    void finishWork()
    {
        if (active.fetch_sub(1) == 1) {
            std::lock_guard lock(mutex);
            done = true;
            workReady.notify_all();
            dataReady.notify_all();
        }
    }

    void failed()
    {
        {
            std::lock_guard lock(mutex);
            if (!failure)
                failure = std::current_exception();
        }
        giveUp();
    }

    // A thread of the pool: walks what it takes from the others until the
    // whole walk is done.
    void runWorker(Worker& w)
    {
        for (;;) {
            {
                std::lock_guard lock(mutex);
                if (done || stopping())
                    return;
                if (!w.spareSegment) {
                    segments.push_back(std::make_unique<Segment>());
                    w.spareSegment = segments.back().get();
                }
            }
            Taken taken;
            if (steal(w, w.spareSegment, taken)) {
                Segment* into = w.spareSegment;
                w.spareSegment = nullptr;
                try {
                    walkTaken(w, into, taken);
                } catch (...) {
                    failed();
                    std::lock_guard lock(mutex);
                    into->closed = true;
                    dataReady.notify_all();
                }
                finishWork();
                continue;
            }
            std::unique_lock lock(mutex);
            idle.fetch_add(1);
            workReady.wait_for(lock, std::chrono::milliseconds(1), [&] { return done || stopping(); });
            idle.fetch_sub(1);
        }
    }

    // The first thread walks the top folder into the first segment.
    void runFirst(Worker& w, Segment* root, const QString& resolved)
    {
        w.out = root;
        try {
            FolderHandle own = top.openChild(".");
            if (!own.isOpen()) {
                reportUnreadable(w, resolved, own.error());
            } else if (descend(w, std::move(own), resolved, {})) {
                walkStack(w);
            }
        } catch (...) {
            failed();
        }
        {
            std::lock_guard lock(w.mutex);
            w.stack.clear();
        }
        handOver(w, true);
        w.out = nullptr;
        finishWork();
    }

    // ---- The reader -------------------------------------------------------

    void flushSink(Sink& s)
    {
        SearchRun& run = *s.target.run;
        if (s.batch.empty())
            return;
        std::unique_lock lock(run.mutex);
        run.spaceFreed.wait(lock, [&] {
            return run.terminated.load() || run.queued == 0 || run.queued + s.batch.size() <= run.capacity;
        });
        if (run.terminated.load()) {
            s.batch.clear();
            return;
        }
        run.queued += s.batch.size();
        run.batches.push_back(std::move(s.batch));
        if (!run.spare.empty()) {
            s.batch = std::move(run.spare.back());
            run.spare.pop_back();
        } else {
            s.batch = {};
            s.batch.reserve(run.batchSize);
        }
        if (!run.notifyPending && !run.detached) {
            run.notifyPending = true;
            s.target.notify();
        }
    }

    void flushAll()
    {
        for (Sink& s : sinks)
            flushSink(s);
    }

    void finishEnded()
    {
        if (!options.finishEndedRuns)
            return;
        for (int t = 0; t < int(sinks.size()); ++t)
            if (!sinks[size_t(t)].finished && !targetLive(t))
                finish(t, QString());
    }

    void finish(int t, const QString& why)
    {
        Sink& s = sinks[size_t(t)];
        if (s.finished)
            return;
        flushSink(s);
        s.finished = true;
        SearchRun& run = *s.target.run;
        std::lock_guard lock(run.mutex);
        if (run.failure.isEmpty())
            run.failure = why;
        run.finished = true;
        if (!run.notifyPending && !run.detached) {
            run.notifyPending = true;
            s.target.notify();
        }
    }

    void dispatch(Item& item)
    {
        Sink& s = sinks[size_t(item.target)];
        if (s.finished)
            return;
        const SearchRun& run = *s.target.run;
        if (item.report.kind == SearchReport::Kind::File && pairEnded(item.report.target, run))
            return;
        s.batch.push_back(std::move(item.report));
        if (s.batch.size() >= run.batchSize)
            flushSink(s);
    }

    // Reads the segments in walk order until the first one is closed and
    // read through.
    void read(Segment* root)
    {
        struct Level {
            Segment* segment;
            std::vector<Item> chunk;
            size_t pos = 0;
        };
        std::vector<Level> levels;
        levels.push_back({root, {}, 0});
        Clock::time_point lastFlush = Clock::now();
        size_t sinceCheck = 0;
        while (!levels.empty()) {
            Level& level = levels.back();
            if (level.pos < level.chunk.size()) {
                Item& item = level.chunk[level.pos++];
                if (item.nested) {
                    Segment* nested = item.nested;
                    levels.push_back({nested, {}, 0});
                    std::lock_guard lock(mutex);
                    reading = nested;
                    spaceFreed.notify_all();
                    continue;
                }
                dispatch(item);
                if (++sinceCheck >= 64) {
                    sinceCheck = 0;
                    if (Clock::now() - lastFlush > flushInterval) {
                        flushAll();
                        lastFlush = Clock::now();
                    }
                }
                continue;
            }
            finishEnded();
            std::unique_lock lock(mutex);
            reading = level.segment;
            while (level.segment->chunks.empty() && !level.segment->closed) {
                if (Clock::now() - lastFlush > flushInterval) {
                    lock.unlock();
                    flushAll();
                    lastFlush = Clock::now();
                    lock.lock();
                    continue;
                }
                dataReady.wait_for(lock, flushInterval);
            }
            if (!level.segment->chunks.empty()) {
                level.chunk = std::move(level.segment->chunks.front());
                level.segment->chunks.pop_front();
                queuedItems -= level.chunk.size();
                level.pos = 0;
            } else {
                levels.pop_back();
                reading = levels.empty() ? nullptr : levels.back().segment;
            }
            spaceFreed.notify_all();
        }
    }
};

TreeWalk::TreeWalk(std::vector<WalkTarget> targets, WalkOptions options) : m(std::make_unique<Impl>())
{
    m->options = std::move(options);
    QStringList all;
    for (int t = 0; t < int(targets.size()); ++t) {
        const WalkTarget& target = targets[size_t(t)];
        for (int pair : *target.pairs) {
            const QString& mask = target.run->masks[pair];
            all << (mask.isEmpty() ? QStringLiteral("*.*") : mask);
            m->maskTarget.emplace_back(t, pair);
        }
        Impl::Sink sink;
        sink.target = target;
        sink.batch.reserve(SearchRun::batchSize);
        m->sinks.push_back(std::move(sink));
    }
    m->masks = MaskSet(all);
}

TreeWalk::~TreeWalk() = default;

void TreeWalk::walk(const QString& asAdded, const QString& resolved)
{
    Impl& p = *m;
    auto direct = [&](SearchReport::Kind kind, const QString& path, int error) {
        for (int t = 0; t < int(p.sinks.size()); ++t) {
            if (!p.targetLive(t))
                continue;
            Item item;
            item.target = t;
            item.report.kind = kind;
            item.report.target = p.sinks[size_t(t)].target.group;
            item.report.path = path;
            item.report.error = error;
            p.dispatch(item);
        }
    };
    // The folder is reported as it was added, before it is resolved; the
    // main thread turns it into "folder/".
    direct(SearchReport::Kind::Folder, asAdded, 0);
    p.top = FolderHandle::open(resolved);
    if (!p.top.isOpen()) {
        direct(SearchReport::Kind::Unreadable,
               resolved.endsWith(u'/') && resolved.size() > 1 ? resolved.chopped(1) : resolved, p.top.error());
        return;
    }
    if (p.top.onPseudoFileSystem())
        return;

    const int n = std::max(1, p.options.threads);
    p.segments.clear();
    p.segments.push_back(std::make_unique<Segment>());
    Segment* root = p.segments.back().get();
    p.queuedItems = 0;
    p.reading = root;
    p.done = false;
    p.failure = nullptr;
    p.abandon.store(false);
    p.active.store(1);
    p.workers.clear();
    for (int i = 0; i < n; ++i) {
        p.workers.push_back(std::make_unique<Impl::Worker>());
        p.workers.back()->index = i;
        p.workers.back()->chunk.reserve(Impl::chunkSize);
    }
    std::vector<std::thread> threads;
    threads.emplace_back([&p, root, &resolved] {
        yieldToMainThread();
        p.runFirst(*p.workers[0], root, resolved);
        p.runWorker(*p.workers[0]);
    });
    for (int i = 1; i < n; ++i) {
        threads.emplace_back([&p, i] {
            yieldToMainThread();
            p.runWorker(*p.workers[size_t(i)]);
        });
    }
    std::exception_ptr readFailure;
    try {
        p.read(root);
    } catch (...) {
        readFailure = std::current_exception();
    }
    {
        std::lock_guard lock(p.mutex);
        p.done = true;
        p.abandon.store(true);
        p.workReady.notify_all();
        p.spaceFreed.notify_all();
    }
    for (std::thread& t : threads)
        t.join();
    p.workers.clear();
    p.segments.clear();
    p.top = FolderHandle();
    if (readFailure)
        std::rethrow_exception(readFailure);
    if (p.failure)
        std::rethrow_exception(p.failure);
}

void TreeWalk::flushTargets()
{
    m->flushAll();
}

void TreeWalk::finishTarget(int target, const QString& failure)
{
    m->finish(target, failure);
}

bool TreeWalk::targetFinished(int target) const
{
    return m->sinks[size_t(target)].finished;
}

}  // namespace miotelnik::detail
