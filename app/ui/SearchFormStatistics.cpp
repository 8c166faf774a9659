// The statistics and settings of the main window in the registry: the load
// at creation and the exit save at destruction, the counts of scans and
// deletions, the reset with its undo file, and the size texts of the deleted
// bytes. The registry work itself is in app/SettingsStore.

#include "platform/Language.h"
#include "app/SettingsStore.h"
#include "app/SizeTexts.h"
#include "app/ui/SearchForm.h"
#include "app/ui/ShellFolderTree.h"
#include "platform/Prompts.h"
#include "platform/SpecialFolders.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QDateTime>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

#include <stdexcept>
#include <QCoreApplication>

namespace miotelnik {

const QString TSearchForm::kResetQuestionText = QString::fromUtf8(QT_TRANSLATE_NOOP("Miotelnik", "Wszystkie statystyki programu o przeprowadzonych skanowaniach,\nliczbie usuniętych plików i ich rozmiar, "
    "zostaną wykasowane !\n\nCzy chcesz kontynuować i wykasować statystyki ?"));

namespace {

[[noreturn]] void fail(const QString& reason)
{
    throw std::runtime_error(reason.toStdString());
}

}  // namespace

QAbstractButton* TSearchForm::switchControl(settings::Switch id) const
{
    const settings::SwitchInfo& info = settings::kSwitches[settings::switchIndex(id)];
    return findChild<QAbstractButton*>(QString::fromLatin1(info.control));
}

// A switch set as a click would set it: checking a mode button unchecks the
// other three and runs its mode handler; unchecking runs nothing; a control
// already in that state is left alone.
void TSearchForm::setSwitch(settings::Switch id, bool on)
{
    QAbstractButton* control = switchControl(id);
    if (!control || control->isChecked() == on)
        return;
    if (on || !control->autoExclusive()) {
        control->setChecked(on);
        return;
    }
    // A checked radio button of a group refuses to be unchecked on its own.
    control->setAutoExclusive(false);
    control->setChecked(false);
    control->setAutoExclusive(true);
}

settings::Switches TSearchForm::currentSwitches() const
{
    settings::Switches states{};
    for (const settings::SwitchInfo& info : settings::kSwitches)
        if (QAbstractButton* control = switchControl(info.id))
            states[settings::switchIndex(info.id)] = control->isChecked();
    return states;
}

settings::Statistics TSearchForm::currentStatistics() const
{
    return {Label15->text(), Label16->text(), Label20->text(), Label22->text(), Label26->text()};
}

// Creation step: the registry Load. What was loaded before a failure stays;
// the failure is thrown for the shell to report.
void TSearchForm::loadSettings()
{
    RegistryHive hive;
    const settings::Loaded loaded = settings::load(hive);
    auto take = [](QLabel* label, const std::optional<QString>& text) {
        if (text)
            label->setText(*text);
    };
    take(Label16, loaded.scans);
    take(Label20, loaded.deletedBytes);
    take(Label22, loaded.lastScan);
    take(Label26, loaded.totalSize);
    if (loaded.logFolder)
        LabelLOG_Katalog = *loaded.logFolder;
    if (loaded.backupFolder)
        LabelBAK_Katalog = *loaded.backupFolder;
    take(Label15, loaded.deletedFiles);
    for (const settings::SwitchInfo& info : settings::kSwitches)
        if (const std::optional<bool> state = loaded.switches[settings::switchIndex(info.id)])
            setSwitch(info.id, *state);
    ComboBoxJezyk->setCurrentIndex(static_cast<int>(settings::storedLanguage(hive)));
    m_statisticsBaseline = loaded.baseline;
    if (!loaded.ok())
        fail(loaded.error);
}

// Creation step: the loaded folders and totals into their working controls.
void TSearchForm::fillWorkingControls()
{
    Edit4->setText(LabelBAK_Katalog);
    Edit5->setText(LabelLOG_Katalog);
    ListBox2 = QStringList{Label20->text()};
    Edit1 = Label20->text();
    // The trees open at the folders in force, without choosing them.
    KatalogBAK->reveal(LabelBAK_Katalog);
    KatalogLOG->reveal(LabelLOG_Katalog);
    showBackupFolderArchives();
}

// Destruction step: the registry Exit save from the counters.
void TSearchForm::saveStatistics()
{
    RegistryHive hive;
    const RegistryStatus status = settings::exitSave(hive, currentStatistics(), m_statisticsBaseline);
    if (status != RegistryStatus::Ok) {
        fail(hive.lastError().isEmpty()
                 ? QCoreApplication::translate("Miotelnik", "Nie można zapisać statystyk w pliku %1.").arg(hive.filePath())
                 : hive.lastError());
    }
}

void TSearchForm::stampScanStart()
{
    Label22->setText(settings::lastScanLabelText(QDateTime::currentDateTime()));
}

void TSearchForm::countScanStart()
{
    RegistryHive hive;
    const QString now = settings::lastScanStoredText(QDateTime::currentDateTime());
    if (const std::optional<QString> count = settings::recordScanStart(hive, now, m_statisticsBaseline))
        Label16->setText(*count);
}

bool TSearchForm::countDeletion()
{
    const std::optional<QString> total = m_deletedTotal.count(m_statisticsBaseline);
    if (!total)
        return false;
    Label15->setText(*total);
    return true;
}

bool TSearchForm::logDetailsIncluded() const
{
    return CheckBox102->isChecked();
}

// " Odśwież statystyki": the statistics reset, with an undo file in the
// current folder.
void TSearchForm::SpeedButton1Click()
{
    const PromptButton answer = m_services.prompts.message({QCoreApplication::translate("Miotelnik", "Ostrzeżenie"), translated(kResetQuestionText),
                                                            PromptIcon::Warning, PromptButton::Yes | PromptButton::No,
                                                            PromptButton::Yes});
    if (answer != PromptButton::Yes)
        return;
    RegistryHive hive;
    const settings::ResetResult result = settings::reset(hive, currentStatistics(), DataSystemowa->text(),
                                                         folders::current(), m_statisticsBaseline);
    if (!result.undoWritten) {
        reportFailure(result.error);
        return;
    }
    for (QLabel* counter : {Label15, Label16, Label20, Label22, Label26})
        counter->setText(settings::kZero);
    Edit1 = settings::kZero;
    ListBox2.clear();
    ListBox3.clear();
    if (!result.error.isEmpty())
        reportFailure(result.error);
}

// Size text of the whole total: Edit1 -> Label26.
void TSearchForm::Button12Click()
{
    if (const std::optional<QString> text = wholeTotalTextFrom(Edit1))
        Label26->setText(*text);
    else
        reportFailure(QCoreApplication::translate("Miotelnik", "„%1” nie jest poprawną liczbą bajtów.").arg(Edit1));
}

// Size text of this run: Edit2 -> Label18.
void TSearchForm::Button13Click()
{
    if (const std::optional<QString> text = runTotalTextFrom(Edit2))
        Label18->setText(*text);
    else
        reportFailure(QCoreApplication::translate("Miotelnik", "„%1” nie jest poprawną liczbą bajtów.").arg(Edit2));
}

}  // namespace miotelnik
