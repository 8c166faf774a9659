#include "results/FileLookup.h"

#include "platform/DosDateTime.h"
#include "platform/FileAttributes.h"
#include "platform/FolderReader.h"

#include <QDateTime>

namespace miotelnik {

std::optional<FileFacts> lookUpFile(const QString& path)
{
    // Through the platform layer: a name that is not UTF-8 is reached too.
    EntryFacts found;
    if (!factsAt(path, found, true))
        return std::nullopt;
    FileFacts facts;
    facts.path = path;
    facts.name = path.mid(path.lastIndexOf(u'/') + 1);
    facts.size = found.kind == EntryKind::File ? found.size : 0;
    const std::optional<DosDateTime> modified = fileDosDateTime(path);
    facts.modified = modified ? fromDosDateTime(*modified) : QDateTime::fromSecsSinceEpoch(found.modified);
    facts.attributes = readAttributes(path);
    return facts;
}

}  // namespace miotelnik
