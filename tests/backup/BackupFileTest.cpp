// TBackupFile end to end: round trips, the example archive, the ID list,
// progress, volumes and cancelling.

#include "BackupFixture.h"

#include "backup/IdList.h"
#include "platform/TextCodec.h"
#include "platform/NativeName.h"
#include "backup/RestoreTexts.h"

#include <QFileInfo>
#include <QProcess>

#include <unistd.h>

using namespace miotelnik;
using namespace miotelnik::test;

namespace {

// Each restored file is looked up by its bare file name in destFolder, which is joined by plain
// concatenation, so destFolder must already end with a separator; both the bytes and the DOS
// date-time must match the source.
void expectRestored(const QStringList& files, const QString& destFolder)
{
    for (const QString& path : files) {
        const QString restored = destFolder + QFileInfo(path).fileName();
        EXPECT_EQ(fileBytes(restored), fileBytes(path)) << restored.toStdString();
        EXPECT_EQ(fileDosDateTime(restored), fileDosDateTime(path)) << restored.toStdString();
    }
}

}  // namespace

TEST_F(BackupFixture, RoundTripOfOddFilesAtEveryLevel)
{
    const QStringList files = oddFiles();
    // Four levels times two thread counts gives eight backup and restore runs over the same files,
    // each checked on its own.
    for (TCompressionLevel level : {clFastest, clNone, clDefault, clMax}) {
        for (int threads : {1, 2}) {
            SCOPED_TRACE(testing::Message() << "level " << level << ", threads " << threads);
            // Emptying the destination first keeps a file restored by an earlier run from hiding a
            // restore that wrote nothing.
            QDir(dest()).removeRecursively();
            backup.setCompressionLevel(level);
            backup.CompressionThreads = threads;
            backup.setBackupTitle(QStringLiteral("Plik z: 14-03-2021 15-09-26"));
            ASSERT_TRUE(backup.Backup(files, archive()));
            // FileCount is the number of files asked for, and FilesDone the number that were
            // packed; with every file present the two must agree.
            EXPECT_EQ(backup.FileCount(), files.size());
            EXPECT_EQ(backup.FilesDone(), files.size());

            ASSERT_TRUE(backup.Restore(archive(), dest()));
            EXPECT_EQ(backup.FilesDone(), files.size());
            expectRestored(files, dest());
        }
    }
    EXPECT_TRUE(errors.empty());
    EXPECT_TRUE(prompts.messages.empty());
}

// The archive must come out byte-identical with one thread and with four, so chunks have to be
// written in file order however the threads finish.
TEST_F(BackupFixture, TheSameArchiveWhateverTheThreads)
{
    const QStringList files = oddFiles();
    backup.CompressionThreads = 1;
    ASSERT_TRUE(backup.Backup(files, archive()));
    const QByteArray one = fileBytes(archive());
    backup.CompressionThreads = 4;
    ASSERT_TRUE(backup.Backup(files, archive()));
    EXPECT_EQ(fileBytes(archive()), one);
}

// The expected bytes trace the layout: title length 1, "T", total size 0, file count 1, name
// length, the full path as UTF-8, the date, the "EC2\0" signature, a zero length ending the
// entry's chunks (an empty file has none) and the zero end marker.
TEST_F(BackupFixture, ExampleArchiveByteForByte)
{
    const QString empty = makeFile(QStringLiteral("a.txt"), {});
    const qint32 date = *fileDosDateTime(empty);
    MemoryStream out;
    backup.OutputStream = &out;
    backup.setBackupTitle(QStringLiteral("T"));
    ASSERT_TRUE(backup.Backup({empty}, TBackupFile::StreamName));
    const QByteArray name = empty.toUtf8();
    const QByteArray expected = le32(1) + "T" + le32(0) + le32(1) + le32(qint32(name.size())) + name + le32(date)
        + QByteArray("EC2\0", 4) + le32(0) + le32(0);
    EXPECT_EQ(out.data().toHex(' '), expected.toHex(' '));

    // The example of doc/backup-format.md, as a program on Windows wrote it,
    // restores by its file name.
    const qint32 stored = 0x526E792D;
    // Sizes add up to 41: 13 for the header with its one-byte title, 12 for the name length and
    // eight name bytes, 4 each for the date, the signature, the chunk end and the end marker. The
    // date field holds `stored` in little-endian order.
    const QByteArray windows = QByteArray::fromHex("01000000 54 00000000 01000000 08000000 633a5c612e747874"
                                                   "2d796e52 45433200 00000000 00000000");
    ASSERT_EQ(windows.size(), 41);
    MemoryStream in(windows);
    backup.InputStream = &in;
    ASSERT_TRUE(backup.Restore(TBackupFile::StreamName, dest()));
    EXPECT_EQ(backup.FilesDone(), 1);
    EXPECT_TRUE(QFileInfo(dest(QStringLiteral("a.txt"))).isFile());
    EXPECT_EQ(fileBytes(dest(QStringLiteral("a.txt"))), QByteArray());
    EXPECT_EQ(fileDosDateTime(dest(QStringLiteral("a.txt"))), stored);
    // The restore must read exactly up to the end marker, no byte short and none past it.
    EXPECT_EQ(in.position(), windows.size());
}

// With no files and no title the archive is four zero words: title length, total size, file count
// and the end marker.
TEST_F(BackupFixture, EmptyListWritesHeaderAndEndMarker)
{
    MemoryStream out;
    backup.OutputStream = &out;
    ASSERT_TRUE(backup.Backup({}, TBackupFile::StreamName));
    EXPECT_EQ(out.data(), le32(0) + le32(0) + le32(0) + le32(0));
}

// With the ID list on, the list is packed as an extra first entry, yet FileCount and FilesDone
// still count only the real files.
TEST_F(BackupFixture, IdListIsTheFirstEntryAndIsNeverRestored)
{
    const QStringList files = oddFiles();
    backup.setSaveFileID(true);
    backup.setBackupTitle(QStringLiteral("Tytuł"));
    ASSERT_TRUE(backup.Backup(files, archive()));
    EXPECT_EQ(backup.FileCount(), files.size());
    EXPECT_EQ(backup.FilesDone(), files.size());
    const QByteArray bytes = fileBytes(archive());
    // The first name starts after the 4-byte title length, the six UTF-8 bytes of "Tytuł" (ł takes
    // two) and the 8 bytes of total size and count, so at offset 18.
    const qsizetype nameAt = 4 + QByteArray("Tytuł").size() + 8;
    EXPECT_EQ(bytes.mid(nameAt, 13), le32(9) + "FILE:LIST");
    // The temporary file of the list is gone.
    EXPECT_TRUE(QDir(QDir::tempPath()).entryList({QStringLiteral("FID*")}).isEmpty());

    QStringList lines;
    QString title;
    backup.ReadInfo(archive(), &lines, title);
    EXPECT_EQ(title, QStringLiteral("Tytuł"));
    EXPECT_EQ(backup.FileCount(), files.size());
    ASSERT_EQ(lines.size(), files.size());
    qint64 sum = 0;
    for (qsizetype i = 0; i < files.size(); ++i) {
        const qint64 size = QFileInfo(files[i]).size();
        sum += size;
        // Each line of the list is the path, a TAB, the DOS date, "=" and the size in bytes.
        EXPECT_EQ(lines[i], QStringLiteral("%1\t%2=%3").arg(files[i]).arg(*fileDosDateTime(files[i])).arg(size));
    }
    // The list's own length is each line's UTF-8 bytes plus two for the CR LF that ends it;
    // TotalSize must equal that plus the sizes of all files.
    const qint64 listLength = [&] {
        qint64 n = 0;
        for (const QString& line : lines)
            n += line.toUtf8().size() + 2;
        return n;
    }();
    EXPECT_EQ(backup.TotalSize(), sum + listLength);

    QStringList offered;
    // OnRestoreFile is offered only the real files, never the list entry.
    backup.OnRestoreFile = [&](TBackupFile&, QString& name, qint32, bool&) { offered << name; };
    ASSERT_TRUE(backup.Restore(archive(), dest()));
    EXPECT_EQ(offered.size(), files.size());
    EXPECT_EQ(backup.FilesDone(), files.size());
    // Neither the list's full name nor its part after the colon may appear as a restored file.
    EXPECT_FALSE(QFileInfo::exists(dest(QStringLiteral("FILE:LIST"))));
    EXPECT_FALSE(QFileInfo::exists(dest(QStringLiteral("LIST"))));
    // Hidden files are counted too, so a hidden leftover of the restore would fail the check.
    EXPECT_EQ(QDir(dest()).entryList(QDir::Files | QDir::Hidden).size(), files.size());
}

// A name with a line break, a carriage return or a TAB cannot end its line
// or forge a field of the list, and comes back as its exact bytes; lists
// written before (a Windows name with "\n" in it, raw bytes) read the same.
TEST(IdList, NamesLikeSeparatorsAreEscapedAndOlderListsReadTheSame)
{
    const QByteArray names[] = {
        "/a\n/fałszywy\t1=2", "/a\rb", "/tab\tw nazwie", "/x=y", "/koniec\n", "/caf\xe9.tmp", "c:\\temp\\new.txt",
    };
    for (const QByteArray& name : names) {
        SCOPED_TRACE(name.toStdString());
        // The size and date end every line, so each name must be escaped so that neither a TAB nor
        // a line break of its own can end it early.
        const QByteArray line = idListLine(nativeName(name), 1234, 5);
        ASSERT_TRUE(line.endsWith("\t1234=5\r\n")) << line.toStdString();
        const QByteArray body = line.chopped(2);
        // Exactly one TAB left in the body means any TAB inside the name was escaped.
        EXPECT_EQ(body.count('\t'), 1);
        EXPECT_FALSE(body.contains('\r') || body.contains('\n'));
        // idListName has to undo the escaping and give back the exact original bytes, including a
        // byte that is not valid UTF-8.
        EXPECT_EQ(idListName(body), name);
        // The line as shown to the user carries no raw control character and still ends with the
        // size.
        const QString shown = archiveMemoLine(decodeText(body));
        EXPECT_FALSE(shown.contains(u'\n') || shown.contains(u'\r') || shown.contains(u'\t')) << shown.toStdString();
        EXPECT_TRUE(shown.endsWith(QStringLiteral(", 5 bajtów"))) << shown.toStdString();
    }
    // A date of -1 and a size of 0; the expected text shows the control characters as backslash
    // escapes and leaves the date part empty.
    EXPECT_EQ(archiveMemoLine(decodeText(idListLine(QStringLiteral("/a\nb\x1b]0;tytuł\x07"), -1, 0).chopped(2))),
              QStringLiteral("/a\\nb\\x1B]0;tytuł\\x07 z , 0 bajtów"));
    // Lines of older lists: the same name as ever.
    EXPECT_EQ(idListName("c:\\temp\\new.txt\t5=6"), "c:\\temp\\new.txt");
    // A backslash sequence in a line of an older list comes back as it stands, not unescaped.
    EXPECT_EQ(idListName("/stary\\0n\t5=6"), "/stary\\0n");

    // Empty lines are no entries: only counted.
    QList<QByteArray> lines;
    // The sink splits the text into lines and hands each non-empty one to the callback.
    IdListLineSink sink([&](const QByteArray& line) { lines << line; });
    // Traced: the lone CR, CR and CR LF at the start make three empty lines, the two LF after
    // "a\t1=2\r\n" make two more, so five; "b\t3=4" has no line end at all.
    const QByteArray text = "\r\r\r\na\t1=2\r\n\n\nb\t3=4";
    sink.write(text.constData(), text.size());
    // finish() is needed to hand over the last line, which has no line end after it.
    sink.finish();
    EXPECT_EQ(lines, (QList<QByteArray>{"a\t1=2", "b\t3=4"}));
    EXPECT_EQ(sink.emptyLines(), 5);
}

TEST_F(BackupFixture, ReadInfoWithoutIdListAndOfWindowsNames)
{
    ASSERT_TRUE(backup.Backup({makeFile(QStringLiteral("a"), "a")}, archive()));
    // Stale values show what ReadInfo clears (the title) and what it leaves alone (the lines, when
    // the archive has no list).
    QStringList lines{QStringLiteral("stale")};
    QString title = QStringLiteral("stale");
    backup.ReadInfo(archive(), &lines, title);
    EXPECT_EQ(title, QString());
    EXPECT_EQ(lines, QStringList{QStringLiteral("stale")});  // untouched: no list in this archive
    EXPECT_EQ(backup.FileCount(), 1);

    // A list written on Windows, in windows-1250.
    const QByteArray text = "c:\\temp\\\xb9\xe6.tmp\t1234=5\r\n";
    // A hand-built archive whose title and list are in windows-1250; ReadInfo must decode both
    // into the strings expected below.
    MemoryStream in(ArchiveBuilder().header("\xa3\xf3""d\x9f", 0, 1).entry("FILE:LIST", 0, text).end().bytes);
    backup.InputStream = &in;
    backup.ReadInfo(TBackupFile::StreamName, &lines, title);
    EXPECT_EQ(title, QStringLiteral("Łódź"));
    EXPECT_EQ(lines, QStringList{QStringLiteral("c:\\temp\\ąć.tmp\t1234=5")});
    EXPECT_TRUE(errors.empty());
}

TEST_F(BackupFixture, ProgressStartsAt0EndsAt100AndPumpsEveryChunk)
{
    // Ten times 16384 bytes of text, so ten chunks of the file.
    const QString big = makeFile(QStringLiteral("big"), textBytes(10 * 16384));
    backup.setSaveFileID(true);
    ASSERT_TRUE(backup.Backup({big}, archive()));
    // At least the opening 0 % report, one for the file and the closing 100 % report, the first
    // and last with no name.
    ASSERT_GE(reports.size(), 3u);
    EXPECT_EQ(reports.front().name, QString());
    EXPECT_EQ(reports.front().percent, 0);
    EXPECT_EQ(reports.back().name, QString());
    EXPECT_EQ(reports.back().percent, 100);
    int last = 0;
    // Reports between the first and last may repeat a percentage but never go back.
    for (size_t i = 1; i + 1 < reports.size(); ++i) {
        EXPECT_GE(reports[i].percent, last);
        last = reports[i].percent;
    }
    EXPECT_EQ(reports[reports.size() - 2].name, big);
    // Each packed chunk pumps the event loop once: one for the list and ten for the file.
    EXPECT_EQ(pumps, 11);  // the ID list's chunk and the ten of the file

    reports.clear();
    pumps = 0;
    ASSERT_TRUE(backup.Restore(archive(), dest()));
    EXPECT_EQ(reports.back().percent, 100);
    // Restoring, the file's last report already says 100 % before the closing report without a
    // name.
    EXPECT_EQ(reports[reports.size() - 2].percent, 100);
    EXPECT_EQ(reports[reports.size() - 2].name, dest(QStringLiteral("big")));
    EXPECT_GE(pumps, 12);
}

TEST_F(BackupFixture, CancelAndBusy)
{
    const QStringList files = {makeFile(QStringLiteral("a"), textBytes(5 * 16384)),
                               makeFile(QStringLiteral("b"), textBytes(5 * 16384))};
    bool wasBusy = false;
    bool nested = true;
    // IsBusy is checked from inside the progress handler, where a backup is running.
    backup.OnProgress = [&](TBackupFile& sender, const QString&, TPercentage percent, bool&) {
        wasBusy = sender.IsBusy();
        // At 20 % a nested Backup is tried, and must fail and create nothing, before the outer one
        // is cancelled.
        if (percent == 20) {
            nested = sender.Backup(files, archive() + QStringLiteral(".other"));
            sender.Cancel();
        }
    };
    // A cancelled backup returns false, counts no files as done and reports no error.
    EXPECT_FALSE(backup.Backup(files, archive()));
    EXPECT_TRUE(wasBusy);
    EXPECT_FALSE(nested);
    EXPECT_FALSE(QFileInfo::exists(archive() + QStringLiteral(".other")));
    EXPECT_FALSE(backup.IsBusy());
    EXPECT_EQ(backup.FilesDone(), 0);
    EXPECT_TRUE(errors.empty());

    // A cancelled backup leaves no archive behind.
    EXPECT_FALSE(QFileInfo::exists(archive()));
    // Only the fixture's dest and src folders remain in the root: no archive and no temporary.
    EXPECT_EQ(namesIn(root.path()), (QStringList{QStringLiteral("dest"), QStringLiteral("src")}));
}

TEST_F(BackupFixture, AFailedBackupLeavesTheEarlierArchiveAndNoPartOfItself)
{
    const QStringList files = {makeFile(QStringLiteral("small"), "abc"),
                               makeFile(QStringLiteral("noise"), randomBytes(200000, 8))};
    // Each case fails the backup a different way, over an archive name that already holds an
    // earlier file.
    const struct {
        const char* what;
        // Bytes the stream may write before it reports a full disk.
        qint64 diskRoom;  // -1: no full disk
        qint32 maxSize;
        // Volume numbers start at 2, so 0 never matches and no volume is refused.
        int cancelAtVolume;  // refuse this volume at the prompt (0: never)
        int cancelAtPercent;  // cancel at this progress (-1: never)
    } cases[] = {
        {"full disk in the one file", 30000, 0, 0, -1},
        {"full disk in the third volume", 130000, 60000, 0, -1},
        {"refused at the volume prompt", -1, 60000, 3, -1},
        {"cancelled in the middle", -1, 0, 0, 50},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(writeFile(archive(), "the earlier archive"));
        // A null maker leaves the backup to create plain files.
        backup.CreateArchiveFile = c.diskRoom < 0 ? nullptr : FullDiskStream::maker(c.diskRoom);
        backup.setMaxSize(c.maxSize);
        backup.OnNeedDisk = [&](TBackupFile&, quint16 disk, bool& go) { go = disk != c.cancelAtVolume; };
        backup.OnProgress = [&](TBackupFile& sender, const QString&, TPercentage percent, bool&) {
            // The percent < 100 test keeps the closing report from cancelling a backup already
            // past its work.
            if (percent >= c.cancelAtPercent && c.cancelAtPercent >= 0 && percent < 100)
                sender.Cancel();
        };
        errorTexts.clear();
        EXPECT_FALSE(backup.Backup(files, archive()));
        // The earlier archive must be left exactly as it was, whatever broke the new one.
        EXPECT_EQ(fileBytes(archive()), "the earlier archive");
        // A full disk says so.
        if (c.diskRoom >= 0)
            EXPECT_EQ(errorTexts, QStringList{"Nie można utworzyć kopii zapasowej pliku ! (brak miejsca na dysku)"});
        // Nothing the failed backup wrote, temporary or volume, may remain beside the earlier
        // archive.
        EXPECT_EQ(namesIn(root.path()),
                  (QStringList{QStringLiteral("FileBAK_test.backup"), QStringLiteral("dest"), QStringLiteral("src")}));
    }

    // Complete, it takes the name, and its volumes theirs.
    backup.CreateArchiveFile = nullptr;
    backup.OnProgress = nullptr;
    backup.OnNeedDisk = nullptr;
    backup.setMaxSize(60000);
    ASSERT_TRUE(backup.Backup(files, archive()));
    // Beginning with a zero title length, the file at the archive's name is now the new archive,
    // not the earlier text.
    EXPECT_TRUE(fileBytes(archive()).startsWith(le32(0)));
    EXPECT_TRUE(QFileInfo::exists(volumeFileName(archive(), 3)));
    // No file with ".part" in its name is left once the backup is complete.
    EXPECT_EQ(namesIn(root.path()).filter(QStringLiteral(".part")), QStringList());
}

// What backups killed before their end left beside the archive goes with
// the next backup into that folder; the temporaries of a backup still
// running, and anything else, stay.
TEST_F(BackupFixture, ALaterBackupRemovesTheStaleTemporariesOfKilledOnes)
{
    // A process that has already ended gives an id that names no running backup; the sleeping one
    // stands for a backup still running.
    QProcess ended;
    ended.start(QStringLiteral("true"));
    ASSERT_TRUE(ended.waitForStarted());
    const qint64 gone = ended.processId();
    ASSERT_TRUE(ended.waitForFinished());
    QProcess running;
    running.start(QStringLiteral("sleep"), {QStringLiteral("600")});
    ASSERT_TRUE(running.waitForStarted());
    const QString hex = QStringLiteral("0123456789abcdef");
    // Temporary names are hidden, name the archive, then "miotelnik-", the process id and a hex
    // part.
    const QString dead = QStringLiteral(".stara.backup.miotelnik-%1-%2").arg(gone).arg(hex);
    const QString alive = QStringLiteral(".inna.backup.miotelnik-%1-%2").arg(running.processId()).arg(hex);
    const struct {
        QString name;
        bool removed;
    } cases[] = {
        {dead + ".part", true},
        {dead + ".002", true},
        {dead + ".013", true},
        {alive + ".part", false},
        {alive + ".002", false},
        {QStringLiteral(".stara.backup.%1.part").arg(hex), false},  // no process named: cannot tell
        {dead + ".txt", false},
        {dead.mid(1) + ".part", false},  // not hidden: not ours
        {QStringLiteral("zwykły.part"), false},
    };
    for (const auto& c : cases)
        ASSERT_TRUE(writeFile(root.filePath(c.name), "x"));
    ASSERT_TRUE(backup.Backup({makeFile(QStringLiteral("a"), "a")}, archive()));
    // The sleeping process is stopped only after the backup has run, so its temporaries counted as
    // live while it ran.
    running.kill();
    running.waitForFinished();
    for (const auto& c : cases)
        EXPECT_EQ(QFileInfo::exists(root.filePath(c.name)), !c.removed) << c.name.toStdString();
}

TEST_F(BackupFixture, VolumesAreAskedForAndJoined)
{
    const QStringList files = {makeFile(QStringLiteral("small"), "abc"),
                               makeFile(QStringLiteral("noise"), randomBytes(200000, 8)),
                               makeFile(QStringLiteral("after"), textBytes(30000))};
    // Volumes may hold at most 60000 bytes; the 200000 random bytes hardly compress, so at least
    // three more volumes are needed.
    backup.setMaxSize(60000);
    std::vector<int> asked;
    backup.OnNeedDisk = [&](TBackupFile&, quint16 disk, bool&) { asked.push_back(disk); };
    ASSERT_TRUE(backup.Backup(files, archive()));
    ASSERT_GE(asked.size(), 3u);
    for (size_t i = 0; i < asked.size(); ++i) {
        // Volumes are asked for in order from disk 2, one after another.
        EXPECT_EQ(asked[i], int(i) + 2);
        const QByteArray volume = fileBytes(volumeFileName(archive(), asked[i]));
        // Each continuation volume starts with the "EC2\0" signature.
        EXPECT_EQ(volume.left(4), QByteArray("EC2\0", 4)) << asked[i];
        EXPECT_LE(volume.size(), 60000);
    }

    // Restoring asks for every volume, though all are there.
    std::vector<int> restoreAsked;
    backup.OnNeedDisk = [&](TBackupFile&, quint16 disk, bool&) { restoreAsked.push_back(disk); };
    ASSERT_TRUE(backup.Restore(archive(), dest()));
    // Restoring asks for the same disks in the same order as the backup did.
    EXPECT_EQ(restoreAsked, asked);
    EXPECT_EQ(backup.FilesDone(), 3);
    expectRestored(files, dest());
}

TEST_F(BackupFixture, VolumePromptWithoutHandler)
{
    const QString noise = makeFile(QStringLiteral("noise"), randomBytes(60000, 8));
    backup.setMaxSize(40000);
    // 60000 random bytes over a 40000 limit need exactly one more volume, so there is one prompt.
    ASSERT_TRUE(backup.Backup({noise}, archive()));  // the scripted prompts answer OK
    ASSERT_EQ(prompts.messages.size(), 1u);
    EXPECT_EQ(prompts.messages[0].text, QStringLiteral("Please insert disk 2 and click OK to continue."));
    EXPECT_EQ(prompts.messages[0].icon, PromptIcon::Information);
    EXPECT_EQ(prompts.messages[0].buttons, PromptButton::Ok | PromptButton::Cancel);

    prompts.messageAnswers = {PromptButton::Cancel};
    // Cancelling the prompt fails the restore without an error report, and the half-read file is
    // not left in the destination.
    EXPECT_FALSE(backup.Restore(archive(), dest()));
    EXPECT_FALSE(QFileInfo::exists(dest(QStringLiteral("noise"))));
    EXPECT_EQ(prompts.messages.size(), 2u);
    EXPECT_TRUE(errors.empty());
}

TEST_F(BackupFixture, BackupCancelledAtThePromptAndItsRestore)
{
    const QStringList files = {makeFile(QStringLiteral("first"), "whole"),
                               makeFile(QStringLiteral("split"), randomBytes(200000, 2))};
    ASSERT_TRUE(writeFile(dest(QStringLiteral("split")), "the old copy stays"));
    backup.setMaxSize(60000);
    // Disk 3 is refused, so the backup stops partway through the second file.
    backup.OnNeedDisk = [&](TBackupFile&, quint16 disk, bool& go) { go = disk < 3; };
    // The backup itself removes what it wrote; the restore below reads the
    // volumes such a cut backup was made of, as an older program left them.
    backup.CreateArchiveFile = [this](const QString& path) -> std::unique_ptr<Stream> {
        // The hard link is named "cut." plus the suffix after the last dot of the volume's path,
        // so "cut.part" for the first volume and "cut." plus the number for later ones.
        const QString kept = root.filePath(QStringLiteral("cut.") + path.section(QLatin1Char('.'), -1));
        auto file = FileStream::createNew(path);
        // A second name for the same file: its data outlives the removal.
        EXPECT_EQ(::link(QFile::encodeName(path).constData(), QFile::encodeName(kept).constData()), 0);
        return file;
    };
    EXPECT_FALSE(backup.Backup(files, archive()));
    EXPECT_TRUE(errors.empty());
    // The first file was packed whole before the refused volume, so one file counts as done.
    EXPECT_EQ(backup.FilesDone(), 1);
    EXPECT_FALSE(QFileInfo::exists(archive()));
    const QString cut = root.filePath(QStringLiteral("cut.part"));
    // The second volume ends with the marker that names the volume to come.
    EXPECT_TRUE(fileBytes(volumeFileName(cut, 2)).endsWith("NEXT:DISK003"));

    // The restore asks for the missing volume until it is refused.
    int asked3 = 0;
    backup.OnNeedDisk = [&](TBackupFile&, quint16 disk, bool& go) {
        // The handler says yes three times and refuses the fourth request, so disk 3 is asked for
        // four times in all.
        if (disk == 3)
            go = ++asked3 < 4;
    };
    EXPECT_FALSE(backup.Restore(cut, dest()));
    EXPECT_EQ(asked3, 4);
    EXPECT_EQ(fileBytes(dest(QStringLiteral("first"))), "whole");
    // The file cut across the missing volume must leave its earlier copy in place.
    EXPECT_EQ(fileBytes(dest(QStringLiteral("split"))), "the old copy stays");
    EXPECT_EQ(QDir(dest()).entryList(QDir::Files | QDir::Hidden).size(), 2);  // no partial file left
    EXPECT_EQ(backup.FilesDone(), 1);
}

TEST_F(BackupFixture, VanishedFileIsCountedNotPacked)
{
    const QStringList files = {makeFile(QStringLiteral("stays"), "1"), makeFile(QStringLiteral("goes"), "2")};
    // The second file is removed at the opening 0 % report, after the list was taken but before it
    // is read.
    backup.OnProgress = [&](TBackupFile&, const QString&, TPercentage percent, bool&) {
        if (percent == 0)
            QFile::remove(files[1]);
    };
    // A vanished file does not fail the backup: it is counted in FileCount but not in FilesDone.
    ASSERT_TRUE(backup.Backup(files, archive()));
    EXPECT_EQ(backup.FileCount(), 2);
    EXPECT_EQ(backup.FilesDone(), 1);
}

TEST_F(BackupFixture, Errors)
{
    // Nothing to read: no report at all.
    EXPECT_FALSE(backup.Restore(root.filePath(QStringLiteral("missing.backup")), dest()));
    QString title = QStringLiteral("x");
    backup.ReadInfo(root.filePath(QStringLiteral("missing.backup")), nullptr, title);
    EXPECT_EQ(title, QString());
    EXPECT_TRUE(errors.empty());

    // Not an archive.
    const QString junk = root.filePath(QStringLiteral("junk.backup"));
    // The length word claims a 16-byte title but only three bytes follow, so ReadInfo reports
    // error code 5.
    writeFile(junk, "\x10\0\0\0abc");
    QStringList lines;
    backup.ReadInfo(junk, &lines, title);
    EXPECT_EQ(errors, std::vector<int>{5});
    EXPECT_EQ(errorTexts.value(0), QStringLiteral("To nie jest plik kopii zapasowej programu Miotelnik !"));
    // Restore throws BackupFailure rather than returning false, and must still clear IsBusy on the
    // way out.
    try {
        backup.Restore(junk, dest());
        ADD_FAILURE() << "no failure";
    } catch (const BackupFailure& failure) {
        EXPECT_EQ(failure.text(), QStringLiteral("Nie można odczytać pliku kopii zapasowej !"));
    }
    EXPECT_FALSE(backup.IsBusy());

    // An archive that cannot be created: code 4, in a message box when no
    // handler is set.
    backup.OnError = nullptr;
    EXPECT_FALSE(backup.Backup({makeFile(QStringLiteral("f"), "f")}, root.filePath(QStringLiteral("no/such/dir/a.backup"))));
    ASSERT_EQ(prompts.messages.size(), 1u);
    EXPECT_EQ(prompts.messages[0].text, QStringLiteral("Nie można utworzyć kopii zapasowej pliku !"));
    EXPECT_EQ(prompts.messages[0].icon, PromptIcon::Error);
    EXPECT_EQ(prompts.messages[0].buttons, PromptButton::Ok);
}

TEST_F(BackupFixture, DamagedChunkKeepsTheExistingFile)
{
    const QString file = makeFile(QStringLiteral("doc.txt"), textBytes(40000));
    ASSERT_TRUE(backup.Backup({file}, archive()));
    QByteArray bytes = fileBytes(archive());
    // Flipping one byte near the end corrupts the last chunk's packed data.
    bytes[bytes.size() - 100] = char(bytes[bytes.size() - 100] ^ 0x55);  // inside the last chunk
    writeFile(archive(), bytes);
    ASSERT_TRUE(writeFile(dest(QStringLiteral("doc.txt")), "precious"));

    EXPECT_FALSE(backup.Restore(archive(), dest()));
    // Code 6 is reported, the existing file keeps its contents and no partial file is left, so the
    // destination still holds one file.
    EXPECT_EQ(errors, std::vector<int>{6});
    EXPECT_EQ(errorTexts.value(0), QStringLiteral("Błąd przy kompresji pliku kopii zapasowej !"));
    EXPECT_EQ(fileBytes(dest(QStringLiteral("doc.txt"))), "precious");
    EXPECT_EQ(QDir(dest()).entryList(QDir::Files | QDir::Hidden).size(), 1);
    EXPECT_EQ(backup.FilesDone(), 0);
}

TEST_F(BackupFixture, AFileThatChangesSizeWhilePackedIsNamedAndKeepsItsArchiveFlag)
{
    const QStringList files = {makeFile(QStringLiteral("shrinks"), textBytes(6 * 16384)),
                               makeFile(QStringLiteral("grows"), textBytes(3 * 16384)),
                               makeFile(QStringLiteral("steady"), "stays as it is")};
    // With one thread each chunk is read just before it is packed, so a change made in the
    // progress handler is seen by the next read.
    backup.CompressionThreads = 1;  // chunks read one at a time, right before they are packed
    int seen = 0;
    backup.OnProgress = [&](TBackupFile&, const QString& name, TPercentage, bool&) {
        if (name == files[0] && ++seen == 1)
            QFile::resize(files[0], 2 * 16384 + 5);
        // The second file is rewritten to 4 * 16384 bytes on each report naming it, one chunk more
        // than it had.
        if (name == files[1])
            writeFile(files[1], textBytes(4 * 16384));
    };
    ASSERT_TRUE(backup.Backup(files, archive()));  // the archive is whole; two files in it are not
    // Exactly the two changed files are listed in Omissions, in file order; the steady one is not.
    ASSERT_EQ(backup.Omissions().size(), 2) << backup.Omissions().join('\n').toStdString();
    EXPECT_TRUE(backup.Omissions()[0].startsWith(QStringLiteral("„") + files[0] + QStringLiteral("”: plik zmienił rozmiar podczas pakowania (z 98304 na 32773 bajtów)")))
        << backup.Omissions()[0].toStdString();
    EXPECT_TRUE(backup.Omissions()[1].startsWith(QStringLiteral("„") + files[1] + QStringLiteral("”: plik zmienił rozmiar")));
    // All three are in the archive (two as they were read): all are counted.
    EXPECT_EQ(backup.FilesDone(), 3);

    // The next backup takes them in full and says nothing.
    backup.OnProgress = nullptr;
    // With nothing changing them, the next backup records no omissions.
    ASSERT_TRUE(backup.Backup(files, archive()));
    EXPECT_TRUE(backup.Omissions().isEmpty());
    EXPECT_EQ(backup.FilesDone(), 3);
}

// A backup that may replace nothing (the command line without --force)
// leaves an archive of its name that turns up while it runs, and fails; one
// that may replace does.
TEST_F(BackupFixture, ABackupThatMayReplaceNothingLeavesAnArchiveThatAppears)
{
    const QStringList files = {makeFile(QStringLiteral("a"), textBytes(100000))};
    for (const bool replace : {false, true}) {
        SCOPED_TRACE(replace);
        QFile::remove(archive());
        // With ReplaceArchive false the backup may not replace a file that takes the archive's
        // name while it runs.
        backup.ReplaceArchive = replace;
        bool made = false;
        backup.OnProgress = [&](TBackupFile&, const QString&, TPercentage, bool&) {
            // The other file is written only once, at the first progress report.
            if (!made)
                made = writeFile(archive(), "someone else's");
        };
        // Without replace the backup fails and the other file stays; with replace it succeeds and
        // the other file is gone.
        EXPECT_EQ(backup.Backup(files, archive()), replace);
        EXPECT_TRUE(made);
        EXPECT_EQ(fileBytes(archive()) == "someone else's", !replace);
        // Nothing of the new archive is left behind.
        EXPECT_EQ(QDir(root.path()).entryList({QStringLiteral("*.part")}, QDir::Files | QDir::Hidden), QStringList{});
    }
    backup.OnProgress = nullptr;
}
