// Fuzz target for the archive reader: ReadInfo on the bytes as a stream,
// ReadEntries of them as an archive file, then Restore of the bytes as an archive file (with a second volume made of
// their second half) into a fresh folder, inflating on two threads or on one. A restore that tries to write
// outside that folder aborts, as does anything the sanitizers catch.

#include "backup/BackupFile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cstdint>
#include <cstdlib>

using namespace miotelnik;

namespace {

void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write(bytes);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static QTemporaryDir* work = new QTemporaryDir();  // one folder for the whole run
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));

    TBackupFile backup(nullptr);
    backup.OnError = [](TBackupFile&, qint32, const QString&) {};
    MemoryStream stream(bytes);
    backup.InputStream = &stream;
    QStringList list;
    QString title;
    backup.ReadInfo(TBackupFile::StreamName, &list, title);

    const QString archive = work->filePath(QStringLiteral("a.backup"));
    const QString dest = work->filePath(QStringLiteral("dest"));
    writeFile(archive, bytes);
    writeFile(work->filePath(QStringLiteral("a.002")), bytes.mid(bytes.size() / 2));
    QDir(dest).removeRecursively();
    QDir().mkpath(dest);
    backup.ReadEntries(archive, [](const TBackupFile::StoredEntry&) {});

    backup.setRestoreFullPath(size > 0 && (data[0] & 1));
    backup.setRestoreMode(size > 1 && (data[1] & 1) ? rmNoOverwrite : rmAll);
    backup.CompressionThreads = size % 2 == 0 ? 2 : 1;  // chunks inflated on a pool, or inline
    backup.OnNeedDisk = [](TBackupFile&, quint16 disk, bool& go) { go = disk == 2; };
    backup.OnRestoreFile = [&dest](TBackupFile&, QString& name, qint32, bool&) {
        if (!name.startsWith(dest + QLatin1Char('/')) || name.contains(QLatin1String("/../")))
            std::abort();
    };
    try {
        backup.Restore(archive, dest);
    } catch (const BackupFailure&) {
    }

    // Nothing but the archive, its volume and the destination.
    const QStringList left = QDir(work->path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    if (left != QStringList({QStringLiteral("a.002"), QStringLiteral("a.backup"), QStringLiteral("dest")}))
        std::abort();
    return 0;
}
