#pragma once
// ThlcFileSearch: walks folder trees on a worker thread for a list of
// (folder, mask) search pairs and hands every matching file, and every folder
// it enters, to the main thread as events, where a handler may end the walk
// of the pair. It knows nothing of what the masks mean.
//
// Walk order: the matching files of a folder before its subfolders, depth
// first; hidden folders (a name beginning with '.') are entered only when a
// pair names them; a folder whose name matches the mask is never reported as
// a file; links are never followed and pseudo file systems never entered.
//
// Hand-over: the walk queues reports in batches (the queue is bounded) and
// the main thread delivers them, so handlers see exactly what a worker that
// waited for every handler would show them: the same events, in the same
// order, nothing after Stop, nothing more for a pair once its handler said
// Continue = false. Every event carries what the worker read when it met
// the entry (SearchRec::Facts: size, times, device and inode; links not
// followed), so the main thread looks at no file per event; a file removed
// between the walk and the event is still reported, and whoever acts on it
// meets its absence. The first event of a walk checks that the pair's folder
// exists.
//
// Names that are not valid UTF-8 are found like any other: their bytes are
// kept in the text losslessly (platform/NativeName.h). The walk goes to any
// depth with a bounded number of open folders and never builds a path for
// the file system (every folder is opened relative to its parent), so paths
// longer than PATH_MAX are walked as well. A folder it cannot open or read is
// reported (OnFolderUnreadable), and a worker that fails ends its run with
// Failure() set, never as a complete run.
//
// SharedWalk: pairs that share a folder are walked together in one pass (one
// read of each folder for all their masks); components started together on
// one folder share one walk (StartTogether). A walk runs over a small pool
// of threads with work stealing (scan/TreeWalk.h). Every pair still sees exactly
// the file events of its own walk, in its own order; a folder is reported
// once per shared walk instead of once per pair, and Continue = false ends
// only the pair whose file was reported.

#include "scan/SearchRec.h"

#include <QHash>
#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <vector>

namespace miotelnik {

namespace detail {
struct SearchRun;
}

class EhlcFileSearch : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class ThlcFileSearch : public QObject {
    Q_OBJECT
public:
    using TOnPathChange = std::function<void(ThlcFileSearch* Sender, const QString& PathName,
                                             const SearchRec& SearchRec, bool& Continue)>;
    using TOnFileFound = std::function<void(ThlcFileSearch* Sender, const QString& FileName,
                                            const SearchRec& SearchRec, bool& Continue)>;
    using TNotifyEvent = std::function<void(ThlcFileSearch* Sender)>;
    // A folder the walk reached but could not open or read completely
    // (`Error` is the errno value): what it holds is missing from the run.
    using TOnFolderUnreadable = std::function<void(ThlcFileSearch* Sender, const QString& PathName, int Error)>;

    explicit ThlcFileSearch(QObject* owner = nullptr);
    // When running, stops as Stop does and then waits for the worker (and
    // for any stopped worker still ending), so nothing touches the component
    // once it is gone. No OnStop is raised from the destructor.
    ~ThlcFileSearch() override;

    // Empties the pair lists; a run in progress is not affected.
    void Clear();
    // Appends a pair. An empty Folder means the process's current folder, an
    // empty Mask means "*.*".
    void Add(const QString& Folder, const QString& Mask);
    // Starts a run over all pairs and returns at once. Throws EhlcFileSearch
    // ("ThlcFileSearch already started.") while Running.
    void Start();
    // Starts the components in order, as Start on each would, until one is
    // still running: how many were started, and the error of the one that
    // was not in `error`. Components whose pairs all lie on one folder, with
    // SharedWalk and the same options, share one walk of that folder: each
    // folder is read once and each name matched once for all of them, and
    // every component still sees exactly the events of its own walk.
    static int StartTogether(const std::vector<ThlcFileSearch*>& components, QString* error);
    // When Running: clears Running and asks the worker to end; returns at
    // once. Reports still waiting raise no event; OnStop follows once the
    // worker has ended. When not Running: nothing.
    void Stop();
    bool Running() const { return m_running; }

    const QStringList& Folders() const { return m_folders; }
    const QStringList& Masks() const { return m_masks; }

    // Inside an event handler: the pair whose report is being handled (for a
    // folder reached by a shared walk, the first pair of the walk that has
    // not ended). -1 outside handlers.
    int ReportPair() const { return m_reportPair; }

    bool Recursive = true;    // copied at Start
    bool SharedWalk = false;  // copied at Start
    // For a handler that needs only the path of each file found: a file
    // event's SearchRec then holds nothing but what the folder listing told
    // (Facts.kind File; no name, size, times or identity), so the walk
    // neither looks at each matching file, which would be most of the cost
    // of a find, nor makes a text of its name. Copied at Start.
    bool PathsOnly = false;
    // For a handler that needs the path and the identity of each file found:
    // as PathsOnly, but Facts hold what a look at the file relative to its
    // open folder gives (fstatat, a link not followed): the identity is
    // stat's, never the listing's inode number, which some file systems
    // (FUSE mounts without use_ino) make up. Copied at Start.
    bool IdentityOnly = false;
    // "Autom. ustaw normalny atrybut": every file found is made a normal
    // file (clearAllAttributesAt) on the walking thread, relative to the
    // folder it holds open and without following a link, before its event.
    // Copied at Start.
    bool ClearAttributes = false;
    // Walking threads: 0 for as many as the machine has cores (the
    // environment's MIOTELNIK_WALK_THREADS sets fewer). Copied at Start.
    int WalkThreads = 0;
    // Called on a walking thread with each folder the walk reads, before it
    // is read, from several threads at once when there are several (copied
    // at Start). An exception from it ends the walk as a
    // failed one: the way tests make a worker fail.
    std::function<void(const QString& folder)> WorkerProbe;
    // Finds of a pair whose mask is a key here (exactly as added) are
    // reported only when its check accepts them: called on the worker
    // thread with the whole path, for names that only a file's content
    // tells apart. Copied at Start.
    QHash<QString, std::function<bool(const QString& path)>> WorkerFileChecks;

    TOnPathChange OnPathChange;
    TOnFileFound OnFileFound;
    TNotifyEvent OnStop;
    TOnFolderUnreadable OnFolderUnreadable;

    // Inside OnStop: why the walk ended before it was complete (the worker
    // failed); empty when it completed or was stopped.
    const QString& Failure() const { return m_failure; }

private:
    // Delivers every run a worker has announced since the last call.
    Q_INVOKABLE void deliverAnnounced();
    std::shared_ptr<detail::SearchRun> prepareRun();
    std::function<void()> notifier(const std::shared_ptr<detail::SearchRun>& run);
    bool canWalkJointly(const ThlcFileSearch& other) const;
    void deliver(const std::shared_ptr<detail::SearchRun>& run);
    void endRun(const std::shared_ptr<detail::SearchRun>& run);
    void post(const std::shared_ptr<detail::SearchRun>& run);
    static void discardQueue(detail::SearchRun& run);

    QStringList m_folders;
    QStringList m_masks;
    bool m_running = false;
    int m_reportPair = -1;
    QString m_failure;
    std::shared_ptr<detail::SearchRun> m_current;  // the run Running belongs to
    std::vector<std::shared_ptr<detail::SearchRun>> m_live;  // runs whose worker lives
    std::shared_ptr<char> m_alive = std::make_shared<char>();  // expires with the component
    // Runs announced by their workers, handed over under this lock.
    std::mutex m_announcedMutex;
    std::vector<std::weak_ptr<detail::SearchRun>> m_announced;
};

}  // namespace miotelnik
