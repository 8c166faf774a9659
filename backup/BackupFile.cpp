// TBackupFile: properties, events, Backup and ReadInfo. Restore lives in
// BackupRestore.cpp.

#include "backup/BackupFile.h"

#include "backup/ArchiveIO.h"
#include "backup/ChunkPipeline.h"
#include "backup/FilePatterns.h"
#include "backup/IdList.h"
#include "backup/Segment.h"
#include "platform/AnchoredWrite.h"
#include "platform/DosDateTime.h"
#include "platform/FileAttributes.h"
#include "platform/FolderReader.h"
#include "platform/NativeName.h"
#include "platform/Prompts.h"
#include "platform/TempFile.h"
#include "platform/TextCodec.h"
#include "platform/UniqueFd.h"

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>

#include <QFileInfo>
#include <QScopeGuard>
#include <QRandomGenerator>

#include <limits>
#include <QCoreApplication>

namespace miotelnik {

namespace {

constexpr qint64 MaxTitle = 1 << 20;
constexpr qint64 MaxName = 64 * 1024;
constexpr qint64 MaxIdList = qint64(256) << 20;

bool existsAsFile(const QString& path)
{
    EntryFacts facts;
    return factsAt(path, facts) && facts.kind == EntryKind::File;
}

int backupErrorFor(Fault fault)
{
    switch (fault) {
    case Fault::Zlib:
    case Fault::DamagedChunk:
        return backup_error::Compression;
    case Fault::SourceOpen:
        return backup_error::ReadData;
    default:
        return backup_error::CreateArchive;
    }
}

// A hidden name beside the archive, under which it is written until it is
// complete, with the process that writes it ("a.backup" ->
// ".a.backup.miotelnik-<process>-1f2e...part"; its volumes end in .002,
// .003... in place of .part).
const QByteArray TemporaryTag = ".miotelnik-";

QString temporaryArchiveName(const QString& archiveName)
{
    const qsizetype slash = archiveName.lastIndexOf(QLatin1Char('/'));
    return archiveName.left(slash + 1) + QLatin1Char('.') + archiveName.mid(slash + 1)
           + QString::fromLatin1(TemporaryTag)
           + QStringLiteral("%1-%2.part")
                 .arg(QCoreApplication::applicationPid())
                 .arg(QRandomGenerator::global()->generate64(), 16, 16, QLatin1Char('0'));
}

// The process that wrote a temporary archive or one of its volumes, or 0
// when `name` is not one (".NAME.miotelnik-<process>-<16 hex>.part" or
// ".NNN").
qint64 temporaryArchiveOwner(const QByteArray& name)
{
    const qsizetype tag = name.lastIndexOf(TemporaryTag);
    if (!name.startsWith('.') || tag <= 0)
        return 0;
    const QByteArray rest = name.mid(tag + TemporaryTag.size());  // <process>-<hex>.<end>
    const qsizetype dash = rest.indexOf('-');
    const qsizetype dot = rest.lastIndexOf('.');
    if (dash <= 0 || dot != dash + 17)
        return 0;
    const QByteArray end = rest.mid(dot + 1);
    const bool volume =
        end.size() == 3 && std::all_of(end.begin(), end.end(), [](char c) { return c >= '0' && c <= '9'; });
    if (end != "part" && !volume)
        return 0;
    bool pidOk = false;
    bool hexOk = false;
    const qint64 pid = rest.left(dash).toLongLong(&pidOk);
    rest.mid(dash + 1, 16).toULongLong(&hexOk, 16);
    return pidOk && hexOk ? pid : 0;
}

// Removes what backups killed before their end left in the archive's
// folder: temporary archives and volumes whose process no longer runs.
void removeStaleTemporaries(const QString& archiveName)
{
    const qsizetype slash = archiveName.lastIndexOf(QLatin1Char('/'));
    const QByteArray folderPath = nativeBytes(slash < 0    ? QStringLiteral(".")
                                              : slash == 0 ? QStringLiteral("/")
                                                           : archiveName.left(slash));
    const UniqueFd folder(::open(folderPath.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!folder.valid())
        return;
    for (const QByteArray& name : folderNames(folder.get())) {
        const qint64 owner = temporaryArchiveOwner(name);
        if (owner > 0 && owner != QCoreApplication::applicationPid() && !processRunning(owner))
            ::unlinkat(folder.get(), name.constData(), 0);
    }
}

void removeVolumes(const QString& archiveName, int volumes)
{
    for (int volume = volumes; volume >= 1; --volume)
        removeNative(volume == 1 ? archiveName : volumeFileName(archiveName, volume));
}

// Puts a complete archive written under `from` (already on the disk) in
// place of `to`, the last volume first, so that volume 1, the name users
// open, changes last; then the folder's entries go to the disk too. Without
// `replace` a file of any volume's name is never replaced: the volumes put
// in place before it are taken away again, and the rest stay under `from`.
bool renameVolumes(const QString& from, const QString& to, int volumes, bool replace)
{
    const auto rename = [replace](const QString& a, const QString& b) {
        return replace ? renameNative(a, b) : renameNativeNoReplace(a, b);
    };
    for (int volume = volumes; volume >= 1; --volume) {
        const auto name = [volume](const QString& archive) {
            return volume == 1 ? archive : volumeFileName(archive, volume);
        };
        if (rename(name(from), name(to)) != 0) {
            for (int placed = volume + 1; placed <= volumes; ++placed)
                renameNative(volumeFileName(to, placed), volumeFileName(from, placed));
            return false;
        }
    }
    syncFolderOf(to);
    return true;
}

}  // namespace

TBackupFile::TBackupFile(Prompts* prompts, QObject* owner)
    : QObject(owner)
    , m_prompts(prompts)
{
}

TBackupFile::~TBackupFile() = default;

void TBackupFile::setBackupMode(TBackupMode mode)
{
    if (mode == bmIncremental && m_backupMode != bmIncremental)
        m_setArchiveFlag = true;
    m_backupMode = mode;
}

void TBackupFile::startRun(const QString& archiveName)
{
    m_run = ArchiveRun{};
    m_run.archiveName = archiveName == StreamName ? QString() : archiveName;
    m_run.maxSize = archiveName == StreamName ? 0 : m_maxSize;
    pumpMessagesDuring(m_run);
    m_run.progress = [this](const QString& name, int percent) { reportProgress(name, percent); };
    m_run.requestVolume = [this](int volume) { requestVolume(volume); };
}

void TBackupFile::reportProgress(const QString& name, int percent)
{
    if (!OnProgress)
        return;
    bool keepGoing = m_run.Continue;
    OnProgress(*this, name, percent, keepGoing);
    m_run.Continue = m_run.Continue && keepGoing;  // once cleared, it stays clear
}

void TBackupFile::requestVolume(int volume)
{
    bool keepGoing = m_run.Continue;
    if (OnNeedDisk) {
        OnNeedDisk(*this, quint16(volume), keepGoing);
    } else if (m_prompts) {
        MessageRequest request;
        request.text = QCoreApplication::translate("Miotelnik", "Please insert disk %1 and click OK to continue.").arg(volume);
        request.icon = PromptIcon::Information;
        request.buttons = PromptButton::Ok | PromptButton::Cancel;
        keepGoing = m_prompts->message(request) == PromptButton::Ok;
    } else {
        keepGoing = false;
    }
    m_run.Continue = m_run.Continue && keepGoing;
}

void TBackupFile::setError(int code)
{
    m_errorCode = code;
    m_run.Continue = false;
}

void TBackupFile::omit(const QString& path, const QString& reason)
{
    m_omissions << QCoreApplication::translate("Miotelnik", "„%1”: %2").arg(displayName(path), reason);
}

void TBackupFile::reportError(int code, int cause)
{
    QString text = backupErrorText(code);
    if (cause != 0)
        text += QStringLiteral(" (%1)").arg(systemErrorText(cause));
    if (OnError) {
        OnError(*this, code, text);
        return;
    }
    if (m_prompts)
        m_prompts->message({QString(), text, PromptIcon::Error, PromptButton::Ok, PromptButton::Ok});
}

bool TBackupFile::Backup(const QStringList& files, const QString& archiveName)
{
    if (m_busy)
        return false;  // handlers run inside an operation; never start a second one
    const bool toStream = archiveName == StreamName;
    m_errorCode = 0;
    m_busy = true;
    m_backingUp = true;
    QString idFile;  // the ID list's temporary file, removed however Backup ends
    // Busy is cleared (and the ID list removed) however Backup ends.
    const auto cleanup = qScopeGuard([this, &idFile] {
        if (!idFile.isEmpty())
            QFile::remove(idFile);
        m_busy = false;
        m_backingUp = false;
    });

    std::vector<UnreadableFolder> unreadable;
    QStringList list = expandFilePatterns(files, m_backupMode, toStream ? QString() : archiveName, &unreadable,
                                          LiteralPaths);
    m_omissions.clear();
    for (const UnreadableFolder& folder : unreadable)
        omit(folder.path, QCoreApplication::translate("Miotelnik", "nie można odczytać zawartości folderu (%1); jego pliki pominięto")
                              .arg(systemErrorText(folder.error)));
    if (LiteralPaths) {
        for (const LeftOutPath& left :
             literalPathsLeftOut(files, list, toStream ? QString() : archiveName, m_backupMode))
            omit(left.path, left.reason);
    }
    // A file archive is written under a temporary name and takes its own
    // name only once complete: a failed or cancelled backup leaves an
    // earlier archive of that name as it was.
    if (!toStream)
        removeStaleTemporaries(archiveName);
    const QString writing = toStream ? StreamName : temporaryArchiveName(archiveName);
    startRun(writing);
    m_run.createFile = CreateArchiveFile ? CreateArchiveFile : [](const QString& path) -> std::unique_ptr<Stream> {
        return FileStream::createNew(path);
    };
    bool result = false;
    reportProgress(QString(), 0);

    // Sizing pass: the header's total and the ID list are written before any
    // data, so every file is looked at once before packing.
    m_totalSize = 0;
    m_filesDone = 0;
    qint64 total = 0;
    QByteArray idText;
    for (qsizetype i = 0; i < list.size();) {
        const QString& path = list[i];
        if (!existsAsFile(path)) {
            ++i;
            continue;
        }
        const auto file = openSource(path);
        if (!file) {
            // Left out, and said so; the rest is packed.
            omit(path, QCoreApplication::translate("Miotelnik", "nie można otworzyć pliku (%1); pominięto go").arg(systemErrorText(errno)));
            list.removeAt(i);
            continue;
        }
        // A file of the kernel's (/proc) tells the size 0 and yet has
        // content: its data cannot be packed as the header notes it.
        char probe = 0;
        if (file->size() == 0 && file->read(&probe, 1) > 0) {
            omit(path,
                 QCoreApplication::translate(
                     "Miotelnik", "plik podaje rozmiar 0, a ma treść (plik systemowy, jak w /proc); pominięto go"));
            list.removeAt(i);
            continue;
        }
        total += file->size();
        if (m_saveFileID)
            idText += idListLine(path, fileDosDateTime(path).value_or(-1), file->size());
        ++i;
    }
    const qint32 fileCount = qint32(list.size());
    bool withIdList = false;
    if (m_saveFileID) {
        idFile = createTemporaryFile(QStringLiteral("FID")).value_or(QString());
        const auto stream = idFile.isEmpty() ? nullptr : FileStream::create(idFile);
        if (stream && stream->write(idText.constData(), idText.size()) == idText.size() && stream->close()) {
            list.prepend(idFile);
            total += idText.size();
            withIdList = true;
        } else {
            setError(backup_error::TempFile);
        }
    }
    // The header keeps the low 32 bits; progress uses the full total.
    m_totalSize = qint32(quint32(quint64(total)));
    m_run.total = total;
    m_fileCount = fileCount;

    std::unique_ptr<ArchiveOutput> out;
    try {
        const bool volumesTooSmall = !toStream && m_maxSize != 0 && m_maxSize <= VolumeReserve + 4;
        if (volumesTooSmall || (toStream && !OutputStream))
            throw ArchiveFault(Fault::ArchiveWrite);
        out = toStream ? std::make_unique<ArchiveOutput>(*OutputStream, m_run)
                       : std::make_unique<ArchiveOutput>(writing, m_run);
        out->writeString(m_backupTitle.toUtf8());
        out->writeInt32(m_totalSize);
        out->writeInt32(m_fileCount);
    } catch (const ArchiveFault&) {
        setError(backup_error::CreateArchive);
    }
    m_run.bytesDone = 0;

    if (out) {
        ChunkPipeline chunks(zlibLevel(m_compressionLevel),
                             CompressionThreads > 0 ? CompressionThreads : ChunkPipeline::defaultThreads());
        try {
            for (qsizetype i = 0; i < list.size() && m_run.Continue; ++i) {
                const QString& path = list[i];
                const bool isIdList = withIdList && i == 0;
                if (!existsAsFile(path))
                    continue;  // gone since the list was made: still counted, not packed
                const auto source = isIdList ? FileStream::openRead(path) : openSource(path);
                if (!source) {
                    if (isIdList) {
                        setError(backup_error::TempFile);
                        break;
                    }
                    omit(path, QCoreApplication::translate("Miotelnik", "nie można otworzyć pliku (%1); pominięto go").arg(systemErrorText(errno)));
                    continue;
                }
                // The exact bytes of the name, also when they are not UTF-8.
                out->writeString(isIdList ? QByteArray(IdListEntryName) : nativeBytes(path));
                m_run.currentName = path;
                out->writeInt32(fileDosDateTime(path).value_or(-1));
                const qint64 size = source->size();
                const qint64 before = m_run.bytesDone;
                const SourceEnd end = writeFileData(*source, size, *out, chunks, m_run);
                const qint64 packed = m_run.bytesDone - before;
                const qint64 sizeNow = source->size();
                if (end == SourceEnd::ReadError) {
                    omit(path, QCoreApplication::translate("Miotelnik", "błąd odczytu pliku; w kopii jest tylko jego początek (%1 z %2 bajtów)")
                                   .arg(packed)
                                   .arg(size));
                } else if (m_run.Continue && (end == SourceEnd::Early || sizeNow != size)) {
                    omit(path, QCoreApplication::translate("Miotelnik", "plik zmienił rozmiar podczas pakowania (z %1 na %2 bajtów); "
                                              "w kopii jest %3 bajtów, może być niespójny")
                                   .arg(size)
                                   .arg(sizeNow)
                                   .arg(packed));
                }
                // A file whose data was ended in the archive counts as packed,
                // also when it changed meanwhile (it is named above); it loses
                // its archive attribute only when all its data went in, as it
                // was: a changed file must be packed again by the next
                // incremental backup. A file cut off by a cancel is neither.
                const bool stored = end != SourceEnd::AsNoted || packed == size;
                const bool complete = end == SourceEnd::AsNoted && packed == size && sizeNow == size;
                if (stored && !isIdList)
                    ++m_filesDone;
                if (complete && !isIdList && m_setArchiveFlag)
                    clearArchive(path);
            }
            if (m_run.Continue) {
                out->writeInt32(0);
                result = true;
            }
            out->finish();
        } catch (const ArchiveFault& fault) {
            setError(backupErrorFor(fault.fault()));
            result = false;
        }
        const int volumes = out->volume();
        out.reset();
        if (!toStream) {
            const bool complete = result && m_errorCode == 0;
            if (complete && !renameVolumes(writing, archiveName, volumes, ReplaceArchive)) {
                setError(backup_error::CreateArchive);
                result = false;
            }
            if (!complete || !result)
                removeVolumes(writing, volumes);
        }
    }

    if (!idFile.isEmpty())
        QFile::remove(idFile);
    idFile.clear();
    reportProgress(QString(), 100);
    m_busy = false;
    if (m_errorCode != 0)
        // A full disk is named: it is the one cause the user can mend at once.
        reportError(m_errorCode, m_errorCode == backup_error::CreateArchive && m_run.writeError == ENOSPC ? ENOSPC : 0);
    return result && m_errorCode == 0;
}

void TBackupFile::ReadInfo(const QString& archiveName, QStringList* fileList, QString& title)
{
    if (!fileList) {
        readInfo(archiveName, nullptr, title, 0);
        return;
    }
    QStringList lines;
    IdListLineSink sink([&lines](const QByteArray& line) { lines << decodeText(line); });
    if (!readInfo(archiveName, &sink, title, MaxIdList))
        return;  // no list in this archive: the caller's list stays as it is
    sink.finish();
    *fileList = lines;
}

void TBackupFile::ReadInfoLines(const QString& archiveName, const std::function<void(const QByteArray&)>& onLine,
                                QString& title, qint64* emptyLines)
{
    IdListLineSink sink(onLine);
    readInfo(archiveName, &sink, title, std::numeric_limits<qint64>::max());
    sink.finish();
    if (emptyLines)
        *emptyLines = sink.emptyLines();
}

std::unique_ptr<FileStream> TBackupFile::openSource(const QString& path) const
{
    if (!OpenSourceFile)
        return FileStream::openRead(path);
    const int fd = OpenSourceFile(path);
    return fd < 0 ? nullptr : FileStream::adopt(fd, QIODevice::ReadOnly, path);
}

std::unique_ptr<ArchiveInput> TBackupFile::openForReading(const QString& archiveName)
{
    if (archiveName == StreamName) {
        if (!InputStream) {
            reportError(backup_error::ReadArchive);
            return nullptr;
        }
        return std::make_unique<ArchiveInput>(*InputStream);
    }
    if (!QFileInfo(archiveName).isFile())
        return nullptr;
    auto file = FileStream::openRead(archiveName);
    if (!file) {
        reportError(backup_error::ReadArchive);
        return nullptr;
    }
    return std::make_unique<ArchiveInput>(std::move(file));
}

void TBackupFile::pumpMessagesDuring(ArchiveRun& run) const
{
    run.pump = [this] {
        if (MessagePump)
            MessagePump();
    };
}

bool TBackupFile::readInfo(const QString& archiveName, Stream* listSink, QString& title, qint64 limit)
{
    title.clear();
    if (m_busy)
        return false;  // a handler inside Backup or Restore: leave the running operation's counts alone
    m_totalSize = 0;
    m_fileCount = 0;
    m_filesDone = 0;
    const std::unique_ptr<ArchiveInput> in = openForReading(archiveName);
    if (!in)
        return false;

    // A run of its own: reading the list pumps messages, and whatever a
    // handler starts meanwhile must not see this read's state.
    ArchiveRun run;
    pumpMessagesDuring(run);
    bool listFound = false;
    try {
        title = decodeText(in->readString(MaxTitle));
        m_totalSize = in->readInt32();
        m_fileCount = in->readInt32();
        const qint32 length = in->readInt32();
        if (length > 0 && listSink) {
            const QByteArray name = in->readBytes(length, MaxName);
            if (name == IdListEntryName) {
                listFound = true;
                in->readInt32();  // its date
                // The list goes to the sink as it is read: memory stays
                // small whatever the list inflates to.
                SegmentReader reader;
                reader.read(*in, run, SegmentReader::Into::Memory, listSink, limit);
            }
        }
    } catch (const ArchiveFault& fault) {
        const bool damaged = fault.fault() == Fault::Zlib || fault.fault() == Fault::DamagedChunk;
        reportError(damaged ? backup_error::Compression : backup_error::NotAnArchive);
    }
    return listFound;
}

namespace {

// Counts the bytes of a file's data without keeping them.
class ByteCounter : public Stream {
public:
    qint64 read(char*, qint64) override { return -1; }
    qint64 write(const char*, qint64 size) override
    {
        m_bytes += size;
        return size;
    }
    bool seek(qint64) override { return false; }
    qint64 position() const override { return m_bytes; }
    qint64 size() const override { return m_bytes; }

private:
    qint64 m_bytes = 0;
};

}  // namespace

bool TBackupFile::ReadEntries(const QString& archiveName, const std::function<void(const StoredEntry&)>& onEntry)
{
    if (m_busy)
        return false;
    const std::unique_ptr<ArchiveInput> in = openForReading(archiveName);
    if (!in)
        return false;
    ArchiveRun run;
    pumpMessagesDuring(run);
    SegmentReader reader;
    reader.setPassOverDamage(true);
    reader.setPassOverBadSignature(true);
    std::optional<StoredEntry> current;
    const auto emitCurrent = [&] {
        if (current && current->name != IdListEntryName)
            onEntry(*current);
        current.reset();
    };
    // The data of the current entry, added to its size.
    const auto readData = [&] {
        ByteCounter counter;
        const bool whole = reader.read(*in, run, SegmentReader::Into::Memory, &counter);
        if (!whole || reader.damaged())
            current->size.reset();
        else if (current->size)
            *current->size += counter.size();
    };
    try {
        in->readString(MaxTitle);
        in->readInt32();
        in->readInt32();
        for (;;) {
            const qint32 length = in->readInt32();
            if (length == 0)
                break;
            const QByteArray name = in->readBytes(length, MaxName);
            if (name.startsWith(ContinuationTag) && current) {
                const int volume = name.mid(9).toInt();
                const QString path = volumeFileName(archiveName, volume);
                auto file = in->ownsFile() && volume == in->volume() + 1 ? FileStream::openRead(path) : nullptr;
                if (!file)
                    throw ArchiveFault(Fault::Truncated);
                in->switchTo(std::move(file));
                in->setVolume(volume);
                reader.setPassOverBadSignature(false);  // a volume that starts wrong is the wrong file
                readData();
                reader.setPassOverBadSignature(true);
                continue;
            }
            emitCurrent();
            current = StoredEntry{name, in->readInt32(), qint64(0)};
            readData();
        }
        emitCurrent();
    } catch (const ArchiveFault& fault) {
        if (current)
            current->size.reset();
        emitCurrent();
        reportError(fault.fault() == Fault::Truncated ? backup_error::ReadArchive : backup_error::NotAnArchive);
        return false;
    }
    return true;
}

}  // namespace miotelnik
