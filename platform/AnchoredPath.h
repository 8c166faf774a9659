#pragma once
// Files reached below a trusted folder (the anchor: the folder the user
// scanned, an archive's destination) without following a symbolic link in
// any component of the rest of the path. The folders on the way are opened
// one below the other (openat2 with RESOLVE_NO_SYMLINKS where the kernel has
// it, else openat with O_NOFOLLOW per component), so a folder swapped for a
// link after the path was learnt cannot redirect the operation elsewhere.
// Paths of any length work: every call is relative to an open folder and at
// most two folder descriptors are open at a time while walking.
//
// Paths are native bytes (the file system's own names). A relative path is
// split at '/'; empty and "." components are skipped, ".." is refused.
//
//     AnchoredFolder top(scannedFolder);
//     AnchoredEntry entry = top.entry(relativePath);
//     if (auto info = entry.info(); info && info->identity == seen)
//         entry.unlink();
//
// Between looking at the last component and acting on it by name (unlinkat)
// only someone who may write into that very folder can swap it; the reading
// open and the permission change act on the opened file itself.

#include "platform/FileIdentity.h"
#include "platform/UniqueFd.h"

#include <QByteArray>
#include <QtGlobal>

#include <memory>
#include <optional>
#include <sys/types.h>

namespace miotelnik {

// The last component as it is now (its links not followed).
struct EntryInfo {
    enum class Kind { Regular, Folder, Link, Other };
    Kind kind = Kind::Other;
    FileIdentity identity;
    qint64 size = 0;
    qint64 modifiedNs = 0;  // modification time, ns since the epoch
    quint32 permissions = 0;  // the 07777 bits
    quint32 owner = 0;
    quint64 folderDevice = 0;  // the device of the folder holding the entry
};

enum class PathError {
    None,
    NotFound,     // a component does not exist
    LinkInPath,   // a folder component is a symbolic link
    NotFolder,    // a folder component is something else than a folder
    Denied,       // no permission to go on
    Invalid,      // empty path, ".." component, or an anchor that cannot be opened
    Other,        // any other failure (errorNumber() tells)
};

class AnchoredEntry {
public:
    AnchoredEntry() = default;

    bool ok() const { return m_error == PathError::None; }
    PathError error() const { return m_error; }
    int errorNumber() const { return m_errno; }

    // The folder that holds the entry (valid while the entry lives) and the
    // entry's own name in it.
    int folder() const { return m_folder ? m_folder->get() : -1; }
    const QByteArray& name() const { return m_name; }

    // The entry as it is now (fstatat without following); nothing when it
    // is missing or the folder could not be reached (errno is set).
    std::optional<EntryInfo> info() const;

    // Removes the entry by name (unlinkat; never a folder). False with errno
    // on failure.
    bool unlink() const;

    // Opens the entry with `flags` plus O_NOFOLLOW and O_CLOEXEC (a link as
    // the last component fails with ELOOP). For writers: O_CREAT|O_EXCL
    // creates a new file in the reached folder.
    UniqueFd open(int flags, mode_t mode = 0) const;

    // Opens a regular file for reading when it is the file `expected` (any
    // regular file when `expected` is not known). Does not block on a fifo
    // (the descriptor is blocking again when returned). Invalid with errno:
    // ENOENT missing, ELOOP a link, EINVAL not a regular file, ESTALE
    // another file than expected, or the open's own errno.
    UniqueFd openForReading(const FileIdentity& expected = {}) const;

    // Sets the permission bits of the regular file or folder `expected` (any
    // when not known) on the file itself, never through a link. False with
    // errno as openForReading says.
    bool setPermissions(quint32 permissions, const FileIdentity& expected = {}) const;

private:
    friend class AnchoredFolder;
    std::shared_ptr<UniqueFd> m_folder;
    QByteArray m_name;
    PathError m_error = PathError::Invalid;
    int m_errno = 0;
};

// The anchor folder, opened once, from which entries are reached. Remembers
// the last folder it reached, so entries of one folder in a row cost no walk.
class AnchoredFolder {
public:
    // Opens the anchor as given (links in the anchor path itself are followed:
    // it is the trusted part). A path longer than PATH_MAX is opened in steps.
    explicit AnchoredFolder(const QByteArray& anchorPath);

    bool isOpen() const { return m_anchor && m_anchor->valid(); }
    int errorNumber() const { return m_errno; }

    // The entry `relativePath` below the anchor. With `createFolders`,
    // missing folders on the way are made (mkdirat, mode `folderMode` less
    // the umask); a name taken by something else than a folder is not.
    AnchoredEntry entry(const QByteArray& relativePath, bool createFolders = false,
                        mode_t folderMode = 0777);

    // The part of `path` below `anchorPath` (no leading slash), or nothing
    // when `path` is not below it. Compares bytes; "/a/b" is below "/a" and
    // "/a/", not below "/ab".
    static std::optional<QByteArray> below(const QByteArray& anchorPath, const QByteArray& path);

private:
    std::shared_ptr<UniqueFd> m_anchor;
    int m_errno = 0;
    QByteArray m_cachedFolderPath;
    std::shared_ptr<UniqueFd> m_cachedFolder;
};

}  // namespace miotelnik
