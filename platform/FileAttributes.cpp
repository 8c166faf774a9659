// DOS attribute words read from and cleared on Linux files (see the header
// for the meaning of each bit here).

#include "platform/FileAttributes.h"

#include "platform/UniqueFd.h"
#include "platform/NativeName.h"

#include <QByteArray>
#include <QFile>

#include <cerrno>
#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

namespace miotelnik {

namespace {

// Holds "<modification time in ns> <size>" of the file when the program
// cleared its archive flag.
constexpr const char ArchiveClearedName[] = "user.miotelnik.archive-cleared";

// The last component of a path, trailing slashes ignored.
QByteArray fileNameOf(QByteArray path)
{
    while (path.size() > 1 && path.endsWith('/'))
        path.chop(1);
    return path.mid(path.lastIndexOf('/') + 1);
}

bool hasOwnAttributes(const struct stat& info)
{
    return S_ISREG(info.st_mode) || S_ISDIR(info.st_mode);
}

QByteArray archiveStamp(const struct stat& info)
{
    const qint64 nanoseconds = qint64(info.st_mtim.tv_sec) * 1000000000 + info.st_mtim.tv_nsec;
    return QByteArray::number(nanoseconds) + ' ' + QByteArray::number(qint64(info.st_size));
}

// Opens a regular file or folder for examination without following a link
// and without blocking on anything odd. -1 when it cannot be opened.
int openEntry(const QByteArray& path)
{
    return ::open(path.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
}

bool archiveCleared(const QByteArray& path, const struct stat& info)
{
    char buffer[64];
    const ssize_t length = ::lgetxattr(path.constData(), ArchiveClearedName, buffer, sizeof buffer);
    if (length <= 0)
        return false;  // never cleared, or no user extended attributes here
    return QByteArray(buffer, length) == archiveStamp(info);
}

bool compressed(const QByteArray& path)
{
    UniqueFd fd(openEntry(path));
    if (!fd.valid())
        return false;
    int flags = 0;
    return ::ioctl(fd.get(), FS_IOC_GETFLAGS, &flags) == 0 && (flags & FS_COMPR_FL) != 0;
}

bool unsupported(int error)
{
    return error == ENOTSUP || error == EOPNOTSUPP;
}

// Records the clearing on an open entry. A read-only file of ours refuses
// user extended attributes to everyone but root, so write permission is lent
// for the moment and taken back.
bool markClearedOpen(int fd)
{
    struct stat info {};
    if (::fstat(fd, &info) != 0)
        return false;
    const QByteArray stamp = archiveStamp(info);
    if (::fsetxattr(fd, ArchiveClearedName, stamp.constData(), size_t(stamp.size()), 0) == 0)
        return true;
    if (unsupported(errno))
        return true;
    if (errno != EACCES && errno != EPERM)
        return false;
    if (info.st_uid != ::geteuid() || (info.st_mode & S_IWUSR))
        return false;
    if (::fchmod(fd, info.st_mode | S_IWUSR) != 0)
        return false;
    const bool stored =
        ::fsetxattr(fd, ArchiveClearedName, stamp.constData(), size_t(stamp.size()), 0) == 0
        || unsupported(errno);
    const bool restored = ::fchmod(fd, info.st_mode & 07777) == 0;
    return stored && restored;
}

}  // namespace

std::optional<quint32> readAttributes(const QString& path)
{
    const QByteArray name = nativeBytes(path);
    struct stat info {};
    if (name.isEmpty() || ::lstat(name.constData(), &info) != 0)
        return std::nullopt;

    quint32 word = 0;
    if (S_ISDIR(info.st_mode))
        word |= fa::Directory;
    if (!(info.st_mode & S_IWUSR))
        word |= fa::ReadOnly;
    if (fileNameOf(name).startsWith('.'))
        word |= fa::Hidden;
    if (!hasOwnAttributes(info) || !archiveCleared(name, info))
        word |= fa::Archive;
    if (hasOwnAttributes(info) && compressed(name))
        word |= fa::Compressed;
    return word == 0 ? fa::Normal : word;
}

bool clearArchive(const QString& path)
{
    const QByteArray name = nativeBytes(path);
    struct stat info {};
    if (name.isEmpty() || ::lstat(name.constData(), &info) != 0)
        return false;
    if (!hasOwnAttributes(info))
        return false;
    UniqueFd fd(openEntry(name));
    if (fd.valid())
        return markClearedOpen(fd.get());
    // Unreadable for us: record by name (links cannot be met here, lstat said
    // it was a file or folder).
    const QByteArray stamp = archiveStamp(info);
    return ::lsetxattr(name.constData(), ArchiveClearedName, stamp.constData(),
                       size_t(stamp.size()), 0) == 0
           || unsupported(errno);
}

bool clearAllAttributes(const QString& path)
{
    const QByteArray name = nativeBytes(path);
    struct stat info {};
    if (name.isEmpty() || ::lstat(name.constData(), &info) != 0 || !hasOwnAttributes(info))
        return false;
    // Writable and cleared since it last changed: nothing to write, so a scan
    // of the same folder again reads one attribute per file instead of
    // rewriting every file's.
    if ((info.st_mode & S_IWUSR) && archiveCleared(name, info))
        return true;
    UniqueFd fd(openEntry(name));
    if (fd.valid())
        return clearAllAttributesOpen(fd.get());
    if (!(info.st_mode & S_IWUSR) && ::chmod(name.constData(), (info.st_mode & 07777) | S_IWUSR) != 0)
        return false;
    return clearArchive(path);
}

bool clearAllAttributesAt(int folderFd, const char* name)
{
    const int fd = ::openat(folderFd, name, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) {
        // Not readable for us: reached through an O_PATH descriptor, which
        // names the very file (a link is refused by O_NOFOLLOW with fstat).
        if (errno != EACCES)
            return false;
        UniqueFd path(::openat(folderFd, name, O_PATH | O_NOFOLLOW | O_CLOEXEC));
        struct stat info {};
        if (!path.valid() || ::fstat(path.get(), &info) != 0 || !S_ISREG(info.st_mode))
            return false;
        const QByteArray proc = "/proc/self/fd/" + QByteArray::number(path.get());
        if (!(info.st_mode & S_IWUSR) && ::chmod(proc.constData(), (info.st_mode & 07777) | S_IWUSR) != 0)
            return false;
        const QByteArray stamp = archiveStamp(info);
        return ::setxattr(proc.constData(), ArchiveClearedName, stamp.constData(), size_t(stamp.size()), 0) == 0
               || unsupported(errno);
    }
    UniqueFd file(fd);
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode))
        return false;
    // Writable and cleared since it last changed: nothing to write.
    char buffer[64];
    if (info.st_mode & S_IWUSR) {
        const ssize_t length = ::fgetxattr(fd, ArchiveClearedName, buffer, sizeof buffer);
        if (length > 0 && QByteArray(buffer, length) == archiveStamp(info))
            return true;
    }
    return clearAllAttributesOpen(fd);
}

bool clearAllAttributesOpen(int fd)
{
    struct stat current {};
    if (::fstat(fd, &current) != 0 || !hasOwnAttributes(current))
        return false;
    if (!(current.st_mode & S_IWUSR) && ::fchmod(fd, (current.st_mode & 07777) | S_IWUSR) != 0)
        return false;
    return markClearedOpen(fd);
}

}  // namespace miotelnik
