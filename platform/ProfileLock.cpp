#include "platform/ProfileLock.h"

#include "platform/NativeName.h"
#include "platform/UniqueFd.h"

#include <cerrno>
#include <climits>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

namespace miotelnik {

namespace {

bool processAlive(long pid)
{
    if (pid <= 0 || pid > INT_MAX)
        return false;
    return ::kill(pid_t(pid), 0) == 0 || errno == EPERM;
}

ProfileLock fromLink(const QByteArray& target)
{
    ProfileLock lock;
    lock.owner = nativeName(target);
    // Firefox: "ADDRESS:+PID" (or "ADDRESS:PID"); Chromium: "HOST-PID", the
    // host name itself may hold '-'.
    const qsizetype colon = target.lastIndexOf(':');
    const bool firefox = colon >= 0;
    const qsizetype split = firefox ? colon : target.lastIndexOf('-');
    QByteArray pidText = split < 0 ? QByteArray() : target.mid(split + 1);
    if (pidText.startsWith('+'))
        pidText.remove(0, 1);
    bool ok = false;
    const long pid = pidText.toLong(&ok);
    if (!ok) {
        lock.state = ProfileLock::State::Held;  // a lock we cannot read is respected
        return lock;
    }
    // Firefox writes an address, not a name; whether it is this host's
    // cannot be told cheaply, so its process is looked for here.
    if (!firefox && nativeName(target.left(split)) != localHostName()) {
        lock.state = ProfileLock::State::Held;
        return lock;
    }
    lock.state = processAlive(pid) ? ProfileLock::State::Held : ProfileLock::State::Stale;
    return lock;
}

}  // namespace

QString localHostName()
{
    char name[HOST_NAME_MAX + 1] = {};
    if (::gethostname(name, sizeof name - 1) != 0)
        return {};
    return nativeName(QByteArray(name));
}

bool runningAsRoot()
{
    return ::geteuid() == 0;
}

ProfileLock readProfileLock(const QString& path)
{
    const QByteArray bytes = nativeBytes(path);
    struct stat st {};
    if (::lstat(bytes.constData(), &st) != 0)
        return {};
    if (S_ISLNK(st.st_mode)) {
        QByteArray target(PATH_MAX, '\0');
        const ssize_t length = ::readlink(bytes.constData(), target.data(), size_t(target.size()));
        if (length < 0)
            return {ProfileLock::State::Held, {}};
        target.truncate(length);
        return fromLink(target);
    }
    if (!S_ISREG(st.st_mode))
        return {};
    // A lock file: held while a process keeps an fcntl lock on it.
    const UniqueFd fd(::open(bytes.constData(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK));
    if (!fd.valid())
        return {ProfileLock::State::Stale, {}};
    struct flock probe {};
    probe.l_type = F_WRLCK;
    probe.l_whence = SEEK_SET;
    if (::fcntl(fd.get(), F_GETLK, &probe) != 0 || probe.l_type == F_UNLCK)
        return {ProfileLock::State::Stale, {}};
    return {ProfileLock::State::Held, QString::number(probe.l_pid)};
}

}  // namespace miotelnik
