// Backups from the main window: the two backup commands of the results list
// (and the delete-all question's "No", which runs the second), the restore
// window, and the "Odzyskiwanie" tab with its one-click restore.

#include "platform/ui/Named.h"
#include "platform/Language.h"
#include "results/ui/CheckListBox.h"
#include "backup/ui/BackupController.h"
#include "backup/BackupCommands.h"
#include "backup/RestoreTexts.h"
#include "backup/ui/FileBrowsers.h"
#include "backup/ui/ProgressForm.h"
#include "backup/ui/RadioGroup.h"
#include "backup/ui/RestoreForm.h"
#include "platform/Prompts.h"
#include "platform/Sound.h"
#include "results/FoundFileReach.h"

#include <QAction>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>

#include <memory>
#include <QCoreApplication>

namespace miotelnik {

namespace {

const QString kWaitText = QString::fromUtf8(QT_TRANSLATE_NOOP("Miotelnik", "CZEKAJ - TWORZĘ KOPIĘ !"));
const QString kReadyText = QString::fromUtf8(QT_TRANSLATE_NOOP("Miotelnik", "Kopia zapasowa gotowa..."));
const QString kNoFolderText = QString::fromUtf8(QT_TRANSLATE_NOOP("Miotelnik", "Katalog na kopie zapasowe plików nie jest ustawiony !\nWskaż folder w ustawieniach i spróbuj ponownie."));
const QString kNoFolderAllText = QString::fromUtf8(QT_TRANSLATE_NOOP("Miotelnik", "Katalog na kopie zapasowe plików nie jest ustawiony !\nKopia zapasowa nie została utworzona. Wskaż folder w "
    "ustawieniach i spróbuj ponownie."));
const QString kNoFilesText = QString::fromUtf8(QT_TRANSLATE_NOOP("Miotelnik", "Brak plików do utworzenia kopii zapasowej !"));
const QString kAnotherBackupRunningText = QString::fromUtf8(QT_TRANSLATE_NOOP("Miotelnik", "Trwa tworzenie kopii zapasowej.\nKolejną kopię można utworzyć po jej zakończeniu."));
const QString kIncompleteText = QString::fromUtf8(QT_TRANSLATE_NOOP("Miotelnik", "Kopia zapasowa niepełna - nie wszystkie pliki spakowano !"));
// What the status label says of it (the whole text is its tool tip).
const QString kIncompleteShortText = QString::fromUtf8(QT_TRANSLATE_NOOP("Miotelnik", "Kopia niepełna !"));

}  // namespace

const QString BackupController::kBackupBusyText = QString::fromUtf8(QT_TRANSLATE_NOOP("Miotelnik", "Trwa odzyskiwanie plików z kopii zapasowej.\nKopię zapasową można utworzyć po jego zakończeniu."));
const QString BackupController::kRestoreWindowBusyText = QString::fromUtf8(QT_TRANSLATE_NOOP("Miotelnik", "Trwa tworzenie lub odzyskiwanie kopii zapasowej.\nOkno odzyskiwania plików można otworzyć po jego zakończeniu."));
const QString BackupController::kBackupFailedText = QString::fromUtf8(QT_TRANSLATE_NOOP("Miotelnik", "Błąd - kopia zapasowa nie została utworzona !"));

bool BackupController::archiveWorkRunning() const
{
    return m_restore && m_restore->Backupfile1.IsBusy();
}

// "Odzyskiwanie": the archives of the backup folder, the restore settings
// (shown, never changed here), restore and the advanced restore window.
BackupController::BackupController(const MainWindowParts& parts, QWidget* TabSheet6, std::function<QString()> stampNow,
                                   std::function<void(bool)> enableDeleteCommands, QObject* parent)
    : QObject(parent), m_parts(parts), m_stampNow(std::move(stampNow)),
      m_enableDeleteCommands(std::move(enableDeleteCommands))
{
    Label43 = named(new QLabel(QCoreApplication::translate("Miotelnik", "Dostępne pliki kopii zapasowych"), TabSheet6), "Label43");
    Label43->setGeometry(8, 6, 356, 16);

    FileListBox1 = named(new TFileListBox(QStringLiteral("FileBAK*.backup"), TabSheet6), "FileListBox1");
    FileListBox1->setGeometry(8, 24, 356, 364);
    FileListBox1->setIconSize(QSize(16, 16));
    QPalette p = FileListBox1->palette();
    p.setColor(QPalette::Base, Qt::black);
    p.setColor(QPalette::Text, Qt::white);
    FileListBox1->setPalette(p);
    QFont bold = FileListBox1->font();
    bold.setBold(true);
    FileListBox1->setFont(bold);

    QStringList captions;
    for (const QString& caption : kRestoreModeCaptions)
        captions << translated(caption);
    rgRestoreMode = named(new RadioGroup(QCoreApplication::translate("Miotelnik", "Opcje odzyskiwania"), captions, TabSheet6), "rgRestoreMode");
    rgRestoreMode->setItemIndex(0);
    // The options take part once a backup is chosen: the tab's restore
    // uses the option chosen here.
    rgRestoreMode->setEnabled(false);
    connect(FileListBox1, &QListWidget::currentRowChanged, this,
            [this] { rgRestoreMode->setEnabled(!FileListBox1->fileName().isEmpty()); });
    rgRestoreMode->setGeometry(372, 18, 308, 112);

    Button3 = named(new QPushButton(QCoreApplication::translate("Miotelnik", "Odzyskaj pliki z wybranej kopii"), TabSheet6), "Button3");
    Button3->setGeometry(372, 138, 308, 26);
    Button2 = named(new QPushButton(QCoreApplication::translate("Miotelnik", "Zaawansowane odzyskiwanie plików"), TabSheet6), "Button2");
    Button2->setGeometry(372, 170, 308, 26);
    for (QPushButton* button : {Button3, Button2})
        button->setAutoDefault(false);
    connect(Button3, &QPushButton::clicked, this, &BackupController::Button3Click);
    connect(Button2, &QPushButton::clicked, this, &BackupController::Button2Click);

    ProgressBar2 = named(new QProgressBar(TabSheet6), "ProgressBar2");
    ProgressBar2->setRange(0, 100);
    ProgressBar2->setValue(0);
    ProgressBar2->setTextVisible(false);
    ProgressBar2->setGeometry(0, 396, 686, 16);
}

void BackupController::showBackupFolderArchives()
{
    FileListBox1->setDirectory(m_parts.run->backupFolder);
}

void BackupController::attachWindows(TForm9* restore, TForm7* progress)
{
    m_restore = restore;
    m_progress = progress;
    if (m_restore)
        m_restore->attachWindows({[this] { return m_stampNow(); }, [this] { return m_parts.run->backupDestination; },
                                  [this] { return m_parts.run->backupFolder; },
                                  [this](QDialog& window) { return m_parts.showModal(window); }},
                                 m_progress);
    if (m_progress)
        m_progress->resultRowCount = [this] { return qsizetype(m_parts.ListBox1->count()); };
}

bool BackupController::createBackup(const QStringList& files)
{
    TForm9* restore = m_restore;
    prepareBackupFolder(m_parts.run->backupFolder);
    restore->FileListBox->clear();
    restore->FileListBox->addItems(files);
    // Found files are paths, not patterns: a file named "*.tmp" is that file.
    // Each is read only as the scan found it: below the scanned folder with
    // no link followed on the way, and only while it is the same file.
    restore->Backupfile1.LiteralPaths = true;
    auto found = std::make_shared<FoundFileReach>();
    restore->Backupfile1.OpenSourceFile = [this, found](const QString& path) {
        return found->openForReading(path, m_parts.ListBox1->rowsModel().originOf(path));
    };
    const bool written = restore->Button2Click();
    restore->Backupfile1.LiteralPaths = false;
    restore->Backupfile1.OpenSourceFile = nullptr;
    if (!written) {
        m_parts.setStatus(QCoreApplication::translate("Miotelnik", "Kopii nie utworzono !"), translated(kBackupFailedText));
        return false;
    }
    m_parts.services.sound.play(SoundId::Gotowe);
    // The new archive shows at once in the tab's list.
    FileListBox1->refresh();
    return true;
}

// The start both backup commands share: refused while the archive component
// is busy (a backup or restore runs), otherwise the status line asks to wait.
bool BackupController::beginBackupCommand()
{
    if (!m_restore)
        return false;
    if (m_restore->Backupfile1.IsBusy()) {
        // Say which of the two is running.
        m_parts.services.prompts.inform(m_restore->Backupfile1.IsBackingUp() ? translated(kAnotherBackupRunningText) : translated(kBackupBusyText),
                                  PromptIcon::Information);
        return false;
    }
    m_parts.setStatus(translated(kWaitText));
    return true;
}

// "Zrób kopię tylko wybranego pliku": the focused row's file.
void BackupController::Utwrzkopizapasowpliku1Click()
{
    if (!beginBackupCommand())
        return;
    if (!backupFolderSet(m_parts.run->backupFolder)) {
        m_parts.services.prompts.inform(translated(kNoFolderText));
        return;
    }
    m_parts.run->backupDestination = backupArchivePath(m_parts.run->backupFolder, m_stampNow());
    const int row = m_parts.ListBox1->currentRow();
    bool complete = true;
    if (row < 0) {
        m_parts.services.prompts.inform(translated(kNoFilesText));
    } else if (!createBackup({m_parts.ListBox1->rowText(row)})) {
        return;
    } else {
        complete = m_restore->Backupfile1.Omissions().isEmpty();
    }
    if (complete)
        m_parts.setStatus(translated(kReadyText));
    else
        m_parts.setStatus(translated(kIncompleteShortText), translated(kIncompleteText));
}

// "Utwórz kopię wszystkich plików": every row, checked or not. The delete
// commands stay disabled while it runs.
void BackupController::Utwrzkopiwszystkichplikw1Click()
{
    if (!beginBackupCommand())
        return;
    const auto enableDelete = [this](bool on) { m_enableDeleteCommands(on); };
    enableDelete(false);
    if (!backupFolderSet(m_parts.run->backupFolder)) {
        m_parts.services.prompts.inform(translated(kNoFolderAllText));
        enableDelete(true);
        return;
    }
    m_parts.run->backupDestination = backupArchivePath(m_parts.run->backupFolder, m_stampNow());
    const bool written = createBackup(m_parts.ListBox1->rows());
    if (written)
    {
        if (m_restore->Backupfile1.Omissions().isEmpty())
            m_parts.setStatus(translated(kReadyText));
        else
            m_parts.setStatus(translated(kIncompleteShortText), translated(kIncompleteText));
    }
    enableDelete(true);
}

// Shows TForm9 modally; refused while a backup or a restore runs: the
// modal window would hold that work under it until it is closed.
void BackupController::Odzyskajplikizkopiizapas1Click()
{
    if (!m_restore)
        return;
    if (archiveWorkRunning()) {
        m_parts.services.prompts.inform(translated(kRestoreWindowBusyText), PromptIcon::Information);
        return;
    }
    m_parts.showModal(*m_restore);
}

void BackupController::Button2Click()
{
    Odzyskajplikizkopiizapas1Click();
}

// The tab's one-click restore, with the destination and restore mode last
// set in TForm9. Without a chosen archive there is nothing to do.
void BackupController::Button3Click()
{
    TForm9* restore = m_restore;
    if (!restore || restore->Backupfile1.IsBusy())
        return;
    const std::optional<QString> destination = restore->prepareDestination();
    if (!destination)
        return;
    const QString archive = FileListBox1->fileName();
    if (archive.isEmpty())
        return;
    if (rgRestoreMode->itemIndex() >= 0)
        restore->Backupfile1.setRestoreMode(TRestoreMode(rgRestoreMode->itemIndex()));
    const std::optional<bool> restored = restore->restoreShowingFailure(archive, *destination);
    if (restored) {
        if (*restored) {
            ProgressBar2->setValue(restore->ProgressBar1->value());
            m_parts.services.prompts.inform(
                restoreSuccessText(restore->Backupfile1.FilesDone(), restore->Backupfile1.FileCount()));
        } else {
            m_parts.services.prompts.inform(restore->withOmissions(translated(kTabRestoreFailedText)));
        }
    }
    ProgressBar2->setValue(0);
}

}  // namespace miotelnik
