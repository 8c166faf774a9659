// The restore window and the main window's restore tab: what an archive
// shows, where and what a restore writes, what the user is told, and a
// cancel that reaches a long restore.

#include "tests/backup/windows/BackupWindowFixture.h"

#include "support/CaptionFit.h"
#include "support/InLanguage.h"

#include <QApplication>

#include "platform/UserDateTime.h"
#include "backup/MountedVolumes.h"
#include "backup/RestoreTexts.h"
#include "backup/ui/RadioGroup.h"
#include "platform/DosDateTime.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include "backup/ArchiveListModel.h"
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QRandomGenerator>
#include <QTest>
#include <QTimer>

using namespace miotelnik;
using namespace miotelnik::test;

namespace {

// Restore tests on the fixture. Archives are written by a separate TBackupFile and then opened
// through the restore window or the tab.
class RestoreWindow : public BackupWindowFixture {
protected:
    void expectNoCaptionCut();

    // Writes an archive of `files` into the backup folder with a component
    // of our own and lists the folder in the restore window.
    QString pack(const QStringList& files, bool withIdList, const QString& name = QStringLiteral("FileBAK_test.backup"))
    {
        // Messages from the writer go to the same recorded prompts as the windows'.
        TBackupFile writer(&seams.prompts);
        writer.setBackupTitle(QStringLiteral("Plik z: 14-12-2026 10-15-30"));
        writer.setSaveFileID(withIdList);
        const QString path = backupFolder() + name;
        EXPECT_TRUE(writer.Backup(files, path));
        // The listing is refreshed after writing so the new archive is among the rows.
        restore->FileListBox1->setDirectory(backupFolder());
        return path;
    }

    void choose(const QString& name)
    {
        const auto found = restore->FileListBox1->findItems(name, Qt::MatchExactly);
        ASSERT_EQ(found.size(), 1) << name.toStdString();
        restore->FileListBox1->setCurrentItem(found[0]);  // runs FileListBox1Click
    }

    // The file list shown once it has been read in the background.
    QStringList shownList()
    {
        // The list is read in the background. The test waits up to 60 s for the read to end before
        // taking the lines.
        EXPECT_TRUE(QTest::qWaitFor([&] { return !restore->fileList->reading(); }, 60'000));
        return restore->fileList->lines();
    }

    void restoreInto(const QString& destination)
    {
        // Choosing the other-path button is what turns EdPath on, as a later test checks.
        restore->rbOtherPath->click();
        restore->EdPath->setText(destination);
    }

    static QByteArray contents(const QString& path)
    {
        QFile file(path);
        // A fixed marker stands in for a file that cannot be opened, so a missing file never
        // equals expected contents.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
    }

    QString lastMessage() const
    {
        // Empty when nothing has been said yet.
        return seams.prompts.messages.empty() ? QString() : seams.prompts.messages.back().text;
    }
};

}  // namespace

TEST(RestoreTexts, KilobytesRoundHalvesToEven)
{
    // Halves go to the even number. 512 is 0.5 and gives 0; 1536 is 1.5 and gives 2; 2560 is 2.5
    // and gives 2; 3584 is 3.5 and gives 4. Just past a half, 513 gives 1, and just under, 1535
    // gives 1.
    const std::pair<qint32, qint64> cases[] = {{0, 0},    {511, 0},  {512, 0},  {513, 1},
                                               {1536, 2}, {2560, 2}, {3584, 4}, {1535, 1}};
    for (auto [bytes, kb] : cases)
        EXPECT_EQ(roundedKilobytes(bytes), kb) << bytes << " bytes";
    // 2560 bytes rounds to 2 KB in the totals text, as in the case above.
    EXPECT_EQ(archiveTotalsText(3, 2560), QStringLiteral("3 plików, 2 KB wszystkiego"));
}

TEST(RestoreTexts, MemoLinesAndDestination)
{
    const QLocale locale(QLocale::Polish, QLocale::Poland);
    const qint32 date = toDosDateTime(QDateTime(QDate(2026, 12, 14), QTime(10, 15, 30)));
    // The path holds '=' and a space. The line is split at the tab first, so the whole path
    // survives and only the date=size field after the tab is parsed.
    const QString line = QStringLiteral("/home/ania/a=b c.tmp\t%1=1234").arg(date);
    EXPECT_EQ(archiveMemoLine(line, locale),
              QStringLiteral("/home/ania/a=b c.tmp z ") + userShortDate(QDate(2026, 12, 14), locale) +
                  QStringLiteral(", 1234 bajtów"));
    // A line with no tab is shown unchanged, and an empty list gives one placeholder line.
    EXPECT_EQ(archiveMemoLine(QStringLiteral("bez tabulatora"), locale), QStringLiteral("bez tabulatora"));
    EXPECT_EQ(archiveMemoLines({}, locale), QStringList{QStringLiteral("Brak informacji o tej kopii zapasowej")});

    // With the original path chosen, the destination is an empty string. With another path chosen,
    // a blank entry gives no destination at all. A non-blank entry is kept with its spaces, not
    // trimmed.
    EXPECT_EQ(restoreDestination(false, QStringLiteral("   ")), QString());
    EXPECT_EQ(restoreDestination(true, QStringLiteral("   ")), std::nullopt);
    EXPECT_EQ(restoreDestination(true, QString()), std::nullopt);
    EXPECT_EQ(restoreDestination(true, QStringLiteral(" /tmp/x ")), QStringLiteral(" /tmp/x "));
    // Item 2 maps to rmNewer. Index -1, when nothing is selected, falls back to rmAll.
    EXPECT_EQ(restoreModeForItem(2), rmNewer);
    EXPECT_EQ(restoreModeForItem(-1), rmAll);
}

TEST_F(RestoreWindow, ArchiveWithIdListShowsTitleTotalsAndOneLinePerFile)
{
    const QString a = makeFile(QStringLiteral("a=b.tmp"), QByteArray(1234, 'x'));
    const QString b = makeFile(QStringLiteral("zażółć.log"), QByteArray(10, 'y'));
    // Fixed dates let the shown lines be built exactly, using the user's short date format.
    setFileDosDateTime(a, toDosDateTime(QDateTime(QDate(2026, 12, 14), QTime(10, 0))));
    setFileDosDateTime(b, toDosDateTime(QDateTime(QDate(2025, 1, 2), QTime(8, 0))));
    pack({a, b}, true);
    choose(QStringLiteral("FileBAK_test.backup"));

    EXPECT_EQ(restore->Edit2->text(), QStringLiteral("Plik z: 14-12-2026 10-15-30"));
    // The total counts the ID list too; only its start is fixed.
    EXPECT_TRUE(restore->Edit1->text().startsWith(QStringLiteral("2 plików, ")));
    EXPECT_TRUE(restore->Edit1->text().endsWith(QStringLiteral(" KB wszystkiego")));
    EXPECT_EQ(shownList(),
              (QStringList{a + QStringLiteral(" z ") + userShortDate(QDate(2026, 12, 14)) + QStringLiteral(", 1234 bajtów"),
                           b + QStringLiteral(" z ") + userShortDate(QDate(2025, 1, 2)) + QStringLiteral(", 10 bajtów")}));
}

// A list of any length is read in the background and kept bounded: the
// rows past the limit are counted in one last row, and choosing another
// archive meanwhile drops the first one's reading.
TEST_F(RestoreWindow, ALongFileListIsCutToItsLimitAndCounted)
{
    QStringList files;
    for (int i = 0; i < 25; ++i)
        files << makeFile(QStringLiteral("f%1.tmp").arg(i, 2, 10, QLatin1Char('0')), "x");
    pack(files, true);
    // With a limit of 10 rows, 25 files show as 10 file lines plus one line counting the other 15.
    restore->fileList->MaxRows = 10;
    choose(QStringLiteral("FileBAK_test.backup"));
    // The list view reads straight from the window's file list model.
    EXPECT_EQ(restore->MeFiles->model(), restore->fileList);
    const QStringList shown = shownList();
    ASSERT_EQ(shown.size(), 11);
    for (int i = 0; i < 10; ++i)
        EXPECT_TRUE(shown[i].startsWith(files[i] + QStringLiteral(" z "))) << shown[i].toStdString();
    EXPECT_EQ(shown[10], QStringLiteral("… i jeszcze 15 plików (cała lista: miotelnik-cli info)"));
    // The totals still count all 25 files, not just the rows shown.
    EXPECT_EQ(restore->Edit1->text().left(10), QStringLiteral("25 plików,"));

    // Chosen again and at once another archive: only the last one shows.
    pack({files[0]}, false, QStringLiteral("FileBAK_inna.backup"));
    choose(QStringLiteral("FileBAK_test.backup"));
    choose(QStringLiteral("FileBAK_inna.backup"));
    EXPECT_EQ(shownList(), QStringList{QStringLiteral("Brak informacji o tej kopii zapasowej")});
}

TEST_F(RestoreWindow, ArchiveWithoutIdListShowsTotalsInWholeKilobytes)
{
    // The window shows whole kilobytes, rounded half to even: 1536 and 2560 both show 2 KB, and
    // 511 shows 0 KB.
    const std::pair<int, QString> cases[] = {{1536, QStringLiteral("2 KB")},
                                             {2560, QStringLiteral("2 KB")},
                                             {511, QStringLiteral("0 KB")}};
    for (const auto& [size, kb] : cases) {
        const QString name = QStringLiteral("FileBAK_%1.backup").arg(size);
        pack({makeFile(QStringLiteral("f%1").arg(size), QByteArray(size, 'k'))}, false, name);
        choose(name);
        EXPECT_EQ(restore->Edit2->text(), QStringLiteral("Plik z: 14-12-2026 10-15-30"));
        EXPECT_EQ(restore->Edit1->text(), QStringLiteral("1 plików, ") + kb + QStringLiteral(" wszystkiego"));
        EXPECT_EQ(shownList(), QStringList{QStringLiteral("Brak informacji o tej kopii zapasowej")});
    }
}

TEST_F(RestoreWindow, NotAnArchiveIsReportedAndShowsNoTitle)
{
    QFile file(backupFolder() + QStringLiteral("FileBAK_zepsuty.backup"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // The written bytes do not form an archive, so reading the header fails.
    file.write(QByteArray::fromHex("05000000") + "abc");
    file.close();
    restore->FileListBox1->setDirectory(backupFolder());
    choose(QStringLiteral("FileBAK_zepsuty.backup"));
    // A failed read leaves the title and the totals empty, and the only thing said is the
    // not-an-archive message.
    EXPECT_EQ(restore->Edit2->text(), QString());
    EXPECT_EQ(restore->Edit1->text(), QString());
    EXPECT_EQ(lastMessage(), QStringLiteral("To nie jest plik kopii zapasowej programu Miotelnik !"));
}

TEST_F(RestoreWindow, RestoreIntoAnotherFolderWithoutTrailingSlash)
{
    const QString odd = makeFile(QStringLiteral("x=y z.txt"), "rownosc");
    pack({odd}, true);
    QFile::remove(odd);
    choose(QStringLiteral("FileBAK_test.backup"));
    // The destination has no trailing slash. The file still lands inside it as a child, and the
    // stored location is not written.
    restoreInto(destFolder());
    EXPECT_TRUE(restore->EdPath->isEnabled());

    restore->Button3Click();
    EXPECT_EQ(contents(destFolder() + QStringLiteral("/x=y z.txt")), QByteArray("rownosc"));
    EXPECT_FALSE(QFile::exists(odd));
    EXPECT_EQ(lastMessage(), QStringLiteral("Odzyskanie plików z kopii zapasowej zakończone sukcesem.\rOdzyskano: 1 "
                                            "pliki (plików)  z: 1 dostępnych w kopii."));
    // Back to the stored location.
    restore->rbOrigpath->click();
    EXPECT_FALSE(restore->EdPath->isEnabled());
    restore->Button3Click();
    EXPECT_EQ(contents(odd), QByteArray("rownosc"));
}

TEST_F(RestoreWindow, SpacesOnlyDestinationDoesNothing)
{
    const QString file = makeFile(QStringLiteral("a.tmp"), "a");
    pack({file}, true);
    QFile::remove(file);
    choose(QStringLiteral("FileBAK_test.backup"));
    // A destination of spaces only gives no destination. Both the window and the tab then stop
    // without a message or a write.
    restoreInto(QStringLiteral("   "));
    seams.prompts.messages.clear();

    restore->Button3Click();
    form->backup->Button3Click();  // the tab reads the same destination
    EXPECT_TRUE(seams.prompts.messages.empty());
    EXPECT_FALSE(QFile::exists(file));
}

TEST_F(RestoreWindow, NieOdzyskujRestoresMissingAndOlderFilesOnly)
{
    const qint32 stored = toDosDateTime(QDateTime(QDate(2025, 6, 15), QTime(12, 0)));
    const QStringList names = {QStringLiteral("brak"), QStringLiteral("starszy"), QStringLiteral("nowszy"),
                               QStringLiteral("taki sam")};
    QStringList files;
    for (const QString& name : names) {
        files << makeFile(name, "z kopii");
        setFileDosDateTime(files.back(), stored);
    }
    pack(files, true);
    QFile::remove(files[0]);
    // In the packed date format the date sits in the upper 16 bits, so adding or subtracting 1 <<
    // 16 moves the day by one: 15 June becomes 14 or 16. Entry 0 is unused because file 0 is
    // removed.
    const qint32 targetDates[] = {0, stored - (1 << 16), stored + (1 << 16), stored};
    for (int i = 1; i < 4; ++i) {
        makeFile(names[i], "na dysku");
        setFileDosDateTime(files[i], targetDates[i]);
    }
    choose(QStringLiteral("FileBAK_test.backup"));
    // Item 2 is the "only newer" choice. The next line checks its caption.
    restore->rgRestoreMode->item(2)->click();
    ASSERT_EQ(restore->rgRestoreMode->item(2)->text(), QStringLiteral("Nie odzyskuj"));

    restore->Button3Click();
    EXPECT_EQ(restore->Backupfile1.RestoreMode(), rmNewer);
    // The missing file and the older file are restored. The newer file and the same-date file keep
    // their disk contents.
    EXPECT_EQ(contents(files[0]), QByteArray("z kopii"));
    EXPECT_EQ(contents(files[1]), QByteArray("z kopii"));
    EXPECT_EQ(contents(files[2]), QByteArray("na dysku"));
    EXPECT_EQ(contents(files[3]), QByteArray("na dysku"));
    // Only the files written count, against the archive's files (the ID
    // list not among them).
    EXPECT_TRUE(lastMessage().endsWith(QStringLiteral("Odzyskano: 2 pliki (plików)  z: 4 dostępnych w kopii.")));
}

TEST_F(RestoreWindow, NoArchiveChosen)
{
    // The folder is listed but no archive is chosen, so the window shows its failure text.
    restore->FileListBox1->setDirectory(backupFolder());
    restore->Button3Click();
    EXPECT_EQ(seams.prompts.messageTexts(), QStringList{kRestoreFailedText});
    // The tab ends silently.
    form->backup->Button3Click();
    EXPECT_EQ(seams.prompts.messages.size(), 1u);
}

TEST_F(RestoreWindow, TabRestoresTheChosenArchiveWithTheWindowsSettings)
{
    const QString file = makeFile(QStringLiteral("a.tmp"), "z kopii");
    pack({file}, true);
    // The tab lists the folder again so the new archive appears in it.
    form->backup->FileListBox1->refresh();
    ASSERT_EQ(form->backup->FileListBox1->count(), 1);
    form->backup->FileListBox1->setCurrentRow(0);
    // The destination is set in the restore window. The tab restores with the window's settings.
    restoreInto(destFolder() + QLatin1Char('/'));

    form->backup->Button3Click();
    EXPECT_EQ(contents(destFolder() + QStringLiteral("/a.tmp")), QByteArray("z kopii"));
    EXPECT_TRUE(lastMessage().endsWith(QStringLiteral("Odzyskano: 1 pliki (plików)  z: 1 dostępnych w kopii.")));
    // The tab's progress bar goes back to 0 once the restore ends.
    EXPECT_EQ(form->backup->ProgressBar2->value(), 0);
    // A backup is chosen: the tab's options take part.
    EXPECT_TRUE(form->backup->rgRestoreMode->isEnabled());

    // A target that cannot be written: the tab's own failure message, and
    // what was not restored, and why.
    QFile::remove(destFolder() + QStringLiteral("/a.tmp"));
    // A folder now stands where the restored file must go, so the file cannot be written there.
    QDir(destFolder()).mkdir(QStringLiteral("a.tmp"));
    seams.prompts.messages.clear();
    form->backup->Button3Click();
    ASSERT_EQ(seams.prompts.messages.size(), 1u);
    EXPECT_EQ(seams.prompts.messages.back().text,
              kTabRestoreFailedText + QStringLiteral("\n\nNie wszystko zostało odzyskane:\n„%1/a.tmp”: w tym miejscu jest folder; "
                                                     "pliku nie odzyskano").arg(destFolder()));
}

TEST_F(RestoreWindow, CancelReachesALongRestore)
{
    QStringList files;
    for (int i = 0; i < 6; ++i) {
        // Six files of 256 KiB of seeded random bytes each. Every run builds the same data.
        QByteArray noise(256 * 1024, Qt::Uninitialized);
        QRandomGenerator gen(i + 1);
        gen.fillRange(reinterpret_cast<quint32*>(noise.data()), noise.size() / 4);
        files << makeFile(QStringLiteral("szum%1.bin").arg(i), noise);
    }
    pack(files, true);
    choose(QStringLiteral("FileBAK_test.backup"));
    restoreInto(destFolder());

    // The cancel button is pressed as soon as the restore lets events in.
    bool busyWhenPressed = false;
    // Closing the window meanwhile asks the same question (answered No).
    restore->show();
    // The first answer, No, goes to the question the close asks. The second, Yes, goes to the
    // cancel button's question.
    seams.prompts.messageAnswers = {PromptButton::No, PromptButton::Yes};
    // The shot fires once the restore lets events in. busyWhenPressed records that it really was
    // running then.
    QTimer::singleShot(0, restore.get(), [&] {
        busyWhenPressed = restore->Backupfile1.IsBusy();
        restore->close();
        QTest::mouseClick(restore->Button6, Qt::LeftButton);
    });
    restore->Button3Click();

    EXPECT_TRUE(busyWhenPressed);
    // The two cancel questions come first, then the failed-or-cancelled text.
    ASSERT_EQ(seams.prompts.messages.size(), 3u);
    for (int i : {0, 1}) {
        EXPECT_EQ(seams.prompts.messages[i].text, kRestoreCancelQuestion);
        EXPECT_EQ(seams.prompts.messages[i].icon, PromptIcon::Question);
    }
    EXPECT_EQ(seams.prompts.messages[2].text, kRestoreFailedText);
    // The restore stopped before the last file, so fewer than 6 files are done and szum5.bin was
    // never written.
    EXPECT_LT(restore->Backupfile1.FilesDone(), 6);
    EXPECT_FALSE(QFile::exists(destFolder() + QStringLiteral("/szum5.bin")));
    // Idle again, the same button closes the window.
    EXPECT_TRUE(restore->isVisible());
    // With no restore running, the same handler closes the window.
    restore->BtnCancelClick();
    EXPECT_FALSE(restore->isVisible());
}

TEST_F(RestoreWindow, ProgressAndTheHiddenPanel)
{
    bool go = true;
    // A file name with a percentage shows the bar and the name. An empty name with 100 hides the
    // bar and clears the label. go is left true in both cases.
    restore->Backupfile1Progress(restore->Backupfile1, QStringLiteral("/a/b.tmp"), 40, go);
    EXPECT_FALSE(restore->ProgressBar1->isHidden());
    EXPECT_EQ(restore->ProgressBar1->value(), 40);
    EXPECT_EQ(restore->Label1->text(), QStringLiteral("/a/b.tmp"));
    restore->Backupfile1Progress(restore->Backupfile1, QString(), 100, go);
    EXPECT_TRUE(restore->ProgressBar1->isHidden());
    EXPECT_EQ(restore->Label1->text(), QString());
    EXPECT_TRUE(go);

    // The window is shown so the panel's visibility can be tested. A double click on Edit2 shows
    // Panel3 and a single click hides it.
    restore->show();
    EXPECT_FALSE(restore->Panel3->isVisible());
    QTest::mouseDClick(restore->Edit2, Qt::LeftButton);
    EXPECT_TRUE(restore->Panel3->isVisible());
    QTest::mouseClick(restore->Edit2, Qt::LeftButton);
    EXPECT_FALSE(restore->Panel3->isVisible());
    restore->hide();
}

TEST_F(RestoreWindow, BrowsingOffersRealVolumesAndListsOnlyArchives)
{
    // Pseudo file systems such as proc and cgroup2 are not offered as volumes, while ext4 is.
    EXPECT_TRUE(isPseudoFileSystem("proc"));
    EXPECT_TRUE(isPseudoFileSystem("cgroup2"));
    EXPECT_FALSE(isPseudoFileSystem("ext4"));
    const QStringList roots = mountedVolumeRoots();
    ASSERT_FALSE(roots.isEmpty());
    EXPECT_EQ(roots[0], QStringLiteral("/"));
    EXPECT_FALSE(roots.contains(QStringLiteral("/proc/")));

    pack({makeFile(QStringLiteral("a.tmp"), "a")}, true);
    // None of these is listed. They have the wrong extension, the wrong prefix, or a leading dot,
    // and the last one is a folder with an archive's name.
    for (const char* other : {"FileBAK_x.txt", "kopia.backup", ".FileBAK_ukryty.backup"})
        QFile(backupFolder() + QString::fromLatin1(other)).open(QIODevice::WriteOnly);
    QDir(backupFolder()).mkdir(QStringLiteral("FileBAK_folder.backup"));
    restore->DirectoryListBox1->setDirectory(root.path());
    // Opening the backup folder from the folder list lists its archives.
    const auto found = restore->DirectoryListBox1->findItems(QStringLiteral("kopie"), Qt::MatchEndsWith);
    ASSERT_EQ(found.size(), 1);
    // Activating the row opens the folder, as a double click would.
    emit restore->DirectoryListBox1->itemActivated(found[0]);
    EXPECT_EQ(restore->DirectoryListBox1->directory(), root.filePath(QStringLiteral("kopie")));
    ASSERT_EQ(restore->FileListBox1->count(), 1);
    EXPECT_EQ(restore->FileListBox1->item(0)->text(), QStringLiteral("FileBAK_test.backup"));
}

// Every caption of the restore and progress windows fits its control, in
// both languages.
TEST_F(RestoreWindow, NoCaptionIsCut)
{
    expectNoCaptionCut();
}

namespace {

// InEnglish is listed first, so it is constructed before the fixture builds the windows.
class RestoreWindowInEnglish : private test::InEnglish, public RestoreWindow {};

}  // namespace

TEST_F(RestoreWindowInEnglish, NoCaptionIsCut)
{
    // The English caption of the cancel button shows the language took hold.
    EXPECT_EQ(restore->Button6->text(), "Cancel the restore");
    expectNoCaptionCut();
}

void RestoreWindow::expectNoCaptionCut()
{
    // Both windows are checked, each shown in turn.
    for (QWidget* window : std::initializer_list<QWidget*>{restore.get(), progress.get()}) {
        window->show();
        // Pending events are run so the layout is done before captions are measured.
        QApplication::processEvents();
        EXPECT_EQ(test::cutCaptions(window), QStringList()) << window->objectName().toStdString();
        window->hide();
    }
}

TEST_F(RestoreWindow, ARestoreIntoAFileNamesWhatItDidNotDo)
{
    const QString file = makeFile(QStringLiteral("a.txt"), "a");
    pack({file}, true);
    // A plain file stands where the destination folder is expected.
    const QString notAFolder = destFolder() + QStringLiteral("/plik");
    QDir().mkpath(destFolder());
    QFile blocker(notAFolder);
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    choose(QStringLiteral("FileBAK_test.backup"));
    restoreInto(notAFolder);

    restore->Button3Click();
    // The failure text is followed by the file that was not restored and its destination.
    EXPECT_TRUE(lastMessage().startsWith(QStringLiteral("Błąd odzyskiwania z kopii zapasowej lub anulowano !\n\n"
                                                        "Nie wszystko zostało odzyskane:\n„%1/a.txt”: miejsce docelowe")
                                             .arg(notAFolder)))
        << lastMessage().toStdString();
}
