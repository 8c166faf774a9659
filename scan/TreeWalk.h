#pragma once
// The walk of one folder tree for one or more search runs at once, over a
// small pool of threads. Each thread walks depth first with a bounded number
// of open folders; a thread without work takes a subfolder not yet walked
// from the shallowest folder of another (work stealing) and walks it below
// its own part of the output. The output is put back together in the order
// of a walk by one thread, so every run sees exactly what a walk by a single
// thread would show it: per folder, first the folder, then its matching
// files in listing order, then its subfolders, depth first.

#include "scan/HlcFileSearchThread.h"

#include <QString>

#include <functional>
#include <vector>

namespace miotelnik::detail {

// One run taking part in a walk, with the pairs it walks there (in pair
// order; all of them on the walked folder).
struct WalkTarget {
    SearchRun* run = nullptr;
    int group = 0;  // the run's walk group
    const std::vector<int>* pairs = nullptr;
    // Asks the main thread to drain the run's queue; called with the run's
    // mutex held, and never once the run is detached from its component.
    std::function<void()> notify;
};

struct WalkOptions {
    bool recursive = true;
    bool pathsOnly = false;
    bool identityOnly = false;
    bool clearAttributes = false;
    int threads = 1;
    // A run of a joint walk is finished as soon as it has ended (stopped, or
    // every pair ended), so its end does not wait for the others'.
    bool finishEndedRuns = false;
    std::function<void(const QString& folder)> probe;
};

// The number of walking threads a run uses when asked for `wanted` (0: as
// many as the machine has cores; MIOTELNIK_WALK_THREADS in the environment
// sets fewer).
int walkThreadCount(int wanted);

// Walks `resolved` (ending in '/') for every target: the folder as it was
// added (`asAdded`) is reported first. Returns once the walk is done or every
// target has ended; the last reports are still in the targets' batches until
// flushTargets. Rethrows what failed on a walking thread (a probe's
// exception) once every thread has stopped.
class TreeWalk {
public:
    TreeWalk(std::vector<WalkTarget> targets, WalkOptions options);
    ~TreeWalk();
    TreeWalk(const TreeWalk&) = delete;
    TreeWalk& operator=(const TreeWalk&) = delete;

    void walk(const QString& asAdded, const QString& resolved);
    // Hands every report still held to its run's queue.
    void flushTargets();
    // Marks the run of the target finished (its worker side is done) and
    // asks the main thread to handle it.
    void finishTarget(int target, const QString& failure);
    bool targetFinished(int target) const;

    struct Impl;

private:
    std::unique_ptr<Impl> m;
};

}  // namespace miotelnik::detail
