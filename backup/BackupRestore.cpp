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

#include <QDir>
#include <QFileInfo>
#include <QRandomGenerator>
#include <algorithm>

namespace miotelnik {

namespace {

constexpr qint64 MaxTitle = 1 << 20;
constexpr qint64 MaxName = 64 * 1024;

QString folderOf(const QString& path)
{
    const qsizetype slash = path.lastIndexOf(QLatin1Char('/'));
    return slash < 0 ? QStringLiteral(".") : slash == 0 ? QStringLiteral("/") : path.left(slash);
}

bool renameOver(const QString& from, const QString& to)
{
    return renameNative(from, to) == 0;
}

// A restored file on its way: the temporary file its data goes into.
struct RestoreFile {
    QString target;
    QString temporary;
    qint32 date = 0;
    std::unique_ptr<FileStream> stream;

    ~RestoreFile()
    {
        if (stream) {  // never finished: drop the partial data
            stream.reset();
            removeNative(temporary);
        }
    }
};

std::unique_ptr<RestoreFile> openTarget(const QString& target, qint32 date)
{
    auto file = std::make_unique<RestoreFile>();
    file->target = target;
    file->date = date;
    const QString folder = folderOf(target);
    for (int attempt = 0; attempt < 16 && !file->stream; ++attempt) {
        file->temporary = folder + QStringLiteral("/.miotelnik-%1.part")
                                       .arg(QRandomGenerator::global()->generate64(), 16, 16, QLatin1Char('0'));
        file->stream = FileStream::createNew(file->temporary);
    }
    if (!file->stream)
        return nullptr;
    copyPermissions(target, file->temporary);
    return file;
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
    {
        // A damaged chunk spoils its own file only: the entries after it
        // are still restored.
        m_reader.setPassOverDamage(true);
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

    void skip()
    {
        try {
            m_reader.read(m_in, m_run, SegmentReader::Into::Skip, nullptr);
        } catch (const ArchiveFault& fault) {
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

        const auto target = restoreTarget(storedNameText(name), m_dest, m_owner.m_restoreFullPath);
        if (!target) {
            skip();  // would land outside what the user chose
            return;
        }
        QString targetName = *target;
        EntryFacts existing;
        const bool exists = factsAt(targetName, existing, true) && existing.kind == EntryKind::File;
        const qint32 targetDate = exists ? fileDosDateTime(targetName).value_or(-1) : 0;
        bool decision = restoreDecision(m_owner.m_restoreMode, exists, targetDate, storedDate);
        if (m_owner.OnRestoreFile)
            m_owner.OnRestoreFile(m_owner, targetName, storedDate, decision);
        if (decision) {
            const QString folder = folderOf(targetName);
            decision = makeFolders(folder);
        }
        if (!decision) {
            skip();
            return;
        }

        m_pending = openTarget(targetName, storedDate);
        if (!m_pending) {
            m_owner.setError(backup_error::ReadData);
            return;
        }
        m_run.currentName = targetName;
        readPending(false);
    }

    // Reads a segment into the pending file. Only a wrong signature at the
    // start of a continuation volume is a failure without a number.
    void readPending(bool continuation)
    {
        try {
            if (!m_reader.read(m_in, m_run, SegmentReader::Into::File, m_pending->stream.get())) {
                m_pending.reset();  // cancelled in the middle of the file
            } else if (m_reader.damaged()) {
                // Its temporary file goes; a file of that name stays as it was.
                m_owner.omit(m_pending->target, QStringLiteral("dane pliku w kopii są uszkodzone; pliku nie odzyskano"));
                m_pending.reset();
                m_owner.m_errorCode = backup_error::Compression;  // reported at the end; the restore goes on
            }
        } catch (const ArchiveFault& fault) {
            if (continuation && fault.fault() == Fault::BadSignature)
                fail(fault);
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
        const bool written = file->stream->close();
        file->stream.reset();
        setFileDosDateTime(file->temporary, file->date);
        if (!written || !renameOver(file->temporary, file->target)) {
            removeNative(file->temporary);
            m_owner.setError(backup_error::ReadData);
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
        skip();
    }

    TBackupFile& m_owner;
    ArchiveRun& m_run;
    ArchiveInput& m_in;
    QString m_dest;
    SegmentReader m_reader;
    std::unique_ptr<RestoreFile> m_pending;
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
