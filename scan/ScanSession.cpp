/*
 * Drives one scan over four search components. `begin` opens a run or joins one. `startComponents`
 * loads each component's masks for the mode and starts all four on one shared walk.
 * `componentEnded` says when the last started component has ended. Unreadable folders and failure
 * reasons are kept once each for the end texts. `FoundPaths` keeps found paths unique by hash, and
 * `HeadlessScan` wires its own four components to a session and runs a local event loop until the
 * run closes.
 */
#include "scan/ScanSession.h"

#include "platform/ErrorText.h"
#include "platform/NativeName.h"
#include "results/CoreDumps.h"

#include <QEventLoop>

#include <cerrno>
#include <cstring>
#include <algorithm>
#include <QCoreApplication>

namespace miotelnik {

void ScanSession::begin()
{
    // Only a fresh run forgets the earlier lists; a start that joins an active run keeps what its
    // components have already reported.
    if (!m_tracker.active()) {
        m_unreadable.clear();
        m_unreadableSeen.clear();
        m_failures.clear();
    }
    m_tracker.begin();
}

void ScanSession::noteUnreadable(const QString& path, int error)
{
    // All four components walk the same tree and may each report the same folder; only the first
    // report is kept and passed to `OnUnreadable`.
    if (m_unreadableSeen.contains(path))
        return;
    m_unreadableSeen.insert(path);
    m_unreadable.push_back({path, error});
    if (OnUnreadable)
        OnUnreadable(m_unreadable.back());
}

std::optional<QString> ScanSession::startComponents(ScanMode mode, const QString& folder, bool recursive,
                                                    bool linuxLeftovers, bool clearAttributes)
{
    // Entry c holds the masks of component c, so each component gets only the pairs of its own
    // share of the catalogue.
    const auto masks = masksPerComponent(mode, linuxLeftovers);
    for (int c = 0; c < searchComponentCount; ++c) {
        ThlcFileSearch& search = *m_components[size_t(c)];
        search.Clear();
        search.Recursive = recursive;
        search.SharedWalk = true;
        search.ClearAttributes = clearAttributes;
        search.OnFolderUnreadable = [this](ThlcFileSearch*, const QString& path, int error) {
            noteUnreadable(path, error);
        };
        // The core mask also matches "core.c" and "core.txt": only a core
        // dump by name and by content is a find.
        search.WorkerFileChecks.insert(QString::fromLatin1(coreDumpMask), [](const QString& path) {
            // Takes the name after the last '/', e.g. "/a/b/core.123" gives "core.123"; with no
            // '/' the index is -1 and the whole path is taken.
            return isCoreDumpName(path.mid(path.lastIndexOf(u'/') + 1)) && isCoreDumpFile(path);
        });
        for (const QString& mask : masks[size_t(c)])
            search.Add(folder, mask);
    }
    // The four on one folder: one walk for all of them.
    QString error;
    // `started` counts components from the first. For example, 2 means components 0 and 1 are
    // counted as outstanding and record this folder, while 2 and 3 keep their earlier
    // `startedFolder`.
    const int started =
        ThlcFileSearch::StartTogether({m_components.begin(), m_components.end()}, &error);
    for (int c = 0; c < started; ++c) {
        m_tracker.componentStarted(c);
        m_startedFolders[size_t(c)] = folder;
    }
    // The components already started keep running, and their ends must still be awaited through
    // `componentEnded`.
    if (started < searchComponentCount)
        return error;
    return std::nullopt;
}

bool ScanSession::componentEnded(const ThlcFileSearch* component)
{
    for (int c = 0; c < searchComponentCount; ++c) {
        if (m_components[size_t(c)] == component) {
            // Several components may end with the same reason; each text is listed once.
            if (!component->Failure().isEmpty() && !m_failures.contains(component->Failure()))
                m_failures << component->Failure();
            return m_tracker.componentEnded(c);
        }
    }
    // A component that is not one of the four closes nothing.
    return false;
}

const QString& ScanSession::startedFolder(const ThlcFileSearch* component) const
{
    // A static empty string, so the returned reference stays valid for a component that is not one
    // of the four.
    static const QString none;
    for (int c = 0; c < searchComponentCount; ++c) {
        if (m_components[size_t(c)] == component)
            return m_startedFolders[size_t(c)];
    }
    return none;
}

void ScanSession::stopAll()
{
    for (ThlcFileSearch* search : m_components)
        search->Stop();
}

namespace {
size_t pathHash(const QString& path)
{
    return qHash(path, QHashSeed::globalSeed());
}
}  // namespace

bool FoundPaths::add(const QString& path)
{
    const qsizetype before = m_byHash.size();
    // `operator[]` inserts a zeroed slot for a hash not seen yet; the growth of the map's size
    // tells a new hash from a taken one.
    qsizetype& listed = m_byHash[pathHash(path)];  // one lookup per find
    if (m_byHash.size() > before) {
        // A new hash points at the index the path is about to take in `m_paths`.
        listed = m_paths.size();
    } else if (m_paths.at(listed) == path) {
        return false;
    } else {
        // A different path with a taken hash goes aside. For example, with "a" listed and "b"
        // colliding, "b" enters `m_sharedHash` and is appended; a second "b" leaves the set's size
        // unchanged and is refused.
        const qsizetype aside = m_sharedHash.size();
        m_sharedHash.insert(path);
        if (m_sharedHash.size() == aside)
            return false;
    }
    m_paths.append(path);
    return true;
}

bool FoundPaths::contains(const QString& path) const
{
    const auto it = m_byHash.constFind(pathHash(path));
    // A hash hit still needs the exact text, either at the listed index or in the set aside.
    return it != m_byHash.constEnd() && (m_paths.at(*it) == path || m_sharedHash.contains(path));
}

struct HeadlessScan::Parts {
    ThlcFileSearch hlcFileSearch0;
    ThlcFileSearch hlcFileSearch1;
    ThlcFileSearch hlcFileSearch2;
    ThlcFileSearch hlcFileSearch3;
    ScanSession session{{&hlcFileSearch0, &hlcFileSearch1, &hlcFileSearch2, &hlcFileSearch3}};
    FoundPaths found;
    QHash<QString, FileIdentity> identities;
    QEventLoop loop;
};

HeadlessScan::HeadlessScan() : m_parts(std::make_unique<Parts>()) {}

HeadlessScan::~HeadlessScan() = default;

HeadlessScan::Outcome HeadlessScan::run(ScanMode mode, const QString& folder, bool recursive, bool linuxLeftovers)
{
    Parts& p = *m_parts;
    p.found = FoundPaths();
    p.identities.clear();
    // Set when the last end arrives. A `quit` before `exec` has no effect, so `exec` is skipped
    // once the run is already over, or it would wait forever.
    bool over = false;
    for (ThlcFileSearch* search : p.session.components()) {
        search->PathsOnly = PathsOnly;
        search->IdentityOnly = !PathsOnly;  // nothing but the identity is kept
        if (PathsOnly) {
            search->OnFileFound = [&p](ThlcFileSearch*, const QString& name, const SearchRec&, bool&) {
                p.found.add(name);
            };
        } else {
            search->OnFileFound = [&p](ThlcFileSearch*, const QString& name, const SearchRec& rec, bool&) {
                // Only the first arrival of a path records an identity, so duplicates from other
                // components are ignored.
                if (p.found.add(name))
                    p.identities.insert(name, {rec.Facts.device, rec.Facts.inode});
            };
        }
        search->OnStop = [&p, &over](ThlcFileSearch* sender) {
            if (p.session.componentEnded(sender)) {
                over = true;
                p.loop.quit();
            }
        };
    }
    // Only component 1 drives `OnFolder`, so a folder walked by all four is announced once.
    p.hlcFileSearch1.OnPathChange = [this, &p](ThlcFileSearch*, const QString& name, const SearchRec&, bool&) {
        if (OnFolder)
            OnFolder(name, p.found.size());
    };

    p.session.OnUnreadable = [this](const ScanSession::UnreadableFolder& folder) {
        if (OnUnreadable)
            OnUnreadable(folder);
    };
    p.session.begin();
    Outcome outcome;
    outcome.error = p.session.startComponents(mode, folder, recursive, linuxLeftovers);
    if (outcome.error) {
        // Waits only when started components are still out; with none started there is no end to
        // wait for.
        p.session.stopAll();  // those already started end; wait for their ends
        if (p.session.outstanding() > 0 && !over)
            p.loop.exec();
        return outcome;
    }
    if (!over)
        p.loop.exec();
    outcome.paths = p.found.paths();
    outcome.identities = std::move(p.identities);
    outcome.unreadable = p.session.unreadable();
    outcome.failures = p.session.failures();
    return outcome;
}

QString scanEndText(const ScanSession& session)
{
    // Short enough for the left column: the rest is in scanEndDetails (the
    // tool tip) and the unread folders in the deletion log.
    if (!session.failures().isEmpty())
        return QCoreApplication::translate("Miotelnik", "Lista niepełna: przerwano !");
    if (!session.unreadable().empty())
        return QCoreApplication::translate("Miotelnik", "Nie odczytano folderów: %1").arg(session.unreadable().size());
    return QCoreApplication::translate("Miotelnik", "Przeszukiwanie gotowe !");
}

QString scanEndDetails(const ScanSession& session)
{
    // At most ten folders are named. For example, with 12 unreadable there is the count line, ten
    // named folders, "…" and the closing note.
    constexpr std::size_t kNamed = 10;
    QString text = session.failures().isEmpty()
                       ? QCoreApplication::translate("Miotelnik", "Przeszukiwanie gotowe !")
                       : QCoreApplication::translate("Miotelnik", "Przeszukiwanie przerwane (%1): lista jest niepełna !")
                             .arg(session.failures().join(QStringLiteral(", ")));
    const auto& unreadable = session.unreadable();
    if (unreadable.empty())
        return text;
    text += u'\n' + QCoreApplication::translate("Miotelnik", "Nie odczytano folderów: %1").arg(unreadable.size());
    for (std::size_t i = 0; i < std::min(unreadable.size(), kNamed); ++i)
        text += u'\n' + displayName(unreadable[i].path) + QStringLiteral(": ") + folderErrorText(unreadable[i].error);
    if (unreadable.size() > kNamed)
        text += QStringLiteral("\n…");
    text += u'\n' + QCoreApplication::translate("Miotelnik", "(pełna lista: w logu zapisywanym przy zamknięciu programu)");
    return text;
}

QString folderErrorText(int error)
{
    switch (error) {
    case EACCES:
    case EPERM:
        return QCoreApplication::translate("Miotelnik", "brak uprawnień");
    case ENOENT:
        return QCoreApplication::translate("Miotelnik", "folder zniknął w czasie przeszukiwania");
    case EIO:
        return QCoreApplication::translate("Miotelnik", "błąd wejścia-wyjścia");
    case EMFILE:
    case ENFILE:
        return QCoreApplication::translate("Miotelnik", "za dużo otwartych plików");
    case ENOMEM:
        return QCoreApplication::translate("Miotelnik", "brak pamięci");
    default:
        // Any other error number falls back to the generic text for that `errno`.
        return errnoText(error);
    }
}

}  // namespace miotelnik
