#pragma once
// Backups from the main window: the two backup commands of the results list
// (and the delete-all question's "No", which runs the second), the restore
// window, and the "Odzyskiwanie" tab with its one-click restore.

#include "results/ui/MainWindowParts.h"

#include <QObject>
#include <QStringList>

#include <functional>

class QLabel;
class QProgressBar;
class QPushButton;
class QWidget;

namespace miotelnik {

class RadioGroup;
class TFileListBox;
class TForm7;
class TForm9;

class BackupController : public QObject {
    Q_OBJECT
public:
    static const QString kBackupBusyText;
    static const QString kBackupFailedText;
    static const QString kRestoreWindowBusyText;  // the restore window refused during archive work

    // Builds "Odzyskiwanie" on `TabSheet6`. `stampNow` gives the clock's
    // stamp of this moment (archives are named after it); `enableDeleteCommands`
    // switches the delete commands off while every row is being copied.
    BackupController(const MainWindowParts& parts, QWidget* TabSheet6, std::function<QString()> stampNow,
                     std::function<void(bool)> enableDeleteCommands, QObject* parent);

    // The restore window and its progress window, once they exist.
    void attachWindows(TForm9* restore, TForm7* progress);

    // True while a backup or a restore runs.
    bool archiveWorkRunning() const;
    // The tab's list shows the archives of the backup folder in force.
    void showBackupFolderArchives();

    void Utwrzkopizapasowpliku1Click();
    void Utwrzkopiwszystkichplikw1Click();
    void Odzyskajplikizkopiizapas1Click();
    void Button2Click();  // opens TForm9 modally
    void Button3Click();  // restores the archive chosen on the tab

    QLabel* Label43;
    TFileListBox* FileListBox1;  // the archives of the backup folder in force
    RadioGroup* rgRestoreMode;   // disabled, never read
    QPushButton* Button3;        // "Odzyskaj pliki z wybranej kopii"
    QPushButton* Button2;        // "Zaawansowane odzyskiwanie plików": TForm9
    QProgressBar* ProgressBar2;

private:
    // The common start of the two backup commands: false when it is refused.
    bool beginBackupCommand();
    // The archive creation step of TForm9 for `files`; true when written.
    bool createBackup(const QStringList& files);

    MainWindowParts m_parts;
    std::function<QString()> m_stampNow;
    std::function<void(bool)> m_enableDeleteCommands;
    TForm9* m_restore = nullptr;
    TForm7* m_progress = nullptr;
};

}  // namespace miotelnik
