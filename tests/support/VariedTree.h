#pragma once
// A small tree of varied files for the tests of removing and putting back:
// a name that is not UTF-8, odd modes, times with nanoseconds, user extended
// attributes, a hard-linked pair, a sparse file, an empty file and a file in
// a folder of its own. Every file ends in ".tmp" (the safe scan finds them).
// snapshot() reads back everything undo must restore, for comparing.

#include <QByteArray>
#include <QDir>
#include <QList>
#include <QMap>
#include <QString>

#include <gtest/gtest.h>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

namespace miotelnik::test {

struct FileState {
    QByteArray data;
    mode_t mode = 0;
    qint64 modifiedNs = 0;
    qint64 accessedNs = 0;
    QMap<QByteArray, QByteArray> attributes;
    ino_t inode = 0;
    // The access time is left out: a scan's assessment reads files and
    // moves it before anything is packed. The logic tests compare it apart.
    friend bool operator==(const FileState& a, const FileState& b)
    {
        return a.data == b.data && a.mode == b.mode && a.modifiedNs == b.modifiedNs && a.attributes == b.attributes;
    }
};

inline std::ostream& operator<<(std::ostream& out, const FileState& s)
{
    return out << "{" << s.data.size() << " bytes, mode " << std::oct << s.mode << std::dec << ", mtime "
               << s.modifiedNs << ", atime " << s.accessedNs << ", " << s.attributes.size() << " xattrs}";
}

// The relative names (bytes) of the tree's files.
inline QList<QByteArray> variedNames()
{
    return {"zwykły.tmp", "nie-utf8-\xff\xfe.tmp", "tylko-właściciel.tmp", "atrybuty.tmp", "twardy-1.tmp",
            "twardy-2.tmp", "rzadki.tmp", "pusty.tmp", "głęboko/w/środku.tmp"};
}

inline void writeBytes(const QByteArray& path, const QByteArray& data, mode_t mode = 0644)
{
    const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    ASSERT_GE(fd, 0) << path.constData();
    ASSERT_EQ(::write(fd, data.constData(), data.size()), data.size());
    ASSERT_EQ(::fchmod(fd, mode), 0);
    ::close(fd);
}

inline void setTimes(const QByteArray& path, qint64 accessedNs, qint64 modifiedNs)
{
    const timespec times[2] = {{time_t(accessedNs / 1000000000), long(accessedNs % 1000000000)},
                               {time_t(modifiedNs / 1000000000), long(modifiedNs % 1000000000)}};
    ASSERT_EQ(::utimensat(AT_FDCWD, path.constData(), times, AT_SYMLINK_NOFOLLOW), 0);
}

// Builds the tree in `folder`. False when the file system keeps no user
// extended attributes (the test then says so and skips them).
inline bool makeVariedTree(const QByteArray& folder)
{
    QDir().mkpath(QString::fromUtf8(folder + "/głęboko/w"));
    const QByteArray base = folder + '/';
    writeBytes(base + "zwykły.tmp", "zwykła treść\n");
    writeBytes(base + "nie-utf8-\xff\xfe.tmp", QByteArray("\x00\x01\x02 bajty", 9), 0600);
    writeBytes(base + "tylko-właściciel.tmp", "prywatne", 0700);
    writeBytes(base + "atrybuty.tmp", QByteArray(70000, 'a'), 0664);
    writeBytes(base + "twardy-1.tmp", "wspólne dane");
    EXPECT_EQ(::link((base + "twardy-1.tmp").constData(), (base + "twardy-2.tmp").constData()), 0);
    {
        const int fd = ::open((base + "rzadki.tmp").constData(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        EXPECT_GE(fd, 0);
        EXPECT_EQ(::pwrite(fd, "koniec", 6, 3 * 1024 * 1024), 6);
        ::close(fd);
    }
    writeBytes(base + "pusty.tmp", QByteArray());
    writeBytes(base + "głęboko/w/środku.tmp", "głęboko");
    const QByteArray binary("\x00\xff wartość", 12);
    const bool attributes =
        ::setxattr((base + "atrybuty.tmp").constData(), "user.miotelnik.test", binary.constData(), binary.size(), 0) == 0;
    if (attributes)
        ::setxattr((base + "atrybuty.tmp").constData(), "user.pusty", "", 0, 0);
    qint64 stamp = 1600000000LL * 1000000000 + 123456789;
    for (const QByteArray& name : variedNames()) {
        if (name != "twardy-2.tmp")
            setTimes(base + name, stamp + 7, stamp);
        stamp += 86400LL * 1000000000 + 1111;
    }
    return attributes;
}

inline FileState fileState(const QByteArray& path)
{
    FileState state;
    struct stat st {};
    if (::lstat(path.constData(), &st) != 0)
        return state;
    state.mode = st.st_mode & 07777;
    state.modifiedNs = qint64(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec;
    state.accessedNs = qint64(st.st_atim.tv_sec) * 1000000000 + st.st_atim.tv_nsec;
    state.inode = st.st_ino;
    char names[4096];
    const ssize_t length = ::llistxattr(path.constData(), names, sizeof names);
    for (ssize_t at = 0; at < length;) {
        const QByteArray name(names + at);
        at += name.size() + 1;
        char value[4096];
        const ssize_t size = ::lgetxattr(path.constData(), name.constData(), value, sizeof value);
        if (size >= 0)
            state.attributes.insert(name, QByteArray(value, size));
    }
    // Read with O_NOATIME where allowed, so that reading does not change
    // what is compared next time.
    int fd = ::open(path.constData(), O_RDONLY | O_NOATIME);
    if (fd < 0)
        fd = ::open(path.constData(), O_RDONLY);
    char buffer[65536];
    for (ssize_t got; fd >= 0 && (got = ::read(fd, buffer, sizeof buffer)) > 0;)
        state.data.append(buffer, got);
    if (fd >= 0)
        ::close(fd);
    return state;
}

inline QMap<QByteArray, FileState> snapshot(const QByteArray& folder)
{
    QMap<QByteArray, FileState> states;
    for (const QByteArray& name : variedNames())
        states.insert(name, fileState(folder + '/' + name));
    return states;
}

inline bool present(const QByteArray& path)
{
    struct stat st {};
    return ::lstat(path.constData(), &st) == 0;
}

}  // namespace miotelnik::test
