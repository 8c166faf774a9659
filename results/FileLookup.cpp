#include "results/FileLookup.h"

#include "results/ArchiveSignature.h"
#include "platform/DosDateTime.h"
#include "platform/FileAttributes.h"
#include "platform/FolderReader.h"
#include "platform/NativeName.h"
#include "results/GitTracked.h"
#include "results/Secrets.h"
#include "results/CoreDumps.h"
#include "results/CacheCatalogue.h"

#include <QDateTime>
#include <QFile>
#include <QtEndian>

#include <fcntl.h>
#include <unistd.h>

namespace miotelnik {

namespace {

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
    if (isCoreDumpName(name))
        content.coreDump = readsAsCoreDump(file);
    if (file.seek(0))
        content.privateKey = startsWithPrivateKey(file.read(privateKeyHeadSize));
    return content;
}

// Without `whole`, only what the risk rules read.
std::optional<FileFacts> lookUp(const QString& path, bool whole)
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
    if (whole) {
        facts.modified = fromDosDateTime(dosDateTimeFromUnix(own.modified));
        if (!facts.modified.isValid())
            facts.modified = QDateTime::fromSecsSinceEpoch(found.modified);
        facts.attributes = readAttributes(path);
    }
    if (own.kind == EntryKind::File)  // not through a link
        facts.content = readContent(path, facts.name);
    facts.content.secretFolder = secretFolderOf(path);
    facts.content.gitWorkTree = gitWorkTreeTracking(path);
    facts.content.cache = cacheEntryForPath(path);
    return facts;
}

}  // namespace

std::optional<FileFacts> lookUpFile(const QString& path)
{
    return lookUp(path, true);
}

std::optional<RiskLevel> lookUpRiskLevel(const QString& path)
{
    const std::optional<FileFacts> facts = lookUp(path, false);
    if (!facts)
        return std::nullopt;
    return riskLevelOf(facts->name, facts->size, facts->content);
}

}  // namespace miotelnik
