// Undo of one record: every file put back below the folder it was reached
// from, never over a file that is there now; files moved to the Trash taken
// back out of it.

#include "cleanup/UndoStore.h"

#include "backup/ArchiveIO.h"
#include "backup/BackupErrors.h"
#include "backup/BackupTypes.h"
#include "backup/ChunkPipeline.h"
#include "backup/Segment.h"
#include "backup/Stream.h"
#include "platform/AnchoredPath.h"
#include "platform/AnchoredWrite.h"
#include "platform/DosDateTime.h"
#include "platform/NativeName.h"
#include "platform/SpecialFolders.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QLocale>
#include <QRandomGenerator>
#include <QSaveFile>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <map>

#include "cleanup/UndoRecordFiles.h"

namespace miotelnik {

using namespace undo_record;

namespace {

// Turns an errno value into the C library's message text, in the local 8-bit encoding, for the
// failure list.
QString reason(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

// The part of a path below its anchor; the path's own name when it is not
// below it.
QByteArray belowAnchor(const QByteArray& anchor, const QByteArray& path)
{
    // Example: anchor "/home/a" and path "/home/a/x/y.txt" give "x/y.txt" when
    // AnchoredFolder::below finds it below the anchor; a path outside it, such as "/tmp/z", gives
    // just "z".
    if (const auto below = AnchoredFolder::below(anchor, path))
        return *below;
    return path.mid(path.lastIndexOf('/') + 1);
}

// A file name that is not in use in a folder for the data being written.
QByteArray temporaryName()
{
    // 64 random bits in hexadecimal behind a leading dot, so the name is hidden; it is later
    // opened with O_EXCL, so a name that already exists makes the open fail rather than reuse that
    // file.
    return ".miotelnik-undo-" + QByteArray::number(QRandomGenerator::global()->generate64(), 16);
}

// Puts the files of one record back.
class UndoRun {
public:
    // Failures, kept files and counts go straight into the caller's result, which must outlive the
    // run.
    UndoRun(UndoResult& result) : m_result(result) {}

    // The entry for `path` below `anchor`, folders on the way made; an
    // anchor that is gone is made again.
    AnchoredEntry target(const QByteArray& anchor, const QByteArray& path)
    {
        // Each anchor is opened once and cached in m_anchors, so later files below the same anchor
        // reuse that folder.
        auto it = m_anchors.find(anchor);
        if (it == m_anchors.end()) {
            auto folder = std::make_unique<AnchoredFolder>(anchor);
            // Only a missing anchor (ENOENT) is made again; any other open error leaves the
            // unopened folder in the cache, and it is not retried for later files of that anchor.
            if (!folder->isOpen() && folder->errorNumber() == ENOENT && makeFolders(nativeName(anchor)))
                folder = std::make_unique<AnchoredFolder>(anchor);
            it = m_anchors.emplace(anchor, std::move(folder)).first;
        }
        AnchoredEntry entry = it->second->entry(belowAnchor(anchor, path), true);
        // The first entry that resolves for an anchor is kept in m_synced, so syncAll later syncs
        // that anchor's file system once.
        if (entry.ok() && !m_synced.contains(anchor)) {
            m_synced.insert(anchor, entry);
        }
        return entry;
    }

    // The entry named `name` in the folder that holds `path`: below "x/y.txt" with name
    // ".miotelnik-undo-ab" it asks for "x/.miotelnik-undo-ab". It uses m_anchors.at, so target
    // must already have been called for this anchor, or std::out_of_range is thrown.
    AnchoredEntry sibling(const QByteArray& anchor, const QByteArray& path, const QByteArray& name)
    {
        QByteArray below = belowAnchor(anchor, path);
        const qsizetype slash = below.lastIndexOf('/');
        below = slash < 0 ? name : below.left(slash + 1) + name;
        return m_anchors.at(anchor)->entry(below, true);
    }

    void fail(const QByteArray& path, const QString& why)
    {
        // Adds one translated line with the file's display name and the reason.
        m_result.failed << QCoreApplication::translate("Miotelnik", "„%1”: %2").arg(displayName(nativeName(path)), why);
    }

    // Writes everything put back to the disk before the record may go.
    void syncAll()
    {
        // One sync per anchor that resolved at least once, not one per restored file.
        for (const AnchoredEntry& entry : std::as_const(m_synced))
            syncFileSystemOf(entry.folder());
    }

private:
    UndoResult& m_result;
    // Keyed by the anchor's bytes and filled lazily by target().
    std::map<QByteArray, std::unique_ptr<AnchoredFolder>> m_anchors;
    // One entry per anchor, kept only to reach its file system for syncing.
    QHash<QByteArray, AnchoredEntry> m_synced;
};

// A regular file with the recorded size and modification time counts as the file already back;
// owner, mode and contents are not compared.
bool inPlace(const std::optional<EntryInfo>& info, const OpenFileFacts& facts)
{
    return info && info->kind == EntryInfo::Kind::Regular && info->size == facts.size
           && info->modifiedNs == facts.modifiedNs;
}

}  // namespace

UndoResult UndoStore::undo(const QString& id, const std::function<void(qint64, qint64)>& progress) const
{
    UndoResult result;
    // An id with a slash or a leading dot is refused with found left false, so it cannot lead
    // outside the store or into a hidden entry.
    if (id.isEmpty() || id.contains(u'/') || id.startsWith(u'.'))
        return result;
    const QString folder = m_folder + u'/' + id;
    // Only records whose packing finished, shown by the complete marker, are undone.
    if (!QFileInfo::exists(folder + u'/' + kComplete))
        return result;
    // A record whose lock cannot be taken gives found false, shown to the user as not listed or
    // being undone; the lock stays held until return, through removeRecord too.
    const FolderLock lock = FolderLock::tryLock(folder);
    const std::optional<Manifest> manifest = readManifest(folder, true);
    if (!lock.held() || !manifest)
        return result;
    result.found = true;
    const Journal journal = readJournal(folder);
    // Without the journal's end mark the cleaning was cut short, so every entry is taken as
    // removed; with it, only the entries named by D lines. Indexes outside the manifest are
    // ignored.
    QList<bool> removed(manifest->files.size(), !journal.ended);
    for (const qsizetype i : journal.deleted) {
        if (i >= 0 && i < removed.size())
            removed[i] = true;
    }
    // One progress step per manifest entry and one per Trash move, skipped entries included.
    const qint64 total = manifest->files.size() + journal.trashed.size();
    qint64 done = 0;

    UndoRun run(result);
    // Maps a link group to one of its names that is already back or already in place, so further
    // names can be hard-linked instead of written again.
    std::map<qint64, AnchoredEntry> groupMember;
    auto archive = FileStream::openRead(folder + u'/' + kArchive);
    if (!archive) {
        result.failed << QCoreApplication::translate("Miotelnik", "nie można otworzyć archiwum cofania %1").arg(folder);
        return result;
    }
    try {
        ArchiveInput in(std::move(archive));
        ArchiveRun archiveRun;
        // The header as pack writes it: the title string (at most 1 MiB), the total size and the
        // file count; all three are read past and not checked.
        in.readString(1 << 20);
        in.readInt32();
        in.readInt32();
        SegmentReader reader;
        for (qsizetype index = 0; index < manifest->files.size(); ++index) {
            const ManifestFile& file = manifest->files[index];
            if (progress)
                progress(done, total);
            ++done;
            // Each record holds the name length, the name bytes, a DOS time and the data segments;
            // the name must equal the manifest entry at the same index, which keeps the archive
            // and the manifest in step.
            const qint32 length = in.readInt32();
            if (length <= 0)
                throw ArchiveFault(Fault::Truncated);
            const QByteArray name = in.readBytes(length, 64 * 1024);
            in.readInt32();
            if (name != file.path)
                throw ArchiveFault(Fault::BadRecord);
            // Entries that are not restored still have their data read through, so the stream
            // reaches the next record.
            const auto skip = [&] { reader.read(in, archiveRun, SegmentReader::Into::Skip, nullptr); };
            // Unpacked entries have no whole data, and entries not removed were never deleted, so
            // both are only skipped.
            if (!file.packed || !removed[index]) {
                skip();
                continue;
            }
            AnchoredEntry target = run.target(file.anchor, file.path);
            if (!target.ok()) {
                run.fail(file.path, target.error() == PathError::LinkInPath || target.error() == PathError::NotFolder
                                        ? QCoreApplication::translate("Miotelnik", "folder na ścieżce jest teraz dowiązaniem lub plikiem")
                                        : reason(target.errorNumber() ? target.errorNumber() : EINVAL));
                skip();
                continue;
            }
            const std::optional<EntryInfo> now = target.info();
            // A file that is at the path now is never overwritten: a matching one counts as in
            // place, anything else is reported as kept.
            if (now) {
                if (inPlace(now, file.facts)) {
                    ++result.inPlace;
                    if (file.linkGroup >= 0)
                        groupMember.emplace(file.linkGroup, target);
                } else {
                    result.kept << nativeName(file.path);
                }
                skip();
                continue;
            }
            // A further name of a hard-linked file already back: linked.
            if (file.linkGroup >= 0) {
                const auto member = groupMember.find(file.linkGroup);
                // When there is no earlier member or linking fails, the data is written again from
                // the archive as a separate file.
                if (member != groupMember.end()
                    && linkInFolders(member->second.folder(), member->second.name(), target.folder(), target.name()) == 0) {
                    ++result.restored;
                    skip();
                    continue;
                }
            }
            const QByteArray temporary = temporaryName();
            AnchoredEntry scratch = run.sibling(file.anchor, file.path, temporary);
            // The data goes to a new file beside the target, so a partly written copy never shows
            // under the real name.
            UniqueFd fd = scratch.ok() ? scratch.open(O_WRONLY | O_CREAT | O_EXCL, 0600) : UniqueFd();
            if (!fd.valid()) {
                run.fail(file.path, reason(errno));
                skip();
                continue;
            }
            const int raw = fd.get();
            auto out = FileStream::adopt(fd.release(), QIODevice::WriteOnly, nativeName(file.path));
            bool whole = false;
            try {
                // A write fault on the target fails only this entry, its data already read; any
                // other archive fault removes the scratch file and ends the archive pass through
                // the outer catch, while the Trash moves below still run.
                whole = reader.read(in, archiveRun, SegmentReader::Into::File, out.get());
            } catch (const ArchiveFault& fault) {
                if (fault.fault() != Fault::TargetWrite) {
                    out.reset();
                    unlinkInFolder(scratch.folder(), temporary);
                    throw;
                }
                whole = false;
            }
            if (!whole) {
                out.reset();
                unlinkInFolder(scratch.folder(), temporary);
                run.fail(file.path, QCoreApplication::translate("Miotelnik", "nie można zapisać jego danych"));
                continue;
            }
            // Metadata is set on the open scratch file before the move, so the file shows up under
            // its name already complete; the mode follows the owner change, which on Linux can
            // clear set-user-ID and set-group-ID bits.
            setOpenFileOwner(raw, file.facts.owner, file.facts.group);
            writeExtendedAttributes(raw, file.attributes);
            setOpenFilePermissions(raw, file.facts.mode);
            setOpenFileTimesNs(raw, file.facts.accessedNs, file.facts.modifiedNs);
            out->close();
            out.reset();
            // The move never replaces: if something appeared at the target meanwhile (EEXIST), the
            // scratch copy is dropped and the path is reported as kept.
            const int moved = moveWithoutReplacing(scratch.folder(), temporary, target.folder(), target.name());
            if (moved != 0) {
                unlinkInFolder(scratch.folder(), temporary);
                if (moved == EEXIST)
                    result.kept << nativeName(file.path);
                else
                    run.fail(file.path, reason(moved));
                continue;
            }
            ++result.restored;
            if (file.linkGroup >= 0)
                groupMember.emplace(file.linkGroup, target);
        }
    } catch (const ArchiveFault&) {
        // The archive pass stops at the first damaged record; entries after it are left
        // unrestored.
        result.failed << QCoreApplication::translate("Miotelnik", "archiwum cofania %1 jest uszkodzone").arg(folder);
    }

    // Files moved to the Trash come back from it.
    for (const TrashMove& move : journal.trashed) {
        if (progress)
            progress(done, total);
        ++done;
        // Trash moves are put back after the archive entries, even when the archive was damaged.
        AnchoredEntry target = run.target(move.anchor, move.path);
        if (!target.ok()) {
            run.fail(move.path, reason(target.errorNumber() ? target.errorNumber() : EINVAL));
            continue;
        }
        AnchoredFolder trash(move.trashFolder);
        // The Trash keeps the file under files/ and its description under info/<name>.trashinfo,
        // as in the freedesktop Trash layout.
        AnchoredEntry source = trash.entry("files/" + move.trashName);
        const bool inTrash = source.ok() && source.info().has_value();
        if (!inTrash) {
            // Gone from the Trash: anything now at the original path counts as in place, without
            // checking what it is.
            if (target.info())
                ++result.inPlace;
            else
                run.fail(move.path, QCoreApplication::translate("Miotelnik", "nie ma go już w Koszu"));
            continue;
        }
        const int moved = moveWithoutReplacing(source.folder(), source.name(), target.folder(), target.name());
        if (moved == EEXIST) {
            result.kept << nativeName(move.path);
            continue;
        }
        if (moved != 0) {
            run.fail(move.path, reason(moved));
            continue;
        }
        // The .trashinfo is removed only after the file has left the Trash; the result of that
        // unlink is not checked.
        trash.entry("info/" + move.trashName + ".trashinfo").unlink();
        ++result.restored;
    }
    if (progress)
        progress(total, total);

    // Synced before the record may be removed, so its copy is not deleted while restored data
    // could still be only in the cache.
    run.syncAll();
    // The record folder is removed while the lock is still held.
    if (result.done())
        removeRecord(folder);
    return result;
}

}  // namespace miotelnik
