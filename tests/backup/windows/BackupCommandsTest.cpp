// The main window's backup commands: where the archive goes, what it holds,
// what the user is told, and the progress window's speed.

#include "tests/backup/windows/BackupWindowFixture.h"

#include "backup/BackupCommands.h"
#include "platform/FileAttributes.h"
#include "platform/FolderReader.h"
#include "platform/SpecialFolders.h"
#include "scan/SearchRec.h"
#include "support/Unreadable.h"

#include <QCoreApplication>
#include <QTest>
#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>

using namespace miotelnik;
using namespace miotelnik::test;

namespace {

// The status label shows this text while a backup is being made. The single-file command with no
// backup folder set also leaves the label at this text.
const QString kWait = QStringLiteral("CZEKAJ - TWORZĘ KOPIĘ !");
// The status label ends at this text after a backup succeeds, and also when there was nothing to
// back up.
const QString kReady = QStringLiteral("Kopia zapasowa gotowa...");

// Backup tests on the full main window. The progress and restore windows are attached, and every
// modal window is recorded instead of shown.
class BackupCommands : public BackupWindowFixture {
protected:
    // True only when all three delete controls are enabled. A backup turns them off while it runs
    // and gives them back at the end, so each path out of a backup command is checked with this.
    bool deleteControlsEnabled() const
    {
        return form->Usuwszystko1->isEnabled() && form->btnUsun->isEnabled() && form->Usuplik1->isEnabled();
    }
};

}  // namespace

TEST(BackupRules, ArchivePathAndFolderSet)
{
    // The archive name is the folder, then "FileBAK_", then the time stamp, then ".backup". The
    // folder is passed with its trailing slash and no separator is added.
    EXPECT_EQ(backupArchivePath(QStringLiteral("/home/ania/Kopie/"), QStringLiteral("14-12-2026 10-15-30")),
              QStringLiteral("/home/ania/Kopie/FileBAK_14-12-2026 10-15-30.backup"));
    // An empty folder and the root "/" both count as unset. Only a real folder passes.
    EXPECT_FALSE(backupFolderSet(QString()));
    EXPECT_FALSE(backupFolderSet(QStringLiteral("/")));
    EXPECT_TRUE(backupFolderSet(QStringLiteral("/home/ania/")));
}

TEST(BackupRules, AnimationIntervalByRowCount)
{
    const std::pair<int, int> cases[] = {{0, 35},   {24, 35},  {25, 35},  {26, 60},  {49, 60},  {50, 60},
                                         {51, 120}, {89, 120}, {90, 120}, {91, 180}, {5000, 180}};
    for (auto [rows, interval] : cases)
        EXPECT_EQ(progressAnimationInterval(rows), interval) << rows << " rows";
}

TEST_F(BackupCommands, NoBackupFolderWritesNothingAndShowsNoProgressWindow)
{
    // Two files are listed and row 0 is focused, so a refusal comes from the folder check, not
    // from an empty list.
    list(makeFiles(2));
    form->ListBox1->setCurrentRow(0);
    // Both unset values, empty and "/", are run through both commands.
    for (const QString& folder : {QString(), QStringLiteral("/")}) {
        form->LabelBAK_Katalog = folder;
        seams.prompts.messages.clear();
        // The single-file command gives exactly one message, which opens with the folder-not-set
        // text.
        form->backup->Utwrzkopizapasowpliku1Click();
        ASSERT_EQ(seams.prompts.messages.size(), 1u);
        EXPECT_TRUE(seams.prompts.messages[0].text.startsWith(
            QStringLiteral("Katalog na kopie zapasowe plików nie jest ustawiony !\n")));
        EXPECT_EQ(form->Label12->text(), kWait);

        // The all-files command says no archive was written and gives the
        // delete controls back.
        seams.prompts.messages.clear();
        // The all-files command gives one message saying no archive was made. The message does not
        // point the user at the program file's location.
        form->backup->Utwrzkopiwszystkichplikw1Click();
        ASSERT_EQ(seams.prompts.messages.size(), 1u);
        EXPECT_TRUE(seams.prompts.messages[0].text.contains(QStringLiteral("nie została utworzona")));
        EXPECT_FALSE(seams.prompts.messages[0].text.contains(QStringLiteral("lokalizacji pliku programu")));
        EXPECT_TRUE(deleteControlsEnabled());
    }
    // Neither value opens the progress window, plays a sound or leaves an archive.
    EXPECT_TRUE(modalWindows.empty());
    EXPECT_TRUE(seams.sound.played.empty());
    EXPECT_TRUE(archives().isEmpty());
}

TEST_F(BackupCommands, EmptyListGivesAnArchiveWithAnEmptyIdList)
{
    // The list is empty and the fixture's backup folder is in force.
    form->backup->Utwrzkopiwszystkichplikw1Click();

    ASSERT_EQ(archives().size(), 1);
    const QString name = archives()[0];
    // Kopiuj_Do keeps the full path of the archive just written.
    EXPECT_EQ(form->Kopiuj_Do, backupFolder() + name);
    const Info info = readArchive(form->Kopiuj_Do);
    // The name and the title both carry the stamp shown in DataSystemowa. The title is "Plik z: "
    // followed by that stamp.
    EXPECT_EQ(name, QStringLiteral("FileBAK_") + form->DataSystemowa->text() + QStringLiteral(".backup"));
    EXPECT_EQ(info.title, QStringLiteral("Plik z: ") + form->DataSystemowa->text());
    EXPECT_EQ(info.fileCount, 0);
    EXPECT_TRUE(info.idList.isEmpty());

    // The only modal window is the progress window. With 0 rows its speed is the fastest, 35 ms.
    ASSERT_EQ(modalWindows.size(), 1u);
    EXPECT_EQ(modalWindows[0], progress.get());
    EXPECT_EQ(intervals, std::vector<int>{35});
    EXPECT_EQ(progress->Label2->text(), QStringLiteral("Plik kopii: \"") + name + QLatin1Char('"'));
    EXPECT_EQ(progress->Label3->text(), QStringLiteral("Lokalizacja: ") + backupFolder());
    EXPECT_EQ(progress->Label1->text(), QStringLiteral("Tworzenie kopii bezpieczeństwa plików..."));
    // A successful backup plays the Gotowe sound once.
    EXPECT_EQ(seams.sound.played, std::vector<SoundId>{SoundId::Gotowe});
    EXPECT_EQ(form->Label12->text(), kReady);
    EXPECT_TRUE(deleteControlsEnabled());
    // The new archive is listed on the restore tab at once.
    EXPECT_EQ(form->backup->FileListBox1->count(), 1);
}

TEST_F(BackupCommands, FocusedRowAloneVersusEveryRowCheckedOrNot)
{
    const QStringList files = makeFiles(3);
    list(files);
    // Rows 0 and 2 are checked and row 1 is focused. The single-file command packs only the
    // focused row and ignores the checks. The all-files command packs all three rows, whether
    // checked or not.
    form->ListBox1->setCheckState(0, Qt::Checked);
    form->ListBox1->setCheckState(2, Qt::Checked);
    form->ListBox1->setCurrentRow(1);

    form->backup->Utwrzkopizapasowpliku1Click();
    ASSERT_EQ(archives().size(), 1);
    Info info = readArchive(form->Kopiuj_Do);
    EXPECT_EQ(info.fileCount, 1);
    EXPECT_EQ(idPaths(info.idList), QStringList{files[1]});
    EXPECT_EQ(form->Label12->text(), kReady);

    QFile::remove(form->Kopiuj_Do);  // the next backup may fall in the same second
    form->backup->Utwrzkopiwszystkichplikw1Click();
    info = readArchive(form->Kopiuj_Do);
    EXPECT_EQ(info.fileCount, 3);
    EXPECT_EQ(idPaths(info.idList), files);
    // One sound for each of the two successful backups.
    EXPECT_EQ(seams.sound.played.size(), 2u);
}

// The default backup folder is the program's own, made by the first backup
// that needs it, and the archive lands there, shown at once on the tab.
TEST_F(BackupCommands, TheProgramsOwnFolderIsMadeWhenFirstNeeded)
{
    // The default folder is deleted first, so the backup itself has to create it.
    const QString own = folders::defaultBackups();
    QDir(own).removeRecursively();
    form->LabelBAK_Katalog = own;
    form->backup->FileListBox1->setDirectory(own);
    ASSERT_FALSE(QFileInfo::exists(own));
    list(makeFiles(1));
    form->ListBox1->setCurrentRow(0);
    form->backup->Utwrzkopizapasowpliku1Click();
    EXPECT_TRUE(QFileInfo(own).isDir());
    EXPECT_TRUE(form->Kopiuj_Do.startsWith(own));
    EXPECT_TRUE(QFileInfo(form->Kopiuj_Do).isFile());
    // The folder made by the backup gives no read bits to group or others.
    EXPECT_EQ(QFile::permissions(own) & (QFile::ReadOther | QFile::ReadGroup), QFile::Permissions());
    EXPECT_EQ(form->backup->FileListBox1->count(), 1);
    QDir(own).removeRecursively();

    // A folder of the user's own that is missing is not made.
    const QString missing = root.filePath(QStringLiteral("nie ma")) + u'/';
    // prepareBackupFolder leaves a missing folder of the user's alone, unlike the default folder
    // above.
    prepareBackupFolder(missing);
    EXPECT_FALSE(QFileInfo::exists(missing));
}

TEST_F(BackupCommands, NoFocusedRowWritesNothing)
{
    // No row is focused, so the list is empty. One message is shown, the label ends at the ready
    // text, and no progress window opens.
    form->backup->Utwrzkopizapasowpliku1Click();
    EXPECT_EQ(seams.prompts.messageTexts(), QStringList{QStringLiteral("Brak plików do utworzenia kopii zapasowej !")});
    EXPECT_EQ(form->Label12->text(), kReady);
    EXPECT_TRUE(archives().isEmpty());
    EXPECT_TRUE(modalWindows.empty());
}

TEST_F(BackupCommands, VanishedFilesAreLeftOutAndPackedFilesLoseTheirArchiveAttribute)
{
    const QStringList files = makeFiles(4);
    list(files);
    // Files 1 and 3 are removed after they were listed, so their rows point at nothing.
    QFile::remove(files[1]);
    QFile::remove(files[3]);
    for (const QString& path : {files[0], files[2]})
        ASSERT_TRUE(readAttributes(path).value() & fa::Archive);

    form->backup->Utwrzkopiwszystkichplikw1Click();

    const Info info = readArchive(form->Kopiuj_Do);
    EXPECT_EQ(info.fileCount, 2);
    EXPECT_EQ(idPaths(info.idList), (QStringList{files[0], files[2]}));
    // Where the file system keeps no extended attributes the flag cannot be
    // cleared at all; there is nothing to see then.
    const QString probe = makeFile(QStringLiteral("probe"), "x");
    if (!clearArchive(probe) || (readAttributes(probe).value() & fa::Archive))
        GTEST_SKIP() << "no user extended attributes here";
    for (const QString& path : {files[0], files[2]})
        EXPECT_FALSE(readAttributes(path).value() & fa::Archive) << path.toStdString();
}

TEST_F(BackupCommands, AnimationSpeedFollowsTheResultsList)
{
    const QString file = makeFile(QStringLiteral("a.tmp"), "a");
    // Row counts 24, 26 and 91 fall in the 35, 60 and 180 ms bands. Only row 0 is a real file; the
    // other rows are paths that do not exist. The speed follows the number of rows, not the number
    // of files packed.
    for (int rows : {24, 26, 91}) {
        form->ListBox1->clear();
        for (int i = 0; i < rows; ++i)
            form->ListBox1->addRow(i == 0 ? file : QStringLiteral("/nie/ma/pliku%1.tmp").arg(i));
        form->ListBox1->setCurrentRow(0);
        form->backup->Utwrzkopizapasowpliku1Click();
    }
    EXPECT_EQ(intervals, (std::vector<int>{35, 60, 180}));
}

TEST_F(BackupCommands, ProgressWindowRunsThirtyFiveStepsThenClosesItself)
{
    // ButtonClick starts the animation from step 0 with the timer running.
    progress->ButtonClick();
    progress->Timer1.stop();  // ticks are driven by hand here
    for (int i = 0; i < 34; ++i)
        progress->Timer1Timer();
    EXPECT_EQ(progress->Gauge->value(), 34);
    // The timer is restarted before the 35th tick. That tick stops the timer, and isActive shows
    // it.
    progress->Timer1.start();
    progress->Timer1Timer();
    EXPECT_EQ(progress->Gauge->value(), 35);
    EXPECT_FALSE(progress->Timer1.isActive());
    // Started again, the count begins anew.
    progress->ButtonClick();
    EXPECT_EQ(progress->step(), 0);
    EXPECT_EQ(progress->Gauge->value(), 0);
    // The timer is stopped so it cannot tick after the test ends.
    progress->Timer1.stop();
}

TEST_F(BackupCommands, FailedBackupIsNotReportedAsSuccess)
{
    list(makeFiles(2));
    form->ListBox1->setCurrentRow(0);
    // The folder does not exist, and a folder of the user's own is not created. The archive
    // component therefore fails to write.
    form->LabelBAK_Katalog = root.filePath(QStringLiteral("nie-ma-takiego/"));

    form->backup->Utwrzkopiwszystkichplikw1Click();
    // The component's own error box, then the status label.
    ASSERT_EQ(seams.prompts.messages.size(), 1u);
    // The one message is the component's error box. The status label and its tooltip then report
    // the failure.
    EXPECT_EQ(seams.prompts.messages[0].icon, PromptIcon::Error);
    EXPECT_EQ(form->Label12->text(), QStringLiteral("Kopii nie utworzono !"));
    EXPECT_EQ(form->Label12->toolTip(), BackupController::kBackupFailedText);
    EXPECT_TRUE(deleteControlsEnabled());

    // The single-file command fails the same way. It adds a second message and sets the same
    // tooltip.
    form->backup->Utwrzkopizapasowpliku1Click();
    EXPECT_EQ(seams.prompts.messages.size(), 2u);
    EXPECT_EQ(form->Label12->toolTip(), BackupController::kBackupFailedText);

    EXPECT_TRUE(modalWindows.empty());
    EXPECT_TRUE(seams.sound.played.empty());
}

TEST_F(BackupCommands, DeleteAllQuestionNoBacksUpEverythingAndDeletesNothing)
{
    const QStringList files = makeFiles(2);
    list(files);
    // The delete-all question is answered No. Everything is then backed up and nothing is deleted.
    seams.prompts.messageAnswers = {PromptButton::No};
    form->deletion->Usuwszystko1Click();
    EXPECT_EQ(readArchive(form->Kopiuj_Do).fileCount, 2);
    for (const QString& path : files)
        EXPECT_TRUE(QFile::exists(path));
    EXPECT_EQ(form->ListBox1->count(), 2);
}

// A backup asked for while the tab's restore runs is refused: the archive
// component does one thing at a time.
TEST_F(BackupCommands, BackupWhileARestoreRunsIsRefused)
{
    // A 1 MiB file is used so the restore takes long enough to let timer events in.
    const QString big = makeFile(QStringLiteral("duzy.bin"), QByteArray(1 << 20, 'z'));
    list({big});
    form->ListBox1->setCurrentRow(0);
    form->backup->Utwrzkopizapasowpliku1Click();
    ASSERT_EQ(archives().size(), 1);
    // The new archive is chosen on the tab, and the original file is removed so the restore has
    // something to write back.
    form->backup->FileListBox1->setCurrentRow(0);
    QFile::remove(big);
    seams.prompts.messages.clear();
    modalWindows.clear();

    int asked = 0;
    // The shot fires inside the restore's event processing. asked being 1 shows it ran while the
    // restore was under way.
    QTimer::singleShot(0, form.get(), [&] {
        ++asked;
        form->backup->Utwrzkopiwszystkichplikw1Click();
        form->backup->Utwrzkopizapasowpliku1Click();
    });
    form->backup->Button3Click();

    EXPECT_EQ(asked, 1);
    // Two busy refusals come first, one from each backup command, then the restore's own result
    // message.
    ASSERT_EQ(seams.prompts.messages.size(), 3u);
    EXPECT_EQ(seams.prompts.messages[0].text, BackupController::kBackupBusyText);
    EXPECT_EQ(seams.prompts.messages[1].text, BackupController::kBackupBusyText);
    EXPECT_TRUE(seams.prompts.messages[2].text.startsWith(QStringLiteral("Odzyskanie plików")));
    // The file is back and no second archive was made.
    EXPECT_TRUE(QFile::exists(big));
    EXPECT_EQ(archives().size(), 1);
    EXPECT_TRUE(modalWindows.empty());
}

TEST_F(BackupCommands, AFileLeftOutIsNamedAfterTheProgressWindowAndTheStatusSaysIncomplete)
{
    const QStringList files = makeFiles(3);
    list(files);
    // Mode 0 makes file 1 unreadable. If opening it still works here, the test skips. The backup
    // runs in the same scope.
    ASSERT_EQ(chmod(QFile::encodeName(files[1]).constData(), 0), 0);
    {
        WithoutReadOverride without;
        const int fd = ::open(QFile::encodeName(files[1]).constData(), O_RDONLY | O_CLOEXEC);
        if (fd >= 0) {
            ::close(fd);
            GTEST_SKIP() << "this system lets the test read a file of mode 0";
        }
        form->backup->Utwrzkopiwszystkichplikw1Click();
    }

    const Info info = readArchive(form->Kopiuj_Do);
    EXPECT_EQ(idPaths(info.idList), (QStringList{files[0], files[2]}));
    // The warning goes through the prompts seam, so the only recorded modal window is the progress
    // window.
    EXPECT_EQ(modalWindows.size(), 1u);  // the progress window, then the message
    ASSERT_EQ(seams.prompts.messages.size(), 1u);
    EXPECT_EQ(seams.prompts.messages[0].icon, PromptIcon::Warning);
    EXPECT_TRUE(seams.prompts.messages[0].text.startsWith(QStringLiteral("Kopia zapasowa jest niepełna.")));
    // The left-out file is named in quotes together with the reason it could not be opened.
    EXPECT_TRUE(seams.prompts.messages[0].text.contains(QStringLiteral("„") + files[1] + QStringLiteral("”: nie można otworzyć pliku (brak uprawnień)")))
        << seams.prompts.messages[0].text.toStdString();
    EXPECT_EQ(form->Label12->text(), QStringLiteral("Kopia niepełna !"));
    EXPECT_EQ(form->Label12->toolTip(), QStringLiteral("Kopia zapasowa niepełna - nie wszystkie pliki spakowano !"));
}

TEST_F(BackupCommands, FoundFilesArePackedByTheirExactNamesNeverAsWildcards)
{
    // The names hold the wildcard characters themselves. The four other files would match those
    // names if they were read as patterns, including the upper-case variants.
    const QStringList literal = {makeFile(QStringLiteral("*.tmp"), "star"), makeFile(QStringLiteral("x?.tmp"), "query")};
    for (const char* other : {"a.tmp", "B.TMP", "xy.tmp", "XZ.TMP"})
        makeFile(QString::fromLatin1(other), "not listed");
    list(literal);

    form->backup->Utwrzkopiwszystkichplikw1Click();

    const Info info = readArchive(form->Kopiuj_Do);
    EXPECT_EQ(info.fileCount, 2);
    EXPECT_EQ(idPaths(info.idList), literal);
}

// The backup reads a found file only as the scan found it: its folder
// swapped for a link to another folder packs nothing from there.
TEST_F(BackupCommands, ASwappedFolderDoesNotRedirectTheBackup)
{
    ASSERT_TRUE(QDir(filesFolder()).mkpath(QStringLiteral("stare")));
    ASSERT_TRUE(QDir(filesFolder()).mkpath(QStringLiteral("inne")));
    const QString kept = makeFile(QStringLiteral("zwykly.tmp"), "kept");
    const QString found = makeFile(QStringLiteral("stare/a.tmp"), "found");
    makeFile(QStringLiteral("inne/a.tmp"), "someone else's");
    for (const QString& path : {kept, found}) {
        SearchRec rec;
        // Each file's facts are read now and handed to the scan's found handler, just as a real
        // scan reports a find.
        ASSERT_TRUE(factsAt(path, rec.Facts));
        bool goOn = true;
        form->scan->hlcFileSearch0FileFound(nullptr, path, rec, goOn);
    }
    // The finds become rows asynchronously, so the test waits for both rows.
    ASSERT_TRUE(QTest::qWaitFor([&] { return form->ListBox1->count() == 2; }));  // the finds became rows
    // After the scan, "stare" is replaced by a link to "inne", which holds a file of the same
    // name.
    ASSERT_TRUE(QDir(filesFolder() + QStringLiteral("/stare")).removeRecursively());
    ASSERT_TRUE(QFile::link(filesFolder() + QStringLiteral("/inne"), filesFolder() + QStringLiteral("/stare")));

    form->backup->Utwrzkopiwszystkichplikw1Click();

    const Info info = readArchive(form->Kopiuj_Do);
    // Only the untouched file is packed. The swapped one is reported as impossible to open.
    EXPECT_EQ(idPaths(info.idList), QStringList{kept});
    ASSERT_EQ(seams.prompts.messages.size(), 1u);
    EXPECT_TRUE(seams.prompts.messages[0].text.contains(QStringLiteral("„") + found
                                                        + QStringLiteral("”: nie można otworzyć pliku (")))
        << seams.prompts.messages[0].text.toStdString();
}

TEST_F(BackupCommands, BackupWhileABackupRunsIsRefusedSayingSo)
{
    list({makeFile(QStringLiteral("duzy.bin"), QByteArray(1 << 20, 'z'))});
    form->ListBox1->setCurrentRow(0);
    int asked = 0;
    // closed starts true, so a false value can only come from close() refusing.
    bool closed = true;
    QTimer::singleShot(0, form.get(), [&] {
        ++asked;
        form->backup->Utwrzkopizapasowpliku1Click();
        // Closing while the backup runs is refused with its own message, the second one recorded.
        closed = form->close();
    });
    form->backup->Utwrzkopiwszystkichplikw1Click();

    EXPECT_EQ(asked, 1);
    ASSERT_GE(seams.prompts.messages.size(), 2u);
    EXPECT_EQ(seams.prompts.messages[0].text,
              QStringLiteral("Trwa tworzenie kopii zapasowej.\nKolejną kopię można utworzyć po jej zakończeniu."));
    // Closing waits for the end; the backup has no cancel to promise.
    EXPECT_FALSE(closed);
    EXPECT_EQ(seams.prompts.messages[1].text,
              QStringLiteral("Trwa tworzenie lub odzyskiwanie kopii zapasowej !. Program można zamknąć po jego "
                             "zakończeniu (odzyskiwanie można też anulować)."));
    EXPECT_EQ(archives().size(), 1);
}

// The restore window is modal: opened while a backup or a restore runs, it
// would hold that work under it. So it does not open then, and says why;
// and its "Zamknij" closes it even while its own restore runs.
TEST_F(BackupCommands, TheRestoreWindowDoesNotOpenWhileArchiveWorkRuns)
{
    const QString big = makeFile(QStringLiteral("duzy.bin"), QByteArray(1 << 20, 'z'));
    list({big});
    form->ListBox1->setCurrentRow(0);
    int asked = 0;
    // Each run tries both openers, the menu action and the tab's Button2, so each run gives two
    // refusals.
    const auto openRestoreWindow = [&] {
        ++asked;
        form->Odzyskajplikizkopiizapas1->trigger();
        form->backup->Button2->click();
    };
    // The first run fires during the backup below, and the second during the restore.
    QTimer::singleShot(0, form.get(), openRestoreWindow);
    form->backup->Utwrzkopiwszystkichplikw1Click();  // a backup
    ASSERT_EQ(archives().size(), 1);
    form->backup->FileListBox1->setCurrentRow(0);
    // The original file is removed so the restore started next has a file to write.
    QFile::remove(big);
    QTimer::singleShot(0, form.get(), openRestoreWindow);
    form->backup->Button3Click();  // a restore

    // Two runs of two refusals each make the 4 counted below. The restore window was never shown
    // modally.
    EXPECT_EQ(asked, 2);
    EXPECT_TRUE(std::find(modalWindows.begin(), modalWindows.end(), restore.get()) == modalWindows.end());
    int refusals = 0;
    for (const MessageRequest& message : seams.prompts.messages)
        refusals += message.text == BackupController::kRestoreWindowBusyText;
    EXPECT_EQ(refusals, 4);
    EXPECT_TRUE(QFile::exists(big));

    // Once the work is over the window opens.
    form->Odzyskajplikizkopiizapas1->trigger();
    EXPECT_EQ(modalWindows.back(), restore.get());
}

TEST_F(BackupCommands, ZamknijClosesTheRestoreWindowWhileItsRestoreRuns)
{
    const QString big = makeFile(QStringLiteral("duzy.bin"), QByteArray(1 << 20, 'z'));
    list({big});
    form->ListBox1->setCurrentRow(0);
    form->backup->Utwrzkopizapasowpliku1Click();
    ASSERT_EQ(archives().size(), 1);
    QFile::remove(big);
    // The window's own list is pointed at the backup folder and row 0 is chosen, so its
    // Button3Click restores this archive.
    restore->FileListBox1->setDirectory(backupFolder());
    restore->FileListBox1->setCurrentRow(0);
    // The window is shown so that isVisible tells whether Button7 closed it.
    restore->show();
    bool closedWhileBusy = false;
    QTimer::singleShot(0, restore.get(), [&] {
        // Inside the shot the restore is still busy, which proves the close happened while work
        // ran.
        ASSERT_TRUE(restore->Backupfile1.IsBusy());
        restore->Button7->click();
        closedWhileBusy = !restore->isVisible();
    });
    restore->Button3Click();
    EXPECT_TRUE(closedWhileBusy);
    EXPECT_FALSE(restore->isVisible());
}
