// The restore window's handlers: showing an archive, restoring it, cancel
// and close, the destination controls, the progress display, and the
// archive creation step the main window's backup commands run.

#include "platform/Language.h"
#include "backup/ArchiveListModel.h"
#include "backup/BackupCommands.h"
#include "backup/BackupErrors.h"
#include "backup/RestoreTexts.h"
#include "backup/ui/FileBrowsers.h"
#include "backup/ui/ProgressForm.h"
#include "backup/ui/RadioGroup.h"
#include "backup/ui/RestoreForm.h"
#include "platform/Prompts.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QRadioButton>
#include <QWidget>

namespace miotelnik {

// An archive chosen: its title and totals at once, its file list as it is
// read in the background.
void TForm9::FileListBox1Click()
{
    if (Backupfile1.IsBusy())
        return;
    fileList->clear();
    QString title;
    const QString archive = FileListBox1->fileName();
    Backupfile1.ReadInfo(archive, nullptr, title);  // the header only
    Edit2->setText(title);
    if (title.isEmpty()) {
        Edit1->clear();
        return;
    }
    Edit1->setText(archiveTotalsText(Backupfile1.FileCount(), Backupfile1.TotalSize()));
    fileList->read(archive);
}

void TForm9::fileListRead(int error)
{
    if (error != 0)
        m_services.prompts.message({QString(), backupErrorText(error), PromptIcon::Error, PromptButton::Ok,
                                    PromptButton::Ok});
}

std::optional<QString> TForm9::prepareDestination()
{
    const std::optional<QString> destination = restoreDestination(rbOtherPath->isChecked(), EdPath->text());
    if (destination)
        Backupfile1.setRestoreFullPath(CbFullPath->isEnabled() && CbFullPath->isChecked());
    return destination;
}

std::optional<bool> TForm9::restoreShowingFailure(const QString& archive, const QString& destination)
{
    try {
        return Backupfile1.Restore(archive, destination);
    } catch (const BackupFailure& failure) {
        m_services.prompts.inform(failure.text(), PromptIcon::Error);
        return std::nullopt;
    }
}

QString TForm9::withOmissions(const QString& failure) const
{
    if (Backupfile1.Omissions().isEmpty())
        return failure;
    return failure + QStringLiteral("\n\n") + omissionsText(translated(kRestoreIncompleteHeading), Backupfile1.Omissions());
}

void TForm9::Button3Click()
{
    if (Backupfile1.IsBusy())
        return;
    Backupfile1.setRestoreMode(restoreModeForItem(rgRestoreMode->itemIndex()));
    const std::optional<QString> destination = prepareDestination();
    if (!destination)
        return;
    const std::optional<bool> restored = restoreShowingFailure(FileListBox1->fileName(), *destination);
    if (!restored)
        return;
    m_services.prompts.inform(*restored ? restoreSuccessText(Backupfile1.FilesDone(), Backupfile1.FileCount())
                                        : withOmissions(translated(kRestoreFailedText)));
}

// Cancel or close: closes an idle window; a running operation is cancelled
// once the user confirms.
void TForm9::BtnCancelClick()
{
    if (!Backupfile1.IsBusy()) {
        close();
        return;
    }
    const PromptButton answer = m_services.prompts.message(
        {QString(), translated(kRestoreCancelQuestion), PromptIcon::Question, PromptButton::Yes | PromptButton::No,
         PromptButton::Yes});
    if (answer == PromptButton::Yes)
        Backupfile1.Cancel();
}

void TForm9::reject()
{
    if (Backupfile1.IsBusy())
        BtnCancelClick();
    else
        QDialog::reject();
}

void TForm9::rbOrigpathClick()
{
    const bool other = rbOtherPath->isChecked();
    EdPath->setEnabled(other);
    CbFullPath->setEnabled(other);
}

// "Zamknij" closes the window whatever runs: a restore started here goes on
// (the main window cannot be closed before it ends) and says how it ended.
void TForm9::Button7Click()
{
    done(QDialog::Rejected);
}

void TForm9::Edit2Click()
{
    Panel3->hide();
}

void TForm9::Edit2DblClick()
{
    Panel3->show();
    Panel3->raise();
}

void TForm9::Backupfile1Progress(TBackupFile&, const QString& fileName, TPercentage percent, bool&)
{
    ProgressBar1->setVisible(percent < 100);
    ProgressBar1->setValue(percent);
    if (percent < 100)
        Label1->setText(fileName);
    else
        Label1->clear();
}

// "Add files with wildcards": a pattern typed by the user.
void TForm9::Button4Click()
{
    const std::optional<QString> text = m_services.prompts.inputText(
        {QCoreApplication::translate("Miotelnik", "Add files with wildcards"), QCoreApplication::translate("Miotelnik", "Enter path + file mask"),
         QCoreApplication::applicationDirPath() + QStringLiteral("/*.*")});
    if (text)
        FileListBox->addItem(*text);
}

void TForm9::Button5Click()
{
    FileListBox->clear();
}

QStringList TForm9::filePatterns() const
{
    QStringList lines;
    lines.reserve(FileListBox->count());
    for (int i = 0; i < FileListBox->count(); ++i)
        lines << FileListBox->item(i)->text();
    return lines;
}

bool TForm9::Button2Click()
{
    const QString stamp = m_source.stamp ? m_source.stamp() : QString();
    const QString archive = m_source.archive ? m_source.archive() : QString();
    Backupfile1.setBackupTitle(backupTitle(stamp));
    Backupfile1.setBackupMode(TBackupMode(qMax(0, rgBackupMode->itemIndex())));
    Backupfile1.setCompressionLevel(TCompressionLevel(qMax(0, rgCompressionLevel->itemIndex())));
    Backupfile1.setSaveFileID(CbSaveFileID->isChecked());

    bool written = false;
    try {
        written = Backupfile1.Backup(filePatterns(), archive);
    } catch (const BackupFailure& failure) {
        m_services.prompts.inform(failure.text(), PromptIcon::Error);
        return false;
    }
    // A numbered failure has been shown by the component itself.
    if (!written)
        return false;

    if (m_progress) {
        m_progress->Label2->setText(QCoreApplication::translate("Miotelnik", "Plik kopii: \"") + QFileInfo(archive).fileName() +
                                    QLatin1Char('"'));
        m_progress->Label3->setText(QCoreApplication::translate("Miotelnik", "Lokalizacja: ") + (m_source.folder ? m_source.folder() : QString()));
        if (m_source.runModal)
            m_source.runModal(*m_progress);
        else
            m_progress->exec();
    }
    // What the archive lacks is said after the progress window.
    if (!Backupfile1.Omissions().isEmpty())
        m_services.prompts.inform(omissionsText(translated(kBackupIncompleteHeading), Backupfile1.Omissions()), PromptIcon::Warning);
    return true;
}

}  // namespace miotelnik
