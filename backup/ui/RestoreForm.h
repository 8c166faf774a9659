#pragma once
// The restore window ("Odzyskiwanie plików z kopii zapasowej"): browse to a
// folder, choose an archive, see its title, totals and file list, restore it
// into the stored locations or another folder. It owns the program's archive
// component Backupfile1, whose progress it shows, and the hidden panel
// through which the main window's backup commands create archives.
// Created at start and kept for the whole run.

#include "backup/BackupFile.h"
#include "platform/Services.h"

#include <QDialog>
#include <QStringList>
#include <functional>
#include <optional>

class QCheckBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QListView;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QGroupBox;
class QWidget;

namespace miotelnik {

class ArchiveListModel;
class TDriveComboBox;
class TDirectoryListBox;
class TFileListBox;
class RadioGroup;
class TForm7;
// What a backup (Button2Click) takes from the window that asks for it: the
// date-time stamp of the archive's title, the archive to write, the backup
// folder the progress window names, and how a window is shown modally.
// Unset parts give empty texts and a plain exec().
struct BackupSource {
    std::function<QString()> stamp;
    std::function<QString()> archive;
    std::function<QString()> folder;
    std::function<int(QDialog&)> runModal;
};

class TForm9 : public QDialog {
    Q_OBJECT
public:
    explicit TForm9(Services services, QWidget* parent = nullptr);
    ~TForm9() override;

    Services& services() { return m_services; }

    // The main window (archive path, stamp, backup folder, modal runner) and
    // the progress window the archive creation step shows.
    void attachWindows(BackupSource source, TForm7* progress);

    QWidget* Panel1;
    TDriveComboBox* DriveComboBox1;
    TDirectoryListBox* DirectoryListBox1;
    QLabel* Label2;
    TFileListBox* FileListBox1;
    QLabel* Label3;
    QLineEdit* Edit2;          // the chosen archive's title
    QLabel* Label4;
    QLineEdit* Edit1;          // its file count and total size
    QListView* MeFiles;        // its file list
    ArchiveListModel* fileList;  // what MeFiles shows
    RadioGroup* rgRestoreMode;
    QGroupBox* gbRestorepath;
    QRadioButton* rbOrigpath;
    QRadioButton* rbOtherPath;
    QLineEdit* EdPath;
    QCheckBox* CbFullPath;
    QPushButton* Button3;      // restore
    QPushButton* Button6;      // cancel or close
    QPushButton* Button7;      // close
    QLabel* Label1;            // instruction, then progress texts
    QProgressBar* ProgressBar1;

    // The hidden archive-creation panel.
    QWidget* Panel3;
    QListWidget* FileListBox;  // the file patterns to pack
    QPushButton* Button2;      // "Tworzenie...": the archive creation step
    QPushButton* Button4;
    QPushButton* Button5;
    RadioGroup* rgBackupMode;
    RadioGroup* rgCompressionLevel;
    QCheckBox* CbSaveFileID;
    QPushButton* BtnCancel;

    TBackupFile Backupfile1;

    // Handlers.
    void FileListBox1Click();
    // The chosen archive's file list has been read (`error`: the archive
    // component's error number, 0 when none).
    void fileListRead(int error);
    void Button3Click();
    void BtnCancelClick();
    void rbOrigpathClick();
    void Button7Click();
    void Edit2Click();
    void Edit2DblClick();
    void Backupfile1Progress(TBackupFile& sender, const QString& fileName, TPercentage percent, bool& Continue);
    void Button4Click();
    void Button5Click();
    // A restore's failure message followed by what it did not do.
    QString withOmissions(const QString& failure) const;
    // The archive creation step: packs FileListBox into the main window's
    // Kopiuj_Do and shows the progress window. False when no archive was
    // written (the reason has been shown); the progress window is then not
    // shown.
    bool Button2Click();

    // The lines of FileListBox.
    QStringList filePatterns() const;
    // The destination of a restore as the window's controls give it (empty:
    // the stored locations); nothing when another folder is chosen but not
    // typed. Also sets Backupfile1's RestoreFullPath.
    std::optional<QString> prepareDestination();

    // Closing (title-bar button, Escape) while a restore runs asks to cancel
    // it instead, as BtnCancelClick does.
    void reject() override;

    // Restore, with the failure that carries no number shown as the toolkit
    // would show it; nothing when that happened.
    std::optional<bool> restoreShowingFailure(const QString& archive, const QString& destination);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    // The first time the window shows, its browser goes to the program's
    // backup folder (where the archives are), when that folder exists.
    void showEvent(QShowEvent* event) override;

private:
    void buildBrowser();
    void buildArchiveInfo();
    void buildRestoreControls();
    void buildCreationPanel();

    Services m_services;
    BackupSource m_source;
    TForm7* m_progress = nullptr;
    bool m_shownOnce = false;
};

}  // namespace miotelnik
