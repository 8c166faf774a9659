#pragma once
// Folder chains deeper and longer than a path may be (PATH_MAX), made and
// removed name by name with openat calls.

#include <QByteArray>
#include <QString>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace miotelnik::test {

// `depth` folders named `folder` below `top`, and an empty file `file` at the
// bottom (with `content`). Answers the whole path of the file.
inline QByteArray makeChain(const QByteArray& top, int depth, const QByteArray& folder, const QByteArray& file,
                            const QByteArray& content = {})
{
    QByteArray path = top;
    int fd = ::open(top.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    EXPECT_GE(fd, 0);
    for (int i = 0; i < depth && fd >= 0; ++i) {
        EXPECT_EQ(mkdirat(fd, folder.constData(), 0700), 0) << i;
        const int next = openat(fd, folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        ::close(fd);
        fd = next;
        path += '/' + folder;
    }
    const int f = openat(fd, file.constData(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
    EXPECT_GE(f, 0);
    EXPECT_EQ(::write(f, content.constData(), size_t(content.size())), content.size());
    ::close(f);
    ::close(fd);
    return path + '/' + file;
}

// Removes a chain made by makeChain (whatever files are at its bottom are
// named in `files`), lifting it up one level at a time.
inline void removeChain(const QByteArray& top, const QByteArray& folder, std::initializer_list<const char*> files)
{
    const int topFd = ::open(top.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    ASSERT_GE(topFd, 0);
    for (;;) {
        const int fd = openat(topFd, folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (fd < 0)
            break;
        for (const char* file : files)
            unlinkat(fd, file, 0);
        const bool deeper = renameat(fd, folder.constData(), topFd, ".next") == 0;
        ::close(fd);
        ASSERT_EQ(unlinkat(topFd, folder.constData(), AT_REMOVEDIR), 0);
        if (!deeper)
            break;
        ASSERT_EQ(renameat(topFd, ".next", topFd, folder.constData()), 0);
    }
    ::close(topFd);
}

}  // namespace miotelnik::test
