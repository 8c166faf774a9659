/*
 * Collects, for each chosen cache catalogue entry, the regular files its folder patterns reach,
 * into one CacheEntryScan per entry. scanCaches builds one CacheWalk per entry and hands it each
 * pattern in turn. folder() splits a pattern and opens its base, and descend follows the
 * components, where "*" fans out over subfolders and records their names as profiles. At the end
 * of a pattern, a held profile lock skips the folder; otherwise walk gathers matching files, or
 * orphanRecords lists Trash records. Trash names and lock results live on the walk, so info/ only
 * sees names gathered by an earlier folder() call of the same entry.
 */
#include "cleanup/CacheScan.h"

#include "platform/ErrorText.h"
#include "platform/FolderReader.h"
#include "platform/NativeName.h"
#include "platform/ProfileLock.h"

#include <QCoreApplication>
#include <QHash>
#include <QSet>

#include <cerrno>
#include <cstring>

namespace miotelnik {

namespace {

// Every user-facing path and lock name in this file's messages is wrapped by this, so the
// quotation marks are translatable along with the rest of the text.
QString quoted(const QString& text)
{
    return QCoreApplication::translate("Miotelnik", "„%1”").arg(text);
}

// One instance serves all folder patterns of one entry, so m_trashNames, m_locks and m_stopped
// carry over from one pattern to the next.
class CacheWalk {
public:
    CacheWalk(CacheEntryScan& scan, const CacheBases& bases, const CacheScanControl& control)
        : m_scan(scan), m_entry(*scan.entry), m_bases(bases), m_control(control)
    {
        // Only for a Plain entry whose first pattern is the cache home itself: the names in
        // m_excluded are skipped at the top level of walk. This reads folders[0] unconditionally,
        // so such an entry needs at least one pattern.
        if (m_entry.kind == CacheKind::Plain && std::strcmp(m_entry.folders[0], "$XDG_CACHE_HOME") == 0)
            m_excluded = cacheHomeFoldersOfOtherEntries(m_entry);
    }

    void folder(const char* pattern)
    {
        const CacheFolderPattern split = splitFolder(pattern, m_bases);
        FolderHandle base = FolderHandle::open(split.base);
        if (!base.isOpen()) {
            noteUnreadable(split.base, base.error());
            return;
        }
        // Every file added until the next folder() call records this base as its anchor.
        m_anchor = split.base;
        // QList::value returns an empty string for index -1, so a pattern with no components
        // yields false rather than failing. Components {"Trash", "info"} on a Trash entry yield
        // true.
        m_trashInfo = m_entry.kind == CacheKind::Trash && split.components.value(split.components.size() - 1) == u"info";
        // A base of "/" starts the path empty, so appending "/x" gives "/x" and not "//x".
        descend(base, split.base == u"/" ? QString() : split.base, split.components, 0, {});
    }

    bool stopped() const { return m_stopped; }

private:
    // Follows the pattern's components below `here`; `profiles` are the
    // names the "*" components took.
    void descend(const FolderHandle& here, const QString& path, const QStringList& components, qsizetype at,
                 QStringList profiles)
    {
        // All components are used up, and `here` is the folder the pattern names.
        if (at == components.size()) {
            // The lock check comes before any listing, so a running browser's folder contributes
            // no files, only a skipped text.
            if (const QString held = heldLock(profiles); !held.isEmpty()) {
                m_scan.skipped.append(QCoreApplication::translate("Miotelnik", "Pominięto %1: %2 jest uruchomiony (blokada %3)")
                                          .arg(quoted(path), m_entry.applicationText(currentLanguage()), quoted(held)));
                return;
            }
            if (m_trashInfo)
                orphanRecords(here, path);
            else
                walk(here, path, 0);
            return;
        }
        const QString& component = components[at];
        // A literal component is opened directly below the current handle; failing to open it ends
        // this branch, with a note only for the errors noteUnreadable keeps.
        if (component != u"*") {
            const FolderHandle child = here.openChild(nativeBytes(component).constData());
            if (child.isOpen())
                descend(child, path + QLatin1Char('/') + component, components, at + 1, profiles);
            else
                noteUnreadable(path + QLatin1Char('/') + component, child.error());
            return;
        }
        // A "*" lists the folder and descends into every subfolder. Entries of other kinds are
        // ignored at this level.
        FolderEntries entries;
        if (!here.read(entries)) {
            noteUnreadable(path, errno);
            return;
        }
        for (int i = 0; i < entries.size(); ++i) {
            if (entries.kind(i) != EntryKind::Folder)
                continue;
            const FolderHandle child = here.openChild(entries.name(i));
            const QString name = nativeName(QByteArrayView(entries.nameView(i).data(), qsizetype(entries.nameView(i).size())));
            if (!child.isOpen()) {
                noteUnreadable(path + QLatin1Char('/') + name, child.error());
                continue;
            }
            // This is a copy, so sibling subfolders never see each other's names. With components
            // {"a", "*", "b"} and subfolder "p1", the next level runs at index 2 with profiles
            // {"p1"}.
            QStringList more = profiles;
            more.append(name);
            descend(child, path + QLatin1Char('/') + name, components, at + 1, more);
        }
    }

    // Every regular file below `folder` that the entry lets go.
    void walk(const FolderHandle& folder, const QString& path, int depth)
    {
        // The stop callback is asked once per folder entered. Once it returns true, m_stopped
        // stays set, so every pending recursion returns at its next folder and scanCaches ends.
        if (m_stopped || (m_control.stopped && m_control.stopped())) {
            m_stopped = true;
            return;
        }
        if (m_control.progress)
            m_control.progress(path, m_found);
        FolderEntries entries;
        if (!folder.read(entries)) {
            noteUnreadable(path, errno);
            return;
        }
        // Only the top level of a Trash entry's folder holds the names that info/ records refer
        // to.
        const bool trashFiles = m_entry.kind == CacheKind::Trash && depth == 0;
        for (int i = 0; i < entries.size(); ++i) {
            const EntryKind kind = entries.kind(i);
            const std::string_view view = entries.nameView(i);
            const QString name = nativeName(QByteArrayView(view.data(), qsizetype(view.size())));
            // Whatever a Trash entry is (a link too), its record is no orphan.
            if (trashFiles)
                m_trashNames.insert(name);
            // Other entries are dropped only after their name was recorded, so a record for them
            // is still not counted as an orphan.
            if (kind == EntryKind::Other)
                continue;
            // The exclusion applies only to direct children of the base folder.
            if (depth == 0 && !m_excluded.isEmpty() && m_excluded.contains(name))
                continue;
            const QString child = path + QLatin1Char('/') + name;
            // Subfolders are always entered; the name filter below applies only to files.
            if (kind == EntryKind::Folder) {
                const FolderHandle sub = folder.openChild(entries.name(i));
                if (sub.isOpen())
                    walk(sub, child, depth + 1);
                else if (sub.error() != 0)
                    noteUnreadable(child, sub.error());
                continue;
            }
            if (!cacheNameMatches(m_entry, name))
                continue;
            add(folder, entries.name(i), child);
        }
    }

    // The records of info/ whose file is no longer in files/: nothing would
    // ever remove them with their file. The others go with their files.
    void orphanRecords(const FolderHandle& folder, const QString& path)
    {
        FolderEntries entries;
        if (!folder.read(entries)) {
            noteUnreadable(path, errno);
            return;
        }
        // Example: "a.txt.trashinfo" is chopped to "a.txt"; it is listed only if "a.txt" was not
        // seen in files/. Names without the suffix are never listed.
        const QLatin1StringView suffix(".trashinfo");
        for (int i = 0; i < entries.size(); ++i) {
            if (entries.kind(i) != EntryKind::File)
                continue;
            const std::string_view view = entries.nameView(i);
            const QString name = nativeName(QByteArrayView(view.data(), qsizetype(view.size())));
            if (!name.endsWith(suffix) || m_trashNames.contains(name.chopped(suffix.size())))
                continue;
            add(folder, entries.name(i), path + QLatin1Char('/') + name);
        }
    }

    void add(const FolderHandle& folder, const char* name, const QString& path)
    {
        EntryFacts facts;
        // The entry is stat'ed again by name. A failed stat, or anything that is now not a regular
        // file, is dropped without a message.
        if (!folder.stat(name, facts) || facts.kind != EntryKind::File)
            return;
        // Device and inode are kept as the file's identity alongside its path and size.
        m_scan.files.push_back({path, m_anchor, facts.size, {facts.device, facts.inode}});
        m_scan.bytes += facts.size;
        ++m_found;
    }

    // The owner of the first of the entry's locks that is held, for the
    // profiles of the folder; empty when none is.
    QString heldLock(const QStringList& profiles)
    {
        // The locks list ends at the first null pointer.
        for (const char* lock : m_entry.locks) {
            if (!lock)
                break;
            const CacheFolderPattern split = splitFolder(lock, m_bases);
            QString path = split.base == u"/" ? QString() : split.base;
            qsizetype profile = 0;
            for (const QString& component : split.components)
                path += QLatin1Char('/') + (component == u"*" ? profiles.value(profile++) : component);
            // Each lock path is read once per entry; later patterns reuse the cached state.
            auto known = m_locks.constFind(path);
            if (known == m_locks.constEnd())
                known = m_locks.insert(path, readProfileLock(path));
            if (known->state == ProfileLock::State::Held)
                return known->owner.isEmpty() ? path : known->owner;
        }
        return {};
    }

    void noteUnreadable(const QString& path, int error)
    {
        // A folder that is not there, or is a link or no folder, holds no
        // cache of the entry: nothing to say.
        if (error == 0 || error == ENOENT || error == ENOTDIR || error == ELOOP)
            return;
        // Callers pass errno straight after a failed read, before anything else can change it.
        m_scan.unreadable.append(QCoreApplication::translate("Miotelnik", "Nie można odczytać folderu %1: %2")
                                     .arg(quoted(path), errnoText(error)));
    }

    // A reference into scanCaches' vector, which stays valid because that vector never grows past
    // its reserved size.
    CacheEntryScan& m_scan;
    const CacheEntry& m_entry;
    const CacheBases& m_bases;
    const CacheScanControl& m_control;
    QStringList m_excluded;
    QSet<QString> m_trashNames;
    QHash<QString, ProfileLock> m_locks;
    QString m_anchor;
    bool m_trashInfo = false;
    bool m_stopped = false;
    qsizetype m_found = 0;
};

}  // namespace

std::vector<CacheEntryScan> scanCaches(const std::vector<const CacheEntry*>& chosen, const CacheBases& bases,
                                       const CacheScanControl& control)
{
    std::vector<CacheEntryScan> scans;
    // Reserving one slot per chosen entry keeps each emplaced scan in place, so the reference held
    // by CacheWalk is never invalidated.
    scans.reserve(chosen.size());
    for (const CacheEntry* entry : chosen) {
        CacheEntryScan& scan = scans.emplace_back();
        scan.entry = entry;
        CacheWalk walk(scan, bases, control);
        // The folder list ends at the first null pointer, and a stop also ends it.
        for (const char* folder : entry->folders) {
            if (!folder || walk.stopped())
                break;
            walk.folder(folder);
        }
        // After a stop, the current entry keeps its partial results and no scans are created for
        // the remaining entries.
        if (walk.stopped())
            break;
    }
    return scans;
}

// Keeps the offered order, taking only entries with onByDefault set.
std::vector<const CacheEntry*> defaultCacheEntries(bool runningAsRoot)
{
    std::vector<const CacheEntry*> entries;
    for (const CacheEntry* entry : offeredCacheEntries(runningAsRoot))
        if (entry->onByDefault)
            entries.push_back(entry);
    return entries;
}

}  // namespace miotelnik
