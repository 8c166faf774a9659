#pragma once
// The files of results rows reached again as the walk found them: below the
// scanned folder with no symbolic link followed in any folder on the way (a
// row the walk did not list, from a loaded list, below its own folder), and
// only while they are the file the walk saw. One object serves a whole
// command: the folders it opened are kept for the next row. Deletion and
// backup both reach found files through it.

#include "platform/AnchoredPath.h"
#include "results/FoundFileOrigin.h"

#include <QByteArray>
#include <QString>

#include <map>
#include <memory>
#include <optional>

namespace miotelnik {

class FoundFileReach {
public:
    enum class Problem {
        None,        // the file is there, the one the walk saw
        Gone,        // no file of that name any more
        Redirected,  // a folder on the way is now a symbolic link (or no folder)
        Replaced,    // another file has the found file's name now
        Refused,     // it could not be looked at
    };
    struct Located {
        AnchoredEntry entry;
        QByteArray anchor;
        std::optional<EntryInfo> info;
        Problem problem = Problem::None;
    };
    // `origin` may be null (no walk listed the file).
    Located locate(const QString& path, const FoundFileOrigin* origin);

    // Opens the file of a row for reading (a backup packs it): a descriptor
    // the caller owns, or -1 with errno set (ENOENT gone, ELOOP a folder on
    // the way became a link, ESTALE another file has its name now).
    int openForReading(const QString& path, const FoundFileOrigin* origin);

private:
    AnchoredFolder& anchorFor(const QByteArray& path);

    std::map<QByteArray, std::unique_ptr<AnchoredFolder>> m_anchors;
};

}  // namespace miotelnik
