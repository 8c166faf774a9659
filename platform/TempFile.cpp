// Temporary files by mkstemp: created exclusively, readable by the owner only.

#include "platform/TempFile.h"

#include "platform/SpecialFolders.h"

#include <QFile>

#include <cerrno>
#include <fcntl.h>
#include <stdlib.h>
#include <unistd.h>

namespace miotelnik {

std::optional<QString> createTemporaryFile(const QString& prefix, const QString& folder)
{
    // A slash would turn the prefix into a path below the folder, so only a plain name is taken.
    if (prefix.contains(u'/'))
        return std::nullopt;
    QString base = folder.isEmpty() ? folders::temporary() : folder;
    if (!base.endsWith(u'/'))
        base += u'/';
    QByteArray pattern = QFile::encodeName(base + prefix) + "XXXXXX";
    // mkostemp fills the six X's in place and creates the file exclusively; only the name is
    // returned, so the descriptor is closed at once.
    const int fd = mkostemp(pattern.data(), O_CLOEXEC);
    if (fd < 0)
        return std::nullopt;
    ::close(fd);
    return QFile::decodeName(pattern);
}

}  // namespace miotelnik
