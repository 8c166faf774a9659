// Folders read with getdents64 into one buffer, children opened with openat
// and O_NOFOLLOW, pseudo file systems recognised by statfs (and, for the one
// that looks like tmpfs, devtmpfs, by the mount table).

#include "platform/FolderReader.h"
#include "platform/NativeName.h"

#include <QFile>

#include <atomic>
#include <cerrno>
#include <memory>
#include <new>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <dirent.h>
#include <fcntl.h>
#include <linux/magic.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/statfs.h>
#include <unistd.h>

namespace miotelnik {

namespace {

// O_DIRECTORY makes opening anything but a folder fail with ENOTDIR, so an open handle is always a
// folder; openChild adds O_NOFOLLOW so that a link to a folder fails instead of being entered.
constexpr int openFlags = O_RDONLY | O_DIRECTORY | O_CLOEXEC;

// One large buffer per thread: a folder of thousands of entries is read in
// a few calls, and no walk puts 256 KiB on its stack.
constexpr size_t listingBufferSize = 256 * 1024;

// Loaded once at the start of each read(), so a change affects the next listing, not one already
// running.
std::atomic<quint64 (*)(quint64)> listedInodeSeam{nullptr};

// Size is kept only for regular files. The times are whole seconds, and ownerWritable looks at the
// owner's write bit alone, not at who is asking.
EntryFacts factsOf(const struct stat& st)
{
    EntryFacts f;
    f.kind = S_ISREG(st.st_mode) ? EntryKind::File
             : S_ISDIR(st.st_mode) ? EntryKind::Folder
                                   : EntryKind::Other;
    f.size = f.kind == EntryKind::File ? qint64(st.st_size) : 0;
    f.modified = qint64(st.st_mtim.tv_sec);
    f.ownerWritable = (st.st_mode & S_IWUSR) != 0;
    f.accessed = qint64(st.st_atim.tv_sec);
    f.changed = qint64(st.st_ctim.tv_sec);
    f.device = quint64(st.st_dev);
    f.inode = quint64(st.st_ino);
    return f;
}

FolderIdentity identityOf(const struct stat& st)
{
    // Nanoseconds let two changes within one second give different identities: 1 s and 5 ns
    // becomes 1000000005.
    auto ns = [](const timespec& t) { return qint64(t.tv_sec) * 1000000000 + t.tv_nsec; };
    return {quint64(st.st_dev), quint64(st.st_ino), ns(st.st_mtim), ns(st.st_ctim)};
}

// The file-system type of a mounted device, from the mount table.
std::string mountTypeOf(quint64 device)
{
    // Each mountinfo line begins "id parent major:minor", and its type is the first field after "
    // - "; the first matching line wins. An empty result, from an unreadable table or no match,
    // never equals "devtmpfs", so such a folder counts as ordinary tmpfs.
    FILE* table = std::fopen("/proc/self/mountinfo", "re");
    if (!table)
        return {};
    std::string type;
    char* line = nullptr;
    size_t capacity = 0;
    const unsigned wantMajor = major(dev_t(device)), wantMinor = minor(dev_t(device));
    while (getline(&line, &capacity, table) > 0) {
        unsigned id, parent, maj, min;
        if (std::sscanf(line, "%u %u %u:%u", &id, &parent, &maj, &min) != 4)
            continue;
        if (maj != wantMajor || min != wantMinor)
            continue;
        if (const char* sep = std::strstr(line, " - ")) {
            const char* start = sep + 3;
            type.assign(start, std::strcspn(start, " \n"));
            break;
        }
    }
    std::free(line);
    std::fclose(table);
    return type;
}

// A failing fstatfs counts as not pseudo, so the folder is entered like any other.
bool isPseudo(int fd, quint64 device)
{
    struct statfs fs;
    if (fstatfs(fd, &fs) != 0)
        return false;
    switch (static_cast<unsigned long>(fs.f_type)) {
    case PROC_SUPER_MAGIC:
    case SYSFS_MAGIC:
    case CGROUP_SUPER_MAGIC:
    case CGROUP2_SUPER_MAGIC:
    case DEBUGFS_MAGIC:
    case TRACEFS_MAGIC:
    case SECURITYFS_MAGIC:
    case PSTOREFS_MAGIC:
    case BPF_FS_MAGIC:
    case 0x62656570:  // configfs
    case 0x65735543:  // fusectl
    case DEVPTS_SUPER_MAGIC:
    case 0x19800202:  // mqueue
    case BINFMTFS_MAGIC:
    case EFIVARFS_MAGIC:
    case SELINUX_MAGIC:
    case SMACK_MAGIC:
    case HUGETLBFS_MAGIC:
    case NSFS_MAGIC:
        return true;
    case TMPFS_MAGIC:
        // devtmpfs reports itself as tmpfs; only the mount table tells.
        return mountTypeOf(device) == "devtmpfs";
    default:
        return false;
    }
}

}  // namespace

quint32 dosAttributesOf(std::string_view name, const EntryFacts& facts)
{
    // A read-only file ".profile" gives 0x20 | 0x01 | 0x02 = 0x23; a writable folder ".git" gives
    // 0x10 | 0x02 = 0x12.
    quint32 attr = facts.kind == EntryKind::Folder ? 0x10 : 0x20;
    if (!facts.ownerWritable)
        attr |= 0x01;
    if (!name.empty() && name.front() == '.')
        attr |= 0x02;
    return attr;
}

void FolderEntries::clear()
{
    m_names.clear();
    // One 0 is left, as the member starts, because nameView reads the offset after each name.
    m_offsets.assign(1, 0);
    m_kinds.clear();
    m_inodes.clear();
}

void FolderEntries::add(const char* name, size_t length, EntryKind kind, quint64 inode)
{
    // Adding "ab" to an empty list gives "ab\0" and offsets {0, 3}; nameView(0) is 3 - 0 - 1 = 2
    // characters long.
    m_names.append(name, length + 1);  // with its NUL
    m_offsets.push_back(quint32(m_names.size()));
    m_kinds.push_back(kind);
    m_inodes.push_back(inode);
}

FolderHandle::~FolderHandle()
{
    close();
}

FolderHandle::FolderHandle(FolderHandle&& other) noexcept
    : m_fd(other.m_fd), m_error(other.m_error), m_device(other.m_device), m_facts(other.m_facts), m_identity(other.m_identity),
      m_read(other.m_read)
{
    // Setting -1 keeps the moved-from handle's destructor from closing the descriptor now owned
    // here.
    other.m_fd = -1;
}

FolderHandle& FolderHandle::operator=(FolderHandle&& other) noexcept
{
    if (this != &other) {
        // The descriptor held so far is closed first, so nothing leaks on assignment.
        close();
        m_fd = other.m_fd;
        m_error = other.m_error;
        m_device = other.m_device;
        m_facts = other.m_facts;
        m_identity = other.m_identity;
        m_read = other.m_read;
        other.m_fd = -1;
    }
    return *this;
}

void FolderHandle::close()
{
    if (m_fd >= 0)
        ::close(m_fd);
    // Setting -1 makes a second close(), as from the destructor, do nothing.
    m_fd = -1;
}

FolderHandle FolderHandle::open(const QString& path)
{
    FolderHandle h;
    const QByteArray encoded = nativeBytes(path);
    // No O_NOFOLLOW and no pseudo check here: the folder the user named is opened wherever it
    // leads.
    const int fd = ::open(encoded.constData(), openFlags);
    if (fd < 0) {
        h.m_error = errno;
        return h;
    }
    struct stat st;
    if (fstat(fd, &st) != 0) {
        h.m_error = errno;
        ::close(fd);
        return h;
    }
    h.adopt(fd, st);
    return h;
}

FolderHandle FolderHandle::openChild(const char* name, bool* pseudo) const
{
    FolderHandle h;
    if (pseudo)
        *pseudo = false;
    if (m_fd < 0) {
        h.m_error = EBADF;
        return h;
    }
    const int fd = ::openat(m_fd, name, openFlags | O_NOFOLLOW);
    if (fd < 0) {
        h.m_error = errno;
        return h;
    }
    struct stat st;
    if (fstat(fd, &st) != 0) {
        h.m_error = errno;
        ::close(fd);
        return h;
    }
    // Only a child on another device than its parent can be the root of another mount, so statfs
    // is asked only at such a boundary. A refused pseudo folder leaves the handle not open with
    // m_error 0.
    if (quint64(st.st_dev) != m_device && isPseudo(fd, quint64(st.st_dev))) {
        ::close(fd);
        if (pseudo)
            *pseudo = true;
        return h;
    }
    h.adopt(fd, st);
    return h;
}

void FolderHandle::adopt(int fd, const struct stat& st)
{
    m_fd = fd;
    m_device = quint64(st.st_dev);
    m_facts = factsOf(st);
    m_identity = identityOf(st);
}

FolderHandle FolderHandle::openParent() const
{
    FolderHandle h;
    if (m_fd < 0) {
        h.m_error = EBADF;
        return h;
    }
    const int fd = ::openat(m_fd, "..", openFlags);
    struct stat st;
    // errno holds openat's failure when fd < 0 and fstat's otherwise; an opened descriptor is
    // closed before returning.
    if (fd < 0 || fstat(fd, &st) != 0) {
        h.m_error = errno;
        if (fd >= 0)
            ::close(fd);
        return h;
    }
    h.adopt(fd, st);
    return h;
}

bool FolderHandle::onPseudoFileSystem() const
{
    return m_fd >= 0 && isPseudo(m_fd, m_device);
}

bool FolderHandle::read(FolderEntries& out) const
{
    out.clear();
    if (m_fd < 0) {
        errno = EBADF;
        return false;
    }
    // getdents64 continues from the descriptor's position, so without rewinding to 0 a second read
    // would list nothing. The first read skips the seek, and a failing lseek returns false with
    // its errno.
    if (m_read && lseek(m_fd, 0, SEEK_SET) != 0)
        return false;
    m_read = true;
    // Allocated once per thread and kept until the thread ends; memory from new char[] is aligned
    // for any fundamental type, which covers dirent64.
    thread_local const std::unique_ptr<char[]> ownBuffer(new char[listingBufferSize]);  // aligned for dirent64
    char* const buffer = ownBuffer.get();
    quint64 (*const seam)(quint64) = listedInodeSeam.load(std::memory_order_relaxed);
    for (;;) {
        const ssize_t got = getdents64(m_fd, buffer, listingBufferSize);
        if (got == 0)
            return true;
        if (got < 0) {
            // An interrupted call is retried. Any other error returns false, with the entries of
            // earlier buffers left in out.
            if (errno == EINTR)
                continue;
            return false;
        }
        for (ssize_t pos = 0; pos < got;) {
            const auto* d = reinterpret_cast<const struct dirent64*>(buffer + pos);
            // Records vary in length, so d_reclen, not the name length, tells where the next one
            // starts.
            pos += d->d_reclen;
            const char* name = d->d_name;
            if (name[0] == '.' && (name[1] == '\0' || (name[1] == '.' && name[2] == '\0')))
                continue;
            EntryKind kind = EntryKind::Other;
            switch (d->d_type) {
            case DT_REG: kind = EntryKind::File; break;
            case DT_DIR: kind = EntryKind::Folder; break;
            case DT_UNKNOWN: {
                EntryFacts f;
                // The member stat, relative to this folder and not following links; if it fails,
                // the entry stays Other.
                if (stat(name, f))
                    kind = f.kind;
                break;
            }
            default: break;
            }
            out.add(name, std::strlen(name), kind, seam ? seam(quint64(d->d_ino)) : quint64(d->d_ino));
        }
    }
}

bool FolderHandle::stat(const char* name, EntryFacts& out) const
{
    struct stat st;
    // A closed handle fails without setting errno; a link is described as itself.
    if (m_fd < 0 || fstatat(m_fd, name, &st, AT_SYMLINK_NOFOLLOW) != 0)
        return false;
    out = factsOf(st);
    return true;
}

void setListedInodeSeam(quint64 (*seam)(quint64))
{
    listedInodeSeam.store(seam);
}

EntryKind entryKindAt(const QString& path)
{
    struct stat st;
    const QByteArray encoded = nativeBytes(path);
    // Any failure, a missing entry among them, gives Other, the same as for a link or a device.
    if (lstat(encoded.constData(), &st) != 0)
        return EntryKind::Other;
    return factsOf(st).kind;
}

bool factsAt(const QString& path, EntryFacts& out, bool followLink)
{
    struct stat st;
    const int flags = followLink ? 0 : AT_SYMLINK_NOFOLLOW;
    // Through atPath, so a path of PATH_MAX bytes or more is still looked at, one folder at a
    // time.
    if (atPath(path, [&](int folder, const char* name) { return fstatat(folder, name, &st, flags); }) != 0)
        return false;
    out = factsOf(st);
    return true;
}

}  // namespace miotelnik
