// The Trash: the record written beside the moved file (percent-encoded
// path, local deletion time), names kept apart, nothing left behind when the
// move fails, and the trash at the top of another file system.

#include "platform/AnchoredPath.h"
#include "platform/NativeName.h"
#include "platform/Trash.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace miotelnik;

namespace {

void makeFile(const QByteArray& path, const QByteArray& bytes)
{
    const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    ASSERT_GE(fd, 0) << path.constData();
    ASSERT_EQ(::write(fd, bytes.constData(), size_t(bytes.size())), bytes.size());
    ::close(fd);
}

// Read by its bytes: QFile cannot reach a name that is not UTF-8.
QByteArray contents(const QByteArray& path)
{
    const int fd = ::open(path.constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return "<missing>";
    QFile file;
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle))
        return "<missing>";
    return file.readAll();
}

quint64 deviceOf(const QByteArray& path)
{
    struct stat st {};
    return ::stat(path.constData(), &st) == 0 ? quint64(st.st_dev) : 0;
}

// Moves `name` of `folder` into the trash, reached as the deletion reaches it.
int trash(Trash& bin, const QByteArray& folder, const QByteArray& name)
{
    AnchoredFolder anchor(folder);
    const AnchoredEntry entry = anchor.entry(name);
    const std::optional<EntryInfo> info = entry.info();
    if (!info)
        return errno;
    return bin.moveIn(entry.folder(), entry.name(), info->identity.device);
}

class HomeTrash : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(m_dir.isValid()); }
    QByteArray folder() const { return nativeBytes(m_dir.path()); }
    static QByteArray home() { return Trash::homeTrashPath(); }

    QTemporaryDir m_dir;
};

}  // namespace

TEST_F(HomeTrash, RecordsThePercentEncodedPathAndTheLocalTime)
{
    const QByteArray name = "a b%ł\xff#.txt";  // a space, '%', UTF-8 and a raw byte
    makeFile(folder() + '/' + name, "treść");
    const QDateTime before = QDateTime::currentDateTime().addSecs(-1);

    Trash bin;
    ASSERT_EQ(trash(bin, folder(), name), 0);

    EXPECT_EQ(bin.lastTrashFolder(), home());
    EXPECT_EQ(bin.lastName(), name);
    EXPECT_EQ(contents(folder() + '/' + name), "<missing>");
    EXPECT_EQ(contents(home() + "/files/" + name), "treść");
    const QList<QByteArray> lines = contents(home() + "/info/" + name + ".trashinfo").split('\n');
    ASSERT_EQ(lines.size(), 4);  // three lines, each ended
    EXPECT_EQ(lines[0], "[Trash Info]");
    EXPECT_EQ(lines[1], "Path=" + folder().toPercentEncoding("/") + "/a%20b%25%C5%82%FF%23.txt");
    ASSERT_TRUE(lines[2].startsWith("DeletionDate="));
    const QByteArray date = lines[2].mid(13);
    EXPECT_TRUE(QRegularExpression("^\\d{4}-\\d\\d-\\d\\dT\\d\\d:\\d\\d:\\d\\d$").match(QString::fromLatin1(date)).hasMatch())
        << date.constData();
    const QDateTime when = QDateTime::fromString(QString::fromLatin1(date), Qt::ISODate);
    EXPECT_TRUE(when >= before && when <= QDateTime::currentDateTime().addSecs(1)) << date.constData();
    // The trash is the user's own.
    struct stat st {};
    ASSERT_EQ(::stat(home().constData(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0700u);
}

// A name taken in files/ or in info/ (by another program, or a record whose
// file was restored) is not reused: the name gets a unique suffix at once,
// however many files of that name the trash holds.
TEST_F(HomeTrash, KeepsNamesApart)
{
    Trash bin;
    makeFile(folder() + "/x.log", "pierwszy");
    ASSERT_EQ(trash(bin, folder(), "x.log"), 0);
    EXPECT_EQ(bin.lastName(), "x.log");
    // Names of the old numbered kind are simply other files.
    makeFile(home() + "/files/x.log.2", "obcy");
    makeFile(home() + "/info/x.log.3.trashinfo", "obcy");
    makeFile(home() + "/files/y.log", "obcy, bez zapisu w info");

    const QRegularExpression suffixed(QStringLiteral("^x\\.log\\.[0-9a-f]{16}$"));
    QSet<QByteArray> names;
    for (int i = 0; i < 50; ++i) {
        SCOPED_TRACE(i);
        makeFile(folder() + "/x.log", QByteArray::number(i));
        ASSERT_EQ(trash(bin, folder(), "x.log"), 0);
        const QByteArray name = bin.lastName();
        EXPECT_TRUE(suffixed.match(QString::fromLatin1(name)).hasMatch()) << name.constData();
        EXPECT_EQ(contents(home() + "/files/" + name), QByteArray::number(i));
        EXPECT_TRUE(contents(home() + "/info/" + name + ".trashinfo").contains("Path="));
        names.insert(name);
    }
    EXPECT_EQ(names.size(), 50);
    makeFile(folder() + "/y.log", "drugi");
    ASSERT_EQ(trash(bin, folder(), "y.log"), 0);
    EXPECT_TRUE(bin.lastName().startsWith("y.log.")) << bin.lastName().constData();
    EXPECT_FALSE(QFile::exists(nativeName(home() + "/info/y.log.trashinfo")));

    EXPECT_EQ(contents(home() + "/files/x.log"), "pierwszy");
    EXPECT_EQ(contents(home() + "/files/x.log.2"), "obcy");
    EXPECT_EQ(contents(home() + "/info/x.log.3.trashinfo"), "obcy");
    EXPECT_EQ(contents(home() + "/files/y.log"), "obcy, bez zapisu w info");
}

// The home trash is used only when it is a folder of this user's own: a
// link there (to a folder of somebody else's) or a folder of another user
// takes nothing, and the file stays where it is.
TEST_F(HomeTrash, ALinkOrAStrangersFolderAtTheHomeTrashTakesNothing)
{
    const QByteArray saved = home() + ".saved";
    const bool existed = ::rename(home().constData(), saved.constData()) == 0;
    QTemporaryDir other;
    ASSERT_TRUE(other.isValid());
    const QByteArray elsewhere = nativeBytes(other.path());
    const struct {
        const char* what;
        bool link;
    } cases[] = {{"a link to another folder", true}, {"a folder of another user", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.link) {
            ASSERT_EQ(::symlink(elsewhere.constData(), home().constData()), 0);
        } else {
            if (::getuid() != 0)
                continue;  // only root can give a folder away
            ASSERT_EQ(::mkdir(home().constData(), 0777), 0);
            ASSERT_EQ(::chown(home().constData(), 65534, 65534), 0);
        }
        makeFile(folder() + "/cenny.txt", "zostaje");
        Trash bin;
        EXPECT_NE(trash(bin, folder(), "cenny.txt"), 0);
        EXPECT_EQ(contents(folder() + "/cenny.txt"), "zostaje");
        EXPECT_TRUE(QDir(other.path()).isEmpty());
        EXPECT_FALSE(QFile::exists(nativeName(home() + "/files/cenny.txt")));
        if (c.link)
            ::unlink(home().constData());
        else
            QDir(nativeName(home())).removeRecursively();
    }
    if (existed)
        ASSERT_EQ(::rename(saved.constData(), home().constData()), 0);
}

// The move fails (the file went meanwhile): no record stays behind.
TEST_F(HomeTrash, AFailedMoveLeavesNoRecord)
{
    makeFile(folder() + "/znika.tmp", "x");
    AnchoredFolder anchor(folder());
    const AnchoredEntry entry = anchor.entry("znika.tmp");
    const std::optional<EntryInfo> info = entry.info();
    ASSERT_TRUE(info);
    ASSERT_EQ(::unlink((folder() + "/znika.tmp").constData()), 0);

    Trash bin;
    EXPECT_EQ(bin.moveIn(entry.folder(), entry.name(), info->identity.device), ENOENT);
    EXPECT_FALSE(QFile::exists(nativeName(home() + "/info/znika.tmp.trashinfo")));
}

// A file on another file system than the home trash goes to the trash at the
// top of its own file system, recorded relative to that top.
TEST(TopTrash, AFileOnAnotherFileSystemGoesToTheTrashAtItsTop)
{
    const QByteArray shm = "/dev/shm";
    if (deviceOf(shm) == 0 || deviceOf(shm) == deviceOf(Trash::homeTrashPath().left(Trash::homeTrashPath().lastIndexOf('/'))))
        GTEST_SKIP() << "/dev/shm is missing or on the file system of the test home: no second file system";
    QTemporaryDir dir(QStringLiteral("/dev/shm/miotelnik-kosz-XXXXXX"));
    ASSERT_TRUE(dir.isValid());
    const QByteArray folder = nativeBytes(dir.path());
    makeFile(folder + "/plik.tmp", "x");
    const QByteArray uid = QByteArray::number(::getuid());
    const QByteArray ownTrash = shm + "/.Trash-" + uid;
    const bool ownTrashExisted = QFileInfo::exists(nativeName(ownTrash));

    Trash bin;
    ASSERT_EQ(trash(bin, folder, "plik.tmp"), 0);

    // "$top/.Trash/$uid" when the shared trash is there and sound, else
    // "$top/.Trash-$uid".
    struct stat shared {};
    const bool sharedTrash = ::lstat((shm + "/.Trash").constData(), &shared) == 0 && S_ISDIR(shared.st_mode)
                             && (shared.st_mode & S_ISVTX);
    const QByteArray expected = sharedTrash ? shm + "/.Trash/" + uid : ownTrash;
    EXPECT_EQ(bin.lastTrashFolder(), expected);
    const QByteArray stored = expected + "/files/" + bin.lastName();
    const QByteArray record = expected + "/info/" + bin.lastName() + ".trashinfo";
    EXPECT_EQ(contents(stored), "x");
    EXPECT_TRUE(contents(record).contains("\nPath=" + folder.mid(shm.size() + 1).toPercentEncoding("/") + "/plik.tmp\n"))
        << contents(record).constData();
    if (!sharedTrash) {
        struct stat st {};
        ASSERT_EQ(::lstat(ownTrash.constData(), &st), 0);
        EXPECT_EQ(st.st_mode & 07777, 0700u);
    }

    ::unlink(stored.constData());
    ::unlink(record.constData());
    if (!ownTrashExisted && !sharedTrash) {
        ::rmdir((ownTrash + "/files").constData());
        ::rmdir((ownTrash + "/info").constData());
        ::rmdir(ownTrash.constData());
    }
}
