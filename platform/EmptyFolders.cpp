#include "platform/EmptyFolders.h"

#include "platform/AnchoredPath.h"
#include "platform/UniqueFd.h"

#include <cerrno>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <vector>
#include <string>

namespace miotelnik {

namespace {

// Empties the folder open as `fd` of its empty folders; true when it holds
// nothing afterwards. Descends at most `depth` more levels.
bool emptyBelow(int fd, int depth)
{
    const int copy = ::dup(fd);
    if (copy < 0)
        return false;
    DIR* dir = ::fdopendir(copy);
    if (!dir) {
        ::close(copy);
        return false;
    }
    std::vector<std::string> folders;
    bool onlyFolders = true;
    while (dirent* entry = ::readdir(dir)) {
        if (std::strcmp(entry->d_name, ".") == 0 || std::strcmp(entry->d_name, "..") == 0)
            continue;
        struct stat st {};
        if (::fstatat(fd, entry->d_name, &st, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISDIR(st.st_mode)) {
            onlyFolders = false;
            continue;
        }
        folders.emplace_back(entry->d_name);
    }
    ::closedir(dir);
    if (depth <= 0)
        return false;
    for (const std::string& name : folders) {
        const UniqueFd child(::openat(fd, name.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
        if (!child.valid() || !emptyBelow(child.get(), depth - 1) || ::unlinkat(fd, name.c_str(), AT_REMOVEDIR) != 0)
            onlyFolders = false;
    }
    return onlyFolders;
}

}  // namespace

bool removeEmptyFolderTree(const QByteArray& anchor, const QByteArray& relative)
{
    AnchoredFolder top(anchor);
    if (!top.isOpen())
        return false;
    const AnchoredEntry entry = top.entry(relative);
    if (entry.error() == PathError::NotFound)
        return true;
    const std::optional<EntryInfo> info = entry.info();
    if (!info)
        return errno == ENOENT;
    if (info->kind != EntryInfo::Kind::Folder)
        return false;
    const UniqueFd folder = entry.open(O_RDONLY | O_DIRECTORY);
    // Deep enough for any tree a folder in the Trash holds in practice; a
    // deeper one stays.
    if (!folder.valid() || !emptyBelow(folder.get(), 256))
        return false;
    return ::unlinkat(entry.folder(), entry.name().constData(), AT_REMOVEDIR) == 0 || errno == ENOENT;
}

}  // namespace miotelnik
