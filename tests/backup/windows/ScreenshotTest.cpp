// Pictures of the restore window with an archive chosen, the progress
// window and the "Odzyskiwanie" tab for the documentation. Run on purpose
// only, from the source folder:
//   MIOTELNIK_SCREENSHOT_DIR=$PWD/doc/screenshots xvfb-run -a -s "-screen 0 1280x1024x24"
//     build/tests/test_backup_windows --gtest_also_run_disabled_tests --gtest_filter='*Screenshot*'

#include "results/ui/CheckListBox.h"
#include "app/ui/ProgramWindows.h"
#include "backup/BackupFile.h"
#include "backup/ui/FileBrowsers.h"
#include "platform/DosDateTime.h"
#include "support/Scripted.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QTabWidget>
#include <QTemporaryDir>

using namespace miotelnik;

TEST(Screenshots, DISABLED_RestoreAndProgressWindows)
{
    // With the variable unset the test skips, so a run that merely includes disabled tests writes
    // no pictures anywhere.
    const QString folder = qEnvironmentVariable("MIOTELNIK_SCREENSHOT_DIR");
    if (folder.isEmpty())
        GTEST_SKIP() << "MIOTELNIK_SCREENSHOT_DIR not set";
    ASSERT_TRUE(QDir().mkpath(folder));

    // Files as a user would have them, packed by the program's component.
    QTemporaryDir home;
    QDir(home.path()).mkpath("Pobrane");
    QDir(home.path()).mkpath("Kopie");
    QStringList files;
    // The names hold Polish letters, spaces, '=' and '~', so the pictures show how the lists
    // render such names.
    const char* names[] = {"zażółć gęślą jaźń.tmp", "instalator.log", "raport=2024.bak", "Świąteczne ~zdjęcia.tmp"};
    // The size is tripled after each file, so the four files hold 1200, 3600, 10800 and 32400
    // bytes and the size columns differ.
    int size = 1200;
    for (const char* name : names) {
        const QString path = home.filePath("Pobrane/") + QString::fromUtf8(name);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(QByteArray(size, 'x'));
        file.close();
        // Every file gets the same fixed date and time, so the listings in the pictures come out
        // the same on every run.
        setFileDosDateTime(path, toDosDateTime(QDateTime(QDate(2026, 12, 14), QTime(10, 15, 30))));
        files << path;
        size *= 3;
    }
    const QString kopie = home.filePath("Kopie");
    test::ScriptedServices seams;
    // Two archives are written into Kopie, each named and titled after its stamp, so the file list
    // has more than one entry to choose from.
    for (const char* stamp : {"12-12-2026 09-01-44", "14-12-2026 10-15-30"}) {
        TBackupFile writer(&seams.prompts);
        writer.setBackupTitle(QStringLiteral("Plik z: ") + QString::fromLatin1(stamp));
        writer.setSaveFileID(true);
        EXPECT_TRUE(writer.Backup(files, kopie + "/FileBAK_" + QString::fromLatin1(stamp) + ".backup"));
    }

    ProgramWindows windows(seams.services());
    TForm9& restore = windows.Form9;
    // The drive box, folder list and file list are all pointed at Kopie so that the three controls
    // agree in the picture.
    restore.DriveComboBox1->showVolumeOf(kopie);
    restore.DirectoryListBox1->setDirectory(kopie);
    restore.FileListBox1->setDirectory(kopie);
    // Row 1 is the second listed archive; choosing it is what should fill the window's fields.
    restore.FileListBox1->setCurrentRow(1);
    restore.show();
    // An empty Edit2 would mean choosing the row filled nothing in, and the picture would not show
    // a chosen archive.
    EXPECT_FALSE(restore.Edit2->text().isEmpty());
    EXPECT_TRUE(restore.grab().save(folder + "/restore-window.png"));
    restore.hide();

    TForm7& progress = windows.Form7;
    progress.Label2->setText(QStringLiteral("Plik kopii: \"FileBAK_14-12-2026 10-15-30.backup\""));
    progress.Label3->setText(QStringLiteral("Lokalizacja: /home/ania/Kopie/"));
    progress.show();  // starts the animation
    // The timer is stopped right after show() so the animation cannot advance by itself, and the
    // twenty manual ticks then leave it on the same frame every run.
    progress.Timer1.stop();
    for (int i = 0; i < 20; ++i)
        progress.Timer1Timer();
    EXPECT_TRUE(progress.grab().save(folder + "/progress-window.png"));
    progress.hide();

    TSearchForm& main = windows.SearchForm;
    // The tab keeps its own file list, which needs the folder and a current row before the page is
    // shown.
    main.backup->FileListBox1->setDirectory(kopie);
    main.backup->FileListBox1->setCurrentRow(0);
    main.show();
    // The tab is chosen after show() and before grab(), so the picture is taken with it in front.
    main.PageControl->setCurrentWidget(main.TabSheet6);
    EXPECT_TRUE(main.grab().save(folder + "/restore-tab.png"));
    main.hide();
}
