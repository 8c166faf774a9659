#include "results/FileLookup.h"

#include "platform/DosDateTime.h"
#include "platform/FileAttributes.h"

#include <QFileInfo>

namespace miotelnik {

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
    return facts;
}

}  // namespace miotelnik
