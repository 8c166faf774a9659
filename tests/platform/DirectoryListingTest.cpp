// Directory listing by wildcard with the DOS attribute filter, and the
// folder reader under it: only files and folders, links never followed,
// pseudo file systems refused, long paths fine.

#include "platform/DirectoryListing.h"
#include "platform/FolderReader.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <algorithm>
#include <fcntl.h>
#include <fstream>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

using namespace miotelnik;

namespace {

// Returns a sorted copy so that expected lists and names() results are compared in the same order,
// whatever order the listing gives.
QStringList sortedList(QStringList list)
{
    list.sort();
    return list;
}

// Creates missing parent folders first. A failed ASSERT here only returns from this helper, so the
// test keeps running.
void makeFile(const QString& path, const QByteArray& content = {})
{
    QDir().mkpath(QFileInfo(path).path());
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(content);
}

// Sorted, because the order of the listing is not what these tests check.
QStringList names(const std::vector<DirEntry>& entries)
{
    QStringList out;
    for (const DirEntry& e : entries)
        out << e.name;
    out.sort();
    return out;
}

class Listing : public ::testing::Test {
protected:
    QTemporaryDir tmp;
    QString root;

    // Builds ten entries: five files, two folders, two relative links and a FIFO. One file and one
    // folder have dot names, and the reader test counts exactly these ten.
    void SetUp() override
    {
        ASSERT_TRUE(tmp.isValid());
        root = tmp.path() + "/lista";
        makeFile(root + "/file._dd", "abc");
        makeFile(root + "/file12._dd");
        makeFile(root + "/.ukryty._dd");
        makeFile(root + QString::fromUtf8("/Gęś [1]&a=b.TMP"));
        makeFile(root + "/plain");
        QDir().mkpath(root + "/folder._dd");
        QDir().mkpath(root + "/.ukryty folder");
        // The link targets are relative, so they resolve inside root: link._dd to file._dd, and
        // linkdir to folder._dd.
        ASSERT_EQ(symlink("file._dd", QFile::encodeName(root + "/link._dd").constData()), 0);
        ASSERT_EQ(symlink("folder._dd", QFile::encodeName(root + "/linkdir").constData()), 0);
        ASSERT_EQ(mkfifo(QFile::encodeName(root + "/fifo._dd").constData(), 0600), 0);
    }
};

TEST_F(Listing, MaskAndAttributeFilter)
{
    // Every file, no folder; links and FIFOs are neither.
    EXPECT_EQ(names(listDirectory(root, "file???._dd", 0x2F)), QStringList({"file._dd", "file12._dd"}));
    EXPECT_EQ(names(listDirectory(root, "*._dd", 0x2F)),
              QStringList({".ukryty._dd", "file._dd", "file12._dd"}));
    // Plain files and folders that are not hidden.
    EXPECT_EQ(names(listDirectory(root, "*.*", 0x10)),
              sortedList({"file._dd", "file12._dd", "folder._dd", QString::fromUtf8("Gęś [1]&a=b.TMP"),
                           "plain"}));
    // Hidden entries when the filter asks for them, folders included.
    EXPECT_EQ(names(listDirectory(root, "*", 0x12)),
              sortedList({".ukryty folder", ".ukryty._dd", "file._dd", "file12._dd", "folder._dd",
                           QString::fromUtf8("Gęś [1]&a=b.TMP"), "plain"}));
    // The mask compares without regard to case, so .tmp matches .TMP, and it takes [ ] & =
    // literally. A filter of 0 still lists a plain file.
    EXPECT_EQ(names(listDirectory(root, "*[*]&*=*.tmp", 0)), QStringList{QString::fromUtf8("Gęś [1]&a=b.TMP")});
    // A missing folder gives an empty list.
    EXPECT_TRUE(listDirectory(root + "/missing", "*", 0x3F).empty());
}

TEST_F(Listing, EntryFields)
{
    // 0x3F lists every entry, but only two of them are checked field by field.
    const auto entries = listDirectory(root, "*", 0x3F);
    for (const DirEntry& e : entries) {
        if (e.name == "file._dd") {
            EXPECT_EQ(e.size, 3);
            EXPECT_EQ(e.attr, 0x20u);
            EXPECT_FALSE(e.isDirectory());
            EXPECT_NE(e.time, 0);
        } else if (e.name == ".ukryty folder") {
            EXPECT_EQ(e.attr, 0x12u);
            EXPECT_TRUE(e.isDirectory());
        }
    }
    // Once the mode loses its write bits, the same file's word goes from 0x20 to 0x21.
    ASSERT_EQ(chmod(QFile::encodeName(root + "/plain").constData(), 0444), 0);
    const auto plain = listDirectory(root, "plain", 0);
    ASSERT_EQ(plain.size(), 1u);
    EXPECT_EQ(plain[0].attr, 0x21u);
}

TEST_F(Listing, ReaderNeverFollowsLinks)
{
    const FolderHandle folder = FolderHandle::open(root);
    ASSERT_TRUE(folder.isOpen());
    FolderEntries entries;
    // All ten entries come back, links and the FIFO included. Each kind comes from the entry
    // itself, so links count as Other whatever they point at.
    ASSERT_TRUE(folder.read(entries));
    EXPECT_EQ(entries.size(), 10);
    for (int i = 0; i < entries.size(); ++i) {
        const std::string name(entries.nameView(i));
        const EntryKind expected = name == "folder._dd" || name == ".ukryty folder" ? EntryKind::Folder
                                   : name.starts_with("link") || name == "fifo._dd" ? EntryKind::Other
                                                                                     : EntryKind::File;
        EXPECT_EQ(entries.kind(i), expected) << name;
    }
    // linkdir points at a folder, yet openChild refuses it, while the real folder opens.
    EXPECT_FALSE(folder.openChild("linkdir").isOpen());
    EXPECT_TRUE(folder.openChild("folder._dd").isOpen());
    EXPECT_EQ(entryKindAt(root + "/link._dd"), EntryKind::Other);
    EXPECT_EQ(entryKindAt(root + "/file._dd"), EntryKind::File);
    EXPECT_EQ(entryKindAt(root + "/folder._dd"), EntryKind::Folder);
    // A missing path is reported as Other, the same as a link.
    EXPECT_EQ(entryKindAt(root + "/missing"), EntryKind::Other);
}

TEST(FolderReader, PseudoFileSystemsAreNotEntered)
{
    const FolderHandle top = FolderHandle::open("/");
    ASSERT_TRUE(top.isOpen());
    EXPECT_FALSE(top.onPseudoFileSystem());
    // Folders absent from this system are skipped. For the others, openChild must refuse and set
    // the out flag.
    for (const char* name : {"proc", "sys"}) {
        if (!QFileInfo(QString("/") + name).isDir())
            continue;
        bool pseudo = false;
        EXPECT_FALSE(top.openChild(name, &pseudo).isOpen()) << name;
        EXPECT_TRUE(pseudo) << name;
    }
    // /dev is devtmpfs on most systems (and plain tmpfs in some containers).
    std::ifstream mounts("/proc/self/mountinfo");
    std::string line;
    bool devIsDevtmpfs = false;
    // Each mountinfo line holds the mount point among its fields, and the file system type after
    // the " - " separator.
    while (std::getline(mounts, line))
        if (line.find(" /dev ") != std::string::npos && line.find(" - devtmpfs ") != std::string::npos)
            devIsDevtmpfs = true;
    // The refusal is expected only when /dev is devtmpfs.
    if (devIsDevtmpfs) {
        bool pseudo = false;
        EXPECT_FALSE(top.openChild("dev", &pseudo).isOpen());
        EXPECT_TRUE(pseudo);
    }
}

// Folders nested past PATH_MAX are still read, child by child.
TEST(FolderReader, DepthBeyondAnyPathLimit)
{
    QTemporaryDir tmp;
    ASSERT_TRUE(tmp.isValid());
    const std::string segment(200, 'd');
    constexpr int depth = 30;  // 30 * 201 bytes > 4096
    // The chain is built through descriptors with mkdirat and openat, since a full path would
    // exceed PATH_MAX. fds keeps each level open for the cleanup below.
    std::vector<int> fds{open(QFile::encodeName(tmp.path()).constData(), O_RDONLY | O_DIRECTORY)};
    ASSERT_GE(fds.back(), 0);
    for (int i = 0; i < depth; ++i) {
        ASSERT_EQ(mkdirat(fds.back(), segment.c_str(), 0700), 0);
        fds.push_back(openat(fds.back(), segment.c_str(), O_RDONLY | O_DIRECTORY));
        ASSERT_GE(fds.back(), 0);
    }
    const int file = openat(fds.back(), "koniec.tmp", O_WRONLY | O_CREAT, 0600);
    ASSERT_GE(file, 0);
    close(file);

    FolderHandle folder = FolderHandle::open(tmp.path());
    for (int i = 0; i < depth; ++i) {
        // Each step opens one 200-byte segment below the current handle, so no call is given the
        // whole path.
        folder = folder.openChild(segment.c_str());
        ASSERT_TRUE(folder.isOpen()) << i;
    }
    FolderEntries entries;
    ASSERT_TRUE(folder.read(entries));
    ASSERT_EQ(entries.size(), 1);
    EXPECT_EQ(entries.nameView(0), "koniec.tmp");

    // Removed bottom-up through the descriptors: no path here fits PATH_MAX.
    unlinkat(fds.back(), "koniec.tmp", 0);
    // Counts from i = 30 down to 1, closing level i and then removing its folder through its
    // parent's descriptor. For example, fds[30] is closed and the last segment is removed via
    // fds[29].
    for (int i = depth; i > 0; --i) {
        close(fds[size_t(i)]);
        unlinkat(fds[size_t(i) - 1], segment.c_str(), AT_REMOVEDIR);
    }
    close(fds[0]);
}

}  // namespace
