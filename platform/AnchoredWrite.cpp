/*
 * Low-level helpers for writing through folder descriptors: they stamp a DOS time or permission
 * bits on an open file, rename an entry with or without replacing the target, list a folder's
 * names, and check whether a process id exists. Each works on descriptors or folder-relative
 * names, so they fit the folders reached by AnchoredFolder. The rename helpers return 0 or an
 * errno value rather than setting errno.
 */
#include "platform/AnchoredWrite.h"

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <fcntl.h>
#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

namespace miotelnik {

// Access and modification times both get the DOS time's whole second; a DOS value that does not
// convert to a valid time changes nothing and returns false.
bool setOpenFileDosDateTime(int fd, DosDateTime value)
{
    const QDateTime time = fromDosDateTime(value);
    if (!time.isValid())
        return false;
    const timespec stamp{time.toSecsSinceEpoch(), 0};
    const timespec times[2] = {stamp, stamp};
    return ::futimens(fd, times) == 0;
}

bool setOpenFilePermissions(int fd, quint32 permissions)
{
    return ::fchmod(fd, mode_t(permissions & 07777)) == 0;
}

int renameInFolder(int folder, const QByteArray& from, const QByteArray& to)
{
    return ::renameat(folder, from.constData(), folder, to.constData()) == 0 ? 0 : errno;
}

int renameNoReplaceAt(int fromFolder, const char* from, int toFolder, const char* to)
{
    if (::renameat2(fromFolder, from, toFolder, to, RENAME_NOREPLACE) == 0)
        return 0;
    // The link-then-unlink fallback is used only when renameat2 or its flag is not supported. A
    // link fails with EEXIST whenever the target name exists, so it cannot replace a file.
    if (errno != EINVAL && errno != ENOSYS)
        return errno;
    // A link fails when the name is taken, whenever it was taken.
    if (::linkat(fromFolder, from, toFolder, to, 0) == 0) {
        ::unlinkat(fromFolder, from, 0);
        return 0;
    }
    if (errno == EEXIST)
        return EEXIST;
    // Last resort when linking fails for another reason: a target that exists, even as a link,
    // counts as taken; otherwise a plain renameat is done.
    struct stat st {};
    if (::fstatat(toFolder, to, &st, AT_SYMLINK_NOFOLLOW) == 0)
        return EEXIST;
    return ::renameat(fromFolder, from, toFolder, to) == 0 ? 0 : errno;
}

int renameInFolderNoReplace(int folder, const QByteArray& from, const QByteArray& to)
{
    return renameNoReplaceAt(folder, from.constData(), folder, to.constData());
}

QList<QByteArray> folderNames(int folder)
{
    QList<QByteArray> names;
    // "." is reopened for reading because the folder descriptor may be O_PATH only. fdopendir
    // takes over this descriptor, and it is closed here only when fdopendir fails.
    const int fd = ::openat(folder, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return names;
    DIR* dir = ::fdopendir(fd);
    if (!dir) {
        ::close(fd);
        return names;
    }
    while (const dirent* entry = ::readdir(dir)) {
        const QByteArray name(entry->d_name);
        if (name != "." && name != "..")
            names.append(name);
    }
    ::closedir(dir);
    return names;
}

bool processRunning(qint64 pid)
{
    // Signal 0 only checks the pid; EPERM still means the process exists under another user, and a
    // pid of 0 or less is refused because kill would address process groups.
    return pid > 0 && (::kill(pid_t(pid), 0) == 0 || errno == EPERM);
}

}  // namespace miotelnik
