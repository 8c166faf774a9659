// The statistics and settings controllers built without the main window, on
// parts made for the test.

#include "app/ui/SettingsController.h"
#include "app/ui/StatisticsController.h"
#include "platform/RegistryHive.h"
#include "platform/ui/FolderTree.h"
#include "platform/Language.h"
#include "results/ui/ResultsController.h"
#include "scan/ui/AnimatePlayer.h"
#include "scan/ui/ScanController.h"
#include "support/ControllerParts.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>

using namespace miotelnik;

TEST(ControllersWithoutTheWindow, StatisticsControllerDrawsTheCountersFromTheRunState)
{
    {
        // The stored total a deletion counts on.
        RegistryHive hive;
        // The stored total under this key starts at "0", so after two deletions the expected file
        // count is exactly 2.
        const QString key = QStringLiteral("Miotelnik\\Usunieto");
        ASSERT_EQ(hive.openKey(key, true), RegistryStatus::Ok);
        // The hive object goes out of scope at the closing brace, before the controller is built
        // and reads the stored value.
        ASSERT_EQ(hive.writeString(key, QStringLiteral("Listbox"), QStringLiteral("0")), RegistryStatus::Ok);
    }
    test::ControllerParts parts;
    // Seven labels from the test parts. Only Label15 (the total deleted files) and Label24 (this
    // run's file count) are checked below.
    StatisticsController::Counters counters{parts.label(), parts.label(), parts.label(), parts.label(),
                                            parts.label(), parts.label(), parts.label()};
    // The third argument always returns the same date-time text, so nothing the controller derives
    // from it changes between runs.
    StatisticsController statistics(parts.parts(), counters, [] { return QStringLiteral("2026-12-17_10-00-00"); },
                                    nullptr);
    // Deletions are counted only between beginDeletionRun and endDeletionRun. The end step adds
    // the two counts to the stored "0" and writes "2" into both the run state and Label15.
    statistics.beginDeletionRun();
    ASSERT_TRUE(statistics.countDeletion());
    ASSERT_TRUE(statistics.countDeletion());
    statistics.endDeletionRun();
    EXPECT_EQ(parts.run.statistics.deletedFiles, QStringLiteral("2"));
    EXPECT_EQ(counters.Label15->text(), QStringLiteral("2"));
    // show() draws Label24 from the run state's deletedThisRun, so the test sets it directly
    // rather than through a deletion.
    parts.run.statistics.deletedThisRun = 2;
    statistics.show();
    EXPECT_EQ(counters.Label24->text(), fileCountText(2));
    // counters() reports the same run state that show() drew from.
    EXPECT_EQ(statistics.counters().deletedFiles, QStringLiteral("2"));
}

// The features read the settings as one value: it follows the clicks and
// the load, and a mode handler already sees the mode it runs for.
TEST(ControllersWithoutTheWindow, SettingsControllerKeepsOneValueOfTheSwitches)
{
    using settings::Switch;
    test::ControllerParts parts;
    ResultsController results(parts.parts(),
                              {parts.label(), parts.label(), parts.label(), parts.label(), parts.label<QPushButton>()},
                              nullptr);
    auto* tree = parts.label<FolderTree>();
    auto* advancedStart = parts.label<QPushButton>();
    QWidget maskTab;
    // Stays null until the settings controller exists. The scan's switches callback dereferences
    // it, so that callback must not run before the assignment below.
    SettingsController* settingsTab = nullptr;
    ScanController scan(parts.parts(),
                        {parts.label<QPushButton>(), parts.label<QPushButton>(), parts.label<QPushButton>(),
                         advancedStart, parts.label<QPushButton>(), parts.label<QPushButton>(), tree,
                         parts.label<AnimatePlayer>(), parts.label(), parts.label<QProgressBar>(), parts.label(),
                         &maskTab, 600},
                        results,
                        [&] {
                            // The scan reads its mode and three of the switches through this
                            // callback on each call, so it always sees the settings' current
                            // values and never a copy taken at construction.
                            const SettingsController::Values& v = settingsTab->values();
                            return ScanController::Switches{v.scanMode(), v.on(Switch::Podfoldery),
                                                            v.on(Switch::PozostalosciLinuksa),
                                                            v.on(Switch::AutoAtrybut)};
                        },
                        nullptr);
    QWidget tab;
    // Built after the scan because it takes the scan by reference and the tree widget the scan was
    // given.
    SettingsController settings(parts.seams.services(), &tab, scan, tree, {}, nullptr);
    settingsTab = &settings;
    // Right after construction, the held values equal both the design defaults and what the check
    // boxes and radio buttons show.
    EXPECT_EQ(settings.values().switches, settings::designSwitches());
    EXPECT_EQ(settings.values().switches, settings.currentSwitches());
    int changes = 0;
    QObject::connect(&settings, &SettingsController::valuesChanged, [&] { ++changes; });

    // Clicks and a direct setSwitch call are mixed. Both paths must update the one held value and
    // emit valuesChanged.
    settings.CheckBoxKosz->click();
    settings.setSwitch(Switch::PozostalosciLinuksa, false);
    settings.CheckBox102->click();
    settings.RadioButton3->click();
    EXPECT_TRUE(settings.values().on(Switch::DoKosza));
    EXPECT_FALSE(settings.values().on(Switch::PozostalosciLinuksa));
    // CheckBox102 starts checked, so one click turns logging of details off.
    EXPECT_FALSE(settings.values().logDetails);
    EXPECT_EQ(settings.values().scanMode(), ScanMode::Advanced);
    EXPECT_EQ(settings.selectedScanMode(), ScanMode::Advanced);
    EXPECT_EQ(settings.values().switches, settings.currentSwitches());
    // Four changes were made, and each must signal at least once. More signals are allowed.
    EXPECT_GE(changes, 4);
    // The advanced start button is shown by the mode handler. It is visible only if the handler
    // read Advanced through the callback, meaning the values were updated before the handler ran.
    EXPECT_FALSE(advancedStart->isHidden());  // the advanced mode's handler ran
}
