// The component side of a search run: Start builds the run and its worker,
// the main thread delivers the queued reports through the classify step
// (the name still is a file or a folder? then the event), Stop and the end
// handling close the run.

#include "scan/HlcFileSearch.h"

#include "platform/ThreadPriority.h"
#include "platform/FolderReader.h"
#include "scan/HlcFileSearchThread.h"
#include "scan/TreeWalk.h"

#include <QDir>
#include <QElapsedTimer>
#include <QHash>
#include <QMetaObject>

#include <algorithm>
#include <chrono>
#include <thread>

namespace miotelnik {

namespace {
// A delivery gives the event loop back after this long, so timers and
// painting go on during a busy scan; the rest follows at once.
constexpr qint64 deliverySliceMs = 20;
}  // namespace

ThlcFileSearch::ThlcFileSearch(QObject* owner)
    : QObject(owner)
{
}

ThlcFileSearch::~ThlcFileSearch()
{
    m_alive.reset();
    m_running = false;
    for (const auto& run : m_live) {
        discardQueue(*run);
        std::lock_guard lock(run->mutex);
        run->detached = true;  // a joint walk never asks this component to deliver again
    }
    for (const auto& run : m_live) {
        if (run->thread.joinable())
            run->thread.join();
        // A joint walk that serves nobody any more ends at once: wait for
        // it, so that no walk outlives every component it served.
        if (run->joint && run->joint->allTerminated())
            while (!run->joint->over.load())
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

void ThlcFileSearch::Clear()
{
    m_folders.clear();
    m_masks.clear();
}

void ThlcFileSearch::Add(const QString& Folder, const QString& Mask)
{
    m_folders << Folder;
    m_masks << Mask;
}

std::shared_ptr<detail::SearchRun> ThlcFileSearch::prepareRun()
{
    auto run = std::make_shared<detail::SearchRun>();
    run->folders = m_folders;
    run->masks = m_masks;
    run->recursive = Recursive;
    run->pathsOnly = PathsOnly;
    run->identityOnly = IdentityOnly;
    run->clearAttributes = ClearAttributes;
    run->threads = detail::walkThreadCount(WalkThreads);
    run->probe = WorkerProbe;
    if (!WorkerFileChecks.isEmpty()) {
        run->fileChecks.resize(size_t(m_masks.size()));
        for (int i = 0; i < m_masks.size(); ++i)
            run->fileChecks[size_t(i)] = WorkerFileChecks.value(m_masks[i]);
    }
    const QString current = QDir::currentPath();
    QHash<QString, int> groupOf;
    for (int i = 0; i < m_folders.size(); ++i) {
        QString folder = m_folders[i].isEmpty() ? current : m_folders[i];
        if (!folder.endsWith(u'/'))
            folder += u'/';
        run->resolved << folder;
        if (SharedWalk) {
            auto it = groupOf.constFind(folder);
            if (it == groupOf.constEnd()) {
                it = groupOf.insert(folder, int(run->groups.size()));
                run->groups.emplace_back();
            }
            run->groups[size_t(*it)].push_back(i);
        } else {
            run->groups.push_back({i});
        }
    }
    run->pairEnded = std::make_unique<std::atomic<bool>[]>(size_t(m_folders.size()));
    run->pairEndedSeen.assign(size_t(m_folders.size()), 0);
    return run;
}

std::function<void()> ThlcFileSearch::notifier(const std::shared_ptr<detail::SearchRun>& run)
{
    // The run goes to the main thread under a lock of the program's own and
    // the call itself carries nothing: whatever the main thread reads of
    // the worker's making is handed over where a race checker sees it.
    std::weak_ptr<detail::SearchRun> weak = run;
    return [this, weak] {
        {
            std::lock_guard lock(m_announcedMutex);
            m_announced.push_back(weak);
        }
        QMetaObject::invokeMethod(this, "deliverAnnounced", Qt::QueuedConnection);
    };
}

void ThlcFileSearch::deliverAnnounced()
{
    std::vector<std::weak_ptr<detail::SearchRun>> announced;
    {
        std::lock_guard lock(m_announcedMutex);
        announced.swap(m_announced);
    }
    for (const auto& weak : announced) {
        if (auto run = weak.lock())
            deliver(run);
    }
}

void ThlcFileSearch::Start()
{
    if (m_running)
        throw EhlcFileSearch(QStringLiteral("%1 already started.").arg(u"ThlcFileSearch").toStdString());

    auto run = prepareRun();
    run->thread = std::thread([worker = THlcFileSearchThread(run, notifier(run))]() mutable {
        yieldToMainThread();  // the window stays responsive while the walk keeps every core busy
        worker.Execute();
    });
    m_running = true;
    m_current = run;
    m_live.push_back(std::move(run));
}

// One walk can serve both when each has its pairs on one folder, the same
// for both, and both ask for the same kind of walk.
bool ThlcFileSearch::canWalkJointly(const ThlcFileSearch& other) const
{
    auto folderOf = [](const ThlcFileSearch& c) {
        QString f = c.m_folders.front().isEmpty() ? QDir::currentPath() : c.m_folders.front();
        if (!f.endsWith(u'/'))
            f += u'/';
        return f;
    };
    auto oneFolder = [](const ThlcFileSearch& c) {
        if (c.m_folders.isEmpty() || !c.SharedWalk || c.WorkerProbe)
            return false;
        for (const QString& f : c.m_folders)
            if (f != c.m_folders.front())
                return false;
        return true;
    };
    return oneFolder(*this) && oneFolder(other) && folderOf(*this) == folderOf(other) && Recursive == other.Recursive &&
           PathsOnly == other.PathsOnly && IdentityOnly == other.IdentityOnly &&
           ClearAttributes == other.ClearAttributes && WalkThreads == other.WalkThreads;
}

int ThlcFileSearch::StartTogether(const std::vector<ThlcFileSearch*>& components, QString* error)
{
    int count = 0;
    while (count < int(components.size()) && !components[size_t(count)]->m_running)
        ++count;
    if (count < int(components.size()) && error)
        *error = QStringLiteral("%1 already started.").arg(u"ThlcFileSearch");

    std::vector<ThlcFileSearch*> joint;
    for (int c = 0; c < count; ++c) {
        ThlcFileSearch* search = components[size_t(c)];
        if (!joint.empty() && !joint.front()->canWalkJointly(*search)) {
            search->Start();  // a walk of its own
            continue;
        }
        if (joint.empty() && !search->canWalkJointly(*search)) {
            search->Start();
            continue;
        }
        joint.push_back(search);
    }
    if (joint.size() == 1)
        joint.front()->Start();
    if (joint.size() < 2)
        return count;

    auto shared = std::make_shared<detail::JointWalk>();
    std::vector<std::shared_ptr<detail::SearchRun>> runs;
    std::vector<std::function<void()>> notify;
    for (ThlcFileSearch* search : joint) {
        auto run = search->prepareRun();
        run->joint = shared;
        shared->runs.push_back(run);
        notify.push_back(search->notifier(run));
        runs.push_back(run);
        search->m_running = true;
        search->m_current = run;
        search->m_live.push_back(run);
    }
    shared->thread = std::thread([runs = std::move(runs), notify = std::move(notify), joint = shared.get()] {
        yieldToMainThread();
        THlcFileSearchThread::ExecuteJoint(runs, notify, *joint);
    });
    return count;
}

void ThlcFileSearch::Stop()
{
    if (!m_running)
        return;
    m_running = false;
    if (m_current)
        discardQueue(*m_current);
}

void ThlcFileSearch::discardQueue(detail::SearchRun& run)
{
    run.terminated.store(true);
    {
        std::lock_guard lock(run.mutex);
        run.batches.clear();
        run.queued = 0;
    }
    run.spaceFreed.notify_all();
}

void ThlcFileSearch::post(const std::shared_ptr<detail::SearchRun>& run)
{
    {
        std::lock_guard lock(run->mutex);
        if (run->notifyPending)
            return;
        run->notifyPending = true;
    }
    std::weak_ptr<detail::SearchRun> weak = run;
    QMetaObject::invokeMethod(
        this,
        [this, weak] {
            if (auto r = weak.lock())
                deliver(r);
        },
        Qt::QueuedConnection);
}

void ThlcFileSearch::deliver(const std::shared_ptr<detail::SearchRun>& run)
{
    {
        std::lock_guard lock(run->mutex);
        run->notifyPending = false;
    }
    // A handler that runs the event loop must not see the next report of
    // its own worker before it returns: the outer delivery goes on with it.
    if (run->ended || run->delivering)
        return;
    run->delivering = true;
    const std::weak_ptr<char> alive = m_alive;
    QElapsedTimer slice;
    slice.start();

    for (;;) {
        std::vector<SearchReport> batch;
        bool finished = false;
        {
            std::lock_guard lock(run->mutex);
            if (!run->batches.empty()) {
                batch = std::move(run->batches.front());
                run->batches.pop_front();
                run->queued -= batch.size();
            } else {
                finished = run->finished;
            }
        }
        if (batch.empty()) {
            run->delivering = false;
            if (finished)
                endRun(run);
            return;
        }
        run->spaceFreed.notify_one();

        for (const SearchReport& report : batch) {
            // Nothing reaches the user after Stop (or after a new Start).
            if (!m_running || run != m_current)
                break;
            if (report.kind == SearchReport::Kind::Unreadable) {
                if (OnFolderUnreadable) {
                    const TOnFolderUnreadable handler = OnFolderUnreadable;
                    try {
                        handler(this, report.path, report.error);
                    } catch (...) {
                        // Nothing to report it to; the walk goes on.
                    }
                    if (alive.expired())
                        return;
                }
                continue;
            }
            const bool fromFile = report.kind == SearchReport::Kind::File;
            int pair = -1;
            if (fromFile) {
                if (run->pairEndedSeen[size_t(report.target)])
                    continue;
                pair = report.target;
            } else {
                for (int p : run->groups[size_t(report.target)]) {
                    if (!run->pairEndedSeen[size_t(p)]) {
                        pair = p;
                        break;
                    }
                }
                if (pair < 0)
                    continue;  // every pair of the walk has ended
            }

            // The classify step: raise the event that fits what the name
            // is. File and folder reports carry what the worker read when
            // it listed them (no look at the file on this thread, which
            // would stall the window on a slow or hung mount). The first
            // report of a walk names the folder as it was added, not yet
            // opened: it alone is looked at here. A folder report's answer
            // is ignored by the walk.
            bool Continue = true;
            if (fromFile ? bool(OnFileFound || OnPathChange) : bool(OnPathChange)) {
                // A file report holds the whole path; a folder report the
                // folder above and the name.
                QString folderName;
                if (!fromFile) {
                    folderName = report.path;
                    if (!folderName.endsWith(u'/'))
                        folderName += u'/';
                    folderName += report.rec.Name;
                }
                const QString& fullName = fromFile ? report.path : folderName;
                const EntryKind kind = fromFile                   ? EntryKind::File
                                       : report.rec.Name.isEmpty() ? entryKindAt(fullName)
                                                                   : EntryKind::Folder;
                const int outerPair = m_reportPair;  // a handler may run the event loop
                m_reportPair = pair;
                try {
                    if (kind == EntryKind::File && OnFileFound) {
                        const TOnFileFound handler = OnFileFound;
                        handler(this, fullName, report.rec, Continue);
                    } else if (kind == EntryKind::Folder && OnPathChange) {
                        const TOnPathChange handler = OnPathChange;
                        handler(this, fullName, report.rec, Continue);
                    }
                } catch (...) {
                    // A failing handler ends its pair's walk, silently.
                    Continue = false;
                }
                if (alive.expired())
                    return;  // a handler destroyed the component
                m_reportPair = outerPair;
            }
            if (fromFile && !Continue) {
                run->pairEndedSeen[size_t(pair)] = 1;
                run->pairEnded[size_t(pair)].store(true, std::memory_order_relaxed);
            }
        }

        batch.clear();
        {
            std::lock_guard lock(run->mutex);
            if (run->spare.size() < detail::SearchRun::capacity / detail::SearchRun::batchSize + 2)
                run->spare.push_back(std::move(batch));
        }

        if (slice.elapsed() >= deliverySliceMs) {
            run->delivering = false;
            post(run);
            return;
        }
    }
}

void ThlcFileSearch::endRun(const std::shared_ptr<detail::SearchRun>& run)
{
    if (run->ended)
        return;
    run->ended = true;
    if (run->thread.joinable())
        run->thread.join();
    m_live.erase(std::remove(m_live.begin(), m_live.end(), run), m_live.end());
    // A stopped run that ends after a new Start leaves the new run alone.
    if (run == m_current) {
        m_running = false;
        m_current.reset();
    }
    {
        std::lock_guard lock(run->mutex);
        m_failure = run->failure;
    }
    if (OnStop) {
        const TNotifyEvent handler = OnStop;
        try {
            handler(this);
        } catch (...) {
            // Nothing to report it to; the run is over either way.
        }
    }
}

}  // namespace miotelnik
