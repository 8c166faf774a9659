// TBackupFile::Restore: reads the entries of an archive and its volumes and
// writes the chosen files.
//
// A restored file is written to a temporary file beside its target and put
// in place by a rename only once all its data has arrived (for a file split
// across volumes, after its last piece). A damaged chunk, a full disk or a
// cancel in the middle of a file therefore leaves the existing file as it
// was, and a link at the target's place is replaced, never written through.

#include "backup/BackupFile.h"

#include "backup/ArchiveIO.h"
#include "backup/IdList.h"
#include "backup/RestorePath.h"
#include "backup/Segment.h"
#include "platform/DosDateTime.h"
#include "platform/FolderReader.h"
#include "platform/NativeName.h"
#include "platform/TextCodec.h"
#include "platform/AnchoredPath.h"
#include "platform/AnchoredWrite.h"

#include <QCoreApplication>
#include <QDir>
#include <QRegularExpression>
#include <QSet>
#include <QFileInfo>
#include <QRandomGenerator>
#include <algorithm>
#include <cerrno>
#include <fcntl.h>

namespace miotelnik {

namespace {

constexpr qint64 MaxTitle = 1 << 20;
constexpr qint64 MaxName = 64 * 1024;

QString folderOf(const QString& path)
{
    const qsizetype slash = path.lastIndexOf(QLatin1Char('/'));
    return slash < 0 ? QStringLiteral(".") : slash == 0 ? QStringLiteral("/") : path.left(slash);
}

// Temporary files of a restore: ".miotelnik-<process>-<random>.part".
const QByteArray PartPrefix = ".miotelnik-";
const QByteArray PartSuffix = ".part";

QByteArray partName()
{
    return PartPrefix + QByteArray::number(QCoreApplication::applicationPid()) + '-' +
           QByteArray::number(QRandomGenerator::global()->generate64(), 16) + PartSuffix;
}

// The process that wrote a temporary file, or 0 when the name is not one of ours.
qint64 partOwner(const QByteArray& name)
{
    if (!name.startsWith(PartPrefix) || !name.endsWith(PartSuffix))
        return 0;
    const QByteArray middle = name.mid(PartPrefix.size(), name.size() - PartPrefix.size() - PartSuffix.size());
    const qsizetype dash = middle.indexOf('-');
    bool ok = false;
    const qint64 pid = dash > 0 ? middle.left(dash).toLongLong(&ok) : 0;
    return ok ? pid : 0;
}

// Where a restored file goes: a folder it is reached from without following
// links (the anchor) and the path below it.
struct Placement {
    std::shared_ptr<AnchoredFolder> anchor;
    QByteArray folder;  // below the anchor; empty for the anchor itself
    QByteArray name;

    QByteArray below(const QByteArray& entryName) const
    {
        return folder.isEmpty() ? entryName : folder + '/' + entryName;
    }
};

// A restored file on its way: the temporary file its data goes into, in the
// target's own folder.
struct RestoreFile {
    QString target;
    QByteArray targetName;
    AnchoredEntry temporary;
    qint32 date = 0;
    std::unique_ptr<FileStream> stream;

    ~RestoreFile()
    {
        if (stream) {  // never finished: drop the partial data
            stream.reset();
            temporary.unlink();
        }
    }
};

// Why an entry could not be reached below its anchor.
QString reachReason(const AnchoredEntry& entry)
{
    switch (entry.error()) {
    case PathError::LinkInPath:
        return QCoreApplication::translate("Miotelnik", "na drodze stoi dowiązanie symboliczne, za którym odzyskiwanie nie podąża");
    case PathError::NotFolder:
        return QCoreApplication::translate("Miotelnik", "na drodze stoi plik, a potrzebny jest folder");
    case PathError::Denied:
        return systemErrorText(EACCES);
    case PathError::Invalid:
        return entry.errorNumber() == ENOTDIR ? QCoreApplication::translate("Miotelnik", "miejsce docelowe nie jest folderem")
                                              : systemErrorText(entry.errorNumber() ? entry.errorNumber() : EINVAL);
    default:
        return systemErrorText(entry.errorNumber() ? entry.errorNumber() : EIO);
    }
}

// Why a stored name is not restored at all.
QString unsafeNameReason(const QString& stored, bool toStoredLocation)
{
    if (stored.contains(QChar(0)))
        return QCoreApplication::translate("Miotelnik", "nazwa w kopii zawiera znak NUL");
    const QStringList parts = stored.split(isWindowsName(stored) ? QRegularExpression(QStringLiteral("[/\\\\]"))
                                                                  : QRegularExpression(QStringLiteral("/")));
    if (parts.contains(QStringLiteral("..")))
        return QCoreApplication::translate("Miotelnik", "nazwa w kopii zawiera „..” i wyprowadziłaby plik poza wybrany folder");
    if (toStoredLocation && isWindowsName(stored))
        return QCoreApplication::translate("Miotelnik", "nazwa z systemu Windows nie wskazuje miejsca w tym systemie; wybierz folder docelowy");
    if (toStoredLocation && !stored.startsWith(QLatin1Char('/')))
        return QCoreApplication::translate("Miotelnik", "nazwa w kopii nie jest pełną ścieżką; wybierz folder docelowy");
    return QCoreApplication::translate("Miotelnik", "nazwa w kopii nie kończy się nazwą pliku");
}

int restoreErrorFor(Fault fault)
{
    return fault == Fault::Zlib || fault == Fault::DamagedChunk ? backup_error::Compression
                                                                  : backup_error::ReadData;
}

}  // namespace

// One run of Restore over an open archive.
class RestoreRun {
public:
    RestoreRun(TBackupFile& owner, ArchiveInput& in, const QString& destFolder)
        : m_owner(owner)
        , m_run(owner.m_run)
        , m_in(in)
        , m_dest(destFolder)
        , m_reader(owner.CompressionThreads > 0 ? owner.CompressionThreads : poolThreadsPerCore())
    {
        // A damaged chunk spoils its own file only: the entries after it
        // are still restored.
        m_reader.setPassOverDamage(true);
        m_reader.setPassOverBadSignature(true);
    }

    void entries()
    {
        bool firstEntry = true;
        while (m_run.Continue) {
            qint32 length = 0;
            QByteArray name;
            try {
                length = m_in.readInt32();
                if (length < 0)
                    throw ArchiveFault(Fault::BadRecord);
                if (length > 0)
                    name = m_in.readBytes(length, MaxName);
            } catch (const ArchiveFault& fault) {
                finishPending();  // its segment ended before the damage
                fail(fault);
            }
            if (length == 0)
                break;
            if (name.startsWith(ContinuationTag)) {
                nextVolume(name);
                continue;
            }
            finishPending();
            if (!m_run.Continue)
                break;
            entry(name, firstEntry);
            firstEntry = false;
        }
        if (m_pending && !m_run.Continue && continuesOnNextVolume())
            m_pending.reset();  // cancelled between two pieces of a split file
        finishPending();
    }

private:
    [[noreturn]] void fail(const ArchiveFault& fault)
    {
        m_pending.reset();
        const bool truncated = fault.fault() == Fault::Truncated;
        throw BackupFailure(backupErrorText(truncated ? backup_error::ReadArchive : backup_error::NotAnArchive));
    }

    // Looks at the record after a segment: a continuation record means the
    // file before it is not whole yet.
    bool continuesOnNextVolume()
    {
        try {
            if (m_in.readInt32() != ContinuationLength)
                return false;
            return m_in.readBytes(ContinuationLength, ContinuationLength).startsWith(ContinuationTag);
        } catch (const ArchiveFault&) {
            return false;
        }
    }

    // Passes over an entry's data; `continuation`: the segment that starts
    // a volume.
    void skip(bool continuation = false)
    {
        m_reader.setPassOverBadSignature(!continuation);
        try {
            m_reader.read(m_in, m_run, SegmentReader::Into::Skip, nullptr);
            m_reader.setPassOverBadSignature(true);
        } catch (const ArchiveFault& fault) {
            m_reader.setPassOverBadSignature(true);
            if (fault.fault() != Fault::DamagedChunk)
                fail(fault);
            m_owner.setError(backup_error::Compression);
        }
    }

    void entry(const QByteArray& name, bool firstEntry)
    {
        qint32 storedDate = 0;
        try {
            storedDate = m_in.readInt32();
        } catch (const ArchiveFault& fault) {
            fail(fault);
        }
        if (name == IdListEntryName) {
            // Never restored. Its sizes give progress a true total where
            // the header's has wrapped at 4 GiB.
            if (!firstEntry) {
                skip();
                return;
            }
            IdListTotal sizes;
            try {
                m_reader.read(m_in, m_run, SegmentReader::Into::Memory, &sizes);
            } catch (const ArchiveFault& fault) {
                if (fault.fault() != Fault::DamagedChunk && fault.fault() != Fault::Zlib)
                    fail(fault);
                m_owner.setError(backup_error::Compression);
                return;
            }
            if (m_reader.damaged())
                return;  // progress goes by the header's total
            // The header counts the list's length too, but a restore never
            // writes the list: progress goes by the files alone.
            const auto total = sizes.sizes();
            if (total && quint32(quint64(*total + sizes.length())) == quint32(m_owner.m_totalSize))
                m_run.total = *total;
            return;
        }

        const QString stored = storedNameText(name);
        const auto target = restoreTarget(stored, m_dest, m_owner.m_restoreFullPath);
        if (!target) {
            // Would land outside what the user chose.
            m_owner.omit(stored, unsafeNameReason(stored, m_dest.isEmpty()) + QCoreApplication::translate("Miotelnik", "; pominięto"));
            skip();
            return;
        }
        QString targetName = *target;
        Placement place = placementOf(targetName);
        // A link at the target's own name counts as an existing file: it is
        // replaced, or left alone, but never written through.
        bool exists = false;
        qint32 targetDate = 0;
        if (place.anchor) {
            const AnchoredEntry now = place.anchor->entry(place.below(place.name));
            const auto info = now.ok() ? now.info() : std::nullopt;
            if (info && (info->kind == EntryInfo::Kind::Regular || info->kind == EntryInfo::Kind::Link)) {
                exists = true;
                targetDate = dosDateTimeFromUnix(info->modifiedNs / 1000000000);
            }
        }
        bool decision = restoreDecision(m_owner.m_restoreMode, exists, targetDate, storedDate);
        if (m_owner.OnRestoreFile) {
            const QString before = targetName;
            m_owner.OnRestoreFile(m_owner, targetName, storedDate, decision);
            if (decision && targetName != before)
                place = placementOf(targetName);
        }
        if (!decision) {
            skip();
            return;
        }
        if (!place.anchor) {
            m_owner.omit(targetName, m_placementProblem + QCoreApplication::translate("Miotelnik", "; pliku nie odzyskano"));
            skip();
            return;
        }
        // The folders on the way are made below the anchor, none of them a link.
        const AnchoredEntry reached = place.anchor->entry(place.below(place.name), true);
        if (!reached.ok()) {
            m_owner.omit(targetName, reachReason(reached) + QCoreApplication::translate("Miotelnik", "; pliku nie odzyskano"));
            skip();
            return;
        }
        const auto info = reached.info();
        if (info && info->kind == EntryInfo::Kind::Folder) {
            m_owner.omit(targetName, QCoreApplication::translate("Miotelnik", "w tym miejscu jest folder; pliku nie odzyskano"));
            skip();
            return;
        }
        removeStaleParts(place);

        auto file = std::make_unique<RestoreFile>();
        file->target = targetName;
        file->targetName = place.name;
        file->date = storedDate;
        int openError = 0;
        for (int attempt = 0; attempt < 16 && !file->stream; ++attempt) {
            file->temporary = place.anchor->entry(place.below(partName()));
            UniqueFd fd = file->temporary.open(O_WRONLY | O_CREAT | O_EXCL, 0666);
            openError = errno;
            if (fd.valid())
                file->stream = FileStream::adopt(fd.release(), QIODevice::WriteOnly, targetName);
            if (openError != EEXIST)
                break;
        }
        if (!file->stream) {
            m_owner.omit(targetName, systemErrorText(openError) + QCoreApplication::translate("Miotelnik", "; pliku nie odzyskano"));
            skip();
            return;
        }
        if (info && info->kind == EntryInfo::Kind::Regular)
            setOpenFilePermissions(file->stream->handle(), info->permissions);
        m_pending = std::move(file);
        m_run.currentName = targetName;
        readPending(false);
    }

    // The anchor and the path below it for a target: below the destination
    // folder, or, for a stored location, below its nearest folder that
    // exists. Without an anchor, m_placementProblem says why.
    Placement placementOf(const QString& target)
    {
        Placement place;
        QString anchorPath;
        if (!m_dest.isEmpty() && target.startsWith(m_dest)) {
            if (!m_destAnchor) {
                // The destination itself is made when missing: it is the user's choice.
                if (!QFileInfo::exists(m_dest))
                    makeFolders(m_dest);
                m_destAnchor = std::make_shared<AnchoredFolder>(nativeBytes(m_dest));
            }
            place.anchor = m_destAnchor;
            anchorPath = m_dest;
        } else {
            QString folder = folderOf(target);
            EntryFacts facts;
            while (folder != QStringLiteral("/") && !(factsAt(folder, facts, true) && facts.kind == EntryKind::Folder))
                folder = folderOf(folder);
            if (!m_storedAnchor || m_storedAnchorPath != folder) {
                m_storedAnchor = std::make_shared<AnchoredFolder>(nativeBytes(folder));
                m_storedAnchorPath = folder;
            }
            place.anchor = m_storedAnchor;
            anchorPath = folder.endsWith(QLatin1Char('/')) ? folder : folder + QLatin1Char('/');
        }
        if (!place.anchor->isOpen()) {
            const int error = place.anchor->errorNumber();
            m_placementProblem = error == ENOTDIR ? QCoreApplication::translate("Miotelnik", "miejsce docelowe „%1” nie jest folderem").arg(displayName(anchorPath))
                                                  : systemErrorText(error);
            place.anchor.reset();
            return place;
        }
        const QByteArray below = nativeBytes(target.mid(anchorPath.size()));
        const qsizetype slash = below.lastIndexOf('/');
        place.folder = slash < 0 ? QByteArray() : below.left(slash);
        place.name = below.mid(slash + 1);
        return place;
    }

    // Temporary files that restores killed before their end left in a
    // folder are removed the first time a restore writes there.
    void removeStaleParts(const Placement& place)
    {
        const auto key = std::make_pair(place.anchor.get(), place.folder);
        if (m_cleanedFolders.contains(key))
            return;
        m_cleanedFolders.insert(key);
        const AnchoredEntry here = place.anchor->entry(place.below(PartSuffix));
        if (!here.ok())
            return;
        for (const QByteArray& name : folderNames(here.folder())) {
            const qint64 owner = partOwner(name);
            if (owner > 0 && owner != QCoreApplication::applicationPid() && !processRunning(owner))
                place.anchor->entry(place.below(name)).unlink();
        }
    }

    // Reads a segment into the pending file. Only a wrong signature at the
    // start of a continuation volume is a failure without a number.
    void readPending(bool continuation)
    {
        m_reader.setPassOverBadSignature(!continuation);
        try {
            const bool whole = m_reader.read(m_in, m_run, SegmentReader::Into::File, m_pending->stream.get());
            m_reader.setPassOverBadSignature(true);
            if (!whole) {
                m_pending.reset();  // cancelled in the middle of the file
            } else if (m_reader.damaged()) {
                // Its temporary file goes; a file of that name stays as it was.
                m_owner.omit(m_pending->target, QCoreApplication::translate("Miotelnik", "dane pliku w kopii są uszkodzone; pliku nie odzyskano"));
                m_pending.reset();
                m_owner.m_errorCode = backup_error::Compression;  // reported at the end; the restore goes on
            }
        } catch (const ArchiveFault& fault) {
            m_reader.setPassOverBadSignature(true);
            if (continuation && fault.fault() == Fault::BadSignature)
                fail(fault);
            // The file whose data could not be followed is named; past it
            // the archive cannot be read.
            if (fault.fault() == Fault::DamagedChunk || fault.fault() == Fault::Zlib
                || fault.fault() == Fault::BadSignature || fault.fault() == Fault::Truncated)
                m_owner.omit(m_pending->target,
                             QCoreApplication::translate("Miotelnik",
                                                         "dane pliku w kopii są uszkodzone; pliku nie odzyskano, "
                                                         "a dalszej części kopii nie da się odczytać"));
            m_pending.reset();
            m_owner.setError(restoreErrorFor(fault.fault()));
        }
    }

    void finishPending()
    {
        if (!m_pending)
            return;
        std::unique_ptr<RestoreFile> file = std::move(m_pending);
        if (m_owner.OnFileRestored)
            m_owner.OnFileRestored(m_owner, file->target, *file->stream);
        setOpenFileDosDateTime(file->stream->handle(), file->date);
        // On the disk before the rename shows it under its name; where no
        // file may be replaced, none is, even one made a moment ago.
        const bool synced = file->stream->sync();
        const bool written = file->stream->close() && synced;
        file->stream.reset();
        const int folder = file->temporary.folder();
        const int renamed = !written ? EIO
                            : m_owner.m_restoreMode == rmNoOverwrite
                                ? renameInFolderNoReplace(folder, file->temporary.name(), file->targetName)
                                : renameInFolder(folder, file->temporary.name(), file->targetName);
        if (renamed == 0)
            syncOpenFile(folder);
        if (renamed != 0) {
            file->temporary.unlink();
            if (!written) {
                m_owner.setError(backup_error::ReadData);
                return;
            }
            m_owner.omit(file->target, systemErrorText(renamed) + QCoreApplication::translate("Miotelnik", "; pliku nie odzyskano"));
            return;
        }
        ++m_owner.m_filesDone;
    }

    void nextVolume(const QByteArray& record)
    {
        // "NEXT:DISK" and three digits naming the volume after this one.
        const QByteArray digits = record.mid(9);
        bool ok = digits.size() == 3 && std::all_of(digits.begin(), digits.end(), [](char c) {
            return c >= '0' && c <= '9';
        });
        const int volume = ok ? digits.toInt() : 0;
        if (!ok || volume != m_in.volume() + 1 || !m_in.ownsFile())
            fail(ArchiveFault(Fault::BadRecord));

        m_in.close();
        QString path;
        do {
            m_owner.requestVolume(volume);
            if (!m_run.Continue) {
                m_pending.reset();
                return;
            }
            path = volumeFileName(m_run.archiveName, volume);
        } while (!QFileInfo(path).isFile());

        auto file = FileStream::openRead(path);
        if (!file) {
            m_pending.reset();
            m_owner.setError(backup_error::ReadData);
            return;
        }
        m_in.switchTo(std::move(file));
        m_in.setVolume(volume);
        if (m_pending) {
            readPending(true);
            return;
        }
        skip(true);
    }

    TBackupFile& m_owner;
    ArchiveRun& m_run;
    ArchiveInput& m_in;
    QString m_dest;
    SegmentReader m_reader;
    std::unique_ptr<RestoreFile> m_pending;
    std::shared_ptr<AnchoredFolder> m_destAnchor;
    std::shared_ptr<AnchoredFolder> m_storedAnchor;
    QString m_storedAnchorPath;
    QString m_placementProblem;
    QSet<std::pair<const AnchoredFolder*, QByteArray>> m_cleanedFolders;
};

bool TBackupFile::Restore(const QString& archiveName, QString destFolder)
{
    if (m_busy)
        return false;
    if (!destFolder.isEmpty() && !destFolder.endsWith(QLatin1Char('/')))
        destFolder += QLatin1Char('/');
    m_errorCode = 0;
    m_filesDone = 0;
    m_omissions.clear();
    startRun(archiveName);

    const QString unreadable = backupErrorText(backup_error::ReadArchive);
    std::unique_ptr<ArchiveInput> in;
    if (archiveName == StreamName) {
        if (!InputStream)
            throw BackupFailure(unreadable);
        in = std::make_unique<ArchiveInput>(*InputStream);
    } else {
        if (!QFileInfo(archiveName).isFile())
            return false;
        auto file = FileStream::openRead(archiveName);
        if (!file)
            throw BackupFailure(unreadable);
        in = std::make_unique<ArchiveInput>(std::move(file));
    }

    m_busy = true;
    struct Idle {
        TBackupFile& owner;
        ~Idle() { owner.m_busy = false; }
    } idle{*this};

    try {
        in->readString(MaxTitle);
        m_totalSize = in->readInt32();
        m_fileCount = in->readInt32();
    } catch (const ArchiveFault&) {
        throw BackupFailure(unreadable);
    }
    // Until the ID list says otherwise, the header's total, read as the
    // unsigned number it is.
    m_run.total = qint64(quint32(m_totalSize));
    m_run.bytesDone = 0;

    {
        RestoreRun run(*this, *in, destFolder);
        run.entries();
    }
    in->close();

    const bool result = m_errorCode == 0 && m_run.Continue && m_omissions.isEmpty();
    reportProgress(QString(), 100);
    m_busy = false;
    if (m_errorCode != 0)
        reportError(m_errorCode);
    return result;
}

}  // namespace miotelnik
