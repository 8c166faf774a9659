#pragma once
// The widget-free part of a scan, shared by the main window and the
// command-line program: the mask part of a start (every mask of the mode on
// one folder, each to its component, the four components started in order),
// knowing when the run is over (every started component has ended), and the
// found paths kept once each in the order they arrived.

#include "platform/FileIdentity.h"
#include "scan/HlcFileSearch.h"
#include "scan/MaskCatalogue.h"
#include "scan/ScanRun.h"

#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace miotelnik {

class ScanSession {
public:
    using Components = std::array<ThlcFileSearch*, searchComponentCount>;

    explicit ScanSession(Components components) : m_components(components) {}

    // A scan start: the run is on from here. A start during a run joins it.
    // A new run forgets what the last one could not read.
    void begin();

    // Loads the pairs of the mode on `folder` (Clear, Recursive, SharedWalk,
    // ClearAttributes, Add per mask; the Linux group too when
    // `linuxLeftovers`) and starts the four components in order, sharing one
    // walk (ThlcFileSearch::StartTogether). The error text of the first component that
    // could not be started (it still runs an earlier scan); the components
    // started before it still count.
    std::optional<QString> startComponents(ScanMode mode, const QString& folder, bool recursive,
                                           bool linuxLeftovers, bool clearAttributes = false);

    // A component's worker has ended (its OnStop). True when this end closes
    // the run. A worker that failed leaves its reason in failures().
    bool componentEnded(const ThlcFileSearch* component);

    // A folder of the run that could not be read, each once (the four
    // components walk the same tree), in the order reported.
    struct UnreadableFolder {
        QString path;
        int error = 0;
    };
    const std::vector<UnreadableFolder>& unreadable() const { return m_unreadable; }
    // Why components of the run ended before their walk was complete.
    const QStringList& failures() const { return m_failures; }
    // Called once per folder when it is first reported unreadable.
    std::function<void(const UnreadableFolder&)> OnUnreadable;

    // The folder the component's running (or last) walk was started on:
    // a start the component refused leaves it as it was.
    const QString& startedFolder(const ThlcFileSearch* component) const;

    // Stop on the four components, in order.
    void stopAll();

    bool active() const { return m_tracker.active(); }
    // Started components whose end has not come yet.
    int outstanding() const { return m_tracker.outstanding(); }
    const Components& components() const { return m_components; }

private:
    void noteUnreadable(const QString& path, int error);

    Components m_components;
    std::array<QString, searchComponentCount> m_startedFolders;
    ScanRunTracker m_tracker;
    std::vector<UnreadableFolder> m_unreadable;
    QSet<QString> m_unreadableSeen;
    QStringList m_failures;
};

// The window's text at the end of a run: "Przeszukiwanie gotowe !", followed
// by how many folders could not be read; a run whose walk failed says so and
// that its list is incomplete.
QString scanEndText(const ScanSession& session);
// What scanEndText leaves out, for the status label's tool tip: the whole
// outcome and the folders that could not be read.
QString scanEndDetails(const ScanSession& session);

// "brak uprawnień" and the like: why a folder could not be read, in Polish.
QString folderErrorText(int error);

// Found paths, each once (compared exactly: two spellings are two files), in
// the order they arrived.
class FoundPaths {
public:
    // True when the path was not listed yet and has been appended.
    bool add(const QString& path);
    bool contains(const QString& path) const;
    const QStringList& paths() const { return m_paths; }
    qsizetype size() const { return m_paths.size(); }

private:
    // Where a path is listed, by its hash: a lookup compares numbers, and
    // the text only when the hashes are equal. Paths whose hash an earlier
    // different path has already taken (next to never) are kept aside.
    QHash<size_t, qsizetype> m_byHash;
    QSet<QString> m_sharedHash;
    QStringList m_paths;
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

    // Called once for every folder that could not be read, as it is met.
    std::function<void(const ScanSession::UnreadableFolder&)> OnUnreadable;

    // True when only the paths are wanted: the walk then does not look at
    // each found file (ThlcFileSearch::PathsOnly).
    bool PathsOnly = false;

    // The unique paths found, in order of arrival. An error text when the
    // scan could not be started; the folders that could not be read; why
    // the walk ended early (the found paths are then incomplete).
    struct Outcome {
        QStringList paths;
        // Each found path's identity as the folder listing told it: the
        // folder's device and the entry's inode (none with PathsOnly).
        QHash<QString, FileIdentity> identities;
        std::optional<QString> error;
        std::vector<ScanSession::UnreadableFolder> unreadable;
        QStringList failures;
    };
    Outcome run(ScanMode mode, const QString& folder, bool recursive, bool linuxLeftovers);

private:
    struct Parts;
    std::unique_ptr<Parts> m_parts;
};

}  // namespace miotelnik
