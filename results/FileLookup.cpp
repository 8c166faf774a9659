#include "results/FileLookup.h"

#include "backup/ArchiveSignature.h"
#include "platform/DosDateTime.h"
#include "platform/FileAttributes.h"
#include "platform/FolderReader.h"
#include "platform/NativeName.h"
#include "results/CacheCatalogue.h"

#include <QDateTime>
#include <QFile>
#include <QtEndian>

#include <fcntl.h>
#include <unistd.h>

namespace miotelnik {

namespace {

// An ELF file of type ET_CORE, in either byte order.
bool isCoreDump(QIODevice& file)
{
    if (!file.seek(0))
        return false;
    const QByteArray head = file.read(18);
    if (head.size() < 18 || !head.startsWith("\x7f" "ELF"))
        return false;
    const auto* type = reinterpret_cast<const uchar*>(head.constData() + 16);
    const quint16 elfType = head[5] == 2 ? qFromBigEndian<quint16>(type) : qFromLittleEndian<quint16>(type);
    return (head[5] == 1 || head[5] == 2) && elfType == 4;
}

// What the first bytes of a regular file say; nothing when it cannot be read.
FileContent readContent(const QString& path, const QString& name)
{
    FileContent content;
    // Through the platform layer, so that a name that is not UTF-8 is read
    // too; a link or a FIFO put there since the look is not followed or
    // waited on.
    const int fd = openNative(path, O_RDONLY | O_NOFOLLOW | O_NONBLOCK);
    QFile file;
    if (fd < 0 || !file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        if (fd >= 0)
            ::close(fd);
        return content;
    }
    content.programArchive = readsAsBackupArchive(file, name);
    if (name.compare(QLatin1StringView("core"), Qt::CaseInsensitive) == 0)
        content.coreDump = isCoreDump(file);
    return content;
}

}  // namespace

std::optional<FileFacts> lookUpFile(const QString& path)
{
    // Through the platform layer: a name that is not UTF-8 is reached too.
    // The entry itself first; a link is then followed for the size.
    EntryFacts own;
    if (!factsAt(path, own))
        return std::nullopt;
    EntryFacts found = own;
    if (own.kind == EntryKind::Other && !factsAt(path, found, true))
        return std::nullopt;
    FileFacts facts;
    facts.path = path;
    facts.name = path.mid(path.lastIndexOf(u'/') + 1);
    facts.size = found.kind == EntryKind::File ? found.size : 0;
    facts.modified = fromDosDateTime(dosDateTimeFromUnix(own.modified));
    if (!facts.modified.isValid())
        facts.modified = QDateTime::fromSecsSinceEpoch(found.modified);
    facts.attributes = readAttributes(path);
    if (own.kind == EntryKind::File)  // not through a link
        facts.content = readContent(path, facts.name);
    facts.content.cache = cacheEntryForPath(path);
    return facts;
}

}  // namespace miotelnik
