#include "results/FileLookup.h"

#include "backup/ArchiveSignature.h"
#include "platform/DosDateTime.h"
#include "platform/FileAttributes.h"

#include <QFile>
#include <QFileInfo>
#include <QtEndian>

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
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return content;
    content.programArchive = readsAsBackupArchive(file, name);
    if (name.compare(QLatin1StringView("core"), Qt::CaseInsensitive) == 0)
        content.coreDump = isCoreDump(file);
    return content;
}

}  // namespace

std::optional<FileFacts> lookUpFile(const QString& path)
{
    const QFileInfo info(path);
    if (!info.exists())
        return std::nullopt;
    FileFacts facts;
    facts.path = path;
    facts.name = info.fileName();
    facts.size = info.isFile() ? info.size() : 0;
    const std::optional<DosDateTime> modified = fileDosDateTime(path);
    facts.modified = modified ? fromDosDateTime(*modified) : info.lastModified();
    facts.attributes = readAttributes(path);
    if (info.isFile() && !info.isSymLink())
        facts.content = readContent(path, facts.name);
    return facts;
}

}  // namespace miotelnik
