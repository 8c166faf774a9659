// The main window's life: the steps of its creation and destruction, the
// first showing, and the two ways of ending the program (the "Zamknij
// program" button and a close request), both refused while a scan runs.

#include "platform/NativeName.h"
#include "platform/Language.h"
#include "results/ui/CheckListBox.h"
#include "app/ui/HintDisplayTime.h"
#include "app/ui/SearchForm.h"
#include "app/SettingsStore.h"
#include "app/ui/SettingsController.h"
#include "app/ui/StatisticsController.h"
#include "backup/ui/BackupController.h"
#include "cleanup/ui/IgnoreListController.h"
#include "reports/ui/ReportsController.h"
#include "scan/ui/ScanController.h"
#include "platform/Prompts.h"
#include "platform/SpecialFolders.h"

#include <QApplication>
#include <QCloseEvent>
#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <cstring>
#include <stdexcept>
#include <QCoreApplication>
#include <QDir>

namespace miotelnik {

const QString TSearchForm::kScanRunningText = QString::fromUtf8(QT_TRANSLATE_NOOP("Miotelnik", "Trwa skanowanie dysku !. Jeśli chcesz zamknąć program musisz najpierw anulować dalsze szukanie !"));
const QString TSearchForm::kDeletionRunningText = QString::fromUtf8(QT_TRANSLATE_NOOP("Miotelnik", "Trwa usuwanie plików !. Jeśli chcesz zamknąć program musisz najpierw zatrzymać usuwanie (przycisk Stop "
    "albo klawisz Esc) !"));
const QString TSearchForm::kBackupRunningText = QString::fromUtf8(QT_TRANSLATE_NOOP("Miotelnik", "Trwa tworzenie lub odzyskiwanie kopii zapasowej !. Program można zamknąć po jego zakończeniu "
    "(odzyskiwanie można też anulować)."));
const QString TSearchForm::kSettingsNotLoadedText = QString::fromUtf8(QT_TRANSLATE_NOOP("Miotelnik", "Nie można wczytać ustawień programu. Program uruchomi się z ustawieniami domyślnymi."));

TSearchForm::TSearchForm(Services services, StepTrace trace, QWidget* parent)
    : QWidget(parent), m_services(services), m_trace(std::move(trace))
{
    buildFrame();
    FormCreate();
}

TSearchForm::~TSearchForm()
{
    FormDestroy();
}

// Each step runs on its own, so a failure in one (a clip that cannot be
// written, say) never keeps the ignore list from being loaded.
void TSearchForm::FormCreate()
{
    const LifecycleStep steps[] = {
        {"readWindowsDirectory", [this] { readWindowsDirectory(); }},
        {"loadSettings", [this] { loadSettings(); }},
        {"selectMaskSwitches", [this] { scan->selectMaskSwitches(); }},
        {"fillWorkingControls", [this] { fillWorkingControls(); }},
        {"writeAnimationClip", [this] { scan->writeAnimationClip(m_windowsDirectory); }},
        {"loadIgnoreList", [this] { ignoreList->loadIgnoreList(m_windowsDirectory); }},
    };
    runSteps(
        steps,
        [this](const LifecycleStep& step, const QString& error) {
            if (std::strcmp(step.name, "loadSettings") == 0)
                m_services.prompts.message({{}, translated(kSettingsNotLoadedText) + QStringLiteral("\n\n") + error,
                                            PromptIcon::Error, PromptButton::Ok, PromptButton::Ok});
            else
                parts().reportFailure(error);
        },
        m_trace);
}

void TSearchForm::readWindowsDirectory()
{
    m_windowsDirectory = folders::programData();
}

// Creation step: the registry Load. What was loaded before a failure stays;
// the failure is thrown for the shell to report.
void TSearchForm::loadSettings()
{
    RegistryHive hive;
    const settings::Loaded loaded = settings::load(hive);
    statistics->takeLoaded(loaded);
    if (loaded.logFolder)
        run.logFolder = *loaded.logFolder;
    if (loaded.backupFolder)
        run.backupFolder = *loaded.backupFolder;
    for (const settings::SwitchInfo& info : settings::kSwitches)
        if (const std::optional<bool> state = loaded.switches[settings::switchIndex(info.id)])
            settingsTab->setSwitch(info.id, *state);
    settingsTab->ComboBoxJezyk->setCurrentIndex(static_cast<int>(settings::storedLanguage(hive)));
    if (!loaded.ok())
        throw std::runtime_error(loaded.error.toStdString());
}

// Creation step: the loaded folders and totals into their working controls.
void TSearchForm::fillWorkingControls()
{
    settingsTab->showFolders(run.backupFolder, run.logFolder);
    run.deletedSizes = QStringList{run.statistics.deletedBytes};
    run.deletedBytes = run.statistics.deletedBytes;
    backup->showBackupFolderArchives();
    // Where the log of this run goes when the program ends, said once at
    // start (the status line keeps it until the first scan or click).
    if (settingsTab->CheckBox100->isChecked()) {
        const QString folder = run.logFolder.isEmpty() ? QDir::currentPath() : run.logFolder;
        parts().setStatusLine(QCoreApplication::translate("Miotelnik", "Log usunięć zapiszę przy zamknięciu programu w: %1")
                                  .arg(displayName(folder)));
    }
}

void TSearchForm::FormShow()
{
    if (!m_hintTime) {
        m_hintTime = new HintDisplayTime(kHintDisplayTime, this);
        qApp->installEventFilter(m_hintTime);
    }
}

void TSearchForm::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (!event->spontaneous())
        FormShow();
}

bool TSearchForm::mayEnd()
{
    if (run.deletionRunning) {
        m_services.prompts.inform(translated(kDeletionRunningText));
        return false;
    }
    if (scanRunning()) {
        m_services.prompts.inform(translated(kScanRunningText));
        return false;
    }
    if (archiveWorkRunning()) {
        m_services.prompts.inform(translated(kBackupRunningText));
        return false;
    }
    if (settingsTab->values().on(settings::Switch::AutoLog) && !reports->writeDeletionLog())
        return false;  // neither the log nor its error variant: stay open, a later close tries again
    return true;
}

void TSearchForm::Button1Click()
{
    if (!mayEnd())
        return;
    m_ending = true;
    close();
    emit terminateRequested();
}

void TSearchForm::FormClose(QCloseEvent* event)
{
    if (m_ending || mayEnd()) {
        m_ending = true;
        event->accept();
        emit terminateRequested();
    } else {
        event->ignore();
    }
}

void TSearchForm::closeEvent(QCloseEvent* event)
{
    if (m_ending) {
        event->accept();  // Button1Click has already done the ending steps
        return;
    }
    FormClose(event);
}

void TSearchForm::FormDestroy()
{
    if (m_hintTime)
        qApp->removeEventFilter(m_hintTime);
    const LifecycleStep steps[] = {
        {"readWindowsDirectory", [this] { readWindowsDirectory(); }},
        {"saveStatistics", [this] { statistics->saveStatistics(); }},
        {"saveIgnoreList", [this] { ignoreList->saveIgnoreList(); }},
        {"emptyLists", [this] { emptyLists(); }},
    };
    runSteps(steps, [this](const LifecycleStep&, const QString& error) { parts().reportFailure(error); }, m_trace);
}

void TSearchForm::emptyLists()
{
    ListBox1->clear();
    for (QStringList* list : {&ListBox2, &ListBox3, &ignoreList->ListaPorownana})
        list->clear();
    run.lists.files.clear();
    // FileListBox1 and ListaIgnorowania are emptied by their own subsystems'
    // steps once those lists exist (see saveIgnoreList and the restore tab).
}

}  // namespace miotelnik
