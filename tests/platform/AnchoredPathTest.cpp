#include "platform/AnchoredPath.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cerrno>
#include <climits>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace miotelnik;

namespace {

class AnchoredPath : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(m_dir.isValid()); }

    QByteArray path(const char* relative) const
    {
        return QFile::encodeName(m_dir.path()) + '/' + relative;
    }

    void write(const char* relative, const QByteArray& content)
    {
        const QByteArray full = path(relative);
        QDir().mkpath(QFile::decodeName(full.left(full.lastIndexOf('/'))));
        QFile file(QFile::decodeName(full));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
    }

    QByteArray read(const char* relative) const
    {
        QFile file(QFile::decodeName(path(relative)));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
    }

    FileIdentity identity(const char* relative) const
    {
        struct stat st {};
        EXPECT_EQ(::lstat(path(relative).constData(), &st), 0);
        return {quint64(st.st_dev), quint64(st.st_ino)};
    }

    static QByteArray readAll(int fd)
    {
        QByteArray content;
        char buffer[256];
        ssize_t got = 0;
        while ((got = ::read(fd, buffer, sizeof buffer)) > 0)
            content.append(buffer, got);
        return content;
    }

    QTemporaryDir m_dir;
};

// A folder on the way replaced by a link to another folder after the path
// was learnt: nothing in the other folder is reached.
TEST_F(AnchoredPath, SwappedFolderIsNotFollowed)
{
    write("scan/a/b/f.tmp", "found");
    write("elsewhere/b/f.tmp", "precious");
    const FileIdentity seen = identity("scan/a/b/f.tmp");

    {
        AnchoredFolder anchor(path("scan"));
        AnchoredEntry entry = anchor.entry("a/b/f.tmp");
        ASSERT_TRUE(entry.ok());
        const auto info = entry.info();
        ASSERT_TRUE(info);
        EXPECT_EQ(info->identity, seen);
        EXPECT_EQ(info->kind, EntryInfo::Kind::Regular);
    }

    ASSERT_TRUE(QDir(QFile::decodeName(path("scan/a"))).removeRecursively());
    ASSERT_EQ(::symlink(path("elsewhere").constData(), path("scan/a").constData()), 0);

    AnchoredFolder anchor(path("scan"));
    AnchoredEntry entry = anchor.entry("a/b/f.tmp");
    EXPECT_EQ(entry.error(), PathError::LinkInPath);
    EXPECT_FALSE(entry.info());
    EXPECT_FALSE(entry.unlink());
    EXPECT_FALSE(entry.openForReading().valid());
    EXPECT_FALSE(entry.setPermissions(0600));
    // Creating folders on the way does not go through the link either.
    EXPECT_EQ(anchor.entry("a/new/f.tmp", true).error(), PathError::LinkInPath);
    EXPECT_FALSE(QFile::exists(QFile::decodeName(path("elsewhere/new"))));
    EXPECT_EQ(read("elsewhere/b/f.tmp"), "precious");
}

// The last component a link: examined as a link, never opened, read or
// changed through it.
TEST_F(AnchoredPath, LinkAsLastComponent)
{
    write("target.txt", "keep");
    ASSERT_EQ(::chmod(path("target.txt").constData(), 0644), 0);
    write("scan/x", "");
    ASSERT_EQ(::symlink(path("target.txt").constData(), path("scan/link.tmp").constData()), 0);

    AnchoredFolder anchor(path("scan"));
    AnchoredEntry entry = anchor.entry("link.tmp");
    ASSERT_TRUE(entry.ok());
    const auto info = entry.info();
    ASSERT_TRUE(info);
    EXPECT_EQ(info->kind, EntryInfo::Kind::Link);
    EXPECT_FALSE(entry.openForReading().valid());
    EXPECT_EQ(errno, ELOOP);
    EXPECT_FALSE(entry.setPermissions(0400));
    EXPECT_EQ(errno, ELOOP);
    EXPECT_FALSE(entry.open(O_RDONLY).valid());

    struct stat st {};
    ASSERT_EQ(::stat(path("target.txt").constData(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0644u);
    EXPECT_TRUE(entry.unlink());  // the link goes, its target stays
    EXPECT_EQ(read("target.txt"), "keep");
}

// Another file under the found name: reading and permission changes refuse
// it; the found file itself is read and changed.
TEST_F(AnchoredPath, IdentityIsChecked)
{
    write("scan/sub/f.tmp", "first");
    const FileIdentity seen = identity("scan/sub/f.tmp");
    AnchoredFolder anchor(path("scan"));

    UniqueFd fd = anchor.entry("sub/f.tmp").openForReading(seen);
    ASSERT_TRUE(fd.valid());
    EXPECT_EQ(readAll(fd.get()), "first");
    EXPECT_TRUE(anchor.entry("sub/f.tmp").setPermissions(0400, seen));
    struct stat st {};
    ASSERT_EQ(::stat(path("scan/sub/f.tmp").constData(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0400u);
    // Read permission is not needed to change the permissions.
    ASSERT_EQ(::chmod(path("scan/sub/f.tmp").constData(), 0), 0);
    EXPECT_TRUE(anchor.entry("sub/f.tmp").setPermissions(0600, seen));

    ASSERT_EQ(::rename(path("scan/sub/f.tmp").constData(), path("scan/sub/old").constData()), 0);
    write("scan/sub/f.tmp", "second");
    AnchoredEntry swapped = anchor.entry("sub/f.tmp");
    EXPECT_FALSE(swapped.openForReading(seen).valid());
    EXPECT_EQ(errno, ESTALE);
    EXPECT_FALSE(swapped.setPermissions(0400, seen));
    EXPECT_EQ(errno, ESTALE);
    EXPECT_NE(swapped.info()->identity, seen);
}

TEST_F(AnchoredPath, OddEntriesAndPaths)
{
    write("scan/sub/f", "x");
    ASSERT_EQ(::mkfifo(path("scan/pipe").constData(), 0600), 0);
    AnchoredFolder anchor(path("scan"));

    // A fifo is not opened for reading (and the call does not block on it).
    EXPECT_FALSE(anchor.entry("pipe").openForReading().valid());
    EXPECT_EQ(errno, EINVAL);
    EXPECT_EQ(anchor.entry("sub").info()->kind, EntryInfo::Kind::Folder);
    EXPECT_FALSE(anchor.entry("sub").unlink());  // never a folder

    EXPECT_EQ(anchor.entry("../scan/sub/f").error(), PathError::Invalid);
    EXPECT_EQ(anchor.entry("").error(), PathError::Invalid);
    EXPECT_EQ(anchor.entry("missing/f").error(), PathError::NotFound);
    EXPECT_EQ(anchor.entry("sub/f/g").error(), PathError::NotFolder);
    EXPECT_TRUE(anchor.entry("./sub//f").info());
    EXPECT_FALSE(AnchoredFolder(path("nothing")).isOpen());
    EXPECT_FALSE(AnchoredFolder("").entry("f").ok());

    EXPECT_EQ(AnchoredFolder::below("/a", "/a/b/c"), QByteArray("b/c"));
    EXPECT_EQ(AnchoredFolder::below("/a/", "/a/b"), QByteArray("b"));
    EXPECT_EQ(AnchoredFolder::below("/", "/a/b"), QByteArray("a/b"));
    EXPECT_FALSE(AnchoredFolder::below("/a", "/ab/c"));
    EXPECT_FALSE(AnchoredFolder::below("/a", "/a"));
    EXPECT_FALSE(AnchoredFolder::below("/a", "/a/"));
}

// Folders made on the way for a writer, to a depth far beyond PATH_MAX; the
// file is found, read and removed again, and the anchor itself may be that
// deep as well.
TEST_F(AnchoredPath, DeepPathBeyondPathMax)
{
    const QByteArray part(200, 'd');
    QByteArray folders;
    const int depth = 30;  // about 6,000 bytes
    for (int i = 0; i < depth; ++i)
        folders += (i ? "/" : "") + part + QByteArray::number(i);
    ASSERT_GT(folders.size(), PATH_MAX);
    ASSERT_EQ(::mkdir(path("scan").constData(), 0700), 0);

    {
        AnchoredFolder anchor(path("scan"));
        AnchoredEntry entry = anchor.entry(folders + "/deep.tmp", true, 0700);
        ASSERT_TRUE(entry.ok()) << int(entry.error()) << ' ' << entry.errorNumber();
        UniqueFd fd = entry.open(O_WRONLY | O_CREAT | O_EXCL, 0600);
        ASSERT_TRUE(fd.valid());
        ASSERT_EQ(::write(fd.get(), "deep", 4), 4);
    }
    {
        AnchoredFolder anchor(path("scan"));
        AnchoredEntry entry = anchor.entry(folders + "/deep.tmp");
        ASSERT_TRUE(entry.ok());
        UniqueFd fd = entry.openForReading(entry.info()->identity);
        ASSERT_TRUE(fd.valid());
        EXPECT_EQ(readAll(fd.get()), "deep");
    }
    {
        AnchoredFolder deepAnchor(path("scan/") + folders);
        ASSERT_TRUE(deepAnchor.isOpen());
        EXPECT_TRUE(deepAnchor.entry("deep.tmp").unlink());
    }
    // Remove the chain from the bottom up so the temporary folder can go.
    AnchoredFolder anchor(path("scan"));
    QByteArray rest = folders;
    while (!rest.isEmpty()) {
        AnchoredEntry entry = anchor.entry(rest);
        ASSERT_TRUE(entry.ok());
        ASSERT_EQ(::unlinkat(entry.folder(), entry.name().constData(), AT_REMOVEDIR), 0);
        const qsizetype slash = rest.lastIndexOf('/');
        rest = slash < 0 ? QByteArray() : rest.left(slash);
    }
}

// Entries of one folder in a row share the reached folder, and an entry
// stays usable after the next one was reached elsewhere.
TEST_F(AnchoredPath, EntriesOutliveTheFolderCache)
{
    write("scan/one/a", "a");
    write("scan/two/b", "b");
    AnchoredFolder anchor(path("scan"));
    AnchoredEntry first = anchor.entry("one/a");
    AnchoredEntry same = anchor.entry("one/b");
    EXPECT_EQ(first.folder(), same.folder());
    AnchoredEntry other = anchor.entry("two/b");
    EXPECT_NE(other.folder(), first.folder());
    EXPECT_TRUE(first.unlink());
    EXPECT_TRUE(other.unlink());
    EXPECT_EQ(read("scan/one/a"), "<missing>");
    EXPECT_EQ(read("scan/two/b"), "<missing>");
}

}  // namespace
