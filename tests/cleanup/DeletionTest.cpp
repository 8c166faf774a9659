// Deletion bookkeeping without windows: what becomes of a file, what is
// recorded for a row, the running sums of the byte lists.

#include "tests/cleanup/FileHolder.h"

#include "cleanup/Deletion.h"
#include "platform/FolderReader.h"
#include "platform/NativeName.h"
#include "platform/OpenFiles.h"
#include "results/RiskAssessment.h"
#include "support/DeepTree.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <climits>
#include <cstdio>
#include <functional>
#include <fcntl.h>
#include <unistd.h>

using namespace miotelnik;
using namespace miotelnik::test;

// The six cases run in order against one temporary folder, so each sees what the earlier ones left
// behind. The second plain case expects AlreadyGone only because the first one removed that file.
TEST(DeleteFoundFile, OutcomesAndWhatIsLeftOnDisk)
{
    QTemporaryDir dir;
    // Each file gets one byte of content. The lambda returns its full path inside the temporary
    // folder.
    auto file = [&dir](const char* name) {
        const QString path = dir.filePath(QString::fromUtf8(name));
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("x");
        return path;
    };
    const QString plain = file("zwykły plik.tmp");
    const QString open = file("otwarty.tmp");
    const QString readOnly = file("chroniony.tmp");
    // Owner read only: without the write bit, deleteFoundFile must answer ReadOnly and leave the
    // file in place.
    QFile::setPermissions(readOnly, QFile::ReadOwner);
    const QString folder = dir.filePath(QStringLiteral("folder.tmp"));
    // mkpath creates folder.tmp with a subfolder x inside it, so the target is a folder that is
    // not empty, and the expected outcome is Refused.
    QDir().mkpath(folder + QStringLiteral("/x"));
    const QString link = dir.filePath(QStringLiteral("link.tmp"));
    // The link points at plain and exists before any deletion, so the link case can check that
    // plain survives it.
    QFile::link(plain, link);
    // holder must exist before the snapshot on the next line. OpenFiles is taken once, so a file
    // opened after it would not count as in use.
    FileHolder holder(open);
    // One snapshot of other processes' open files serves every case below.
    const OpenFiles openFiles = OpenFiles::ofOtherProcesses();

    struct Case {
        QString path;
        DeleteOutcome outcome;
        bool remains;
    };
    // Order matters: link comes before plain so its target still exists, and plain appears twice
    // so the second attempt meets an absent file.
    const Case cases[] = {
        {link, DeleteOutcome::Deleted, false},  // the link goes, never what it points at
        {plain, DeleteOutcome::Deleted, false},
        {plain, DeleteOutcome::AlreadyGone, false},
        {open, DeleteOutcome::InUse, true},
        {readOnly, DeleteOutcome::ReadOnly, true},
        {folder, DeleteOutcome::Refused, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path.toStdString());
        // Recorded before the call, so the link case can compare whether plain's existence
        // changed.
        const bool plainThere = QFileInfo::exists(plain);
        EXPECT_EQ(deleteFoundFile(c.path, openFiles), c.outcome);
        // isSymLink is checked too, because QFileInfo::exists follows a link and reports false for
        // a dangling one. Without it, a link left behind would look removed.
        EXPECT_EQ(QFileInfo(c.path).exists() || QFileInfo(c.path).isSymLink(), c.remains);
        // The row and the kept-file text must agree with the disk: an outcome that leaves the file
        // keeps the row and has a non-empty text, and one that leaves nothing drops the row and
        // has an empty text.
        EXPECT_EQ(removesRow(c.outcome), !c.remains);
        EXPECT_EQ(keptFileText(c.outcome).isEmpty(), !c.remains);
        if (c.path == link) {
            EXPECT_EQ(QFileInfo::exists(plain), plainThere);
        }
    }
    // Without a snapshot nothing counts as open.
    EXPECT_EQ(deleteFoundFile(open, OpenFiles()), DeleteOutcome::Deleted);
}

// The name holds a byte that is not valid UTF-8, so it is created with the raw open call on the
// byte path. nativeName then carries the name to deleteFoundFile as a QString.
TEST(DeleteFoundFile, ANameThatIsNotUtf8IsDeleted)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QByteArray raw = QFile::encodeName(dir.path()) + "/caf\xe9.tmp";
    const int fd = ::open(raw.constData(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
    ASSERT_GE(fd, 0);
    ::close(fd);
    EXPECT_EQ(deleteFoundFile(nativeName(raw), OpenFiles()), DeleteOutcome::Deleted);
    // access with F_OK checks the exact bytes of the name, not a form passed through Qt.
    EXPECT_NE(::access(raw.constData(), F_OK), 0);
    // Deleting the same name again must report AlreadyGone, not an error.
    EXPECT_EQ(deleteFoundFile(nativeName(raw), OpenFiles()), DeleteOutcome::AlreadyGone);
}

TEST(DeleteFoundFile, APathLongerThanPathMaxIsDeleted)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QByteArray top = QFile::encodeName(dir.path());
    const QByteArray folder(60, 'f');
    // 80 folders of 60 characters give at least 80 × 61 = 4880 bytes below top, which the next
    // assert checks against PATH_MAX.
    const QByteArray file = test::makeChain(top, 80, folder, "dalej.tmp");
    ASSERT_GT(file.size(), PATH_MAX);
    {
        // Held open by another process: kept, though its path is too long
        // for any call that takes a whole path.
        int fd = ::open(top.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        // The loop descends one folder at a time with openat and closes each parent once the child
        // is open. A failed openat gives -1, which ends the loop and fails the assert.
        for (int i = 0; i < 80 && fd >= 0; ++i) {
            const int next = ::openat(fd, folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
            ::close(fd);
            fd = next;
        }
        ASSERT_GE(fd, 0);
        // The file is opened relative to the deepest folder, since its whole path cannot be passed
        // to open.
        const int held = ::openat(fd, "dalej.tmp", O_RDONLY | O_CLOEXEC);
        ::close(fd);
        ASSERT_GE(held, 0);
        QProcess holder;
        // In the child, dup2 places held on standard input before sleep runs. The copy made by
        // dup2 does not carry O_CLOEXEC, so it survives the exec and another process keeps the
        // deep file open.
        holder.setChildProcessModifier([held] { ::dup2(held, 0); });
        holder.start(QStringLiteral("sleep"), {QStringLiteral("600")});
        ASSERT_TRUE(holder.waitForStarted());
        // The snapshot is taken after the child has started, so it includes the held file.
        const OpenFiles openFiles = OpenFiles::ofOtherProcesses();
        EXPECT_EQ(deleteFoundFile(nativeName(file), openFiles), DeleteOutcome::InUse);
        // The child is killed and reaped before the deletions below, so nothing holds the file any
        // more.
        holder.kill();
        holder.waitForFinished();
        ::close(held);
    }
    EXPECT_EQ(deleteFoundFile(nativeName(file), OpenFiles()), DeleteOutcome::Deleted);
    EXPECT_EQ(deleteFoundFile(nativeName(file), OpenFiles()), DeleteOutcome::AlreadyGone);
    // The chain of folders is removed by its own helper before QTemporaryDir cleans up.
    test::removeChain(top, folder, {});
}

// A found file is reached as the walk found it: a folder on the way swapped
// for a link, or another file under the found name, keeps everything.
TEST(FoundFiles, OnlyTheFileTheWalkSawBelowTheScannedFolder)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString scanned = dir.filePath(QStringLiteral("skan"));
    const QString elsewhere = dir.filePath(QStringLiteral("gdzie indziej"));
    auto write = [](const QString& path) {
        QDir().mkpath(QFileInfo(path).path());
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("12345");
    };
    // A new file put in the found one's place (made before the old one goes,
    // so it cannot get the same inode back).
    auto replace = [&write](const QString& path) {
        // The new file is written under a .nowy name and renamed over the found one. The old inode
        // is still in use when the new one is allocated, so the two identities differ.
        write(path + QStringLiteral(".nowy"));
        EXPECT_EQ(::rename(QFile::encodeName(path + QStringLiteral(".nowy")).constData(),
                           QFile::encodeName(path).constData()),
                  0);
    };
    // The device and inode read here form the identity that a FoundFileOrigin compares against
    // when a removal is attempted.
    auto identityOf = [](const QString& path) {
        EntryFacts facts;
        EXPECT_TRUE(factsAt(path, facts));
        return FileIdentity{facts.device, facts.inode};
    };
    const QString found = scanned + QStringLiteral("/temp/a.tmp");
    const QString twin = elsewhere + QStringLiteral("/a.tmp");

    struct Case {
        const char* what;
        std::function<void()> change;  // after the walk saw `found`
        DeleteOutcome outcome;
        bool foundRemains, twinRemains;
    };
    const Case cases[] = {
        {"unchanged", [] {}, DeleteOutcome::Deleted, false, true},
        {"folder swapped for a link",
         [&] {
             // The real temp folder is removed and a link of the same name to elsewhere takes its
             // place, so found's path now resolves to twin.
             QDir(scanned + QStringLiteral("/temp")).removeRecursively();
             QFile::link(elsewhere, scanned + QStringLiteral("/temp"));
         },
         DeleteOutcome::Redirected, true, true},  // the found name now leads to the twin
        {"another file under the name", [&] { replace(found); },
         DeleteOutcome::Replaced, true, true},
        {"gone", [&] { QFile::remove(found); }, DeleteOutcome::AlreadyGone, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case starts from a fresh tree, because the previous change left temp as a link, a
        // replaced file or nothing at all.
        QDir(scanned).removeRecursively();
        write(found);
        write(twin);
        // The origin is captured before the change, as the walk would have recorded it.
        const FoundFileOrigin origin{scanned, identityOf(found)};
        c.change();
        FoundFiles files;
        const FoundFiles::Removal removal = files.remove(found, &origin, OpenFiles());
        EXPECT_EQ(removal.outcome, c.outcome);
        // size is the byte count of the removed file, 5 from write, only when the outcome is
        // Deleted. Every other outcome, AlreadyGone included, gives -1.
        EXPECT_EQ(removal.size, c.outcome == DeleteOutcome::Deleted ? 5 : -1);
        EXPECT_EQ(QFileInfo::exists(found), c.foundRemains);
        EXPECT_EQ(QFileInfo::exists(twin), c.twinRemains);
        // Only Deleted and AlreadyGone drop the row. Redirected and Replaced keep it, because the
        // found name still leads to a file.
        EXPECT_EQ(removesRow(c.outcome), c.outcome == DeleteOutcome::Deleted || c.outcome == DeleteOutcome::AlreadyGone);
    }

    // The normal attribute is held to the same file.
    write(found);
    // The file the walk saw is read-only when its identity is taken.
    QFile::setPermissions(found, QFile::ReadOwner);
    const FoundFileOrigin origin{scanned, identityOf(found)};
    replace(found);
    // After the replacement the name holds another inode, which is also made read-only.
    QFile::setPermissions(found, QFile::ReadOwner);
    // clearAttributes checks the identity the same way remove does. With the stale origin it
    // answers Replaced and leaves the new file read-only.
    EXPECT_EQ(FoundFiles().clearAttributes(found, &origin), DeleteOutcome::Replaced);
    EXPECT_FALSE(QFileInfo(found).permissions() & QFile::WriteOwner);
    const FoundFileOrigin now{scanned, identityOf(found)};
    // With an origin taken from the current file, the attribute is cleared and the call reports
    // Deleted; the write bit comes back.
    EXPECT_EQ(FoundFiles().clearAttributes(found, &now), DeleteOutcome::Deleted);
    EXPECT_TRUE(QFileInfo(found).permissions() & QFile::WriteOwner);
}

TEST(RecordedFile, TheAssessmentOfTheRowOrWhatThePathTells)
{
    FileFacts facts;
    facts.path = QStringLiteral("/d/setup.log");
    facts.name = QStringLiteral("setup.log");
    facts.modified = QDateTime(QDate(2024, 5, 1), QTime(10, 0));
    // The C locale keeps the texts independent of the machine's locale.
    const Assessment assessment = assessRisk(facts, QLocale::c());

    const DeletedFile same = recordedFile(&assessment, facts.path);
    EXPECT_EQ(same.levelText, QStringLiteral("Bardzo wysokie"));
    // facts has no size set, and the size text reads as zero bytes.
    EXPECT_EQ(same.sizeText, QStringLiteral("0 bajtów,  0 KB"));

    // A record for another path must look the same whether the last assessment is for a different
    // file or there is none: only what the path tells, with "-" for size and level.
    for (const Assessment* last : {&assessment, static_cast<const Assessment*>(nullptr)}) {
        const DeletedFile other = recordedFile(last, QStringLiteral("/d/kopia.zapas.bak"));
        EXPECT_EQ(other.name, QStringLiteral("kopia.zapas.bak"));
        EXPECT_EQ(other.path, QStringLiteral("/d/kopia.zapas.bak"));
        // The extension starts at the last dot, so it is ".bak", not ".zapas.bak".
        EXPECT_EQ(other.extension, QStringLiteral(".bak"));
        EXPECT_EQ(other.sizeText, QStringLiteral("-"));
        EXPECT_EQ(other.levelText, QStringLiteral("-"));
    }
}

TEST(ByteListSum, FollowsAGrowingListAndStartsAgainWhenItShrinks)
{
    ByteListSum sum;
    // 5 GiB is above the 32-bit range, so the sum must be held in 64 bits.
    QStringList list{QStringLiteral("5368709120")};  // 5 GiB
    EXPECT_EQ(sum.of(list), 5368709120LL);
    list << QStringLiteral("5000") << QStringLiteral("abc") << QString();
    // 5368709120 + 5000 = 5368714120. The entries "abc" and the empty string add nothing.
    EXPECT_EQ(sum.of(list), 5368714120LL);
    // The same list again adds nothing new, so the sum is not doubled.
    EXPECT_EQ(sum.of(list), 5368714120LL);
    list = {QStringLiteral("7")};  // emptied by a reset, then one deletion
    // The list shrank from four entries to one, so the sum starts again and gives 7.
    EXPECT_EQ(sum.of(list), 7);
    list.clear();
    EXPECT_EQ(sum.of(list), 0);
}

TEST(DeletionTexts, CountsAndLoopOutcome)
{
    QStringList many;
    for (int i = 1; i <= 7; ++i)
        many << QStringLiteral("/brak/%1.tmp").arg(i);
    // Seven paths: the first five are listed and the other two are only counted. None of them
    // exist, so the total is 0 bytes.
    EXPECT_EQ(selectionSummary(many), QStringLiteral("\n\nZaznaczone do usunięcia: 7 plików, razem 0 bajtów\n/brak/1.tmp\n"
                                                     "/brak/2.tmp\n/brak/3.tmp\n/brak/4.tmp\n/brak/5.tmp\n... i 2 inne"));
    // With an empty list only the header line remains, with no paths.
    EXPECT_EQ(selectionSummary({}), QStringLiteral("\n\nZaznaczone do usunięcia: 0 plików, razem 0 bajtów"));
    EXPECT_EQ(fileCountText(1), QStringLiteral("1 plików"));
    EXPECT_EQ(deletedSelectionText(0), QStringLiteral("Usunięto zaznaczone pliki"));
    // The argument counts the files that were not deleted; 0 gives the all-done text.
    EXPECT_EQ(deletedSelectionText(3), QStringLiteral("Nie usunięto: 3 plików"));
    EXPECT_EQ(stoppedDeletionText(4), QStringLiteral("Przerwano, usunięto: 4"));
    // The second argument picks the wording for files sent to the Trash.
    EXPECT_EQ(stoppedDeletionText(4, true), QStringLiteral("Przerwano, do Kosza: 4"));
}
