// Reaching files below an anchor folder without following links on the way
// (see the header for what it promises).

#include "platform/AnchoredPath.h"

#include <QList>

#include <atomic>
#include <cerrno>
#include <climits>
#include <fcntl.h>
#include <linux/openat2.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace miotelnik {

namespace {

// An O_PATH descriptor is only a handle for walking and for *at calls; O_DIRECTORY makes a
// component that is not a folder fail instead of opening.
constexpr int FolderFlags = O_PATH | O_DIRECTORY | O_CLOEXEC;

// Kernels before 5.6 and some sandboxes have no openat2; the per-component
// walk does the same with a few more calls.
std::atomic<bool> g_noOpenat2{false};

// Returns -1 whenever openat2 cannot be used (no syscall number, marked unusable earlier, or a
// path of PATH_MAX bytes or more) as well as on any failure; entry() then falls back to the
// per-component walk, which also works out which PathError applies.
int openat2Folder(int anchor, const QByteArray& path)
{
#ifdef SYS_openat2
    if (g_noOpenat2.load(std::memory_order_relaxed) || path.size() >= PATH_MAX)
        return -1;
    open_how how{};
    how.flags = FolderFlags;
    how.resolve = RESOLVE_NO_SYMLINKS | RESOLVE_NO_MAGICLINKS | RESOLVE_BENEATH;
    const int fd = int(::syscall(SYS_openat2, anchor, path.constData(), &how, sizeof how));
    // Only these errors mark openat2 as unusable for the rest of the process; an ordinary failure
    // such as ENOENT or ELOOP leaves it in use for later calls.
    if (fd < 0 && (errno == ENOSYS || errno == EPERM || errno == E2BIG))
        g_noOpenat2.store(true, std::memory_order_relaxed);
    return fd;
#else
    Q_UNUSED(anchor);
    Q_UNUSED(path);
    return -1;
#endif
}

// Anything neither regular, folder nor link (fifo, socket, device) stays Kind::Other; modifiedNs
// joins seconds and nanoseconds, e.g. 3 s and 250 ns give 3000000250. folderDevice is left 0 here.
EntryInfo entryInfoOf(const struct stat& st)
{
    EntryInfo info;
    if (S_ISREG(st.st_mode))
        info.kind = EntryInfo::Kind::Regular;
    else if (S_ISDIR(st.st_mode))
        info.kind = EntryInfo::Kind::Folder;
    else if (S_ISLNK(st.st_mode))
        info.kind = EntryInfo::Kind::Link;
    info.identity = {quint64(st.st_dev), quint64(st.st_ino)};
    info.size = qint64(st.st_size);
    info.modifiedNs = qint64(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec;
    info.permissions = quint32(st.st_mode & 07777);
    info.owner = quint32(st.st_uid);
    return info;
}

FileIdentity identityOf(const struct stat& st)
{
    return {quint64(st.st_dev), quint64(st.st_ino)};
}

// Why opening `name` in `folder` as a folder failed.
PathError classify(int error, int folder, const char* name)
{
    // ENOTDIR and ELOOP alike can come from a link opened with O_NOFOLLOW and O_DIRECTORY, so an
    // lstat-like look at the name tells LinkInPath apart from a plain non-folder.
    switch (error) {
    case ENOENT: return PathError::NotFound;
    case EACCES:
    case EPERM: return PathError::Denied;
    case ENOTDIR:
    case ELOOP: {
        struct stat st {};
        if (::fstatat(folder, name, &st, AT_SYMLINK_NOFOLLOW) == 0 && S_ISLNK(st.st_mode))
            return PathError::LinkInPath;
        return PathError::NotFolder;
    }
    default: return PathError::Other;
    }
}

// Opens the anchor, in steps when its path is too long for one call.
int openAnchor(const QByteArray& path)
{
    // A short path is opened in one call, following links. A longer one is split and opened part
    // by part from "/" or "."; each step replaces the previous descriptor, empty parts from
    // doubled slashes are skipped, and a failed last step still returns -1 through release().
    if (path.size() < PATH_MAX)
        return ::open(path.constData(), FolderFlags);
    UniqueFd current(::open(path.startsWith('/') ? "/" : ".", FolderFlags));
    for (const QByteArray& part : path.split('/')) {
        if (!current.valid())
            return -1;
        if (part.isEmpty())
            continue;
        current.reset(::openat(current.get(), part.constData(), FolderFlags));
    }
    return current.release();
}

// The descriptor of an O_PATH file, reopened through /proc for real work.
QByteArray procPathOf(int fd)
{
    return "/proc/self/fd/" + QByteArray::number(fd);
}

// Opens the last component as a path only (nothing can be triggered by the
// open) and checks that it is a regular file (or also a folder) and the file
// expected. Invalid with errno set as the header says.
UniqueFd openChecked(int folder, const QByteArray& name, const FileIdentity& expected,
                     bool folderToo, struct stat& st)
{
    // O_PATH with O_NOFOLLOW opens a link itself instead of failing, so the fstat below sees it
    // and reports ELOOP; no device or fifo is opened for real at this step.
    UniqueFd fd(::openat(folder, name.constData(), O_PATH | O_NOFOLLOW | O_CLOEXEC));
    if (!fd.valid())
        return fd;
    if (::fstat(fd.get(), &st) != 0)
        return UniqueFd();
    int problem = 0;
    if (S_ISLNK(st.st_mode))
        problem = ELOOP;
    else if (!S_ISREG(st.st_mode) && !(folderToo && S_ISDIR(st.st_mode)))
        problem = EINVAL;
    else if (expected.known() && identityOf(st) != expected)
        problem = ESTALE;
    if (problem != 0) {
        errno = problem;
        return UniqueFd();
    }
    return fd;
}

}  // namespace

// When the entry was never reached, errno gets the stored error number, or EINVAL when there was
// none. If the folder's own fstat fails, folderDevice simply stays 0.
std::optional<EntryInfo> AnchoredEntry::info() const
{
    if (!ok()) {
        errno = m_errno ? m_errno : EINVAL;
        return std::nullopt;
    }
    struct stat st {};
    if (::fstatat(folder(), m_name.constData(), &st, AT_SYMLINK_NOFOLLOW) != 0)
        return std::nullopt;
    EntryInfo info = entryInfoOf(st);
    if (::fstat(folder(), &st) == 0)
        info.folderDevice = quint64(st.st_dev);
    return info;
}

bool AnchoredEntry::unlink() const
{
    if (!ok()) {
        errno = m_errno ? m_errno : EINVAL;
        return false;
    }
    // A flags value of 0 makes unlinkat refuse folders.
    return ::unlinkat(folder(), m_name.constData(), 0) == 0;
}

UniqueFd AnchoredEntry::open(int flags, mode_t mode) const
{
    if (!ok()) {
        errno = m_errno ? m_errno : EINVAL;
        return UniqueFd();
    }
    return UniqueFd(::openat(folder(), m_name.constData(), flags | O_NOFOLLOW | O_CLOEXEC, mode));
}

UniqueFd AnchoredEntry::openForReading(const FileIdentity& expected) const
{
    if (!ok()) {
        errno = m_errno ? m_errno : EINVAL;
        return UniqueFd();
    }
    struct stat st {};
    // The checked O_PATH descriptor is reopened through /proc, so the readable descriptor is of
    // exactly the inode that passed the checks, not of whatever the name points to now.
    UniqueFd pathFd = openChecked(folder(), m_name, expected, false, st);
    if (!pathFd.valid())
        return pathFd;
    UniqueFd fd(::open(procPathOf(pathFd.get()).constData(), O_RDONLY | O_CLOEXEC | O_NOCTTY));
    // ENOENT here is taken to mean /proc is not there; any other failure of the reopen is returned
    // as it is.
    if (fd.valid() || errno != ENOENT)
        return fd;
    // No /proc: open by name and check that it is still the same file.
    fd.reset(::openat(folder(), m_name.constData(),
                      O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
    struct stat now {};
    if (!fd.valid() || ::fstat(fd.get(), &now) != 0)
        return UniqueFd();
    if (identityOf(now) != identityOf(st)) {
        errno = ESTALE;
        return UniqueFd();
    }
    ::fcntl(fd.get(), F_SETFL, ::fcntl(fd.get(), F_GETFL) & ~O_NONBLOCK);
    return fd;
}

bool AnchoredEntry::setPermissions(quint32 permissions, const FileIdentity& expected) const
{
    if (!ok()) {
        errno = m_errno ? m_errno : EINVAL;
        return false;
    }
    struct stat st {};
    UniqueFd pathFd = openChecked(folder(), m_name, expected, true, st);
    if (!pathFd.valid())
        return false;
    // The chmod goes through the /proc link of the checked descriptor, so it changes that inode;
    // the by-name fallback below is guarded by the same identity comparison as in openForReading.
    if (::chmod(procPathOf(pathFd.get()).constData(), mode_t(permissions & 07777)) == 0)
        return true;
    if (errno != ENOENT)
        return false;
    UniqueFd fd(::openat(folder(), m_name.constData(),
                         O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
    struct stat now {};
    if (!fd.valid() || ::fstat(fd.get(), &now) != 0)
        return false;
    if (identityOf(now) != identityOf(st)) {
        errno = ESTALE;
        return false;
    }
    return ::fchmod(fd.get(), mode_t(permissions & 07777)) == 0;
}

// The descriptor is shared, so every entry handed out keeps its folder open even after this
// AnchoredFolder or its cache has moved on. An empty path fails with ENOENT.
AnchoredFolder::AnchoredFolder(const QByteArray& anchorPath)
{
    if (anchorPath.isEmpty()) {
        m_errno = ENOENT;
        return;
    }
    auto fd = std::make_shared<UniqueFd>(openAnchor(anchorPath));
    if (!fd->valid()) {
        m_errno = errno;
        return;
    }
    m_anchor = std::move(fd);
}

AnchoredEntry AnchoredFolder::entry(const QByteArray& relativePath, bool createFolders,
                                    mode_t folderMode)
{
    AnchoredEntry result;
    if (!isOpen()) {
        result.m_errno = m_errno;
        return result;
    }
    QList<QByteArray> parts;
    // For example "a//./b/c" yields the folders a and b and the name c; any ".." fails the whole
    // path with EINVAL while the error stays Invalid.
    for (const QByteArray& part : relativePath.split('/')) {
        if (part.isEmpty() || part == ".")
            continue;
        if (part == "..") {
            result.m_errno = EINVAL;
            return result;
        }
        parts.append(part);
    }
    if (parts.isEmpty()) {
        result.m_errno = EINVAL;
        return result;
    }
    result.m_name = parts.takeLast();
    // A single component lives directly in the anchor, so no walk and no cache are needed.
    if (parts.isEmpty()) {
        result.m_folder = m_anchor;
        result.m_error = PathError::None;
        return result;
    }

    const QByteArray folderPath = parts.join('/');
    // The cache is keyed by the folder path text alone: a repeated path reuses the descriptor
    // opened before, without walking again.
    if (m_cachedFolder && m_cachedFolderPath == folderPath) {
        result.m_folder = m_cachedFolder;
        result.m_error = PathError::None;
        return result;
    }

    // Any openat2 failure leads to the step-by-step walk. The walk both covers long paths and
    // yields a precise PathError.
    UniqueFd reached(openat2Folder(m_anchor->get(), folderPath));
    if (!reached.valid()) {
        // Step by step: works for any length and tells what was in the way.
        UniqueFd current;
        for (const QByteArray& part : parts) {
            // Only the current folder and the one being opened are held at once; reset() closes
            // the previous step.
            const int from = current.valid() ? current.get() : m_anchor->get();
            const char* name = part.constData();
            int fd = ::openat(from, name, FolderFlags | O_NOFOLLOW);
            if (fd < 0 && errno == ENOENT && createFolders) {
                // EEXIST covers a folder made by someone else in the meantime; if the name holds
                // something else, the reopen fails and is classified like any other failure.
                if (::mkdirat(from, name, folderMode) == 0 || errno == EEXIST)
                    fd = ::openat(from, name, FolderFlags | O_NOFOLLOW);
            }
            if (fd < 0) {
                const int error = errno;
                result.m_error = classify(error, from, name);
                result.m_errno = error;
                // On failure the name is cleared and m_error is set, so ok() is false and every
                // action on the entry fails with the stored errno.
                result.m_name.clear();
                return result;
            }
            current.reset(fd);
        }
        reached = std::move(current);
    }
    // The cache is replaced only after a successful walk; entries still holding the old cached
    // folder keep it open.
    m_cachedFolder = std::make_shared<UniqueFd>(std::move(reached));
    m_cachedFolderPath = folderPath;
    result.m_folder = m_cachedFolder;
    result.m_error = PathError::None;
    return result;
}

// Examples: anchor "/a/" is trimmed to "/a", and "/a//b" gives "b"; "/ab" fails on the byte after
// the anchor; "/a/" and "/a//" give nothing. The root anchor "/" trims to empty, so "/x" gives
// "x".
std::optional<QByteArray> AnchoredFolder::below(const QByteArray& anchorPath,
                                                const QByteArray& path)
{
    QByteArray anchor = anchorPath;
    while (anchor.endsWith('/'))
        anchor.chop(1);
    if (!path.startsWith(anchor) || path.size() <= anchor.size() + 1
        || path[anchor.size()] != '/')
        return std::nullopt;
    QByteArray rest = path.mid(anchor.size() + 1);
    while (rest.startsWith('/'))
        rest.remove(0, 1);
    if (rest.isEmpty())
        return std::nullopt;
    return rest;
}

}  // namespace miotelnik
