#pragma once
// The widget-free part of a scan, shared by the main window and the
// command-line program: the mask part of a start (every mask of the mode on
// one folder, each to its component, the four components started in order),
// knowing when the run is over (every started component has ended), and the
// found paths kept once each in the order they arrived.

#include "scan/HlcFileSearch.h"
#include "scan/MaskCatalogue.h"
#include "scan/ScanRun.h"

#include <QSet>
#include <QString>
#include <QStringList>

#include <array>
#include <functional>
#include <memory>
#include <optional>

namespace miotelnik {

class ScanSession {
public:
    using Components = std::array<ThlcFileSearch*, searchComponentCount>;

    explicit ScanSession(Components components) : m_components(components) {}

    // A scan start: the run is on from here. A start during a run joins it.
    void begin() { m_tracker.begin(); }

    // Loads the pairs of the mode on `folder` (Clear, Recursive, SharedWalk,
    // Add per mask; the Linux group too when `linuxLeftovers`) and starts the
    // four components in order. The error text of the first component that
    // could not be started (it still runs an earlier scan); the components
    // started before it still count.
    std::optional<QString> startComponents(ScanMode mode, const QString& folder, bool recursive,
                                           bool linuxLeftovers);

    // A component's worker has ended (its OnStop). True when this end closes
    // the run.
    bool componentEnded(const ThlcFileSearch* component);

    // Stop on the four components, in order.
    void stopAll();

    bool active() const { return m_tracker.active(); }
    // Started components whose end has not come yet.
    int outstanding() const { return m_tracker.outstanding(); }
    const Components& components() const { return m_components; }

private:
    Components m_components;
    ScanRunTracker m_tracker;
};

// Found paths, each once (compared exactly: two spellings are two files), in
// the order they arrived.
class FoundPaths {
public:
    // True when the path was not listed yet and has been appended.
    bool add(const QString& path);
    bool contains(const QString& path) const { return m_seen.contains(path); }
    const QStringList& paths() const { return m_paths; }
    qsizetype size() const { return m_paths.size(); }

private:
    QStringList m_paths;
    QSet<QString> m_seen;
};

// A whole scan without a window: four components of its own, driven by a
// ScanSession; run() returns once the run is over. Needs a running
// QCoreApplication (the components deliver through its event loop).
class HeadlessScan {
public:
    HeadlessScan();
    ~HeadlessScan();

    // hlcFileSearch1 entered a folder (what the window's status line shows).
    std::function<void(const QString& folder, qsizetype found)> OnFolder;

    // The unique paths found, in order of arrival. An error text when the
    // scan could not be started.
    struct Outcome {
        QStringList paths;
        std::optional<QString> error;
    };
    Outcome run(ScanMode mode, const QString& folder, bool recursive, bool linuxLeftovers);

private:
    struct Parts;
    std::unique_ptr<Parts> m_parts;
};

}  // namespace miotelnik
