#include "platform/OpenFiles.h"
#include "platform/NativeName.h"

#include <QFile>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <memory>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace miotelnik {

namespace {

// Closes a directory stream when it goes out of scope.
struct DirCloser {
    void operator()(DIR* dir) const { ::closedir(dir); }
};
using Dir = std::unique_ptr<DIR, DirCloser>;

bool isProcessId(const char* name, long& pid)
{
    if (*name < '1' || *name > '9')
        return false;
    char* end = nullptr;
    pid = std::strtol(name, &end, 10);
    return *end == '\0';
}

}  // namespace

OpenFiles OpenFiles::ofOtherProcesses()
{
    OpenFiles open;
    Dir proc(::opendir("/proc"));
    if (!proc)
        return open;
    const long self = static_cast<long>(::getpid());
    while (const dirent* process = ::readdir(proc.get())) {
        long pid = 0;
        if (!isProcessId(process->d_name, pid) || pid == self)
            continue;
        char fdPath[64];
        std::snprintf(fdPath, sizeof fdPath, "/proc/%ld/fd", pid);
        // A process that ended meanwhile, or one we may not look into, is
        // simply passed over.
        Dir fds(::opendir(fdPath));
        if (!fds)
            continue;
        const int fdsFd = ::dirfd(fds.get());
        while (const dirent* entry = ::readdir(fds.get())) {
            if (entry->d_name[0] == '.')
                continue;
            struct stat st {};
            // The descriptor's link leads to the open file itself.
            if (::fstatat(fdsFd, entry->d_name, &st, 0) == 0 && S_ISREG(st.st_mode))
                open.m_files.insert({static_cast<quint64>(st.st_dev), static_cast<quint64>(st.st_ino)});
        }
    }
    return open;
}

bool OpenFiles::isOpen(const QString& path) const
{
    if (m_files.empty())
        return false;
    struct stat st {};
    if (::lstat(nativeBytes(path).constData(), &st) != 0)
        return errno != ENOENT && errno != ENOTDIR;  // there, maybe, and not to be told: kept
    if (!S_ISREG(st.st_mode))
        return false;
    return m_files.contains({static_cast<quint64>(st.st_dev), static_cast<quint64>(st.st_ino)});
}

bool OpenFiles::isOpen(const FileIdentity& identity) const
{
    return m_files.contains({identity.device, identity.inode});
}

}  // namespace miotelnik
