// Restore modes, RestoreFullPath, hostile archives and the file
// patterns Backup expands.

#include "BackupFixture.h"

#include "backup/RestorePath.h"
#include "platform/FileAttributes.h"
#include "platform/NativeName.h"
#include "support/DeepTree.h"
#include "support/Unreadable.h"

#include <QFileInfo>

#include <climits>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace miotelnik;
using namespace miotelnik::test;

// One archive of four day-0 files is restored once per mode against a freshly made destination in
// which "older", "same" and "newer" already exist with days -1, 0 and 1, and "missing" is never
// written.
TEST_F(BackupFixture, RestoreModesWithMissingOlderEqualAndNewerTargets)
{
    // One archive of four files, all stored with the date of day 0.
    const QStringList names = {QStringLiteral("missing"), QStringLiteral("older"), QStringLiteral("same"),
                               QStringLiteral("newer")};
    QStringList files;
    for (const QString& name : names)
        files << makeFile(name, "archived " + name.toUtf8(), 0);
    ASSERT_TRUE(backup.Backup(files, archive()));

    struct Case {
        TRestoreMode mode;
        QStringList restored;
    };
    const std::vector<Case> cases = {
        {rmAll, {"missing", "older", "same", "newer"}},
        {rmNoOverwrite, {"missing"}},
        {rmNewer, {"missing", "older"}},
        {rmExisting, {"older", "same", "newer"}},
        {rmExistingNewer, {"older"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "mode " << c.mode);
        // The destination is rebuilt for every case, so the files one mode restored do not become
        // the targets of the next.
        QDir(dest()).removeRecursively();
        QDir().mkpath(dest());
        for (auto [name, day] : {std::pair{"older", -1}, std::pair{"same", 0}, std::pair{"newer", 1}}) {
            // The content "on disk" tells an untouched target from a restored one.
            writeFile(dest(QString::fromLatin1(name)), "on disk");
            setFileDosDateTime(dest(QString::fromLatin1(name)), dateOf(day));
        }
        backup.setRestoreMode(c.mode);
        ASSERT_TRUE(backup.Restore(archive(), dest()));
        // FilesDone counts only entries actually written, so it equals the size of the expected
        // list.
        EXPECT_EQ(backup.FilesDone(), c.restored.size());
        for (const QString& name : names) {
            const QByteArray bytes = fileBytes(dest(name));
            if (c.restored.contains(name)) {
                EXPECT_EQ(bytes, "archived " + name.toUtf8()) << name.toStdString();
                // A restored file takes the stored date, not the time of the restore.
                EXPECT_EQ(fileDosDateTime(dest(name)), dateOf(0)) << name.toStdString();
            } else {
                EXPECT_NE(bytes, "archived " + name.toUtf8()) << name.toStdString();
            }
        }
    }
}

// OnRestoreFile sees each target name with its stored date and may veto the entry or rewrite the
// name; OnFileRestored then gets the final name and the written data.
TEST_F(BackupFixture, OnRestoreFileHasTheLastWord)
{
    const QStringList files = {makeFile(QStringLiteral("a"), "a"), makeFile(QStringLiteral("b"), "b")};
    ASSERT_TRUE(backup.Backup(files, archive()));
    backup.OnRestoreFile = [&](TBackupFile&, QString& name, qint32 date, bool& restore) {
        EXPECT_EQ(date, dateOf(0));
        // The name handed over is already the target under dest(), hence the check on its tail.
        if (name.endsWith(QLatin1String("/a")))
            restore = false;
        else
            name = dest(QStringLiteral("renamed"));
    };
    QStringList handed;
    backup.OnFileRestored = [&](TBackupFile&, QString& name, Stream& stream) {
        handed << name;
        // The stream holds the one byte "b" just restored.
        EXPECT_EQ(stream.size(), 1);
    };
    ASSERT_TRUE(backup.Restore(archive(), dest()));
    // Only "b" reaches OnFileRestored, and under its new name; the vetoed "a" is never written.
    EXPECT_EQ(handed, QStringList{dest(QStringLiteral("renamed"))});
    EXPECT_FALSE(QFileInfo::exists(dest(QStringLiteral("a"))));
    EXPECT_EQ(fileBytes(dest(QStringLiteral("renamed"))), "b");
}

TEST_F(BackupFixture, RestoreIntoStoredLocationsAndFullPaths)
{
    // oddFiles gives nine files: an empty one, sizes around 16384, noise, non-ASCII, "=" and
    // trailing-space names, a dot file and one in src/sub.
    const QStringList files = oddFiles();
    ASSERT_TRUE(backup.Backup(files, archive()));

    // Back where they were.
    for (const QString& path : files)
        QFile::remove(path);
    // An empty destination sends each file back to its stored absolute path, after the originals
    // were removed.
    ASSERT_TRUE(backup.Restore(archive(), QString()));
    EXPECT_EQ(backup.FilesDone(), files.size());
    EXPECT_EQ(fileBytes(src(QStringLiteral("zażółć gęślą jaźń.txt"))), textBytes(70000));
    EXPECT_EQ(fileBytes(src(QStringLiteral("trailing space "))), "keep the blank");

    // Under a destination, each with its whole folder path.
    backup.setRestoreFullPath(true);
    // dest() ends with '/'; chopping it checks that Restore puts the separator back, so targets
    // come out the same.
    ASSERT_TRUE(backup.Restore(archive(), dest().chopped(1)));  // the trailing '/' is added
    for (const QString& path : files) {
        // path.mid(1) drops the leading '/' of the absolute source path, so the whole folder path
        // is rebuilt under dest().
        const QString target = dest() + path.mid(1);
        EXPECT_EQ(fileBytes(target), fileBytes(path)) << target.toStdString();
    }
}

// Two entries share the file-name part x.tmp, so without full paths both land on dest/x.tmp.
TEST_F(BackupFixture, SameNameFromTwoFoldersIntoOneDestination)
{
    const QStringList files = {makeFile(QStringLiteral("x.tmp"), "first"),
                               makeFile(QStringLiteral("sub/x.tmp"), "second")};
    ASSERT_TRUE(backup.Backup(files, archive()));
    ASSERT_TRUE(backup.Restore(archive(), dest()));
    // In the default mode the second entry replaces what the first wrote.
    EXPECT_EQ(fileBytes(dest(QStringLiteral("x.tmp"))), "second");  // the later entry wins
    QFile::remove(dest(QStringLiteral("x.tmp")));
    // Under rmNoOverwrite the first entry writes x.tmp and the second finds it there and is passed
    // over, so one file is done.
    backup.setRestoreMode(rmNoOverwrite);
    ASSERT_TRUE(backup.Restore(archive(), dest()));
    EXPECT_EQ(fileBytes(dest(QStringLiteral("x.tmp"))), "first");
    EXPECT_EQ(backup.FilesDone(), 1);
}

// Where nothing may be replaced, nothing is, also when a file of the name
// turns up between the look at the target and the rename into place (here:
// while the restored data is being written).
TEST_F(BackupFixture, NoOverwriteLeavesAFileThatAppearsWhileRestoring)
{
    ASSERT_TRUE(backup.Backup({makeFile(QStringLiteral("a"), "archived")}, archive()));
    backup.setRestoreMode(rmNoOverwrite);
    // The callback writes a file at the target name after the restored data is written but before
    // it is moved into place, so the move meets a file that was not there when the target was
    // checked.
    backup.OnFileRestored = [&](TBackupFile&, QString& name, Stream&) { writeFile(name, "someone else's"); };
    backup.Restore(archive(), dest());
    EXPECT_EQ(fileBytes(dest(QStringLiteral("a"))), "someone else's");
    // The entry is not counted as done and is named once in Omissions with its target path.
    EXPECT_EQ(backup.FilesDone(), 0);
    ASSERT_EQ(backup.Omissions().size(), 1);
    EXPECT_TRUE(backup.Omissions()[0].contains(dest(QStringLiteral("a")))) << backup.Omissions()[0].toStdString();
    // The only file left is "a": the restored data is not left behind under another name.
    EXPECT_EQ(QDir(dest()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("a")});

    // Modes that replace still do.
    backup.setRestoreMode(rmAll);
    // With the callback gone and rmAll, the same archive replaces the file again.
    backup.OnFileRestored = nullptr;
    ASSERT_TRUE(backup.Restore(archive(), dest()));
    EXPECT_EQ(fileBytes(dest(QStringLiteral("a"))), "archived");
}

TEST_F(BackupFixture, HostileArchiveWritesNothingOutsideTheDestination)
{
    // The fixture's root holds "src" and "dest"; every hostile name aims
    // at the root or beyond.
    const QString outside = root.filePath(QStringLiteral("pwned"));
    // escape is the root path as bytes, so escape + "/dest/../pwned" is an absolute name that
    // climbs out of dest.
    const QByteArray escape = QFile::encodeName(root.path());
    ArchiveBuilder builder;
    // Six hostile names come before the empty one, and each of them must land in Omissions.
    builder.header("hostile", 0, 12)
        .entry("../pwned", 1, "x")
        .entry(escape + "/dest/../pwned", 1, "x")
        .entry("c:\\..\\..\\pwned", 1, "x")
        .entry("c:\\dir/../../pwned", 1, "x")
        .entry("/dir/..", 1, "x")
        .entry(escape + "/", 1, "x")
        .entry("", 1, "x")  // a zero name length ends the archive here...
        .end();
    // ...so these come in a second archive.
    ArchiveBuilder more;
    more.header("hostile", 0, 4)
        .entry("FILE:LIST", 1, "not restored")
        .entry("/a/.", 1, "x")
        .entry("c:\\safe.txt", 1, "ok")
        .entry("/tmp/x/good.txt", 1, "ok too")
        .entry("c:\\temp\\\xb9\xe6.tmp", 1, "windows-1250")  // not UTF-8: read as windows-1250
        .end();

    int offered = 0;
    // Only entries that pass the name checks reach OnRestoreFile, and each target offered must
    // begin with dest().
    backup.OnRestoreFile = [&](TBackupFile&, QString& name, qint32, bool&) {
        ++offered;
        EXPECT_TRUE(name.startsWith(dest())) << name.toStdString();
    };
    // Both archives are restored twice, by file-name part and with full paths, and must be judged
    // the same way both times.
    for (bool full : {false, true}) {
        backup.setRestoreFullPath(full);
        // Every entry passed over is named, and the restore is not a success.
        MemoryStream in(builder.bytes);
        backup.InputStream = &in;
        EXPECT_FALSE(backup.Restore(TBackupFile::StreamName, dest()));
        EXPECT_EQ(backup.Omissions().size(), 6) << backup.Omissions().join('\n').toStdString();
        // The first omission names the first entry, "../pwned", and its text is matched word for
        // word.
        EXPECT_TRUE(backup.Omissions().value(0).startsWith(
            QStringLiteral("„../pwned”: nazwa w kopii zawiera „..” i wyprowadziłaby plik poza wybrany folder; pominięto")))
            << backup.Omissions().value(0).toStdString();
        MemoryStream inMore(more.bytes);
        backup.InputStream = &inMore;
        EXPECT_FALSE(backup.Restore(TBackupFile::StreamName, dest()));
        // In the second archive only "/a/." is omitted; the FILE:LIST entry is not restored as a
        // file and not named, and the other three are restored, yet one omission still makes the
        // restore fail.
        EXPECT_EQ(backup.Omissions(), QStringList{QStringLiteral("„/a/.”: nazwa w kopii nie kończy się nazwą pliku; pominięto")});
        EXPECT_EQ(backup.FilesDone(), 3);
    }
    // Three names offered per pass, two passes.
    EXPECT_EQ(offered, 6);
    EXPECT_FALSE(QFileInfo::exists(outside));
    EXPECT_EQ(fileBytes(dest(QStringLiteral("safe.txt"))), "ok");
    EXPECT_EQ(fileBytes(dest(QStringLiteral("tmp/x/good.txt"))), "ok too");
    // The bytes \xb9\xe6 of the Windows name come back as "ąć", as the expected names show.
    EXPECT_EQ(fileBytes(dest(QStringLiteral("ąć.tmp"))), "windows-1250");
    EXPECT_EQ(fileBytes(dest(QStringLiteral("temp/ąć.tmp"))), "windows-1250");
    // The root still holds only dest and src, so nothing, not even a folder, was made outside the
    // destination.
    EXPECT_EQ(QDir(root.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
              (QStringList{QStringLiteral("dest"), QStringLiteral("src")}));

    // Into stored locations, a name must be absolute and free of "..".
    offered = 0;
    // Into stored locations, "relative.txt" is not absolute and the escape name holds "..", so
    // both are refused before any callback.
    MemoryStream in(ArchiveBuilder().header("", 0, 2).entry("relative.txt", 1, "x").entry(escape + "/src/../pwned", 1, "x").end().bytes);
    backup.InputStream = &in;
    EXPECT_FALSE(backup.Restore(TBackupFile::StreamName, QString()));
    EXPECT_EQ(backup.Omissions().size(), 2);
    EXPECT_TRUE(backup.Omissions().value(0).contains(QStringLiteral("nie jest pełną ścieżką")));
    EXPECT_EQ(offered, 0);
    EXPECT_EQ(backup.FilesDone(), 0);
    EXPECT_FALSE(QFileInfo::exists(outside));
    // Refused names go to Omissions; none of them is reported through OnError.
    EXPECT_TRUE(errors.empty());
}

TEST_F(BackupFixture, RestoreReplacesALinkRatherThanWritingThroughIt)
{
    const QString victim = root.filePath(QStringLiteral("victim"));
    writeFile(victim, "untouched");
    // A link at the target name points at a file outside dest().
    ASSERT_TRUE(QFile::link(victim, dest(QStringLiteral("a.tmp"))));
    // The Windows name restores by its file-name part, a.tmp, onto the link.
    MemoryStream in(ArchiveBuilder().header("", 0, 1).entry("c:\\a.tmp", 1, "restored").end().bytes);
    backup.InputStream = &in;
    ASSERT_TRUE(backup.Restore(TBackupFile::StreamName, dest()));
    // The link is replaced by a plain file; the file it pointed to keeps its content.
    EXPECT_EQ(fileBytes(victim), "untouched");
    EXPECT_FALSE(QFileInfo(dest(QStringLiteral("a.tmp"))).isSymLink());
    EXPECT_EQ(fileBytes(dest(QStringLiteral("a.tmp"))), "restored");
}

TEST_F(BackupFixture, FilePatterns)
{
    // SetUp made only src/sub, so the other folders are created here before makeFile writes into
    // them.
    makeFile(QStringLiteral("a.tmp"), "a");
    makeFile(QStringLiteral("B.TMP"), "b");
    makeFile(QStringLiteral("c.txt"), "c");
    makeFile(QStringLiteral("sub/d.tmp"), "d");
    QDir().mkpath(src(QStringLiteral("srv/s")));
    makeFile(QStringLiteral("srv/s/e.tmp"), "e");
    QDir().mkpath(src(QStringLiteral(".hid")));
    makeFile(QStringLiteral(".hid/f.tmp"), "f");

    // packed writes an archive with the ID list on, reads the list back with ReadInfo and strips
    // src() from each line's first tab field, leaving names relative to src.
    auto packed = [&](const QStringList& patterns, const QString& archiveName) {
        backup.setSaveFileID(true);
        EXPECT_TRUE(backup.Backup(patterns, archiveName));
        QStringList lines;
        QString title;
        backup.ReadInfo(archiveName, &lines, title);
        QStringList names;
        for (const QString& line : lines)
            names << line.section(QLatin1Char('\t'), 0, 0).mid(src().size());
        return names;
    };
    const QString arc = archive();
    // Without " /s" the mask stays in src, so sub/d.tmp is not packed.
    EXPECT_EQ(packed({src(QStringLiteral("*.tmp"))}, arc).size(), 2);  // a.tmp and B.TMP: masks ignore case
    // A plain path names exactly one file: the differently cased "A.tmp" adds nothing and the
    // repeated path is packed once.
    EXPECT_EQ(packed({src(QStringLiteral("a.tmp")), src(QStringLiteral("A.tmp")), src(QStringLiteral("a.tmp"))}, arc),
              QStringList{QStringLiteral("a.tmp")});  // a plain path is that exact file, once
    // The " /s" suffix recurses: a.tmp, B.TMP, sub/d.tmp and srv/s/e.tmp make four.
    const QStringList recursive = packed({src(QStringLiteral("*.tmp /s"))}, arc);
    EXPECT_EQ(recursive.size(), 4);
    EXPECT_FALSE(recursive.contains(QStringLiteral(".hid/f.tmp")));  // hidden folders are left out
    // Files of subfolders come before the files of the folder above them.
    EXPECT_TRUE(recursive.indexOf(QStringLiteral("sub/d.tmp")) < recursive.indexOf(QStringLiteral("a.tmp")));
    // "/s" inside a path is a folder, not the switch.
    EXPECT_EQ(packed({src(QStringLiteral("srv/s/e.tmp"))}, arc), QStringList{QStringLiteral("srv/s/e.tmp")});
    EXPECT_EQ(packed({src(QStringLiteral("srv/s/*.tmp"))}, arc), QStringList{QStringLiteral("srv/s/e.tmp")});
    // The archive never packs itself.
    const QString inside = src(QStringLiteral("self.tmp"));
    // The archive self.tmp matches *.tmp in src, but is left out of its own list.
    EXPECT_FALSE(packed({src(QStringLiteral("*.tmp"))}, inside).contains(QStringLiteral("self.tmp")));
    EXPECT_TRUE(errors.empty());
}

TEST_F(BackupFixture, IncrementalPacksOnlyChangedFiles)
{
    const QStringList files = {makeFile(QStringLiteral("one"), "1"), makeFile(QStringLiteral("two"), "2")};
    // With the archive attribute cleared on "one", only "two" has it.
    clearArchive(files[0]);
    // If the attribute cannot be cleared the premise of the test is gone, so it is skipped.
    if (readAttributes(files[0]).value_or(0) & fa::Archive)
        GTEST_SKIP() << "no user extended attributes here: the archive attribute stays set";

    // The flag is off in the default mode and comes on when the mode becomes incremental.
    EXPECT_FALSE(backup.SetArchiveFlag());
    backup.setBackupMode(bmIncremental);
    EXPECT_TRUE(backup.SetArchiveFlag());
    ASSERT_TRUE(backup.Backup({src(QStringLiteral("*"))}, archive()));
    // Incremental packs only files with the archive attribute, here "two".
    EXPECT_EQ(backup.FilesDone(), 1);  // "one" had no archive attribute
    // Packing clears the attribute of "two"; an unreadable attribute counts as set and fails the
    // check.
    EXPECT_FALSE(readAttributes(files[1]).value_or(fa::Archive) & fa::Archive);
    ASSERT_TRUE(backup.Backup({src(QStringLiteral("*"))}, archive()));
    // No file has the attribute any more, so the second incremental backup finds nothing.
    EXPECT_EQ(backup.FileCount(), 0);

    backup.setBackupMode(bmAll);
    // Going back to bmAll leaves the flag on until it is turned off by hand.
    EXPECT_TRUE(backup.SetArchiveFlag());
    backup.setSetArchiveFlag(false);
    ASSERT_TRUE(backup.Backup({src(QStringLiteral("*"))}, archive()));
    // bmAll packs both files whatever their attributes.
    EXPECT_EQ(backup.FilesDone(), 2);
}

TEST_F(BackupFixture, FilesOf2GiBAndMore)
{
    // A sparse file: 2 GiB of nothing on disk.
    const QString big = src(QStringLiteral("big.img"));
    // 2^31 + 3 bytes, one past the signed 32-bit range by 4.
    const qint64 size = (qint64(1) << 31) + 3;
    {
        QFile file(big);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_TRUE(file.resize(size));
    }
    const QString small = makeFile(QStringLiteral("small"), "abc");
    backup.setSaveFileID(true);
    MemoryStream out;
    backup.OutputStream = &out;
    // TBackupFile::StreamName sends the archive into OutputStream, here memory.
    ASSERT_TRUE(backup.Backup({big, small}, TBackupFile::StreamName));
    EXPECT_EQ(backup.FilesDone(), 2);

    QStringList lines;
    QString title;
    MemoryStream in(out.data());
    backup.InputStream = &in;
    backup.ReadInfo(TBackupFile::StreamName, &lines, title);
    ASSERT_EQ(lines.size(), 2);
    // The ID list carries the full size, 2147483651, with no 32-bit wrap.
    EXPECT_TRUE(lines[0].endsWith(QStringLiteral("=2147483651")));
    // The header's total keeps the low 32 bits of the sum.
    const qint64 listLength = (lines[0] + lines[1]).toUtf8().size() + 4;
    // Worked: 2^31 + 3 + 3 + listLength wraps as qint32 to -2^31 + 6 + listLength, a negative
    // number.
    EXPECT_EQ(backup.TotalSize(), qint32(quint32(size + 3 + listLength)));
    int last = 0;
    // Progress never goes back and ends at 100 although the total passes 2^31.
    for (const Report& r : reports) {
        EXPECT_GE(r.percent, last);
        last = r.percent;
    }
    EXPECT_EQ(last, 100);

    // Restore reads past the big file (its progress counted from the ID
    // list) and restores the small one.
    reports.clear();
    // ReadInfo consumed the stream, so it is rewound before the restore.
    in.seek(0);
    // Skipping big.img still means reading past its 2 GiB of data to reach "small".
    backup.OnRestoreFile = [](TBackupFile&, QString& name, qint32, bool& restore) {
        restore = !name.endsWith(QLatin1String("big.img"));
    };
    ASSERT_TRUE(backup.Restore(TBackupFile::StreamName, dest()));
    EXPECT_EQ(fileBytes(dest(QStringLiteral("small"))), "abc");
    EXPECT_EQ(backup.FilesDone(), 1);
    EXPECT_TRUE(errors.empty());
}

// Names that are not UTF-8 are packed with their exact bytes and restored
// under exactly those bytes, in place and under a destination.
TEST_F(BackupFixture, NamesThatAreNotUtf8RoundTripExactly)
{
    // Folder and file names hold bytes that are not UTF-8, so they are made with POSIX calls on
    // raw bytes.
    const QByteArray folder = QFile::encodeName(src()) + "Zdj\xea" "cia";
    ASSERT_EQ(mkdir(folder.constData(), 0700), 0);
    const QByteArray raw[] = {QFile::encodeName(src()) + "caf\xe9.tmp", folder + "/\xb9.tmp"};
    QStringList files;
    for (const QByteArray& path : raw) {
        const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
        ASSERT_GE(fd, 0);
        // Each file holds its own raw path, so reading it back proves which file was found.
        ASSERT_EQ(::write(fd, path.constData(), size_t(path.size())), path.size());
        ::close(fd);
        files << nativeName(path);
    }
    ASSERT_TRUE(backup.Backup(files, archive()));
    // The archive contains raw[0] byte for byte.
    EXPECT_TRUE(fileBytes(archive()).contains(raw[0]));  // the entry holds the exact bytes
    // Files and folder are removed, so the in-place restore must make both again.
    for (const QByteArray& path : raw)
        ASSERT_EQ(::unlink(path.constData()), 0);
    ASSERT_EQ(rmdir(folder.constData()), 0);

    // An empty destination restores to the stored paths, the folder included.
    ASSERT_TRUE(backup.Restore(archive(), QString()));
    EXPECT_EQ(backup.FilesDone(), 2);
    backup.setRestoreFullPath(true);
    ASSERT_TRUE(backup.Restore(archive(), dest()));
    for (const QByteArray& path : raw) {
        // Each file is checked in place and under dest(), where mid(1) drops the leading '/'.
        for (const QByteArray& where : {path, QFile::encodeName(dest()) + path.mid(1)}) {
            const int fd = ::open(where.constData(), O_RDONLY | O_CLOEXEC);
            ASSERT_GE(fd, 0) << where.toHex().constData();
            char buffer[4096];
            const ssize_t got = ::read(fd, buffer, sizeof buffer);
            ::close(fd);
            EXPECT_EQ(QByteArray(buffer, int(got)), path);
            ::unlink(where.constData());
        }
    }
    // rmdir works only once the checks above have unlinked every file.
    rmdir(folder.constData());
    rmdir((QFile::encodeName(dest()) + folder.mid(1)).constData());
}

// A file below a path longer than PATH_MAX is packed and restored in place.
TEST_F(BackupFixture, APathLongerThanPathMaxRoundTrips)
{
    // top is src() without its trailing '/'.
    const QByteArray top = QFile::encodeName(src()).chopped(1);
    const QByteArray folder(60, 'g');
    // makeChain nests 80 folders of 60 'g' below top and writes dane.bin at the bottom; the
    // returned path passes PATH_MAX, as asserted next.
    const QByteArray file = test::makeChain(top, 80, folder, "dane.bin", "zawartość");
    ASSERT_GT(file.size(), PATH_MAX);
    ASSERT_TRUE(backup.Backup({nativeName(file)}, archive()));
    ASSERT_EQ(removeNative(nativeName(file)), 0);
    ASSERT_TRUE(backup.Restore(archive(), QString()));
    EXPECT_EQ(backup.FilesDone(), 1);
    // ::open refuses a path over PATH_MAX with ENAMETOOLONG, so the file is read through
    // openNative.
    const int fd = openNative(nativeName(file), O_RDONLY);
    ASSERT_GE(fd, 0);
    char buffer[64];
    const ssize_t got = ::read(fd, buffer, sizeof buffer);
    ::close(fd);
    EXPECT_EQ(QByteArray(buffer, int(got)), QByteArray("zawartość"));
    test::removeChain(top, folder, {"dane.bin"});
}

TEST(StoredNames, Utf8ExactBytesOrWindows1250ForWindowsNames)
{
    // Valid UTF-8 is decoded as such.
    EXPECT_EQ(storedNameText("/home/zaż\xc3\xb3\xc5\x82\xc4\x87"), QStringLiteral("/home/zażółć"));
    // A name that is not UTF-8 keeps its exact bytes, as nativeBytes gives them back unchanged.
    EXPECT_EQ(nativeBytes(storedNameText("/home/caf\xe9.tmp")), QByteArray("/home/caf\xe9.tmp"));
    // A drive-letter name that is not UTF-8 is read as windows-1250: \xea becomes "ę".
    EXPECT_EQ(storedNameText("C:\\Zdj\xea" "cia\\a.tmp"), QStringLiteral("C:\\Zdjęcia\\a.tmp"));
}

namespace {

// Flips a byte in the middle of the first chunk of the entry named `name`
// (which must be stored compressed).
void damageFirstChunkOf(const QString& archivePath, const QByteArray& name)
{
    QByteArray bytes = fileBytes(archivePath);
    const qsizetype at = bytes.indexOf(name);
    ASSERT_GE(at, 0);
    // After the name come a 4-byte date and a 4-byte signature; the chunk starts with its 4-byte
    // little-endian length, then its bytes.
    const qsizetype chunk = at + name.size() + 4 + 4;  // after the date and the signature
    const qint32 length = readLe32(bytes, chunk);
    ASSERT_GT(length, 8);
    // The byte halfway into the chunk's data is flipped, away from its length field.
    bytes[chunk + 4 + length / 2] = char(bytes[chunk + 4 + length / 2] ^ 0x5A);
    ASSERT_TRUE(writeFile(archivePath, bytes));
}

// Spoils the segment signature of the entry named `name`.
void damageSignatureOf(const QString& archivePath, const QByteArray& name)
{
    QByteArray bytes = fileBytes(archivePath);
    const qsizetype at = bytes.indexOf(name);
    ASSERT_GE(at, 0);
    const qsizetype signature = at + name.size() + 4;  // after the date
    // The signature must read "EC2\0" before it is spoiled, which checks the offset.
    ASSERT_EQ(bytes.mid(signature, 4), QByteArray("EC2\0", 4));
    bytes[signature + 1] = 'X';
    ASSERT_TRUE(writeFile(archivePath, bytes));
}

}  // namespace

// Each case damages one entry of a three-file archive with an ID list: damage to the first file
// loses that file only, damage to the list loses nothing.
TEST_F(BackupFixture, ADamagedChunkSpoilsItsOwnFileOnly)
{
    const QStringList files = {makeFile(QStringLiteral("first.txt"), textBytes(40000), 1),
                               makeFile(QStringLiteral("second.txt"), textBytes(30000), 2),
                               makeFile(QStringLiteral("third.txt"), "small", 3)};
    backup.setSaveFileID(true);
    backup.setBackupTitle(QStringLiteral("T"));
    ASSERT_TRUE(backup.Backup(files, archive()));
    const QByteArray intact = fileBytes(archive());
    const struct {
        const char* what;
        QByteArray damagedEntry;
        void (*damage)(const QString&, const QByteArray&);
        bool firstRestored;
    } cases[] = {
        {"a chunk of the first file", nativeBytes(files[0]), damageFirstChunkOf, false},
        {"the ID list", QByteArray("FILE:LIST"), damageFirstChunkOf, true},
        // The framing around a damaged signature holds: the entries after
        // it are read.
        {"the signature of the first file", nativeBytes(files[0]), damageSignatureOf, false},
        {"the signature of the ID list", QByteArray("FILE:LIST"), damageSignatureOf, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Every case starts again from the intact archive.
        ASSERT_TRUE(writeFile(archive(), intact));
        c.damage(archive(), c.damagedEntry);
        for (const QString& name : namesIn(dest()))
            QFile::remove(dest(name));
        // "precious" stands at first.txt, so a failed first file must leave it untouched.
        ASSERT_TRUE(writeFile(dest(QStringLiteral("first.txt")), "precious"));
        errors.clear();
        reports.clear();

        // Restore succeeds only when all three files come through.
        EXPECT_EQ(backup.Restore(archive(), dest()), c.firstRestored);
        EXPECT_EQ(backup.FilesDone(), c.firstRestored ? 3 : 2);
        EXPECT_EQ(fileBytes(dest(QStringLiteral("first.txt"))), c.firstRestored ? fileBytes(files[0]) : "precious");
        EXPECT_EQ(fileBytes(dest(QStringLiteral("second.txt"))), fileBytes(files[1]));
        EXPECT_EQ(fileBytes(dest(QStringLiteral("third.txt"))), "small");
        // Three names only: no part file is left beside them.
        EXPECT_EQ(namesIn(dest()).size(), 3);  // no temporary file left
        if (c.firstRestored) {
            EXPECT_TRUE(errors.empty());
            EXPECT_TRUE(backup.Omissions().isEmpty());
            EXPECT_EQ(reports.back().percent, 100);
        } else {
            // A lost first file gives exactly one error, code 6, and one omission naming its
            // target.
            EXPECT_EQ(errors, std::vector<int>{6});
            ASSERT_EQ(backup.Omissions().size(), 1);
            EXPECT_TRUE(backup.Omissions()[0].startsWith(QStringLiteral("„") + dest(QStringLiteral("first.txt")) + QStringLiteral("”")))
                << backup.Omissions()[0].toStdString();
        }
    }

    // The title and totals of an archive whose list is damaged still show.
    QStringList lines;
    QString title;
    errors.clear();
    backup.ReadInfo(archive(), &lines, title);
    EXPECT_EQ(title, QStringLiteral("T"));
    EXPECT_EQ(backup.FileCount(), 3);
}

TEST_F(BackupFixture, EveryEntryARestoreCannotWriteIsNamedAndNoLinkOnTheWayIsFollowed)
{
    const QString elsewhere = root.filePath(QStringLiteral("elsewhere"));
    QDir().mkpath(elsewhere);
    // Each obstacle meets one entry: a link to a folder outside, a file where a folder is needed,
    // a folder at the target name, a 300-byte name and a folder without write permission.
    ASSERT_TRUE(QFile::link(elsewhere, dest(QStringLiteral("linked"))));
    ASSERT_TRUE(writeFile(dest(QStringLiteral("plain")), "a file, not a folder"));
    QDir().mkpath(dest(QStringLiteral("taken/by-a-folder.txt")));
    QDir().mkpath(dest(QStringLiteral("closed")));
    ASSERT_EQ(chmod(QFile::encodeName(dest(QStringLiteral("closed"))).constData(), 0555), 0);
    const QByteArray longName(300, 'n');

    MemoryStream in(ArchiveBuilder()
                        .header("", 0, 6)
                        .entry("/linked/x.txt", 1, "through a link")
                        .entry("/plain/y.txt", 1, "below a file")
                        .entry("/taken/by-a-folder.txt", 1, "onto a folder")
                        .entry("/" + longName, 1, "too long")
                        .entry("/closed/z.txt", 1, "no permission")
                        .entry("/fine/ok.txt", 1, "written")
                        .end()
                        .bytes);
    backup.InputStream = &in;
    // With full paths each entry lands on its obstacle under dest().
    backup.setRestoreFullPath(true);
    {
        WithoutReadOverride without;  // root could write into the closed folder
        EXPECT_FALSE(backup.Restore(TBackupFile::StreamName, dest()));
    }
    // Only /fine/ok.txt is written.
    EXPECT_EQ(backup.FilesDone(), 1);
    EXPECT_EQ(fileBytes(dest(QStringLiteral("fine/ok.txt"))), "written");
    // Nothing is written through the link.
    EXPECT_TRUE(QDir(elsewhere).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot));
    const QStringList expected = {
        QStringLiteral("„%1”: na drodze stoi dowiązanie symboliczne, za którym odzyskiwanie nie podąża; pliku nie odzyskano")
            .arg(dest(QStringLiteral("linked/x.txt"))),
        QStringLiteral("„%1”: na drodze stoi plik, a potrzebny jest folder; pliku nie odzyskano").arg(dest(QStringLiteral("plain/y.txt"))),
        QStringLiteral("„%1”: w tym miejscu jest folder; pliku nie odzyskano").arg(dest(QStringLiteral("taken/by-a-folder.txt"))),
        QStringLiteral("„%1”: za długa nazwa; pliku nie odzyskano").arg(dest(QString::fromLatin1(longName))),
        QStringLiteral("„%1”: brak uprawnień; pliku nie odzyskano").arg(dest(QStringLiteral("closed/z.txt"))),
    };
    // Every failing entry is named once, in archive order, with its own reason.
    EXPECT_EQ(backup.Omissions(), expected) << backup.Omissions().join('\n').toStdString();
    // The closed folder stays empty, part files included.
    EXPECT_TRUE(QDir(dest(QStringLiteral("closed"))).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot));
}

TEST_F(BackupFixture, ARestoreThatWritesNothingItShouldHaveFails)
{
    // A destination that is a file: every entry is named.
    ASSERT_TRUE(writeFile(dest(QStringLiteral("a-file")), "stays"));
    MemoryStream in(ArchiveBuilder().header("", 0, 2).entry("/a.txt", 1, "a").entry("/b.txt", 1, "b").end().bytes);
    backup.InputStream = &in;
    // The destination a-file is a file, so no entry can be written below it.
    EXPECT_FALSE(backup.Restore(TBackupFile::StreamName, dest(QStringLiteral("a-file"))));
    EXPECT_EQ(backup.FilesDone(), 0);
    ASSERT_EQ(backup.Omissions().size(), 2);
    // The second omission names its target below a-file and says the destination is not a folder.
    EXPECT_TRUE(backup.Omissions()[1].startsWith(QStringLiteral("„%1”: miejsce docelowe „%2” nie jest folderem")
                                                     .arg(dest(QStringLiteral("a-file/b.txt")), dest(QStringLiteral("a-file/")))))
        << backup.Omissions()[1].toStdString();
    // The file standing at the destination keeps its content.
    EXPECT_EQ(fileBytes(dest(QStringLiteral("a-file"))), "stays");
}

TEST_F(BackupFixture, ALinkAtTheTargetsNameCountsAsAnExistingFile)
{
    // The link points at a name that does not exist.
    ASSERT_TRUE(QFile::link(root.filePath(QStringLiteral("nowhere")), dest(QStringLiteral("dangling.txt"))));
    const QByteArray archiveBytes = ArchiveBuilder().header("", 0, 1).entry("/dangling.txt", 1, "new").end().bytes;
    MemoryStream in(archiveBytes);
    backup.InputStream = &in;
    // Under rmNoOverwrite the link counts as an existing file: nothing is written, yet the restore
    // succeeds.
    backup.setRestoreMode(rmNoOverwrite);
    EXPECT_TRUE(backup.Restore(TBackupFile::StreamName, dest()));
    EXPECT_EQ(backup.FilesDone(), 0);
    EXPECT_TRUE(QFileInfo(dest(QStringLiteral("dangling.txt"))).isSymLink());
    // Nothing is made through the link at its target either.
    EXPECT_FALSE(QFileInfo::exists(root.filePath(QStringLiteral("nowhere"))));

    // Under rmExisting it is there to be replaced: by a file, never through the link.
    MemoryStream again(archiveBytes);
    backup.InputStream = &again;
    // rmExisting sees the link as existing and replaces it with a file.
    backup.setRestoreMode(rmExisting);
    EXPECT_TRUE(backup.Restore(TBackupFile::StreamName, dest()));
    EXPECT_FALSE(QFileInfo(dest(QStringLiteral("dangling.txt"))).isSymLink());
    EXPECT_EQ(fileBytes(dest(QStringLiteral("dangling.txt"))), "new");
    EXPECT_FALSE(QFileInfo::exists(root.filePath(QStringLiteral("nowhere"))));
}

TEST_F(BackupFixture, ARestoreRemovesTheStalePartFilesOfKilledRestoresWhereItWrites)
{
    // Part files are named by prefix, a number and a hex tail; the stale one carries a number of
    // no running process.
    const QString stale = dest(QStringLiteral(".miotelnik-999999999-1f.part"));
    const QString running = dest(QStringLiteral(".miotelnik-1-2e.part"));  // a process that runs
    const QString someoneElses = dest(QStringLiteral(".other-999999999-3d.part"));
    for (const QString& path : {stale, running, someoneElses})
        ASSERT_TRUE(writeFile(path, "left behind"));
    MemoryStream in(ArchiveBuilder().header("", 0, 1).entry("/a.txt", 1, "a").end().bytes);
    backup.InputStream = &in;
    ASSERT_TRUE(backup.Restore(TBackupFile::StreamName, dest()));
    // Only the stale part file of this program's prefix is removed; the one of a running process
    // and the one of another prefix stay.
    EXPECT_FALSE(QFileInfo::exists(stale));
    EXPECT_TRUE(QFileInfo::exists(running));
    EXPECT_TRUE(QFileInfo::exists(someoneElses));
    EXPECT_EQ(fileBytes(dest(QStringLiteral("a.txt"))), "a");
}
