#pragma once
// The worker of a file search run and the state it shares with its
// component: the run's own copy of the pairs, the cancellation flags, and the
// bounded queue of reports that the main thread drains.

#include "scan/SearchRec.h"

#include <QString>
#include <QStringList>

#include <atomic>
#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace miotelnik {

// One entry handed to the main thread: a file of the file pass (for one
// pair), a folder reached, or a folder that could not be read (for one walk
// group).
struct SearchReport {
    enum class Kind : quint8 { File, Folder, Unreadable };
    Kind kind = Kind::File;
    int target = 0;  // the pair (File) or the walk group (Folder, Unreadable)
    // File: the whole path (the folder as the walk holds it and the name);
    // Folder: the folder part; Unreadable: the folder.
    QString path;
    SearchRec rec;
    int error = 0;   // Unreadable: the errno value
};

namespace detail {

struct SearchRun;

// The shared worker of components started together on one folder: one walk
// reports to all of their runs.
struct JointWalk {
    std::vector<std::weak_ptr<SearchRun>> runs;
    std::thread thread;
    std::atomic<bool> over{false};  // the thread has done everything it does
    // True when every run of the walk has been stopped (or is gone).
    bool allTerminated() const;
    // The last owner joins the thread; when that is the thread itself
    // (its runs let go of the walk before it ended), it lets itself go.
    ~JointWalk();
};

// Shared by a component and the worker of one run. The pairs, groups and
// Recursive copy are fixed before the worker starts; the flags are atomics;
// the queue is guarded by `mutex`.
struct SearchRun {
    QStringList folders;  // as added
    QStringList masks;    // as added
    QStringList resolved; // folder of each pair, resolved, ending in '/'
    // Pairs walked together, in walk order. Without the shared walk every
    // pair is a group of its own, in pair order.
    std::vector<std::vector<int>> groups;
    bool recursive = true;
    bool pathsOnly = false;
    bool identityOnly = false;
    bool clearAttributes = false;
    int threads = 1;  // walking threads
    std::function<void(const QString& folder)> probe;
    // Set when the run takes part in a joint walk (then `thread` is unused).
    std::shared_ptr<JointWalk> joint;

    std::atomic<bool> terminated{false};
    // Pairs whose handler said Continue False (set by the main thread; the
    // worker stops walking for them as soon as it sees the flag).
    std::unique_ptr<std::atomic<bool>[]> pairEnded;

    std::mutex mutex;
    std::condition_variable spaceFreed;
    std::deque<std::vector<SearchReport>> batches;
    std::vector<std::vector<SearchReport>> spare;  // delivered batches, emptied, for reuse
    size_t queued = 0;      // reports in `batches`
    bool finished = false;  // the worker has returned from Execute
    QString failure;        // why the worker ended early; empty when it completed
    bool notifyPending = false;
    // The component is gone: nothing may ask it to deliver any more.
    bool detached = false;

    std::thread thread;

    // Main thread only.
    std::vector<char> pairEndedSeen;
    bool delivering = false;
    bool ended = false;  // the end handling has run

    static constexpr size_t capacity = 4096;  // reports waiting at most
    static constexpr size_t batchSize = 256;  // reports handed over at a time
};

}  // namespace detail

// The thread body of a run: walks every group of the run and queues its
// reports; `notify` asks the main thread to drain the queue. Never touches the
// component.
class THlcFileSearchThread {
public:
    THlcFileSearchThread(std::shared_ptr<detail::SearchRun> run, std::function<void()> notify);
    void Execute();

    // The body of a joint walk: the runs (one group each, all on the same
    // folder, with the same options) walked together; each run is finished
    // as soon as it has ended.
    static void ExecuteJoint(const std::vector<std::shared_ptr<detail::SearchRun>>& runs,
                             const std::vector<std::function<void()>>& notify, detail::JointWalk& joint);

private:
    std::shared_ptr<detail::SearchRun> m_run;
    std::function<void()> m_notify;
};

}  // namespace miotelnik
