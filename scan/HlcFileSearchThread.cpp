// The worker side of a search run: each walk group (or the one folder of a
// joint walk) walked by a TreeWalk, which queues the reports for the main
// thread; the queue is bounded, so a slow main thread slows the walk down
// instead of letting memory grow. A worker that fails ends its runs with the
// reason set, never as complete runs.

#include "scan/HlcFileSearchThread.h"

#include "scan/TreeWalk.h"

#include <QCoreApplication>

#include <exception>

namespace miotelnik {

namespace {

QString failureText()
{
    try {
        throw;
    } catch (const std::exception& e) {
        return QString::fromUtf8(e.what());
    } catch (...) {
        return QCoreApplication::translate("Miotelnik", "nieznany błąd");
    }
}

detail::WalkOptions optionsOf(const detail::SearchRun& run)
{
    detail::WalkOptions o;
    o.recursive = run.recursive;
    o.pathsOnly = run.pathsOnly;
    o.identityOnly = run.identityOnly;
    o.clearAttributes = run.clearAttributes;
    o.threads = run.threads;
    o.probe = run.probe;
    return o;
}

}  // namespace

bool detail::JointWalk::allTerminated() const
{
    for (const auto& weak : runs)
        if (const auto run = weak.lock(); run && !run->terminated.load())
            return false;
    return true;
}

detail::JointWalk::~JointWalk()
{
    if (!thread.joinable())
        return;
    if (thread.get_id() == std::this_thread::get_id())
        thread.detach();
    else
        thread.join();
}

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
        for (int g = 0; g < int(run.groups.size()); ++g) {
            if (run.terminated.load(std::memory_order_relaxed))
                continue;
            const std::vector<int>& group = run.groups[size_t(g)];
            detail::TreeWalk walk({{&run, g, &group, m_notify}}, optionsOf(run));
            try {
                walk.walk(run.folders[group.front()], run.resolved[group.front()]);
            } catch (...) {
                walk.flushTargets();
                throw;
            }
            walk.flushTargets();
        }
    } catch (...) {
        failure = failureText();
    }
    std::lock_guard lock(run.mutex);
    // A walk that failed never passes for a complete one.
    run.failure = failure;
    run.finished = true;
    if (!run.notifyPending && !run.detached) {
        run.notifyPending = true;
        m_notify();
    }
}

void THlcFileSearchThread::ExecuteJoint(const std::vector<std::shared_ptr<detail::SearchRun>>& runs,
                                        const std::vector<std::function<void()>>& notify,
                                        detail::JointWalk& joint)
{
    std::vector<detail::WalkTarget> targets;
    for (size_t r = 0; r < runs.size(); ++r)
        targets.push_back({runs[r].get(), 0, &runs[r]->groups.front(), notify[r]});
    detail::WalkOptions options = optionsOf(*runs.front());
    options.finishEndedRuns = true;
    QString failure;
    {
        detail::TreeWalk walk(std::move(targets), std::move(options));
        try {
            const detail::SearchRun& first = *runs.front();
            walk.walk(first.folders[first.groups.front().front()], first.resolved[first.groups.front().front()]);
        } catch (...) {
            failure = failureText();
        }
        for (int t = 0; t < int(runs.size()); ++t)
            walk.finishTarget(t, failure);
    }
    joint.over.store(true);
}

}  // namespace miotelnik
