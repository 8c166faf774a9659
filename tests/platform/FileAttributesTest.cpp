/*
 * Checks the DOS-style attribute word that readAttributes builds for files, folders and links, and
 * what clearArchive and clearAllAttributes change in it. Archive stays set unless it is cleared.
 * Clearing it only holds where user extended attributes work, and it comes back once the content
 * or modification time changes. Tests that need such attributes are skipped when the temporary
 * folder's file system lacks them.
 */
#include "platform/FileAttributes.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cerrno>
#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

using namespace miotelnik;

namespace {

class FileAttributes : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(m_dir.isValid()); }

    // Writes before chmod, so a read-only mode cannot block the write. EXPECT is used because
    // gtest's ASSERT needs a void function.
    QString make(const QString& name, QByteArray content = "data", mode_t mode = 0644)
    {
        const QString path = m_dir.filePath(name);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
        file.close();
        EXPECT_EQ(::chmod(QFile::encodeName(path).constData(), mode), 0);
        return path;
    }

    // lstat reads a link's own mode, and the mask keeps the permission, set-id and sticky bits.
    mode_t modeOf(const QString& path)
    {
        struct stat st {};
        EXPECT_EQ(::lstat(QFile::encodeName(path).constData(), &st), 0);
        return st.st_mode & 07777;
    }

    // Whether the temporary folder's file system keeps user extended attributes.
    bool userXattrsSupported()
    {
        const QByteArray probe = QFile::encodeName(make(QStringLiteral("probe")));
        const bool supported = ::setxattr(probe.constData(), "user.probe", "1", 1, 0) == 0;
        // errno is saved before unlink can overwrite it. Any error other than the two no-support
        // codes marks the test failed, though false is still returned.
        const int error = errno;
        ::unlink(probe.constData());
        if (!supported && error != ENOTSUP && error != EOPNOTSUPP)
            ADD_FAILURE() << "setxattr failed unexpectedly: " << error;
        return supported;
    }

    QTemporaryDir m_dir;
};

}  // namespace

TEST_F(FileAttributes, WordsOfFreshEntries)
{
    const QString link = m_dir.filePath(QStringLiteral("link"));
    ASSERT_EQ(::symlink("readonly.txt", QFile::encodeName(link).constData()), 0);
    ASSERT_TRUE(QDir(m_dir.path()).mkdir(QStringLiteral("folder")));
    ASSERT_TRUE(QDir(m_dir.path()).mkdir(QStringLiteral(".hiddenfolder")));
    // Dot names add Hidden, a mode without write bits adds ReadOnly and folders add Directory. A
    // trailing slash changes nothing, and every fresh entry carries Archive.
    struct Case {
        QString path;
        quint32 expected;
    } cases[] = {
        {make(QStringLiteral("plik.txt")), fa::Archive},
        {make(QStringLiteral(".bashrc")), fa::Hidden | fa::Archive},
        {make(QStringLiteral("readonly.txt"), "x", 0444), fa::ReadOnly | fa::Archive},
        {make(QStringLiteral(".both"), "x", 0400), fa::ReadOnly | fa::Hidden | fa::Archive},
        {m_dir.filePath(QStringLiteral("folder")), fa::Directory | fa::Archive},
        {m_dir.filePath(QStringLiteral("folder/")), fa::Directory | fa::Archive},
        {m_dir.filePath(QStringLiteral(".hiddenfolder")), fa::Directory | fa::Hidden | fa::Archive},
        // The link itself, not the read-only file it points at.
        {link, fa::Archive},
    };
    for (const Case& c : cases)
        EXPECT_EQ(readAttributes(c.path), c.expected) << c.path.toStdString();
    EXPECT_FALSE(readAttributes(m_dir.filePath(QStringLiteral("missing"))));
    // A missing path and an empty string both give no value.
    EXPECT_FALSE(readAttributes(QString()));
}

TEST_F(FileAttributes, ClearedArchiveReturnsWhenTheFileChanges)
{
    if (!userXattrsSupported())
        GTEST_SKIP() << "no user extended attributes on the temporary folder's file system";
    const QString path = make(QStringLiteral("plik.txt"));
    ASSERT_TRUE(clearArchive(path));
    EXPECT_EQ(readAttributes(path), fa::Normal);  // a word of 0 reads as normal

    // Changing permissions or reading does not count as a change of the file.
    ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), 0600), 0);
    EXPECT_EQ(readAttributes(path), fa::Normal);

    // New content sets it again.
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::Append));
    file.write("more");
    file.close();
    EXPECT_EQ(readAttributes(path), fa::Archive);

    // So does a new modification time with the same size.
    ASSERT_TRUE(clearArchive(path));
    // UTIME_OMIT leaves the access time alone, so only the modification time moves, to 1000000000
    // seconds. The size is unchanged, so the time alone sets Archive again.
    const timespec times[2] = {{0, UTIME_OMIT}, {1000000000, 0}};
    ASSERT_EQ(::utimensat(AT_FDCWD, QFile::encodeName(path).constData(), times, 0), 0);
    EXPECT_EQ(readAttributes(path), fa::Archive);
}

TEST_F(FileAttributes, ClearArchiveKeepsOtherBits)
{
    if (!userXattrsSupported())
        GTEST_SKIP() << "no user extended attributes on the temporary folder's file system";
    const QString path = make(QStringLiteral(".ukryty"), "x", 0444);
    ASSERT_TRUE(clearArchive(path));
    // Only Archive goes: ReadOnly and Hidden remain, and the mode stays 0444.
    EXPECT_EQ(readAttributes(path), fa::ReadOnly | fa::Hidden);
    EXPECT_EQ(modeOf(path), 0444u);

    ASSERT_TRUE(QDir(m_dir.path()).mkdir(QStringLiteral("folder")));
    ASSERT_TRUE(clearArchive(m_dir.filePath(QStringLiteral("folder"))));
    EXPECT_EQ(readAttributes(m_dir.filePath(QStringLiteral("folder"))), fa::Directory);
}

TEST_F(FileAttributes, ClearAllGivesWritePermissionAndClearsArchive)
{
    // Probed first, since the expected words depend on the result.
    const bool xattrs = userXattrsSupported();
    const QString path = make(QStringLiteral(".config.bak"), "x", 0444);
    ASSERT_TRUE(clearAllAttributes(path));
    // Owner write is added, so 0444 becomes 0644, and the other bits stay.
    EXPECT_EQ(modeOf(path), 0644u);
    // A dot file stays hidden: nothing is renamed.
    EXPECT_EQ(readAttributes(path), xattrs ? fa::Hidden : fa::Hidden | fa::Archive);
    EXPECT_TRUE(QFile::exists(path));

    const QString plain = make(QStringLiteral("plain.tmp"), "x", 0400);
    ASSERT_TRUE(clearAllAttributes(plain));
    // 0400 loses ReadOnly either way, but Archive goes only where extended attributes work.
    EXPECT_EQ(readAttributes(plain), xattrs ? fa::Normal : fa::Archive);

    EXPECT_FALSE(clearAllAttributes(m_dir.filePath(QStringLiteral("missing"))));
    EXPECT_FALSE(clearArchive(m_dir.filePath(QStringLiteral("missing"))));
}

TEST_F(FileAttributes, WithoutUserXattrsArchiveStaysSet)
{
    if (userXattrsSupported())
        GTEST_SKIP() << "the temporary folder's file system keeps user extended attributes";
    const QString path = make(QStringLiteral("plik.txt"));
    EXPECT_TRUE(clearArchive(path));  // succeeds, doing nothing
    EXPECT_EQ(readAttributes(path), fa::Archive);
}

TEST_F(FileAttributes, LinksAreNotCleared)
{
    const QString target = make(QStringLiteral("target"), "x", 0444);
    const QString link = m_dir.filePath(QStringLiteral("link"));
    ASSERT_EQ(::symlink("target", QFile::encodeName(link).constData()), 0);
    // Both refuse the link, and the target keeps its mode and its attribute word.
    EXPECT_FALSE(clearAllAttributes(link));
    EXPECT_FALSE(clearArchive(link));
    EXPECT_EQ(modeOf(target), 0444u);
    EXPECT_EQ(readAttributes(target), fa::ReadOnly | fa::Archive);
}

TEST_F(FileAttributes, CompressedWhereTheFileSystemSaysSo)
{
    const QString path = make(QStringLiteral("packed"));
    // The file exists, so there is a word to dereference, and a fresh file has no Compressed bit.
    EXPECT_FALSE(*readAttributes(path) & fa::Compressed);
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY);
    ASSERT_GE(fd, 0);
    int flags = 0;
    // The comma operator adds the compression flag and tries FS_IOC_SETFLAGS only after
    // FS_IOC_GETFLAGS has succeeded. Either failure skips the test.
    const bool set = ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0
                     && (flags |= FS_COMPR_FL, ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0);
    ::close(fd);
    if (!set)
        GTEST_SKIP() << "the file system has no compression flag";
    EXPECT_TRUE(*readAttributes(path) & fa::Compressed);
}
