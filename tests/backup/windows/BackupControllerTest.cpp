// The backup controller built without the main window, on parts made for
// the test: a backup of every row writes the archive into the backup folder
// in force, the delete commands off meanwhile.

#include "backup/ui/BackupController.h"
#include "backup/ui/ProgressForm.h"
#include "backup/ui/RestoreForm.h"
#include "support/ControllerParts.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

using namespace miotelnik;

TEST(ControllersWithoutTheWindow, BackupControllerPacksEveryRowIntoTheFolderInForce)
{
    QTemporaryDir dir;
    const QString file = dir.filePath("raport.tmp");
    QFile data(file);
    ASSERT_TRUE(data.open(QIODevice::WriteOnly));
    data.write("dane");
    data.close();

    test::ControllerParts parts;
    TForm7 progress(parts.seams.services());
    TForm9 restore(parts.seams.services());
    parts.runModal = [&](QDialog& window) {
        if (&window == &progress) {
            progress.FormShow();
            progress.Timer1.stop();
        }
        return 0;
    };
    QWidget tab;
    std::vector<bool> deleteCommands;
    BackupController backup(parts.parts(), &tab, [] { return QStringLiteral("2026-12-17_10-00-00"); },
                            [&](bool on) { deleteCommands.push_back(on); }, nullptr);
    backup.attachWindows(&restore, &progress);
    parts.run.backupFolder = dir.filePath("kopie") + u'/';
    ASSERT_TRUE(QDir().mkpath(parts.run.backupFolder));
    parts.ListBox1->addRow(file);

    backup.Utwrzkopiwszystkichplikw1Click();
    EXPECT_EQ(parts.run.backupDestination, parts.run.backupFolder + "FileBAK_2026-12-17_10-00-00.backup");
    EXPECT_TRUE(QFileInfo(parts.run.backupDestination).size() > 0);
    EXPECT_EQ(deleteCommands, (std::vector<bool>{false, true}));
    EXPECT_FALSE(backup.archiveWorkRunning());
}
