#include "results/FoundFileReach.h"

#include "platform/NativeName.h"

#include <cerrno>

namespace miotelnik {

namespace {

// Folders opened for a command, kept for its next rows; a command that runs
// through rows of many loaded folders does not keep them all open.
constexpr std::size_t kKeptAnchors = 16;

}  // namespace

AnchoredFolder& FoundFileReach::anchorFor(const QByteArray& path)
{
    auto it = m_anchors.find(path);
    if (it == m_anchors.end()) {
        if (m_anchors.size() >= kKeptAnchors)
            m_anchors.clear();
        it = m_anchors.emplace(path, std::make_unique<AnchoredFolder>(path)).first;
    }
    return *it->second;
}

// The file the walk found: the same inode, on the device the walk saw. A
// walk tells the device of the folder it listed (the listing gives no
// other), a look at the file its own; on nearly every file system the two
// are one, but not on an overlay of layers on different file systems.
static bool isFoundFile(const EntryInfo& now, const FileIdentity& seen)
{
    return now.identity.inode == seen.inode && (now.identity.device == seen.device || now.folderDevice == seen.device);
}

FoundFileReach::Located FoundFileReach::locate(const QString& path, const FoundFileOrigin* origin)
{
    const QByteArray bytes = nativeBytes(path);
    QByteArray anchor;
    std::optional<QByteArray> below;
    if (origin && !origin->anchor.isEmpty()) {
        anchor = nativeBytes(origin->anchor);
        below = AnchoredFolder::below(anchor, bytes);
    }
    if (!below) {
        const qsizetype slash = bytes.lastIndexOf('/');
        anchor = slash < 0 ? QByteArray(".") : slash == 0 ? QByteArray("/") : bytes.left(slash);
        below = bytes.mid(slash + 1);
    }

    Located found;
    found.anchor = anchor;
    AnchoredFolder& folder = anchorFor(anchor);
    if (!folder.isOpen()) {
        found.problem = folder.errorNumber() == ENOENT || folder.errorNumber() == ENOTDIR
                            ? Problem::Gone
                            : Problem::Refused;
        return found;
    }
    found.entry = folder.entry(*below);
    switch (found.entry.error()) {
    case PathError::None: break;
    case PathError::NotFound: found.problem = Problem::Gone; return found;
    case PathError::LinkInPath:
    case PathError::NotFolder: found.problem = Problem::Redirected; return found;
    default: found.problem = Problem::Refused; return found;
    }
    found.info = found.entry.info();
    if (!found.info) {
        found.problem = errno == ENOENT ? Problem::Gone : Problem::Refused;
        return found;
    }
    if (origin && origin->identity.known() && !isFoundFile(*found.info, origin->identity))
        found.problem = Problem::Replaced;
    return found;
}

int FoundFileReach::openForReading(const QString& path, const FoundFileOrigin* origin)
{
    const Located found = locate(path, origin);
    switch (found.problem) {
    case Problem::None: break;
    case Problem::Gone: errno = ENOENT; return -1;
    case Problem::Redirected: errno = ELOOP; return -1;
    case Problem::Replaced: errno = ESTALE; return -1;
    case Problem::Refused: errno = EACCES; return -1;
    }
    UniqueFd file = found.entry.openForReading(found.info->identity);
    return file.valid() ? file.release() : -1;
}

}  // namespace miotelnik
