// The features of the main window put together: each is given the parts of
// the window it works with, and what one feature asks of another is wired
// here, so that no feature knows the window.

#include "app/ui/SearchForm.h"
#include "app/SettingsStore.h"
#include "platform/RegistryHive.h"

#include "app/ui/SettingsController.h"
#include "app/ui/StatisticsController.h"
#include "backup/ui/BackupController.h"
#include "cleanup/ui/DeletionController.h"
#include "cleanup/ui/IgnoreListController.h"
#include "platform/SpecialFolders.h"
#include "reports/ui/ReportsController.h"
#include "results/ui/CheckListBox.h"
#include "results/ui/DetailsForm.h"
#include "platform/ui/FolderTree.h"
#include "results/ui/FormatsTab.h"
#include "results/ui/ResultsController.h"
#include "scan/ui/ScanController.h"

#include <QGroupBox>
#include <QAction>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QToolButton>

namespace miotelnik {

// Builds a new bundle of the window's shared parts on each call, so it may only run once those
// controls exist. run and runModal go in by address, so a feature sees runModal once it is
// assigned at the end of buildFeatures.
MainWindowParts TSearchForm::parts()
{
    return {m_services, ListBox1, Label12, m_statusPanel, Label11, Label50, Label48, &run, &runModal};
}

void TSearchForm::buildFeatures()
{
    // The folders in force before anything is loaded: the program's own
    // backup folder and the home folder.
    run.backupFolder = folders::defaultBackups();
    run.logFolder = folders::home();

    // Made first because scan, reports and deletion take a reference to it.
    results = new ResultsController(parts(), {Alert_Niski, Alert_Sredni, Alert_Wysoki, LabelAlerty, btnUsun}, this);
    formats = new FormatsTab(
        TabSheet4, [this] { return settingsTab->values().on(settings::Switch::PozostalosciLinuksa); }, this);
    scan = new ScanController(
        parts(),
        {Bezpieczny, Button9, btnSearch, Button11, btnUsun, btnStop, DhCheckFolder1, Animate1, Label27, EncartaGauge,
         DataSystemowa, TabSheet3, PageControl->width()},
        *results,
        [this] {
            using settings::Switch;
            const SettingsController::Values& values = settingsTab->values();
            return ScanController::Switches{values.scanMode(), values.on(Switch::Podfoldery),
                                            values.on(Switch::PozostalosciLinuksa), values.on(Switch::AutoAtrybut)};
        },
        this);
    backup = new BackupController(
        parts(), TabSheet6, [this] { return scan->stampNow(); },
        [this](bool on) {
            Usuwszystko1->setEnabled(on);
            btnUsun->setEnabled(on);
            Usuplik1->setEnabled(on);
        },
        this);
    statistics = new StatisticsController(parts(), {Label15, Label16, Label18, Label20, Label22, Label24, Label26},
                                          [this] { return DataSystemowa->text(); }, this);
    reports = new ReportsController(
        parts(), *results,
        [this] {
            RunCounters counters = statistics->counters();
            // The counters are completed with the elapsed scan time, taken as Label27 shows it.
            counters.scanTime = Label27->text();
            return counters;
        },
        [this] {
            const SettingsController::Values& values = settingsTab->values();
            return ReportsController::LogSwitches{values.on(settings::Switch::AutoLog), values.logDetails};
        },
        this);
    deletion = new DeletionController(
        parts(), {btnUsun, SpeedButton4, btnStop, EncartaGauge}, *results, *reports, *backup, *statistics,
        [this] { return settingsTab->values().on(settings::Switch::DoKosza); }, this);
    ignoreList = new IgnoreListController(parts(), TabSheet7, this);
    caches = new CachesPanel(parts(), [this] { return scan->scanRunning(); }, this);
    // The cache search's group box can only join the mask tab once caches exists.
    scan->appendToMaskTab(caches->GroupBoxCache);
    settingsTab = new SettingsController(m_services, TabSheet2, *scan, DhCheckFolder1, m_trace, this);
    deletion->setLeavesHighRisk([this] { return settingsTab->values().on(settings::Switch::ZostawWysokie); });
    deletion->setUndoLimits([] {
        // A new hive is opened on every call, so changed limits apply at the next use.
        RegistryHive hive;
        return settings::undoLimits(hive);
    });
    // Records a run that ended left unfinished removed nothing; old ones go.
    {
        // Incomplete records are discarded before pruning, so only finished runs count against the
        // limits.
        const UndoStore store;
        store.discardIncomplete();
        RegistryHive hive;
        store.prune(settings::undoLimits(hive));
    }

    connect(scan, &ScanController::scanStarting, statistics, &StatisticsController::stampScanStart);
    connect(scan, &ScanController::componentsStarted, statistics, &StatisticsController::countScanStart);
    connect(scan, &ScanController::runEnding, ignoreList, &IgnoreListController::Button15Click);
    // The end of a scan run and the end of a cache search both start the same ignore pass.
    connect(caches, &CachesPanel::cacheSearchEnded, ignoreList, &IgnoreListController::Button15Click);
    connect(settingsTab, &SettingsController::linuxLeftoversSwitched, this, [this] {
        scan->CheckBoxLinuxClick();
        // Switching Linux leftovers updates the scan's masks first, then the format counts shown.
        formats->showFormatCounts();
    });
    connect(settingsTab->SpeedButton2, &QToolButton::clicked, reports, &ReportsController::SpeedButton2Click);
    connect(settingsTab->SpeedButton3, &QToolButton::clicked, reports, &ReportsController::SpeedButton3Click);
    connect(settingsTab->SpeedButton1, &QToolButton::clicked, statistics, &StatisticsController::SpeedButton1Click);
    connect(Button4, &QPushButton::clicked, results, &ResultsController::Button4Click);
    connect(results, &ResultsController::formatDescriptionsRequested, this,
            [this] { PageControl->setCurrentWidget(TabSheet4); });

    // The details window shows itself modally without blocking its caller,
    // so that Timer4 can reopen it after a step.
    runModal = [this](QDialog& window) {
        // m_windows.form8 is null until attachWindows, so before then every window goes through
        // exec().
        if (&window == m_windows.form8) {
            m_windows.form8->openModal(this);
            return 0;
        }
        return window.exec();
    };
}

// Needs buildFeatures to have run, since it passes the windows on to results and backup.
void TSearchForm::attachWindows(const OtherWindows& windows)
{
    m_windows = windows;
    results->attachWindows(windows.form1, windows.form5, windows.form8);
    backup->attachWindows(windows.form9, windows.form7);
}

bool TSearchForm::scanRunning() const
{
    // A cache search counts as a running scan too.
    return scan->scanRunning() || caches->searchRunning();
}

bool TSearchForm::archiveWorkRunning() const
{
    return backup->archiveWorkRunning();
}

}  // namespace miotelnik
