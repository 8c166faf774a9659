/*
 * Writes undo records and manages the store that holds them. UndoRecord::create makes a private,
 * timestamped, locked folder; pack writes the archive, then the manifest and the complete marker;
 * noteDeleted and noteTrashed add journal lines during the cleaning; finish writes the end mark
 * and the summary, and the destructor removes a record that never became complete. UndoStore
 * lists, prunes, checks room for and forgets records, taking a record's folder lock before
 * removing it. The text functions turn limits, results and summaries into Polish messages for the
 * user.
 */
#include "cleanup/UndoStore.h"

#include "platform/ProgramLocale.h"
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

qint64 automaticUndoBytes(const QString& storeFolder)
{
    // Example: a 100 GiB file system gives 5 GiB, capped to 2 GiB; a 20 GiB one gives 1 GiB; an
    // unknown size gives 2 GiB.
    constexpr qint64 kTwoGiB = qint64(2) << 30;
    QString probe = storeFolder;
    // The store may not exist yet, so the size is taken from the nearest existing ancestor; "/x"
    // that does not exist cuts down to an empty string, which becomes "/".
    while (!QFileInfo::exists(probe) && probe.contains(u'/'))
        probe = probe.left(probe.lastIndexOf(u'/'));
    const std::optional<qint64> size = fileSystemBytes(probe.isEmpty() ? QStringLiteral("/") : probe);
    return size ? std::min(kTwoGiB, *size / 20) : kTwoGiB;
}

qint64 undoBytesLimit(const UndoLimits& limits, const QString& storeFolder)
{
    // A positive maxBytes is used as it is; zero or less means the automatic limit.
    return limits.maxBytes > 0 ? limits.maxBytes : automaticUndoBytes(storeFolder);
}

// ---------------------------------------------------------------- record

UndoRecord::~UndoRecord()
{
    // A complete but unfinished record is finished, so its end mark and summary are written; an
    // incomplete one is removed. A failed pack clears m_folder, so then nothing is done here.
    if (m_complete && !m_finished)
        finish();
    else if (!m_complete && !m_folder.isEmpty())
        removeRecord(m_folder);
}

QString UndoRecord::id() const
{
    // The id is the last component of the record's folder path.
    return m_folder.mid(m_folder.lastIndexOf(u'/') + 1);
}

std::unique_ptr<UndoRecord> UndoRecord::create(const QString& store, const QString& folder, const QString& how)
{
    if (!makeFolders(store))
        return nullptr;
    // Copies of the user's files: the user's alone.
    const auto privateFolder = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner;
    // The store's permissions are set again on each create, even when it already existed.
    QFile::setPermissions(store, privateFolder);
    std::unique_ptr<UndoRecord> record(new UndoRecord);
    record->m_when = QDateTime::currentDateTime();
    record->m_cleanedFolder = folder;
    record->m_how = how;
    const QString stamp = record->m_when.toString(QStringLiteral("yyyyMMdd-HHmmss"));
    QDir dir(store);
    for (int n = 1; n < 1000; ++n) {
        // Up to 999 names for one second: the stamp, then stamp-002 up to stamp-999; a mkdir
        // failing on a taken name moves on, and all names taken give nullptr.
        const QString id = n == 1 ? stamp : stamp + QStringLiteral("-%1").arg(n, 3, 10, QLatin1Char('0'));
        if (dir.mkdir(id)) {
            record->m_folder = store + u'/' + id;
            break;
        }
    }
    if (record->m_folder.isEmpty())
        return nullptr;
    QFile::setPermissions(record->m_folder, privateFolder);
    record->m_lock = FolderLock::tryLock(record->m_folder);
    return record;
}

// Order matters: archive, then manifest, then complete marker, each synced, because a record
// counts as usable only once complete exists.
bool UndoRecord::pack(const QList<UndoCandidate>& files, const std::function<int(const QString&)>& open,
                      const std::function<void(qint64)>& progress)
{
    QList<ManifestFile> manifestFiles;
    manifestFiles.reserve(files.size());
    bool written = false;
    try {
        ArchiveRun run;
        const auto stream = FileStream::createNew(m_folder + u'/' + kArchive);
        if (!stream)
            throw ArchiveFault(Fault::ArchiveWrite);
        qint64 total = 0;
        for (const UndoCandidate& file : files)
            total += file.size;
        run.total = total;
        {
            ArchiveOutput out(*stream, run);
            out.writeString(QCoreApplication::translate("Miotelnik", "Miotelnik - cofnięcie czyszczenia %1")
                                .arg(m_when.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")))
                                .toUtf8());
            // The total passes through 32 bits, so only its low 32 bits are stored.
            out.writeInt32(qint32(quint32(quint64(total))));
            out.writeInt32(qint32(files.size()));
            // Small files are compressed on this thread: handing a chunk or
            // two to a worker costs more than compressing it.
            constexpr qint64 kSmallAverage = 64 * 1024;
            // Example: 10 files of 300 KiB in all average 30 KiB, under 64 KiB, so one thread.
            const bool small = files.isEmpty() || total / files.size() < kSmallAverage;
            ChunkPipeline chunks(zlibLevel(clFastest), small ? 1 : ChunkPipeline::defaultThreads());
            std::map<std::pair<quint64, quint64>, qint64> groups;
            qint64 done = 0;
            for (const UndoCandidate& file : files) {
                if (progress)
                    progress(done);
                ++done;
                const int fd = open(file.path);
                // A file that cannot be opened goes into neither the archive nor the manifest, so
                // noteDeleted later ignores it.
                if (fd < 0)
                    continue;
                auto source = FileStream::adopt(fd, QIODevice::ReadOnly, file.path);
                const std::optional<OpenFileFacts> facts = factsOfOpenFile(fd);
                if (!facts || facts->inode != file.inode || facts->size != file.size
                    || facts->modifiedNs != file.modifiedNs)
                    continue;  // not the file that was looked at: it stays
                ManifestFile entry;
                entry.path = nativeBytes(file.path);
                entry.anchor = file.anchor;
                entry.facts = *facts;
                entry.attributes = readExtendedAttributes(fd);
                // Files with more than one link get one group number per (device, inode), given in
                // order of first appearance: 0, 1, 2 and on.
                if (facts->links > 1) {
                    const auto key = std::make_pair(facts->device, facts->inode);
                    const auto it = groups.emplace(key, qint64(groups.size())).first;
                    entry.linkGroup = it->second;
                }
                out.writeString(entry.path);
                // The DOS time is built from whole seconds of the modification time.
                out.writeInt32(dosDateTimeFromUnix(facts->modifiedNs / 1000000000));
                const qint64 before = run.bytesDone;
                const SourceEnd end = writeFileData(*source, facts->size, out, chunks, run);
                const std::optional<OpenFileFacts> after = factsOfOpenFile(fd);
                // Packed only when the whole noted size went into the archive and the file kept
                // its size and modification time while being read; otherwise its record stays in
                // the archive but undo skips its data.
                entry.packed = end == SourceEnd::AsNoted && run.bytesDone - before == facts->size && after
                               && after->size == facts->size && after->modifiedNs == facts->modifiedNs;
                manifestFiles.append(entry);
            }
            // A zero length ends the list of records.
            out.writeInt32(0);
            out.finish();
        }
        written = syncOpenFile(stream->handle()) && stream->close();
    } catch (const ArchiveFault&) {
        written = false;
    }
    if (!written) {
        // On any failure the whole record folder goes and m_folder is cleared, which leaves the
        // destructor nothing to do.
        removeRecord(m_folder);
        m_folder.clear();
        return false;
    }

    QByteArray manifest = kManifestHead + '\n';
    manifest += "when\t" + QByteArray::number(m_when.toMSecsSinceEpoch()) + '\n';
    manifest += "folder\t" + pct(nativeBytes(m_cleanedFolder)) + '\n';
    manifest += "how\t" + pct(m_how.toUtf8()) + '\n';
    for (qsizetype i = 0; i < manifestFiles.size(); ++i) {
        const ManifestFile& entry = manifestFiles[i];
        manifest += manifestLine(entry);
        if (!entry.packed)
            continue;
        UndoCandidate packed;
        packed.path = nativeName(entry.path);
        packed.anchor = entry.anchor;
        packed.device = entry.facts.device;
        packed.inode = entry.facts.inode;
        packed.size = entry.facts.size;
        packed.modifiedNs = entry.facts.modifiedNs;
        // m_index gives the position in the manifest, unpacked entries included, because D lines
        // and undo refer to that position.
        m_index.insert(packed.path, i);
        m_packed.insert(packed.path, packed);
    }
    // Entries of the manifest in archive order; m_packed only the packed
    // ones, so the index maps paths to manifest positions.
    m_deleted = QList<bool>(manifestFiles.size(), false);
    QFile file(m_folder + u'/' + kManifest);
    QFile complete(m_folder + u'/' + kComplete);
    // The complete marker is made only after the manifest is synced, and the folder is synced
    // after both, so a crash leaves either no marker or a full manifest beside it.
    const bool ok = file.open(QIODevice::WriteOnly) && file.write(manifest) == manifest.size() && file.flush()
                    && syncOpenFile(file.handle()) && (file.close(), true) && complete.open(QIODevice::WriteOnly)
                    && (complete.close(), true) && syncFolder(m_folder);
    if (!ok) {
        removeRecord(m_folder);
        m_folder.clear();
        m_index.clear();
        return false;
    }
    // Syncs the store folder too, so the new record's own directory entry reaches the disk.
    syncFolder(m_folder.left(m_folder.lastIndexOf(u'/')));
    m_complete = true;
    m_journalFile = std::make_unique<QFile>(m_folder + u'/' + kJournal);
    // Without an open journal file, notes still count files and bytes but write nothing; undo then
    // finds no end mark and takes every packed file as removed.
    if (!m_journalFile->open(QIODevice::WriteOnly | QIODevice::Append))
        m_journalFile.reset();
    return true;
}

bool UndoRecord::holds(const QString& path, quint64 device, quint64 inode, qint64 size, qint64 modifiedNs) const
{
    const auto it = m_packed.constFind(path);
    // Every noted fact must match, so a file replaced or changed since packing is not taken as
    // held.
    return it != m_packed.constEnd() && it->device == device && it->inode == inode && it->size == size
           && it->modifiedNs == modifiedNs;
}

void UndoRecord::appendJournal(const QByteArray& line)
{
    m_journal += line;
    // Lines are buffered up to 64 KiB; whatever is left is written by noteTrashed or finish.
    if (m_journal.size() >= 65536 && m_journalFile) {
        m_journalFile->write(m_journal);
        m_journalFile->flush();
        m_journal.clear();
    }
}

void UndoRecord::noteDeleted(const QString& path)
{
    const auto it = m_index.constFind(path);
    // Unknown or unpacked paths and repeated notes are ignored, so each entry is counted once.
    if (it == m_index.constEnd() || m_deleted[*it])
        return;
    m_deleted[*it] = true;
    ++m_files;
    m_bytes += m_packed.value(path).size;
    appendJournal("D\t" + QByteArray::number(*it) + '\n');
}

void UndoRecord::noteTrashed(const QString& path, const QByteArray& anchor, const QByteArray& trashFolder,
                             const QByteArray& trashName, qint64 size)
{
    ++m_files;
    // A negative size adds nothing to the byte total but is still written to the journal.
    m_bytes += std::max<qint64>(size, 0);
    appendJournal("T\t" + pct(nativeBytes(path)) + '\t' + pct(anchor) + '\t' + pct(trashFolder) + '\t'
                  + pct(trashName) + '\t' + QByteArray::number(size) + '\n');
    // Where a file went is written at once: a killed cleaning still tells.
    if (m_journalFile) {
        m_journalFile->write(m_journal);
        m_journalFile->flush();
        m_journal.clear();
    }
}

void UndoRecord::finish()
{
    if (m_finished || !m_complete)
        return;
    m_finished = true;
    // A record into which nothing was deleted or trashed is removed instead of kept.
    if (m_files == 0) {
        m_journalFile.reset();
        removeRecord(m_folder);
        return;
    }
    // E comes after every D and T line, so its presence means the cleaning ended.
    m_journal += "E\n";
    if (m_journalFile) {
        m_journalFile->write(m_journal);
        m_journalFile->flush();
        syncOpenFile(m_journalFile->handle());
        m_journalFile.reset();
    }
    m_journal.clear();
    // QSaveFile replaces the summary only on commit; a record without a summary is counted from
    // its journal by list().
    QSaveFile summary(m_folder + u'/' + kSummary);
    if (summary.open(QIODevice::WriteOnly)) {
        summary.write("files\t" + QByteArray::number(m_files) + "\nbytes\t" + QByteArray::number(m_bytes) + '\n');
        summary.commit();
    }
}

QString commonFolder(const QStringList& paths)
{
    if (paths.isEmpty())
        return QStringLiteral("/");
    // Example: "/a/b/c.txt" and "/a/d/e.txt" start from "/a/b", cut to "/a" because the second
    // path is not below it, giving "/a"; a single "/x" gives an empty string and so "/".
    QString common = paths.first().left(paths.first().lastIndexOf(u'/'));
    for (const QString& path : paths) {
        while (!common.isEmpty() && !(path.startsWith(common) && path.size() > common.size() && path[common.size()] == u'/'))
            common = common.left(common.lastIndexOf(u'/'));
        if (common.isEmpty())
            break;
    }
    return common.isEmpty() ? QStringLiteral("/") : common;
}

QString undoNoRoomText(qint64 bytes, qint64 limit)
{
    return QCoreApplication::translate("Miotelnik", "Usuwane pliki (%1) nie zmieszczą się w magazynie cofania (limit %2 albo brak "
                                                   "miejsca na dysku).\n\nCzy usunąć je bez możliwości cofnięcia?")
        .arg(programLocale().formattedDataSize(bytes), programLocale().formattedDataSize(limit));
}

QString undoFailedText(const QString& store)
{
    return QCoreApplication::translate("Miotelnik", "Nie można zapisać usuwanych plików do cofnięcia w %1.\n\n"
                                                   "Czy usunąć je bez możliwości cofnięcia?")
        .arg(displayName(store));
}

QString undoResultText(const UndoResult& result)
{
    if (!result.found)
        return QCoreApplication::translate("Miotelnik", "Tego czyszczenia nie ma już na liście (albo jest właśnie cofane).");
    QString text = QCoreApplication::translate("Miotelnik", "Przywrócono plików: %1.").arg(result.restored);
    if (result.inPlace > 0)
        text += u' ' + QCoreApplication::translate("Miotelnik", "Już na miejscu: %1.").arg(result.inPlace);
    // At most ten names per list, then a count of the others.
    constexpr qsizetype kNamed = 10;
    if (!result.kept.isEmpty()) {
        text += u'\n' + QCoreApplication::translate("Miotelnik", "\nPod tymi nazwami są teraz inne pliki; zostały nietknięte:");
        for (qsizetype i = 0; i < std::min(result.kept.size(), kNamed); ++i)
            text += u'\n' + displayName(result.kept[i]);
        if (result.kept.size() > kNamed)
            text += QStringLiteral("\n... i %1 innych").arg(result.kept.size() - kNamed);
    }
    if (!result.failed.isEmpty()) {
        text += u'\n' + QCoreApplication::translate("Miotelnik", "\nNie przywrócono:");
        for (qsizetype i = 0; i < std::min(result.failed.size(), kNamed); ++i)
            text += u'\n' + result.failed[i];
        if (result.failed.size() > kNamed)
            text += QStringLiteral("\n... i %1 innych").arg(result.failed.size() - kNamed);
    }
    if (!result.done())
        text += u'\n' + QCoreApplication::translate("Miotelnik", "\nCzyszczenie zostaje na liście: po usunięciu przeszkód można je cofnąć ponownie.");
    return text;
}

QString undoSummaryText(const UndoSummary& summary)
{
    return QCoreApplication::translate("Miotelnik", "%1, %2: %n plików, %3 (%4)", nullptr, int(summary.files))
        .arg(programLocale().toString(summary.when, QLocale::ShortFormat), displayName(summary.folder))
        .arg(programLocale().formattedDataSize(summary.bytes), summary.how);
}

// ---------------------------------------------------------------- store

UndoStore::UndoStore(QString folder) : m_folder(std::move(folder)) {}

QString UndoStore::defaultFolder()
{
    return folders::programData() + QStringLiteral("/undo");
}

QList<UndoSummary> UndoStore::list() const
{
    QList<UndoSummary> records;
    const QStringList ids = recordIds(m_folder);
    // Names reversed, so the newest record comes first.
    for (auto it = ids.crbegin(); it != ids.crend(); ++it) {
        const QString folder = m_folder + u'/' + *it;
        if (!QFileInfo::exists(folder + u'/' + kComplete))
            continue;
        const std::optional<Manifest> manifest = readManifest(folder, false);
        if (!manifest)
            continue;
        UndoSummary summary;
        summary.id = *it;
        summary.when = manifest->when;
        summary.folder = manifest->folder;
        summary.how = manifest->how;
        // storedBytes is what the record takes on disk, while bytes is the size of the data it
        // removed.
        summary.storedBytes = folderBytes(folder);
        QFile file(folder + u'/' + kSummary);
        if (file.open(QIODevice::ReadOnly)) {
            while (!file.atEnd()) {
                const QList<QByteArray> fields = file.readLine().trimmed().split('\t');
                if (fields.size() == 2 && fields[0] == "files")
                    summary.files = fields[1].toLongLong();
                else if (fields.size() == 2 && fields[0] == "bytes")
                    summary.bytes = fields[1].toLongLong();
            }
        } else {
            // Cut short: what the journal says went.
            const Journal journal = readJournal(folder);
            const std::optional<Manifest> full = readManifest(folder, true);
            // Without a summary, an ended journal (or an unreadable file list) counts the D
            // entries; a cut-short one counts every manifest entry, just as undo takes them all as
            // removed. Example: no end mark, 5 entries and 2 Trash moves give 7 files.
            summary.files = journal.ended || !full ? journal.deleted.size() : full->files.size();
            for (const TrashMove& move : journal.trashed) {
                ++summary.files;
                summary.bytes += move.size;
            }
            if (full) {
                if (journal.ended) {
                    for (const qsizetype i : journal.deleted)
                        summary.bytes += i >= 0 && i < full->files.size() ? full->files[i].facts.size : 0;
                } else {
                    for (const ManifestFile& f : full->files)
                        summary.bytes += f.facts.size;
                }
            }
        }
        records.append(summary);
    }
    return records;
}

void UndoStore::discardIncomplete() const
{
    // Only folders without the complete marker whose lock can be taken are removed; a folder whose
    // lock is held elsewhere stays.
    for (const QString& id : recordIds(m_folder)) {
        const QString folder = m_folder + u'/' + id;
        if (QFileInfo::exists(folder + u'/' + kComplete))
            continue;
        const FolderLock lock = FolderLock::tryLock(folder);
        if (lock.held())
            removeRecord(folder);
    }
}

void UndoStore::prune(const UndoLimits& limits, qint64 reserve, const QDateTime& now) const
{
    const qint64 limit = undoBytesLimit(limits, m_folder);
    struct Held {
        QString folder;
        qint64 bytes;
    };
    QList<Held> kept;  // oldest first
    for (const QString& id : recordIds(m_folder)) {
        const QString folder = m_folder + u'/' + id;
        if (!QFileInfo::exists(folder + u'/' + kComplete))
            continue;
        const std::optional<Manifest> manifest = readManifest(folder, false);
        // Age is compared in seconds against days × 86400; a record with an invalid time or an
        // unreadable manifest is never removed for age.
        const bool old = manifest && manifest->when.isValid() && manifest->when.secsTo(now) > qint64(limits.days) * 86400;
        if (old) {
            const FolderLock lock = FolderLock::tryLock(folder);
            if (lock.held()) {
                removeRecord(folder);
                continue;
            }
        }
        // Young records, and old ones whose lock could not be taken, are kept and count towards
        // the size.
        kept.append({folder, folderBytes(folder)});
    }
    // reserve is room for the record about to be made; records go oldest first until the total
    // fits. Example: limit 2 GiB, reserve 500 MiB, records of 1 GiB and 800 MiB make 2.3 GiB;
    // removing the 1 GiB one leaves 1.3 GiB and stops.
    qint64 used = reserve;
    for (const Held& held : kept)
        used += held.bytes;
    for (const Held& held : kept) {
        if (used <= limit)
            break;
        const FolderLock lock = FolderLock::tryLock(held.folder);
        if (lock.held() && removeRecord(held.folder))
            used -= held.bytes;
    }
}

bool UndoStore::fits(const UndoLimits& limits, qint64 bytes) const
{
    if (bytes > undoBytesLimit(limits, m_folder))
        return false;
    // The store is made first, so the free-space query has an existing folder.
    makeFolders(m_folder);
    const std::optional<qint64> free = fileSystemFreeBytes(m_folder);
    // Room for the data and the manifest, and some left for everybody else.
    return !free || bytes + (qint64(16) << 20) <= *free;
}

bool UndoStore::forget(const QString& id) const
{
    // The same id check as undo, so forget never reaches outside the store.
    if (id.isEmpty() || id.contains(u'/') || id.startsWith(u'.'))
        return false;
    const QString folder = m_folder + u'/' + id;
    const FolderLock lock = FolderLock::tryLock(folder);
    // A record locked elsewhere, such as one being undone, is not removed and gives false.
    return lock.held() && removeRecord(folder);
}

}  // namespace miotelnik
