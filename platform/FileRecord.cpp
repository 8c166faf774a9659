/*
 * Thin wrappers over descriptor-based system calls that read and restore what a file carries: its
 * stat facts, extended attributes, times and owner. They also cover fsync and syncfs, moves and
 * links between open folders, a non-blocking folder lock and file-system sizes. The functions keep
 * no state of their own. They act on descriptors or folder-and-name pairs the caller already
 * holds, so the entry touched is the one reached, not a path looked up again. Failures come back
 * as false, as nothing, or as an errno value.
 */
#include "platform/FileRecord.h"

#include "platform/NativeName.h"

#include <cerrno>
#include <fcntl.h>
#include <stdio.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <vector>

namespace miotelnik {

namespace {

qint64 nanoseconds(const timespec& time)
{
    return qint64(time.tv_sec) * 1000000000 + time.tv_nsec;
}

timespec timespecOf(qint64 ns)
{
    // Division truncates toward zero, so a negative remainder is folded into the previous second
    // to keep tv_nsec within 0..999999999; e.g. -1 ns gives {-1 s, 999999999 ns}.
    qint64 seconds = ns / 1000000000;
    qint64 rest = ns % 1000000000;
    if (rest < 0) {
        rest += 1000000000;
        --seconds;
    }
    return timespec{time_t(seconds), long(rest)};
}

}  // namespace

std::optional<OpenFileFacts> factsOfOpenFile(int fd)
{
    struct stat st {};
    if (::fstat(fd, &st) != 0)
        return std::nullopt;
    OpenFileFacts facts;
    facts.device = st.st_dev;
    facts.inode = st.st_ino;
    facts.size = st.st_size;
    facts.mode = st.st_mode & 07777;
    facts.owner = st.st_uid;
    facts.group = st.st_gid;
    facts.links = st.st_nlink;
    facts.accessedNs = nanoseconds(st.st_atim);
    facts.modifiedNs = nanoseconds(st.st_mtim);
    return facts;
}

ExtendedAttributes readExtendedAttributes(int fd)
{
    ExtendedAttributes attributes;
    std::vector<char> names(1024);
    ssize_t length = 0;
    // The list can grow between calls: on ERANGE the needed size is asked and the list is read
    // again; any other error returns the still empty result.
    for (;;) {
        length = ::flistxattr(fd, names.data(), names.size());
        if (length >= 0)
            break;
        if (errno != ERANGE)
            return attributes;
        const ssize_t needed = ::flistxattr(fd, nullptr, 0);
        if (needed < 0)
            return attributes;
        names.resize(size_t(needed) + 1);
    }
    for (ssize_t at = 0; at < length;) {
        // Names in the list are NUL-separated; the constructor stops at each NUL, and skipping the
        // length plus one moves to the next name.
        const QByteArray name(names.data() + at);
        at += name.size() + 1;
        if (name.isEmpty())
            continue;
        QByteArray value;
        // The size is asked first, then the value is read; a value that grows in between gives
        // ERANGE and another try, up to four. A name that vanishes or keeps failing is left out.
        for (int tries = 0; tries < 4; ++tries) {
            const ssize_t size = ::fgetxattr(fd, name.constData(), nullptr, 0);
            if (size < 0)
                break;
            value.resize(size);
            const ssize_t got = ::fgetxattr(fd, name.constData(), value.data(), value.size());
            if (got >= 0) {
                value.resize(got);
                attributes.append({name, value});
                break;
            }
            if (errno != ERANGE)
                break;
        }
    }
    return attributes;
}

bool writeExtendedAttributes(int fd, const ExtendedAttributes& attributes)
{
    // Every attribute is tried even after one fails; the result is false when any one failed.
    bool all = true;
    for (const auto& [name, value] : attributes) {
        if (::fsetxattr(fd, name.constData(), value.constData(), value.size(), 0) != 0)
            all = false;
    }
    return all;
}

bool setOpenFileTimesNs(int fd, qint64 accessedNs, qint64 modifiedNs)
{
    const timespec times[2] = {timespecOf(accessedNs), timespecOf(modifiedNs)};
    return ::futimens(fd, times) == 0;
}

bool setOpenFileOwner(int fd, quint32 owner, quint32 group)
{
    struct stat st {};
    // When owner and group already match, fchown is skipped, so a process not allowed to change
    // ownership still succeeds in that case.
    if (::fstat(fd, &st) == 0 && st.st_uid == owner && st.st_gid == group)
        return true;
    return ::fchown(fd, uid_t(owner), gid_t(group)) == 0;
}

bool syncOpenFile(int fd)
{
    return ::fsync(fd) == 0;
}

bool syncFolder(const QString& path)
{
    const UniqueFd fd(openNative(path, O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    return fd.valid() && ::fsync(fd.get()) == 0;
}

bool syncFileSystemOf(int fd)
{
    return ::syncfs(fd) == 0;
}

int moveWithoutReplacing(int fromFolder, const QByteArray& fromName, int toFolder, const QByteArray& toName)
{
    if (::renameat2(fromFolder, fromName.constData(), toFolder, toName.constData(), RENAME_NOREPLACE) == 0)
        return 0;
    // EINVAL or ENOSYS means the flag or the call is not available here; any other failure, EEXIST
    // included, is returned as it is.
    if (errno != EINVAL && errno != ENOSYS)
        return errno;
    // A file system without the flag: a second name, then the first goes.
    if (::linkat(fromFolder, fromName.constData(), toFolder, toName.constData(), 0) != 0)
        return errno;
    ::unlinkat(fromFolder, fromName.constData(), 0);
    return 0;
}

int linkInFolders(int fromFolder, const QByteArray& fromName, int toFolder, const QByteArray& toName)
{
    return ::linkat(fromFolder, fromName.constData(), toFolder, toName.constData(), 0) == 0 ? 0 : errno;
}

int unlinkInFolder(int folder, const QByteArray& name)
{
    return ::unlinkat(folder, name.constData(), 0) == 0 ? 0 : errno;
}

FolderLock FolderLock::tryLock(const QString& folder)
{
    FolderLock lock;
    UniqueFd fd(openNative(folder, O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    // LOCK_NB returns at once when another open file description holds the lock; the lock then
    // stays invalid instead of waiting. The lock lives in the kept descriptor.
    if (fd.valid() && ::flock(fd.get(), LOCK_EX | LOCK_NB) == 0)
        lock.m_fd = std::move(fd);
    return lock;
}

std::optional<qint64> fileSystemBytes(const QString& path)
{
    struct statvfs st {};
    if (::statvfs(nativeBytes(path).constData(), &st) != 0)
        return std::nullopt;
    // Counts are in units of f_frsize, the fragment size, not f_bsize.
    return qint64(st.f_blocks) * qint64(st.f_frsize);
}

std::optional<qint64> fileSystemFreeBytes(const QString& path)
{
    struct statvfs st {};
    if (::statvfs(nativeBytes(path).constData(), &st) != 0)
        return std::nullopt;
    // f_bavail counts the blocks open to an unprivileged process, which excludes any space
    // reserved for root.
    return qint64(st.f_bavail) * qint64(st.f_frsize);
}

}  // namespace miotelnik
