#pragma once
// The fast primitive under the walk and the listing: an open folder read in
// one go with the kind of every entry, children opened relative to their
// parent (so path length never matters), links never followed, pseudo file
// systems (proc, sysfs, devtmpfs, cgroup and the like) never entered.

#include "platform/DosDateTime.h"

#include <QString>
#include <QtGlobal>

#include <string>
#include <string_view>
#include <vector>

struct stat;

namespace miotelnik {

// Only regular files are files and folders are folders; a link, socket,
// FIFO or device is neither.
enum class EntryKind : quint8 { Other, File, Folder };

// What one lstat tells about an entry; the walk hands it on with every find,
// so nobody needs to look at the file again.
struct EntryFacts {
    EntryKind kind = EntryKind::Other;
    qint64 size = 0;
    qint64 modified = 0;  // seconds since the epoch
    bool ownerWritable = true;
    qint64 accessed = 0;  // seconds since the epoch
    qint64 changed = 0;   // status change, seconds since the epoch
    // The file's identity: the same device and inode are the same file.
    quint64 device = 0;
    quint64 inode = 0;
};

// Which folder, in which state: two reads of a folder with equal identities
// list the same entries (adding, removing or renaming an entry changes the
// folder's modification and change times).
struct FolderIdentity {
    quint64 device = 0;
    quint64 inode = 0;
    qint64 modifiedNs = 0;
    qint64 changedNs = 0;
    bool operator==(const FolderIdentity&) const = default;
};

// The DOS attribute word of an entry of the walk: folder (0x10), read-only
// (0x01, the owner may not write), hidden (0x02, a name beginning with '.'),
// archive (0x20) for files. The archive flag the program may have cleared
// is kept elsewhere (FileAttributes); the walk does not read it.
quint32 dosAttributesOf(std::string_view name, const EntryFacts& facts);

// The names of one folder with their kinds, in the order the file system
// lists them; "." and ".." left out. Reused from folder to folder so that a
// walk allocates almost nothing.
class FolderEntries {
public:
    int size() const { return int(m_kinds.size()); }
    const char* name(int i) const { return m_names.data() + m_offsets[size_t(i)]; }
    std::string_view nameView(int i) const
    {
        return {name(i), size_t(m_offsets[size_t(i) + 1] - m_offsets[size_t(i)] - 1)};
    }
    EntryKind kind(int i) const { return m_kinds[size_t(i)]; }
    // The entry's inode as the listing tells it. Not a file's identity: on
    // some file systems (FUSE mounts without use_ino: gvfs, sshfs, rclone)
    // it differs from what stat gives, so identities come from
    // FolderHandle::stat.
    quint64 inode(int i) const { return m_inodes[size_t(i)]; }
    void clear();

private:
    friend class FolderHandle;
    void add(const char* name, size_t length, EntryKind kind, quint64 inode);
    std::string m_names;             // every name followed by its NUL
    std::vector<quint32> m_offsets{0};  // start of each name, plus the end
    std::vector<EntryKind> m_kinds;
    std::vector<quint64> m_inodes;
};

class FolderHandle {
public:
    FolderHandle() = default;
    ~FolderHandle();
    FolderHandle(FolderHandle&& other) noexcept;
    FolderHandle& operator=(FolderHandle&& other) noexcept;
    FolderHandle(const FolderHandle&) = delete;
    FolderHandle& operator=(const FolderHandle&) = delete;

    // Opens a folder named by a path. A link named here is followed: it is
    // the folder the user chose. Not open when missing, unreadable or not a
    // folder.
    static FolderHandle open(const QString& path);

    // Opens the child folder `name` without following a link. Not open when
    // the entry is not a folder, cannot be read, or is the root of a pseudo
    // file system (then `*pseudo`, when given, is set).
    FolderHandle openChild(const char* name, bool* pseudo = nullptr) const;

    // Opens the folder that holds this one ("..").
    FolderHandle openParent() const;

    bool isOpen() const { return m_fd >= 0; }
    // Why open, openChild or openParent gave a handle that is not open
    // (an errno value; 0 for a pseudo file system).
    int error() const { return m_error; }
    bool onPseudoFileSystem() const;

    // Reads every entry. An entry whose kind the listing does not tell is
    // looked at without following links. False when the folder cannot be
    // read (what was read so far stays in `out`; errno tells why).
    bool read(FolderEntries& out) const;

    // Facts of an entry of this folder (links not followed), or of the
    // folder itself.
    bool stat(const char* name, EntryFacts& out) const;
    const EntryFacts& facts() const { return m_facts; }
    // The open descriptor, for the calls relative to this folder made
    // elsewhere in the platform layer; -1 when not open.
    int descriptor() const { return m_fd; }
    quint64 device() const { return m_device; }
    const FolderIdentity& identity() const { return m_identity; }

private:
    // Makes the handle own `fd`, an open folder whose fstat gave `st`.
    void adopt(int fd, const struct stat& st);
    void close();
    int m_fd = -1;
    int m_error = 0;
    quint64 m_device = 0;
    EntryFacts m_facts;
    FolderIdentity m_identity;
    mutable bool m_read = false;  // read() rewinds only a folder it has read before
};

// For tests: every inode a listing reports passes through `seam` (nullptr:
// none), as on a file system whose listing numbers differ from stat's.
void setListedInodeSeam(quint64 (*seam)(quint64 listed));

// What `path` names right now, a link not followed (a trailing '/' resolves
// it, as usual). Other when nothing is there.
EntryKind entryKindAt(const QString& path);

// Facts of what `path` names, a link followed only when `followLink`. False
// when nothing is there (or it cannot be looked at).
bool factsAt(const QString& path, EntryFacts& out, bool followLink = false);

}  // namespace miotelnik
