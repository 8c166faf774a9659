// The settings and statistics on the main window: the load at creation with
// its mode handlers, the counts, Apply, the reset, the folder choice, the
// hints switch and the exit save, offscreen with scripted dialogs.

#include "app/SettingsStore.h"
#include "platform/UserDateTime.h"
#include "platform/ui/FolderTree.h"
#include "app/ui/SearchForm.h"
#include "app/ui/ShellFolderTree.h"
#include "platform/SpecialFolders.h"
#include "scan/MaskCatalogue.h"
#include "support/Scripted.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateTime>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QToolButton>

#include <memory>

using namespace miotelnik;
using namespace miotelnik::settings;

namespace {

// Sends a press and then a release at the same point, both delivered at once by sendEvent, so
// whatever the click triggers has already happened when this returns. The press lists the button
// as held and the release lists none, as after a real click.
void click(QWidget* target, Qt::MouseButton button, QPoint at)
{
    const QPointF local(at), global(target->mapToGlobal(at));
    QMouseEvent press(QEvent::MouseButtonPress, local, global, button, button, Qt::NoModifier);
    QApplication::sendEvent(target, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, local, global, button, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(target, &release);
}

// The stored state that most tests load through storeHive, which adds the header. Its numbers come
// back in the checks: 5 scans show in Label16, the deleted total of 10 shows in Label15, and
// 1005000 ends up in ListBox2. Both folders end in '/'.
const char* const kStoredHive = R"([HKEY_CURRENT_USER\Miotelnik\Skanowan]
"Liczba"="5"
"Skasowano"="1005000"
"Data"="16.12.2026 11:19:56"
"SkasowanoMB"="981 Kb,  0 MB"
"LOGKatalog"="/tmp/logi/"
"BAKKatalog"="/tmp/kopie/"

[HKEY_CURRENT_USER\Miotelnik\Usunieto]
"ListBox"="10"
)";

// Each test starts with no user hive and no undo files in the current folder. A test writes a hive
// with storeHive before start() to stand for an earlier run, or calls start() alone for a first
// start.
class SettingsWindow : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Without this a test would load whatever the previous test's exit save wrote and would
        // not be a first start.
        QFile::remove(RegistryHive::defaultPath(RegistryRoot::CurrentUser));
        // The reset tests check whether an undo file was written, so files from earlier runs must
        // be gone.
        for (const QString& undo : QDir(folders::current()).entryList({QStringLiteral("Cofnij_zmiany_*")}))
            QFile::remove(QDir(folders::current()).filePath(undo));
    }

    void TearDown() override
    {
        // The form's destructor writes the hive. Removing the file before the reset would let that
        // save create it again for the next test.
        form.reset();  // its exit save first
        QFile::remove(RegistryHive::defaultPath(RegistryRoot::CurrentUser));
    }

    // The hive as a start finds it; nothing: a first start.
    void storeHive(const QByteArray& body)
    {
        // WriteOnly truncates any earlier hive, and the header line with its blank line comes
        // before the body.
        QFile file(RegistryHive::defaultPath(RegistryRoot::CurrentUser));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("REGEDIT4\n\n" + body);
    }

    void start()
    {
        // Every step the form reports, such as loadSettings, a mode handler or selectMaskSwitches,
        // is appended in order, so tests can check both which steps ran and in what order. Tests
        // reset the old form before calling this again, so its exit save is done before the new
        // form loads.
        form = std::make_unique<TSearchForm>(seams.services(), [this](const QString& step) { steps << step; });
    }

    QString stored(const QString& key, const QString& name)
    {
        // A fresh RegistryHive reads what is on disk now, so this shows what the form has already
        // written. "<brak>" marks a read that failed, for example a missing value, so it can never
        // equal a stored text, not even an empty one.
        const RegistryText text = RegistryHive().readString(key, name);
        return text.ok() ? text.value : QStringLiteral("<brak>");
    }

    bool loadFailureShown() const
    {
        // filter matches substrings, so this is true even when the message adds the cause after
        // the load-failure text.
        return !seams.prompts.messageTexts().filter(TSearchForm::kSettingsNotLoadedText).isEmpty();
    }

    test::ScriptedServices seams;
    QStringList steps;
    std::unique_ptr<TSearchForm> form;
};

}  // namespace

TEST_F(SettingsWindow, FirstStartShowsDesignStatesAndNoError)
{
    start();
    EXPECT_FALSE(loadFailureShown());
    EXPECT_TRUE(seams.prompts.messages.empty()) << seams.prompts.messageTexts().join(u'|').toStdString();
    for (QLabel* counter : {form->Label15, form->Label16, form->Label20, form->Label22, form->Label26})
        EXPECT_EQ(counter->text(), QStringLiteral("0")) << counter->objectName().toStdString();
    // Backups go to a folder of the program's own, made when first needed.
    EXPECT_EQ(form->LabelBAK_Katalog, folders::defaultBackups());
    // The default backup folder is separate from home and does not exist yet: showing the setting
    // must not create it.
    EXPECT_NE(folders::defaultBackups(), folders::home());
    EXPECT_FALSE(QFileInfo::exists(folders::defaultBackups()));
    EXPECT_EQ(form->LabelLOG_Katalog, folders::home());
    EXPECT_EQ(form->settingsTab->Edit4->text(), folders::defaultBackups());
    EXPECT_EQ(form->settingsTab->Edit5->text(), folders::home());
    EXPECT_EQ(form->ListBox2, QStringList{QStringLiteral("0")});
    EXPECT_EQ(form->Edit1, QStringLiteral("0"));
    EXPECT_TRUE(form->settingsTab->RadioButton4->isChecked());
    EXPECT_TRUE(form->settingsTab->CheckBox100->isChecked());
    EXPECT_FALSE(form->settingsTab->CheckBox99->isChecked());
    EXPECT_TRUE(form->settingsTab->cbRecursive->isChecked());
    EXPECT_TRUE(form->settingsTab->CheckBox103->isChecked());
    EXPECT_TRUE(form->settingsTab->CheckBox102->isChecked());
    EXPECT_TRUE(form->settingsTab->CheckBoxLinux->isChecked());
    EXPECT_EQ(form->settingsTab->CheckBoxLinux->text(), QStringLiteral("Szukaj także pozostałości Linuksa"));
    // On a first start RadioButton4 is checked by design, and checking it runs no handler, so no
    // RadioButton step is reported.
    EXPECT_TRUE(steps.filter(QStringLiteral("RadioButton")).isEmpty()) << steps.join(u' ').toStdString();
    // The keys are there now, with their defaults.
    EXPECT_EQ(stored(kSwitchKey, QStringLiteral("Bezpieczny")), QStringLiteral("1"));
    // These values are read while the form still exists, so the form wrote the defaults at
    // creation and not in its exit save.
    EXPECT_EQ(stored(kSwitchKey, QStringLiteral("PozostalosciLinuksa")), QStringLiteral("1"));
    EXPECT_EQ(stored(kScanKey, kBackupFolder), folders::defaultBackups());
    EXPECT_EQ(stored(kDeletedKey, QStringLiteral("Listbox")), QStringLiteral("0"));
}

TEST_F(SettingsWindow, StoredSwitchesRunTheModeHandlerAsAClickWould)
{
    // One row per stored state. It holds the switch lines appended to kStoredHive, the mode button
    // expected to be checked, the handler steps expected between loadSettings and
    // selectMaskSwitches, and the four expected checkbox states.
    struct Case {
        const char* name;
        const char* switches;
        const char* checkedMode;       // object name of the checked mode button
        QStringList handlersRun;
        bool autoLog, hints, recursive, attribute;
    };
    // The last row shows that only "1" and "0" change a switch. "tak", "01" and an empty text all
    // leave the design value, so AutoLog and recursion stay on, hints stay off and the mode stays
    // safe. The advanced row shows that the order of the values does not matter.
    const Case cases[] = {
        {"intermediate", "\"Bezpieczny\"=\"0\"\n\"Mniej_bezp\"=\"0\"\n\"Posredni\"=\"1\"\n\"Zaawansowany\"=\"0\"\n",
         "RadioButton2", {QStringLiteral("RadioButton2Click")}, true, false, true, true},
        {"safe", "\"Bezpieczny\"=\"1\"\n\"Mniej_bezp\"=\"0\"\n\"Posredni\"=\"0\"\n\"Zaawansowany\"=\"0\"\n",
         "RadioButton4", {}, true, false, true, true},
        {"advanced", "\"Zaawansowany\"=\"1\"\n\"Bezpieczny\"=\"0\"\n", "RadioButton3",
         {QStringLiteral("RadioButton3Click")}, true, false, true, true},
        {"switches off, hints on", "\"AutoLog\"=\"0\"\n\"Podpowiedzi\"=\"1\"\n\"Podfoldery\"=\"0\"\n\"AutoAtrybut\"=\"0\"\n",
         "RadioButton4", {}, false, true, false, false},
        {"texts other than 1 and 0", "\"AutoLog\"=\"tak\"\n\"Podpowiedzi\"=\"01\"\n\"Podfoldery\"=\"\"\n\"Posredni\"=\"tak\"\n",
         "RadioButton4", {}, true, false, true, true},
    };
    for (const Case& c : cases) {
        // steps and messages pile up across rounds and are cleared here. The hive is rewritten so
        // that each round loads only its own switches.
        SCOPED_TRACE(c.name);
        steps.clear();
        seams.prompts.messages.clear();
        storeHive(QByteArray(kStoredHive) + "[HKEY_CURRENT_USER\\Miotelnik\\Ustawienia]\n" + c.switches);
        start();
        EXPECT_FALSE(loadFailureShown());
        EXPECT_EQ(form->findChild<QRadioButton*>(QString::fromLatin1(c.checkedMode))->isChecked(), true);
        int checkedModes = 0;
        // Exactly one of the four mode buttons may be checked, so a stored mode must replace the
        // default check and not add to it.
        for (QRadioButton* mode : {form->settingsTab->RadioButton4, form->settingsTab->RadioButton1, form->settingsTab->RadioButton2, form->settingsTab->RadioButton3})
            checkedModes += mode->isChecked() ? 1 : 0;
        EXPECT_EQ(checkedModes, 1);
        // Mode handlers run while the window is being created, right after the load.
        const qsizetype load = steps.indexOf(QStringLiteral("loadSettings"));
        // The handlers are the steps strictly between the two markers. For example, with
        // loadSettings at index 3 and selectMaskSwitches at 5, mid(4, 1) holds the one handler.
        // With the markers next to each other the length is 0 and the list is empty.
        const qsizetype next = steps.indexOf(QStringLiteral("selectMaskSwitches"));
        EXPECT_EQ(steps.mid(load + 1, next - load - 1), c.handlersRun) << steps.join(u' ').toStdString();
        EXPECT_EQ(form->settingsTab->CheckBox100->isChecked(), c.autoLog);
        EXPECT_EQ(form->settingsTab->CheckBox99->isChecked(), c.hints);
        // The folder tree's tooltip follows the hints switch as it was loaded.
        EXPECT_EQ(form->DhCheckFolder1->toolTip(), c.hints ? ScanController::kFolderTreeHint : QString());
        EXPECT_EQ(form->settingsTab->cbRecursive->isChecked(), c.recursive);
        EXPECT_EQ(form->settingsTab->CheckBox103->isChecked(), c.attribute);
        // The statistics come from kStoredHive whatever the switches say, so every row loads them
        // the same way.
        EXPECT_EQ(form->Label16->text(), QStringLiteral("5"));
        EXPECT_EQ(form->Label15->text(), QStringLiteral("10"));
        EXPECT_EQ(form->Label26->text(), QStringLiteral("981 Kb,  0 MB"));
        EXPECT_EQ(form->LabelBAK_Katalog, QStringLiteral("/tmp/kopie/"));
        EXPECT_EQ(form->settingsTab->Edit5->text(), QStringLiteral("/tmp/logi/"));
        EXPECT_EQ(form->ListBox2, QStringList{QStringLiteral("1005000")});
        // The exit save runs before the next round overwrites the hive.
        form.reset();
    }
}

// "abc" is no number, so the load stops at that value. Nothing is applied, not even the valid
// deleted total of 10 or the advanced mode and AutoLog switches stored after it.
TEST_F(SettingsWindow, LoadFailureStopsThereAndTellsTheUser)
{
    storeHive("[HKEY_CURRENT_USER\\Miotelnik\\Skanowan]\n\"Liczba\"=\"abc\"\n\"Skasowano\"=\"77\"\n"
              "[HKEY_CURRENT_USER\\Miotelnik\\Usunieto]\n\"ListBox\"=\"10\"\n"
              "[HKEY_CURRENT_USER\\Miotelnik\\Ustawienia]\n\"Zaawansowany\"=\"1\"\n\"AutoLog\"=\"0\"\n");
    start();
    EXPECT_TRUE(loadFailureShown());
    // One error message only, and no mode-change warning, since the stored advanced mode is never
    // applied.
    ASSERT_EQ(seams.prompts.messages.size(), 1u);
    EXPECT_EQ(seams.prompts.messages[0].icon, PromptIcon::Error);
    // The message names the cause.
    EXPECT_TRUE(seams.prompts.messages[0].text.contains(QStringLiteral("„abc”")))
        << seams.prompts.messages[0].text.toStdString();
    EXPECT_EQ(form->Label16->text(), QStringLiteral("0"));
    EXPECT_EQ(form->Label20->text(), QStringLiteral("0"));
    EXPECT_EQ(form->Label15->text(), QStringLiteral("0"));
    EXPECT_TRUE(form->settingsTab->RadioButton4->isChecked());
    EXPECT_TRUE(form->settingsTab->CheckBox100->isChecked());
    EXPECT_TRUE(steps.filter(QStringLiteral("RadioButton")).isEmpty());
    // Step 6 still runs, with the folders at their design value.
    EXPECT_EQ(form->LabelBAK_Katalog, folders::defaultBackups());
    EXPECT_EQ(form->settingsTab->Edit5->text(), folders::home());
    EXPECT_EQ(form->ListBox2, QStringList{QStringLiteral("0")});
    EXPECT_EQ(form->Edit1, QStringLiteral("0"));
}

// Counters start from kStoredHive: 5 scans and 10 deletions.
TEST_F(SettingsWindow, ScanStartsAndDeletionsCountInTheCountersAndTheHive)
{
    storeHive(kStoredHive);
    start();
    // Label22: short date, a comma, long time (no space between them).
    const QDateTime before = QDateTime::currentDateTime();
    form->statistics->stampScanStart();
    const QDateTime after = QDateTime::currentDateTime();
    QStringList possible;
    // The stamp is taken between before and after. Candidates start at before cut down to a whole
    // second and step one second at a time, so a stamp that crosses a second still matches. For
    // example, from 10:00:00.900 to 10:00:01.100 both 10:00:00 and 10:00:01 are tried.
    for (QDateTime t = before.addMSecs(-before.time().msec()); t <= after; t = t.addSecs(1))
        possible << userShortDate(t.date()) + u',' + userLongTime(t.time());
    EXPECT_TRUE(possible.contains(form->Label22->text())) << form->Label22->text().toStdString();
    // Each call adds one to the loaded 5, so the label reads 6 and then 7, and the hive holds the
    // last value.
    for (const char* count : {"6", "7"}) {
        form->statistics->countScanStart();
        EXPECT_EQ(form->Label16->text(), QString::fromLatin1(count));
    }
    EXPECT_EQ(stored(kScanKey, kScans), QStringLiteral("7"));
    // Only a space is checked in the stored last-scan text, which the label shows with a comma and
    // no space.
    EXPECT_TRUE(stored(kScanKey, kLastScan).contains(u' '));
    // Each deletion adds one to the stored 10, and the label and the hive agree after every call.
    for (const char* total : {"11", "12", "13"}) {
        EXPECT_TRUE(form->statistics->countDeletion());
        EXPECT_EQ(form->Label15->text(), QString::fromLatin1(total));
        EXPECT_EQ(stored(kDeletedKey, QStringLiteral("Listbox")), QString::fromLatin1(total));
    }

    // A total that is no number: the step fails quietly, nothing changes.
    RegistryHive().writeString(kDeletedKey, QStringLiteral("Listbox"), QStringLiteral("x"));
    // With "x" stored, the count fails and the label keeps 13, so the total is read from the hive
    // and not from the label. The failure shows no message.
    EXPECT_FALSE(form->statistics->countDeletion());
    EXPECT_EQ(form->Label15->text(), QStringLiteral("13"));
    EXPECT_TRUE(seams.prompts.messages.empty());
}

TEST_F(SettingsWindow, ApplyStoresTheControlsButKeepsTheFoldersInForce)
{
    storeHive(kStoredHive);
    start();
    // Checking the advanced button shows its warning at once, before any Apply.
    form->settingsTab->RadioButton3->setChecked(true);
    form->settingsTab->CheckBox99->setChecked(true);
    form->settingsTab->Edit4->setText(QStringLiteral("/srv/kopie"));
    // Applying twice gives the same stored values and one saved message per click. The edited
    // backup folder gets its trailing '/' added, while the log folder keeps its stored value.
    for (int round = 0; round < 2; ++round) {
        form->settingsTab->Button8->click();
        EXPECT_EQ(stored(kScanKey, kBackupFolder), QStringLiteral("/srv/kopie/"));
        EXPECT_EQ(stored(kScanKey, kLogFolder), QStringLiteral("/tmp/logi/"));
    }
    // The advanced mode's warning comes first, when its button is chosen.
    EXPECT_EQ(seams.prompts.messageTexts(),
              QStringList{advancedWarningText()}
                  + QStringList(2, QStringLiteral("Zapisano nowe ustawienia programu\nZmiany będą wykonywane od "
                                                  "następnego uruchomienia Miotelnika !\n\nPrzełączniki działają od "
                                                  "razu (Kosz także); foldery kopii i logów oraz język – od "
                                                  "następnego uruchomienia.")));
    EXPECT_EQ(stored(kSwitchKey, QStringLiteral("Zaawansowany")), QStringLiteral("1"));
    EXPECT_EQ(stored(kSwitchKey, QStringLiteral("Bezpieczny")), QStringLiteral("0"));
    EXPECT_EQ(stored(kSwitchKey, QStringLiteral("Podpowiedzi")), QStringLiteral("1"));
    // The backup folder in force stays the loaded one, since new folders take effect from the next
    // start.
    EXPECT_EQ(form->LabelBAK_Katalog, QStringLiteral("/tmp/kopie/"));

    // The hive is replaced with text that has no header, so the next Apply fails.
    QFile hive(RegistryHive::defaultPath(RegistryRoot::CurrentUser));
    ASSERT_TRUE(hive.open(QIODevice::WriteOnly | QIODevice::Truncate));
    hive.write("uszkodzony");
    hive.close();
    seams.prompts.messages.clear();
    form->settingsTab->Button8->click();
    // The failed Apply shows this single message instead of the saved text.
    EXPECT_EQ(seams.prompts.messageTexts(), QStringList{QStringLiteral("Error nr 0.x25523!")});
    QFile::remove(hive.fileName());
}

// "Szukaj także pozostałości Linuksa" is stored with the other switches; a
// hive from before it existed leaves it on.
TEST_F(SettingsWindow, LinuxSwitchIsStoredWithTheOthers)
{
    // The Linux switch is stored as "0" here, among other switches.
    storeHive(QByteArray(kStoredHive) + "[HKEY_CURRENT_USER\\Miotelnik\\Ustawienia]\n\"Posredni\"=\"1\"\n"
              "\"Bezpieczny\"=\"0\"\n\"PozostalosciLinuksa\"=\"0\"\n");
    start();
    EXPECT_FALSE(loadFailureShown());
    EXPECT_FALSE(form->settingsTab->CheckBoxLinux->isChecked());
    // With the switch off, the scan tab's Linux group is disabled and none of its boxes are
    // checked.
    EXPECT_FALSE(form->scan->GroupBoxLinux->isEnabled());
    for (QCheckBox* box : form->scan->linuxCheckBoxes())
        EXPECT_FALSE(box->isChecked()) << box->objectName().toStdString();
    EXPECT_EQ(form->settingsTab->CheckBoxLinux->parentWidget()->objectName(), QStringLiteral("GroupBoxPozostale"));
    // The caption fits the group box with room for its margins.
    EXPECT_LE(form->settingsTab->CheckBoxLinux->sizeHint().width() + 24, form->settingsTab->CheckBoxLinux->parentWidget()->width());

    // The click enables the scan group at once, but the hive keeps "0" until Apply (Button8).
    form->settingsTab->CheckBoxLinux->click();
    EXPECT_TRUE(form->scan->GroupBoxLinux->isEnabled());
    EXPECT_EQ(stored(kSwitchKey, QStringLiteral("PozostalosciLinuksa")), QStringLiteral("0"));
    form->settingsTab->Button8->click();
    EXPECT_EQ(stored(kSwitchKey, QStringLiteral("PozostalosciLinuksa")), QStringLiteral("1"));
    form->settingsTab->CheckBoxLinux->click();
    form->settingsTab->Button8->click();
    EXPECT_EQ(stored(kSwitchKey, QStringLiteral("PozostalosciLinuksa")), QStringLiteral("0"));
    form.reset();

    // A hive without the Linux value loads with the switch on.
    storeHive(QByteArray(kStoredHive) + "[HKEY_CURRENT_USER\\Miotelnik\\Ustawienia]\n\"Bezpieczny\"=\"1\"\n");
    start();
    EXPECT_TRUE(form->settingsTab->CheckBoxLinux->isChecked());
}

// "Język": the stored choice shows at start (automatic when there is none
// or it is unknown), and Apply stores the one picked, for the next start.
TEST_F(SettingsWindow, LanguageChoiceIsShownAndStoredByApply)
{
    storeHive(QByteArray(kStoredHive) + "[HKEY_CURRENT_USER\\Miotelnik\\Ustawienia]\n\"Jezyk\"=\"en\"\n");
    start();
    EXPECT_FALSE(loadFailureShown());
    // Three entries: index 0 is the automatic choice, which is shown when nothing known is stored;
    // index 1 is stored as "pl" and index 2 is English.
    ASSERT_EQ(form->settingsTab->ComboBoxJezyk->count(), 3);
    EXPECT_EQ(form->settingsTab->ComboBoxJezyk->itemText(2), QStringLiteral("English"));
    EXPECT_EQ(form->settingsTab->ComboBoxJezyk->currentIndex(), 2);
    // The combo box sits inside a container on the settings tab, TabSheet2.
    EXPECT_EQ(form->settingsTab->ComboBoxJezyk->parentWidget()->parentWidget(), form->TabSheet2);
    form->settingsTab->ComboBoxJezyk->setCurrentIndex(1);
    form->settingsTab->Button8->click();
    EXPECT_EQ(stored(kSwitchKey, kLanguage), QStringLiteral("pl"));
    EXPECT_TRUE(seams.prompts.messageTexts().last().startsWith(SettingsController::kSettingsSavedText));
    form.reset();

    // Both an empty Ustawienia section and the unknown "fr" fall back to the automatic entry.
    for (const char* value : {"", "\"Jezyk\"=\"fr\"\n"}) {
        storeHive(QByteArray(kStoredHive) + "[HKEY_CURRENT_USER\\Miotelnik\\Ustawienia]\n" + value);
        start();
        EXPECT_EQ(form->settingsTab->ComboBoxJezyk->currentIndex(), 0) << value;
        form.reset();
    }
}

TEST_F(SettingsWindow, ResetAnsweredNoChangesNothing)
{
    storeHive(kStoredHive);
    start();
    // The scripted prompts give this answer to the next question asked.
    seams.prompts.messageAnswers.push_back(PromptButton::No);
    form->settingsTab->SpeedButton1->click();
    ASSERT_EQ(seams.prompts.messages.size(), 1u);
    const MessageRequest& asked = seams.prompts.messages[0];
    EXPECT_EQ(asked.title, QStringLiteral("Ostrzeżenie"));
    EXPECT_EQ(asked.icon, PromptIcon::Warning);
    EXPECT_EQ(asked.buttons, PromptButton::Yes | PromptButton::No);
    EXPECT_EQ(asked.text, QStringLiteral("Wszystkie statystyki programu o przeprowadzonych skanowaniach,\nliczbie "
                                         "usuniętych plików i ich rozmiar, zostaną wykasowane !\n\nCzy chcesz "
                                         "kontynuować i wykasować statystyki ?"));
    EXPECT_EQ(form->Label16->text(), QStringLiteral("5"));
    EXPECT_EQ(form->ListBox2, QStringList{QStringLiteral("1005000")});
    EXPECT_EQ(stored(kScanKey, kScans), QStringLiteral("5"));
    // A No answer writes no undo file and leaves the counters and the hive as loaded.
    EXPECT_TRUE(QDir(folders::current()).entryList({QStringLiteral("Cofnij_zmiany_*")}).isEmpty());
}

TEST_F(SettingsWindow, ResetAnsweredYesWritesTheUndoFileAndZeroes)
{
    storeHive(kStoredHive);
    start();
    // This text becomes part of the undo file's name, between "Cofnij_zmiany_" and "_.reg".
    form->DataSystemowa->setText(QStringLiteral("17-12-2026 08-00-00"));
    form->ListBox3 = QStringList{QStringLiteral("5000")};
    // This run's own figures are set so the test can show that the reset keeps them.
    form->run.statistics.deletedThisRun = 1;
    form->run.statistics.sizeThisRun = QStringLiteral("4 KB");
    form->statistics->show();
    // The labels are captured before the reset, so undoFileText can build the file contents the
    // reset should write from them.
    const Statistics before = {form->Label15->text(), form->Label16->text(), form->Label20->text(),
                               form->Label22->text(), form->Label26->text()};
    seams.prompts.messageAnswers.push_back(PromptButton::Yes);
    form->settingsTab->SpeedButton1->click();

    QFile undo(QDir(folders::current()).filePath(QStringLiteral("Cofnij_zmiany_17-12-2026 08-00-00_.reg")));
    ASSERT_TRUE(undo.open(QIODevice::ReadOnly));
    EXPECT_EQ(undo.readAll(), undoFileText(before));
    for (QLabel* counter : {form->Label15, form->Label16, form->Label20, form->Label22, form->Label26})
        EXPECT_EQ(counter->text(), QStringLiteral("0"));
    EXPECT_EQ(form->Edit1, QStringLiteral("0"));
    // The totals are emptied, while Label24 and Label18 still show this run's deletions.
    EXPECT_TRUE(form->ListBox2.isEmpty());
    EXPECT_TRUE(form->ListBox3.isEmpty());
    EXPECT_EQ(form->Label24->text(), QStringLiteral("1 plików"));
    EXPECT_EQ(form->Label18->text(), QStringLiteral("4 KB"));
    EXPECT_EQ(stored(kScanKey, kScans), QStringLiteral("0"));
    EXPECT_EQ(stored(kDeletedKey, QStringLiteral("Listbox")), QStringLiteral("0"));
    // The reset shows no confirmation after the question.
    EXPECT_EQ(seams.prompts.messages.size(), 1u);  // the question only

    // Counting after a reset starts again from zero, so the first scan shows 1.
    form->statistics->countScanStart();
    EXPECT_EQ(form->Label16->text(), QStringLiteral("1"));
}

TEST_F(SettingsWindow, FolderChoiceShowsOneTreeAndFillsItsEdit)
{
    start();
    EXPECT_FALSE(form->settingsTab->Edit4->isEnabled());
    EXPECT_FALSE(form->settingsTab->Edit5->isEnabled());
    EXPECT_FALSE(form->settingsTab->RadioButton5->isChecked());
    EXPECT_FALSE(form->settingsTab->RadioButton8->isChecked());
    EXPECT_FALSE(form->settingsTab->KatalogBAK->isHidden());
    EXPECT_TRUE(form->settingsTab->KatalogLOG->isHidden());
    // Of the two trees, only the log tree watches for changes.
    EXPECT_FALSE(form->settingsTab->KatalogBAK->watchesChanges());
    EXPECT_TRUE(form->settingsTab->KatalogLOG->watchesChanges());

    // The tree shown at start works before any radio button is checked.
    QTemporaryDir dir;
    // The backup tree, shown before either radio button is checked, already fills Edit4 when
    // clicked.
    ASSERT_TRUE(form->settingsTab->KatalogBAK->selectFolder(dir.path()));
    emit form->settingsTab->KatalogBAK->clickedInTree();
    EXPECT_EQ(form->settingsTab->Edit4->text(), dir.path());

    form->settingsTab->RadioButton8->click();
    EXPECT_TRUE(form->settingsTab->Edit5->isEnabled());
    EXPECT_FALSE(form->settingsTab->Edit4->isEnabled());
    EXPECT_FALSE(form->settingsTab->KatalogLOG->isHidden());
    EXPECT_TRUE(form->settingsTab->KatalogBAK->isHidden());
    ASSERT_TRUE(form->settingsTab->KatalogLOG->selectFolder(QStringLiteral("/")));
    emit form->settingsTab->KatalogLOG->clickedInTree();
    EXPECT_EQ(form->settingsTab->Edit5->text(), QStringLiteral("/"));
    // A click with nothing selected empties the edit.
    form->settingsTab->KatalogLOG->clearSelection();
    emit form->settingsTab->KatalogLOG->clickedInTree();
    EXPECT_EQ(form->settingsTab->Edit5->text(), QString());

    form->settingsTab->RadioButton5->click();
    EXPECT_TRUE(form->settingsTab->Edit4->isEnabled());
    EXPECT_FALSE(form->settingsTab->Edit5->isEnabled());
    EXPECT_FALSE(form->settingsTab->RadioButton8->isChecked());
    EXPECT_FALSE(form->settingsTab->KatalogBAK->isHidden());
    EXPECT_TRUE(form->settingsTab->KatalogLOG->isHidden());

    // Nothing is stored until Apply; the root is stored with one '/'.
    EXPECT_EQ(stored(kScanKey, kLogFolder), folders::home());
    // The root is stored as "/" with no second slash, while the backup folder gets one '/' added.
    form->settingsTab->Button8->click();
    EXPECT_EQ(stored(kScanKey, kLogFolder), QStringLiteral("/"));
    EXPECT_EQ(stored(kScanKey, kBackupFolder), dir.path() + u'/');
}

// Switching hints off again leaves the tooltip in place.
TEST_F(SettingsWindow, HintsStayOnOnceSwitchedOn)
{
    start();
    EXPECT_TRUE(form->DhCheckFolder1->toolTip().isEmpty());
    form->settingsTab->CheckBox99->click();
    EXPECT_EQ(form->DhCheckFolder1->toolTip(), ScanController::kFolderTreeHint);
    form->settingsTab->CheckBox99->click();
    EXPECT_EQ(form->DhCheckFolder1->toolTip(), ScanController::kFolderTreeHint);
}

TEST_F(SettingsWindow, SizeTextsOfTheTotals)
{
    start();
    // The Kb figure is bytes divided by 1024, cut down, and the MB figure is that divided by 1000.
    // For example, 3000000000 / 1024 = 2929687 Kb, and 2929687 / 1000 = 2929 MB. For 2047999 this
    // gives 1999 Kb and 1 MB.
    const std::pair<const char*, const char*> totals[] = {
        {"1023", "0 Kb,  0 MB"}, {"1024", "1 Kb,  0 MB"}, {"1024000", "1000 Kb,  1 MB"},
        {"2047999", "1999 Kb,  1 MB"}, {"3000000000", "2929687 Kb,  2929 MB"},
    };
    for (auto [edit1, label26] : totals) {
        form->Edit1 = QString::fromLatin1(edit1);
        form->statistics->Button12Click();
        EXPECT_EQ(form->Label26->text(), QString::fromLatin1(label26));
    }
    form->Edit2 = QStringLiteral("5000");
    form->statistics->Button13Click();
    // 5000 / 1024 is cut down to 4.
    EXPECT_EQ(form->Label18->text(), QStringLiteral("4 KB"));
    EXPECT_TRUE(seams.prompts.messages.empty());

    form->Edit1 = QStringLiteral("abc");
    form->statistics->Button12Click();
    // A total that is not a number keeps the previous text and shows one message.
    EXPECT_EQ(form->Label26->text(), QStringLiteral("2929687 Kb,  2929 MB"));
    EXPECT_EQ(seams.prompts.messages.size(), 1u);
}

TEST_F(SettingsWindow, ExitSaveWritesTheCountersBack)
{
    storeHive(kStoredHive);
    start();
    form->run.statistics.deletedBytes = QStringLiteral("3000000000");
    form->run.statistics.totalSize = QStringLiteral("2929687 Kb,  2929 MB");
    form->run.statistics.lastScan = QStringLiteral("17.12.2026,08:00:00");
    EXPECT_TRUE(form->settingsTab->CheckBox102->isChecked());
    form->settingsTab->CheckBox102->setChecked(false);
    EXPECT_FALSE(form->settingsTab->CheckBox102->isChecked());
    // Destroying the form runs the exit save that writes these values.
    form.reset();
    EXPECT_EQ(stored(kScanKey, kDeletedBytes), QStringLiteral("3000000000"));
    EXPECT_EQ(stored(kScanKey, kTotalSize), QStringLiteral("2929687 Kb,  2929 MB"));
    EXPECT_EQ(stored(kScanKey, kLastScan), QStringLiteral("17.12.2026,08:00:00"));
    EXPECT_EQ(stored(kScanKey, kScans), QStringLiteral("5"));
    // The exit save writes the author value as well.
    EXPECT_EQ(stored(kScanKey, kAuthor), QStringLiteral("Miotelnik"));
    EXPECT_EQ(stored(kDeletedKey, QStringLiteral("Listbox")), QStringLiteral("10"));
    // The switch of the log details is not stored.
    EXPECT_EQ(stored(kSwitchKey, QStringLiteral("CheckBox102")), QStringLiteral("<brak>"));

    // Without the statistics key the exit save makes it.
    storeHive("[HKEY_CURRENT_USER\\Miotelnik\\Ustawienia]\n\"AutoLog\"=\"1\"\n");
    // This hive has no statistics key, so the exit save creates it with zero scans.
    start();
    form.reset();
    EXPECT_EQ(stored(kScanKey, kScans), QStringLiteral("0"));
    EXPECT_EQ(stored(kScanKey, kAuthor), QStringLiteral("Miotelnik"));
}

TEST(ShellFolderTree, RightClickSelectsAndEveryLeftClickIsTold)
{
    QTemporaryDir dir;
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral(".ukryty")));
    ShellFolderTree tree(false);
    tree.resize(300, 400);
    tree.show();
    ASSERT_TRUE(tree.selectFolder(dir.path()));
    EXPECT_EQ(tree.selectedFolder(), dir.path());
    EXPECT_FALSE(tree.rootIsDecorated());
    // Hidden folders are listed and can be selected.
    ASSERT_TRUE(tree.selectFolder(dir.filePath(QStringLiteral(".ukryty"))));  // hidden folders are there
    EXPECT_EQ(tree.selectedFolder(), dir.filePath(QStringLiteral(".ukryty")));
    // Selecting a folder that does not exist returns false.
    EXPECT_FALSE(tree.selectFolder(dir.filePath(QStringLiteral("brak"))));

    int clicks = 0;
    QObject::connect(&tree, &ShellFolderTree::clickedInTree, [&] { ++clicks; });
    tree.selectFolder(dir.path());
    // The folder listing arrives in the background: wait until the row is laid out.
    QRect row;
    // Events are processed for up to 30 seconds in 50 ms slices. The row is scrolled to again on
    // each pass, because rows move as the listing arrives, and its rect stays invalid until it is
    // laid out.
    for (QDeadlineTimer deadline(30000); !row.isValid() && !deadline.hasExpired();) {
        QApplication::processEvents(QEventLoop::AllEvents, 50);
        tree.scrollTo(tree.currentIndex());
        row = tree.visualRect(tree.currentIndex());
    }
    ASSERT_TRUE(row.isValid());
    // The selection is cleared first, so the next check proves that the right-click itself
    // selected the row.
    tree.clearSelection();
    click(tree.viewport(), Qt::RightButton, row.center());
    EXPECT_EQ(tree.selectedFolder(), dir.path());
    // A right-click selects the row but is not reported through clickedInTree.
    EXPECT_EQ(clicks, 0);
    click(tree.viewport(), Qt::LeftButton, row.center());
    // A left click on the row is reported even though the row is already selected.
    EXPECT_EQ(clicks, 1);
}
