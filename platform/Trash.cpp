#include "platform/Trash.h"

#include <QDateTime>
#include <QRandomGenerator>

#include <cerrno>
#include <climits>
#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

namespace miotelnik {

namespace {

constexpr int FolderFlags = O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC;
// Longest name a file system takes, less room for ".trashinfo" and the
// unique suffix (a dot and 16 hexadecimal digits).
constexpr qsizetype kLongestBase = NAME_MAX - 10 - 17;
// The file's own name, then names with a random suffix: a clash of those
// is as good as impossible, so a few tries always do, however many files of
// one name the trash holds.
constexpr int kTries = 8;

QByteArray uniqueSuffix()
{
    return '.' + QByteArray::number(QRandomGenerator::global()->generate64(), 16).rightJustified(16, '0');
}

// The absolute path of an open folder, as the kernel knows it now.
QByteArray pathOfFolder(int folder)
{
    char link[64];
    std::snprintf(link, sizeof link, "/proc/self/fd/%d", folder);
    QByteArray path(PATH_MAX, '\0');
    const ssize_t length = ::readlink(link, path.data(), size_t(path.size()));
    if (length <= 0 || length >= path.size() || path[0] != '/')
        return {};
    path.truncate(length);
    return path;
}

QByteArray parentOf(const QByteArray& path)
{
    const qsizetype slash = path.lastIndexOf('/');
    return slash <= 0 ? QByteArray("/") : path.left(slash);
}

// The highest folder above `folderPath` (itself included) on `device`: the
// top of its file system.
QByteArray topDirOf(QByteArray folderPath, quint64 device)
{
    while (folderPath != "/") {
        const QByteArray parent = parentOf(folderPath);
        struct stat st {};
        if (::stat(parent.constData(), &st) != 0 || quint64(st.st_dev) != device)
            break;
        folderPath = parent;
    }
    return folderPath;
}

// Opens (making it with mode 0700 when missing) the folder `name` below
// `parent`; a link or anything else than a folder is refused (-1, errno).
UniqueFd openOrMakeFolder(int parent, const char* name)
{
    if (::mkdirat(parent, name, 0700) != 0 && errno != EEXIST)
        return {};
    return UniqueFd(::openat(parent, name, FolderFlags));
}

// A folder that only its owner, this user, may use.
bool ownFolder(int fd)
{
    struct stat st {};
    return ::fstat(fd, &st) == 0 && S_ISDIR(st.st_mode) && st.st_uid == ::getuid();
}

QByteArray trashInfo(const QByteArray& recordedPath)
{
    return "[Trash Info]\nPath=" + recordedPath.toPercentEncoding("/")
           + "\nDeletionDate="
           + QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd'T'hh:mm:ss")).toLatin1() + '\n';
}

bool writeAll(int fd, const QByteArray& bytes)
{
    qsizetype done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.constData() + done, size_t(bytes.size() - done));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        done += n;
    }
    return true;
}

// renameat without replacing an entry of the target's name; file systems
// without RENAME_NOREPLACE get a look first.
int renameNoReplace(int from, const QByteArray& name, int to, const QByteArray& target)
{
    if (::renameat2(from, name.constData(), to, target.constData(), RENAME_NOREPLACE) == 0)
        return 0;
    if (errno != EINVAL && errno != ENOSYS)
        return -1;
    struct stat st {};
    if (::fstatat(to, target.constData(), &st, AT_SYMLINK_NOFOLLOW) == 0) {
        errno = EEXIST;
        return -1;
    }
    return ::renameat(from, name.constData(), to, target.constData());
}

}  // namespace

QByteArray Trash::homeTrashPath()
{
    // A relative XDG_DATA_HOME is to be ignored.
    QByteArray data = qgetenv("XDG_DATA_HOME");
    if (!data.startsWith('/'))
        data = qgetenv("HOME") + "/.local/share";
    while (data.size() > 1 && data.endsWith('/'))
        data.chop(1);
    return data + "/Trash";
}

Trash::Bin& Trash::binFor(quint64 device, const QByteArray& folderPath)
{
    auto [it, added] = m_bins.try_emplace(device);
    Bin& bin = it->second;
    if (!added)
        return bin;

    const auto openBin = [&bin, device](UniqueFd trash) {
        if (!trash.valid())
            return false;
        bin.files = openOrMakeFolder(trash.get(), "files");
        bin.info = openOrMakeFolder(trash.get(), "info");
        struct stat st {};
        if (!bin.files.valid() || !bin.info.valid() || ::fstat(bin.files.get(), &st) != 0
            || quint64(st.st_dev) != device) {
            bin.files.reset();
            bin.info.reset();
            return false;
        }
        return true;
    };

    // The home trash, when it is on the file's file system (the trash itself
    // or, before it exists, the nearest folder above it that does).
    const QByteArray home = homeTrashPath();
    struct stat st {};
    QByteArray existing = home;
    while (::stat(existing.constData(), &st) != 0 && existing != "/")
        existing = parentOf(existing);
    if (quint64(st.st_dev) == device) {
        QByteArray step;
        for (const QByteArray& part : home.split('/')) {
            if (part.isEmpty())
                continue;
            step += '/' + part;
            ::mkdir(step.constData(), 0700);
        }
        bin.path = home;
        // The trash folder itself is no link and belongs to this user, as
        // a trash at the top must: a link there could send the files into
        // a folder of somebody else's.
        const UniqueFd parent(::open(parentOf(home).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
        UniqueFd trash(parent.valid() ? ::openat(parent.get(), "Trash", FolderFlags) : -1);
        if (trash.valid() && !ownFolder(trash.get())) {
            trash.reset();
            errno = EPERM;
        }
        if (openBin(std::move(trash)))
            return bin;
        bin.error = errno ? errno : EXDEV;
        return bin;
    }

    // The trash at the top of the file system.
    const QByteArray top = topDirOf(folderPath, device);
    const UniqueFd topFd(::open(top.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!topFd.valid()) {
        bin.error = errno;
        return bin;
    }
    bin.topDir = top;
    const QByteArray uid = QByteArray::number(::getuid());
    struct stat shared {};
    if (::fstatat(topFd.get(), ".Trash", &shared, AT_SYMLINK_NOFOLLOW) == 0 && S_ISDIR(shared.st_mode)
        && (shared.st_mode & S_ISVTX)) {
        const UniqueFd sharedFd(::openat(topFd.get(), ".Trash", FolderFlags));
        if (sharedFd.valid()) {
            UniqueFd own = openOrMakeFolder(sharedFd.get(), uid.constData());
            if (own.valid() && ownFolder(own.get())) {
                bin.path = top + (top.endsWith('/') ? "" : "/") + ".Trash/" + uid;
                if (openBin(std::move(own)))
                    return bin;
            }
        }
    }
    const QByteArray ownName = ".Trash-" + uid;
    UniqueFd own = openOrMakeFolder(topFd.get(), ownName.constData());
    if (own.valid() && ownFolder(own.get())) {
        bin.path = top + (top.endsWith('/') ? "" : "/") + ownName;
        if (openBin(std::move(own)))
            return bin;
    }
    bin.error = errno ? errno : EXDEV;
    return bin;
}

int Trash::moveIn(int folder, const QByteArray& name, quint64 device)
{
    const QByteArray folderPath = pathOfFolder(folder);
    if (folderPath.isEmpty())
        return errno ? errno : ENOENT;
    const Bin& bin = binFor(device, folderPath);
    if (!bin.files.valid())
        return bin.error ? bin.error : EXDEV;

    QByteArray recorded = (folderPath == "/" ? QByteArray() : folderPath) + '/' + name;
    if (!bin.topDir.isEmpty()) {
        const qsizetype skip = bin.topDir == "/" ? 1 : bin.topDir.size() + 1;
        recorded = recorded.mid(skip);
    }
    const QByteArray info = trashInfo(recorded);
    const QByteArray base = name.left(kLongestBase);

    for (int attempt = 1; attempt <= kTries; ++attempt) {
        const QByteArray candidate = attempt == 1 ? base : base + uniqueSuffix();
        const QByteArray infoName = candidate + ".trashinfo";
        const UniqueFd record(::openat(bin.info.get(), infoName.constData(),
                                       O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600));
        if (!record.valid()) {
            if (errno == EEXIST)
                continue;
            return errno;
        }
        if (!writeAll(record.get(), info)) {
            const int error = errno ? errno : EIO;
            ::unlinkat(bin.info.get(), infoName.constData(), 0);
            return error;
        }
        if (renameNoReplace(folder, name, bin.files.get(), candidate) == 0) {
            m_lastName = candidate;
            m_lastFolder = bin.path;
            return 0;
        }
        const int error = errno;
        ::unlinkat(bin.info.get(), infoName.constData(), 0);
        if (error != EEXIST)
            return error;
    }
    return EEXIST;
}

}  // namespace miotelnik
