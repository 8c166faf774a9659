/*
 * Removes or trashes files found earlier, re-locating each one through FoundFileReach and refusing
 * when its path now leads to something else. remove applies its checks in a fixed order: location
 * problem, links, open files, read-only, undo record, then a move to the trash or an unlink. When
 * undo is wanted, recordForUndo must run before the removals: it packs the regular files into an
 * UndoRecord, which remove then checks and notes each file against. finishUndo closes the record
 * and returns its id. The free functions turn DeleteOutcome values into translated texts, and
 * ByteListSum totals a growing list of byte counts.
 */
#include "cleanup/Deletion.h"

#include "platform/ErrorText.h"
#include "platform/FileAttributes.h"
#include "platform/FolderReader.h"
#include "platform/NativeName.h"
#include "platform/OpenFiles.h"
#include "results/RiskAssessment.h"

#include <QFileInfo>
#include <QLocale>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <sys/stat.h>
#include <QCoreApplication>

namespace miotelnik {

// Maps FoundFileReach's problems onto DeleteOutcome, with Deleted meaning "no problem". Callers
// use info only when the problem is Deleted.
FoundFiles::Located FoundFiles::locate(const QString& path, const FoundFileOrigin* origin)
{
    FoundFileReach::Located reached = m_reach.locate(path, origin);
    Located found;
    found.entry = std::move(reached.entry);
    found.anchor = std::move(reached.anchor);
    found.info = std::move(reached.info);
    switch (reached.problem) {
    case FoundFileReach::Problem::None: found.problem = DeleteOutcome::Deleted; break;
    case FoundFileReach::Problem::Gone: found.problem = DeleteOutcome::AlreadyGone; break;
    case FoundFileReach::Problem::Redirected: found.problem = DeleteOutcome::Redirected; break;
    case FoundFileReach::Problem::Replaced: found.problem = DeleteOutcome::Replaced; break;
    case FoundFileReach::Problem::Refused: found.problem = DeleteOutcome::Refused; break;
    }
    return found;
}

FoundFiles::Removal FoundFiles::remove(const QString& path, const FoundFileOrigin* origin,
                                       const OpenFiles& openFiles)
{
    const Located found = locate(path, origin);
    // A path in the home trash is never moved to the trash again; it is unlinked, and the trash is
    // tidied afterwards.
    const bool inHomeTrash = m_homeTrash.holds(path);
    if (found.problem != DeleteOutcome::Deleted) {
        // A trash file that has already vanished still gets its leftovers tidied.
        if (found.problem == DeleteOutcome::AlreadyGone && inHomeTrash)
            m_homeTrash.tidyAfterRemoval(path);
        return {found.problem};
    }
    const bool regular = found.info->kind == EntryInfo::Kind::Regular;
    // With m_keepLinks set, links and other non-regular entries are kept, and the outcome tells
    // which of the two it was.
    if (m_keepLinks && !regular)
        return {found.info->kind == EntryInfo::Kind::Link ? DeleteOutcome::Link : DeleteOutcome::NotRegular};
    // By the identity just read in the open folder: also for a path longer
    // than the system takes whole.
    if (openFiles.isOpen(found.info->identity))
        return {DeleteOutcome::InUse};
    // Only a regular file lacking the owner's write bit counts as read-only.
    if (regular && !(found.info->permissions & S_IWUSR))
        return {DeleteOutcome::ReadOnly};
    // Non-regular entries report -1, so no bytes are counted for them.
    const qint64 size = regular ? found.info->size : -1;
    const bool toTrash = m_mode == Mode::Trash && !inHomeTrash;
    // A permanent removal with undo active needs the file to be in the record with the same
    // device, inode, size and modification time; otherwise it changed after packing and is kept. A
    // move to the trash needs no packed copy.
    if (m_undo && regular && !toTrash
        && !m_undo->holds(path, found.info->identity.device, found.info->identity.inode, found.info->size,
                          found.info->modifiedNs))
        return {DeleteOutcome::NotRecorded};
    if (toTrash) {
        // The Trash is created on the first move only.
        if (!m_trash)
            m_trash = std::make_unique<Trash>();
        const int error = m_trash->moveIn(found.entry.folder(), found.entry.name(), found.info->identity.device);
        if (error == 0) {
            // The record notes where the file went in the trash, so undo can bring it back from
            // there.
            if (m_undo)
                m_undo->noteTrashed(path, found.anchor, m_trash->lastTrashFolder(), m_trash->lastName(), size);
            return {DeleteOutcome::Deleted, size, true};
        }
        // ENOENT means the file vanished before the move; any other error is reported as NoTrash
        // together with the error number.
        return {error == ENOENT ? DeleteOutcome::AlreadyGone : DeleteOutcome::NoTrash, -1, false, error};
    }
    if (found.entry.unlink()) {
        if (m_undo && regular)
            m_undo->noteDeleted(path);
        if (inHomeTrash)
            m_homeTrash.tidyAfterRemoval(path);
        return {DeleteOutcome::Deleted, size};
    }
    // Removed meanwhile by someone else: as good as gone.
    const int error = errno;
    return {error == ENOENT ? DeleteOutcome::AlreadyGone : DeleteOutcome::Refused, -1, false, error};
}

// Fills m_candidates for recordForUndo. In Trash mode, targets outside the home trash will be
// moved rather than packed, so they only set m_trashMoves. Example: in Trash mode, one such target
// plus a 100-byte regular file in the home trash gives 100 bytes with m_trashMoves true.
qint64 FoundFiles::undoBytesFor(const QList<UndoTarget>& targets)
{
    m_candidates.clear();
    m_trashMoves = false;
    qint64 bytes = 0;
    for (const UndoTarget& target : targets) {
        if (m_mode == Mode::Trash && !m_homeTrash.holds(target.path)) {
            m_trashMoves = true;
            continue;
        }
        const Located found = locate(target.path, &target.origin);
        if (found.problem != DeleteOutcome::Deleted || found.info->kind != EntryInfo::Kind::Regular)
            continue;  // reported when its removal is tried
        m_candidates.append({target.path, found.anchor, found.info->identity.device, found.info->identity.inode,
                             found.info->size, found.info->modifiedNs});
        bytes += found.info->size;
    }
    return bytes;
}

FoundFiles::UndoStart FoundFiles::recordForUndo(const UndoStore& store, const UndoLimits& limits,
                                                const QList<UndoTarget>& targets, const QString& folder,
                                                const QString& how, const std::function<void(qint64)>& progress)
{
    // The previous record is dropped first, so any early return leaves remove without undo checks.
    m_undo.reset();
    if (!limits.enabled)
        return UndoStart::Off;
    const qint64 bytes = undoBytesFor(targets);
    // Off when there is nothing to pack and nothing will be moved to the trash.
    if (m_candidates.isEmpty() && !m_trashMoves)
        return UndoStart::Off;
    // Older records make room only for a cleaning that fits at all.
    if (bytes > undoBytesLimit(limits, store.folder()))
        return UndoStart::NoRoom;
    // Pruning comes first and the fit is checked afterwards, since pruning may not free enough
    // room.
    store.prune(limits, bytes);
    if (!store.fits(limits, bytes))
        return UndoStart::NoRoom;
    // Each path maps to its origin inside targets; the pointers stay valid for as long as pack
    // runs within this call.
    QHash<QString, const FoundFileOrigin*> origins;
    origins.reserve(targets.size());
    for (const UndoTarget& target : targets)
        origins.insert(target.path, &target.origin);
    m_undo = UndoRecord::create(store.folder(), folder, how);
    // A path missing from the map yields a null origin.
    const auto open = [&](const QString& path) { return openForReading(path, origins.value(path)); };
    // A record that could not be created or packed is discarded, so the deletion proceeds without
    // undo.
    if (!m_undo || !m_undo->pack(m_candidates, open, progress)) {
        m_undo.reset();
        return UndoStart::Failed;
    }
    m_candidates.clear();
    return UndoStart::Recorded;
}

QString FoundFiles::finishUndo()
{
    if (!m_undo)
        return {};
    m_undo->finish();
    // The id is returned only if the record's folder still exists after finish; otherwise it is
    // empty.
    const QString id = QFileInfo::exists(m_undo->folder()) ? m_undo->id() : QString();
    m_undo.reset();
    return id;
}

DeleteOutcome FoundFiles::clearAttributes(const QString& path, const FoundFileOrigin* origin)
{
    const Located found = locate(path, origin);
    // Replaced and Redirected pass through so the caller can say why nothing changed; every other
    // problem, a link or an Other entry, counts as Refused.
    if (found.problem == DeleteOutcome::Replaced || found.problem == DeleteOutcome::Redirected)
        return found.problem;
    if (found.problem != DeleteOutcome::Deleted || found.info->kind == EntryInfo::Kind::Link
        || found.info->kind == EntryInfo::Kind::Other)
        return DeleteOutcome::Refused;
    const FileIdentity expected = found.info->identity;
    // The file is opened only if it still has the identity that was just read.
    const UniqueFd file = found.entry.openForReading(expected);
    if (file.valid())
        return clearAllAttributesOpen(file.get()) ? DeleteOutcome::Deleted : DeleteOutcome::Refused;
    // A file its owner may not read: the write permission at least, on the
    // file itself; its archive flag stays as it is.
    if (errno == EACCES && found.entry.setPermissions(found.info->permissions | S_IWUSR, expected))
        return DeleteOutcome::Deleted;
    // ESTALE from the identity-checked calls means the name now holds another file.
    return errno == ESTALE ? DeleteOutcome::Replaced : DeleteOutcome::Refused;
}

int FoundFiles::openForReading(const QString& path, const FoundFileOrigin* origin)
{
    return m_reach.openForReading(path, origin);
}

DeleteOutcome deleteFoundFile(const QString& path, const OpenFiles& openFiles)
{
    // A default FoundFiles with no origin, used for a single file.
    return FoundFiles().remove(path, nullptr, openFiles).outcome;
}

QString keptFileText(DeleteOutcome outcome)
{
    // Deleted and AlreadyGone have no notice: for both, the file is gone.
    switch (outcome) {
    case DeleteOutcome::InUse: return QCoreApplication::translate("Miotelnik", "Plik jest w użyciu - nie usunięto !");
    case DeleteOutcome::ReadOnly: return QCoreApplication::translate("Miotelnik", "Tylko do odczytu - pominięto !");
    case DeleteOutcome::Refused: return QCoreApplication::translate("Miotelnik", "Nie można usunąć pliku !");
    case DeleteOutcome::Replaced: return QCoreApplication::translate("Miotelnik", "Plik podmieniony - nie usunięto !");
    case DeleteOutcome::Redirected: return QCoreApplication::translate("Miotelnik", "Folder zamieniony - pominięto !");
    case DeleteOutcome::Link: return QCoreApplication::translate("Miotelnik", "Dowiązanie - nie usunięto !");
    case DeleteOutcome::NotRegular: return QCoreApplication::translate("Miotelnik", "To nie jest plik - nie usunięto !");
    case DeleteOutcome::NoTrash: return QCoreApplication::translate("Miotelnik", "Nie przeniesiono do Kosza !");
    case DeleteOutcome::NotRecorded: return QCoreApplication::translate("Miotelnik", "Plik zmieniony - nie usunięto !");
    case DeleteOutcome::Deleted:
    case DeleteOutcome::AlreadyGone: break;
    }
    return {};
}

QString keptFileReason(DeleteOutcome outcome, int error)
{
    // Only Refused and NoTrash append the system's reason, and an error of 0 adds nothing.
    const QString cause = error ? QStringLiteral(" (%1)").arg(errnoText(error)) : QString();
    switch (outcome) {
    case DeleteOutcome::AlreadyGone: return QCoreApplication::translate("Miotelnik", "nie ma takiego pliku");
    case DeleteOutcome::InUse: return QCoreApplication::translate("Miotelnik", "plik jest otwarty w innym procesie");
    case DeleteOutcome::ReadOnly: return QCoreApplication::translate("Miotelnik", "plik jest tylko do odczytu");
    case DeleteOutcome::Refused: return QCoreApplication::translate("Miotelnik", "system plików nie pozwolił go usunąć") + cause;
    case DeleteOutcome::Replaced: return QCoreApplication::translate("Miotelnik", "pod tą nazwą jest już inny plik niż znaleziony");
    case DeleteOutcome::Redirected: return QCoreApplication::translate("Miotelnik", "folder na ścieżce pliku jest dowiązaniem symbolicznym");
    case DeleteOutcome::Link: return QCoreApplication::translate("Miotelnik", "to jest dowiązanie symboliczne");
    case DeleteOutcome::NotRegular: return QCoreApplication::translate("Miotelnik", "to nie jest zwykły plik");
    case DeleteOutcome::NoTrash: return QCoreApplication::translate("Miotelnik", "nie można przenieść go do Kosza") + cause;
    case DeleteOutcome::NotRecorded:
        return QCoreApplication::translate("Miotelnik", "plik zmienił się, zanim zapisano go do cofnięcia");
    case DeleteOutcome::Deleted: break;
    }
    return {};
}

QString deletedFileText(bool trashed)
{
    return trashed ? QCoreApplication::translate("Miotelnik", "Plik przeniesiono do Kosza !") : QCoreApplication::translate("Miotelnik", "Plik został usunięty !");
}

QString keptFileExplanation(DeleteOutcome outcome, const QString& path)
{
    switch (outcome) {
    case DeleteOutcome::Replaced:
        return QCoreApplication::translate("Miotelnik", "Nie usunięto %1: pod tą nazwą jest teraz inny plik niż ten, który znaleziono.")
            .arg(displayName(path));
    case DeleteOutcome::Redirected:
        return QCoreApplication::translate("Miotelnik", "Nie usunięto %1: folder na ścieżce pliku zamieniono po skanowaniu na dowiązanie "
                              "symboliczne.")
            .arg(displayName(path));
    default: return {};
    }
}

QString clearedAttributesText(DeleteOutcome outcome)
{
    switch (outcome) {
    // Here Deleted means the attributes were cleared.
    case DeleteOutcome::Deleted: return QCoreApplication::translate("Miotelnik", "Ustawiono normalny atrybut...");
    case DeleteOutcome::Replaced: return QCoreApplication::translate("Miotelnik", "Plik podmieniony - bez zmian !");
    case DeleteOutcome::Redirected: return QCoreApplication::translate("Miotelnik", "Folder zamieniony - bez zmian !");
    default: return QCoreApplication::translate("Miotelnik", "Atrybutu nie zmieniono !");
    }
}

QString deletedSelectionText(qsizetype kept, bool trashed)
{
    if (kept == 0)
        return trashed ? QCoreApplication::translate("Miotelnik", "Przeniesiono do Kosza")
                       : QCoreApplication::translate("Miotelnik", "Usunięto zaznaczone pliki");
    return QCoreApplication::translate("Miotelnik", "Nie usunięto: ") + fileCountText(kept);
}

DeletedFile recordedFile(const Assessment* lastAssessment, const QString& rowPath)
{
    // The last assessment is used only if it is for this same row; otherwise every field except
    // the name, path and extension shows "-".
    if (lastAssessment && lastAssessment->path == rowPath)
        return deletedFileFrom(*lastAssessment, rowPath);
    DeletedFile file;
    // lastIndexOf gives -1 when there is no slash, so the whole path becomes the name.
    file.name = rowPath.mid(rowPath.lastIndexOf(u'/') + 1);
    file.path = rowPath;
    file.extension = extensionOf(file.name);
    const QString unknown = QStringLiteral("-");
    file.sizeText = unknown;
    file.comment = unknown;
    file.levelText = unknown;
    file.modifiedText = unknown;
    return file;
}

QString selectionSummary(const QStringList& paths)
{
    constexpr qsizetype kNamed = 5;
    qint64 bytes = 0;
    for (const QString& path : paths) {
        EntryFacts facts;
        // Only paths that still exist as regular files add to the byte total.
        if (factsAt(path, facts) && facts.kind == EntryKind::File)
            bytes += facts.size;
    }
    QString text = QCoreApplication::translate("Miotelnik", "\n\nZaznaczone do usunięcia: %1, razem %2 bajtów")
                       .arg(fileCountText(paths.size()), screenLocale().toString(bytes));
    // Example: 7 paths give 5 names followed by a plural line for the other 2.
    const qsizetype named = std::min(paths.size(), kNamed);
    for (qsizetype i = 0; i < named; ++i)
        text += u'\n' + displayName(paths[i]);
    if (paths.size() > named)
        text += u'\n' + QCoreApplication::translate("Miotelnik", "... i %n innych", nullptr, int(paths.size() - named));
    return text;
}

QString stoppedDeletionText(qsizetype deleted, bool trashed)
{
    // The count alone: the column has no room for more.
    return (trashed ? QCoreApplication::translate("Miotelnik", "Przerwano, do Kosza: %1")
                    : QCoreApplication::translate("Miotelnik", "Przerwano, usunięto: %1"))
        .arg(deleted);
}

// Sums incrementally, adding only the items appended since the last call, which assumes earlier
// items never change. A shorter list restarts the sum. Example: 3 items are summed, then at 5 only
// items 3 and 4 are added. Items that do not parse add nothing.
qint64 ByteListSum::of(const QStringList& list)
{
    if (list.size() < m_counted) {
        m_counted = 0;
        m_sum = 0;
    }
    for (; m_counted < list.size(); ++m_counted) {
        bool ok = false;
        const qint64 bytes = list[m_counted].toLongLong(&ok);
        if (ok)
            m_sum += bytes;
    }
    return m_sum;
}

}  // namespace miotelnik
