// The scan on the main window: the four starters, the scan-mode handlers,
// the scan run (finds, folders, end, cancel), the gauge, elapsed-time and
// clock timers and the folder tree's change.

#include "platform/Language.h"
#include "results/ui/CheckListBox.h"
#include "platform/ui/FolderTree.h"
#include "app/ui/SearchForm.h"
#include "platform/FileAttributes.h"
#include "platform/Prompts.h"
#include "platform/Sound.h"
#include "results/ui/AssessmentLook.h"
#include "results/ui/DetailsForm.h"
#include "results/ui/FullListForm.h"
#include "platform/UserDateTime.h"
#include "platform/NativeName.h"
#include "results/FullListCopy.h"
#include "scan/ui/AnimatePlayer.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>

#include <functional>

namespace miotelnik {

namespace {

const QString kScanningText = QString::fromUtf8(QT_TRANSLATE_NOOP("Miotelnik", "Skanuję. Proszę czekać..."));
const QString kCancelledText = QString::fromUtf8(QT_TRANSLATE_NOOP("Miotelnik", "Anulowano dalsze szukanie !"));

}  // namespace

// The events of the four components. Every component reports its finds and
// its end; only hlcFileSearch1 reports the folders it enters. The run ends
// once every component the scan started has ended (searchComponentEnded),
// so no mask of the mode is ever left unsearched.
void TSearchForm::connectSearchComponents()
{
    using namespace std::placeholders;
    hlcFileSearch0.OnFileFound = std::bind(&TSearchForm::hlcFileSearch0FileFound, this, _1, _2, _3, _4);
    hlcFileSearch1.OnFileFound = std::bind(&TSearchForm::hlcFileSearch1FileFound, this, _1, _2, _3, _4);
    hlcFileSearch2.OnFileFound = std::bind(&TSearchForm::hlcFileSearch2FileFound, this, _1, _2, _3, _4);
    hlcFileSearch3.OnFileFound = std::bind(&TSearchForm::hlcFileSearch3FileFound, this, _1, _2, _3, _4);
    hlcFileSearch1.OnPathChange = std::bind(&TSearchForm::hlcFileSearch1PathChange, this, _1, _2, _3, _4);
    for (ThlcFileSearch* search : {&hlcFileSearch0, &hlcFileSearch1, &hlcFileSearch2, &hlcFileSearch3}) {
        search->OnStop = [this](ThlcFileSearch* sender) { searchComponentEnded(sender); };
        // A find keeps only its path and its identity: the walk need not
        // look at each file, which would be most of the cost of a find.
        search->IdentityOnly = true;
    }

    m_fullListCopy = new FullListCopy(ListBox1->rowsModel(), this);
}

// ---- Scan modes -------------------------------------------------------------

void TSearchForm::RadioButton4Click()
{
    selectScanMode(ScanMode::Safe, RadioButton4);
}

void TSearchForm::RadioButton1Click()
{
    selectScanMode(ScanMode::LessSafe, RadioButton1);
}

void TSearchForm::RadioButton2Click()
{
    selectScanMode(ScanMode::Intermediate, RadioButton2);
}

void TSearchForm::RadioButton3Click()
{
    selectScanMode(ScanMode::Advanced, RadioButton3);
}

// The mode takes effect at the next scan start; a scan in progress keeps its
// pairs. The check boxes only show the mode's masks: no scan reads them.
void TSearchForm::selectScanMode(ScanMode mode, QRadioButton* button)
{
    if (mode == ScanMode::Advanced)
        m_services.prompts.message({advancedWarningTitle(), advancedWarningText(), PromptIcon::Warning,
                                    PromptButton::Ok, PromptButton::Ok});
    if (!button->isChecked())
        return;
    QPushButton* const startButtons[] = {Bezpieczny, Button9, btnSearch, Button11};
    for (int m = 0; m < 4; ++m)
        startButtons[m]->setVisible(m == static_cast<int>(mode));
    showMaskTabFor(mode);
}

// The mode whose radio button is checked (the safe mode's at design time).
ScanMode TSearchForm::selectedScanMode() const
{
    const std::pair<QRadioButton*, ScanMode> buttons[] = {{RadioButton1, ScanMode::LessSafe},
                                                          {RadioButton2, ScanMode::Intermediate},
                                                          {RadioButton3, ScanMode::Advanced}};
    for (const auto& [button, mode] : buttons)
        if (button->isChecked())
            return mode;
    return ScanMode::Safe;
}

// "Szukaj także pozostałości Linuksa" switched, by a click or by the settings
// load: like the mode, it takes effect at the next scan start; "Typy plików"
// and the counts of "Opisy formatów" follow it at once.
void TSearchForm::CheckBoxLinuxClick()
{
    showMaskTabFor(selectedScanMode());
    showFormatCounts();
}

// ---- Scan start -------------------------------------------------------------

void TSearchForm::BezpiecznyClick()
{
    startScan(ScanMode::Safe);
}

void TSearchForm::Button9Click()
{
    startScan(ScanMode::LessSafe);
}

void TSearchForm::btnSearchClick()
{
    startScan(ScanMode::Intermediate);
}

void TSearchForm::Button11Click()
{
    startScan(ScanMode::Advanced);
}

void TSearchForm::startScan(ScanMode mode)
{
    // The chosen folder was removed or renamed since it was picked: no scan
    // of whatever lies there now.
    const QString folder = DhCheckFolder1->currentFolder();
    if (EntryFacts facts; !factsAt(folder, facts, true) || facts.kind != EntryKind::Folder) {
        m_services.prompts.inform(
            QCoreApplication::translate("Miotelnik", "Wybrany folder już nie istnieje:\n%1\n\nWybierz w drzewie folder do przeszukania.")
                .arg(displayName(folder)));
        return;
    }
    scanStartCommonSteps(mode);
    if (scanStartMaskPart(mode))
        countScanStart();  // Liczba and Data in the registry, Label16
}

void TSearchForm::scanStartCommonSteps(ScanMode mode)
{
    stampScanStart();  // Label22
    Label12->setText(translated(kScanningText));
    m_services.sound.play(SoundId::Jablko);
    EncartaGauge->setValue(0);
    Timer1.setInterval(scanModeInfo(mode).gaugeIntervalMs);
    Timer1.start();
    Timer2.start();
    Label27->setVisible(true);
    // Without a clip the scan simply runs without its animation.
    Animate1->play();

    m_fullListCopy->clear();

    // Each starter disables its own button; a start button of another mode
    // may stay enabled.
    switch (mode) {
    case ScanMode::Safe:
        for (QPushButton* b : {Button9, Bezpieczny, Button11})
            b->setEnabled(false);
        break;
    case ScanMode::LessSafe:
        for (QPushButton* b : {Bezpieczny, Button9})
            b->setEnabled(false);
        break;
    case ScanMode::Intermediate:
        btnSearch->setEnabled(false);
        break;
    case ScanMode::Advanced:
        Button11->setEnabled(false);
        break;
    }
    btnUsun->setEnabled(false);
    btnStop->setEnabled(true);
    hideAlertIndicator();
    m_scanSession.begin();
}

// The mask part: every mask of the mode, on the folder of the tree, to its
// component; the components started in order. False when a component could
// not be started (it still runs a scan started from another mode's button):
// the error is shown and the start ends there.
bool TSearchForm::scanStartMaskPart(ScanMode mode)
{
    m_scanAnchor = DhCheckFolder1->currentFolder();
    const std::optional<QString> error = m_scanSession.startComponents(
        mode, m_scanAnchor, cbRecursive->isChecked(), CheckBoxLinux->isChecked());
    if (error)
        reportFailure(*error);
    return !error;
}

// ---- The scan run -----------------------------------------------------------

void TSearchForm::hlcFileSearch0FileFound(ThlcFileSearch*, const QString& FileName, const SearchRec& rec, bool&)
{
    fileFound(FileName, rec.Facts);
}

void TSearchForm::hlcFileSearch1FileFound(ThlcFileSearch*, const QString& FileName, const SearchRec& rec, bool&)
{
    fileFound(FileName, rec.Facts);
}

void TSearchForm::hlcFileSearch2FileFound(ThlcFileSearch*, const QString& FileName, const SearchRec& rec, bool&)
{
    fileFound(FileName, rec.Facts);
}

void TSearchForm::hlcFileSearch3FileFound(ThlcFileSearch*, const QString& FileName, const SearchRec& rec, bool&)
{
    fileFound(FileName, rec.Facts);
}

// A find: the path becomes a row unless it is listed already (exact
// comparison, one hash lookup), and the file may be made a normal file.
// Continue stays true: a find never ends a walk.
void TSearchForm::fileFound(const QString& path, const EntryFacts& facts)
{
    // Queued, with where the walk found it; a row at the end of the burst.
    ListBox1->rowsModel().addFound(path, FoundFileOrigin{m_scanAnchor, {facts.device, facts.inode}});
    endOfFindsSoon();

    if (CheckBox103->isChecked())
        clearAllAttributes(path);  // a file that keeps its attributes is passed over
}

// Finds come in bursts, so they become rows once per burst, and at most
// every kFindsEveryMs: every insertion makes the list lay out all its rows
// again, which must not happen hundreds of times a second in a long list.
// Then the queued finds become rows (at the end, or at their sorted places
// once sorted), the full-list copy is the results list again, and the last
// row becomes the focused row, scrolled into view; the selection stays and
// no assessment runs.
void TSearchForm::endOfFindsSoon()
{
    if (m_endOfFindsPending)
        return;
    m_endOfFindsPending = true;
    const qint64 since = m_lastEndOfFinds.isValid() ? m_lastEndOfFinds.elapsed() : kFindsEveryMs;
    QTimer::singleShot(int(std::max<qint64>(0, kFindsEveryMs - since)), this, &TSearchForm::endOfFinds);
}

void TSearchForm::endOfFinds()
{
    if (!m_endOfFindsPending)
        return;
    if (m_deletionRunning) {
        // A delete loop walks the rows by number: the finds wait for its end.
        QTimer::singleShot(kFindsEveryMs, this, &TSearchForm::endOfFinds);
        return;
    }
    m_endOfFindsPending = false;
    m_lastEndOfFinds.start();
    ListBox1->rowsModel().flushFound();
    m_fullListCopy->follow();
    const int last = ListBox1->count() - 1;
    if (last < 0)
        return;
    ListBox1->setCurrentRow(last, QItemSelectionModel::NoUpdate);
    ListBox1->scrollToRow(last);
}

// Folder entered by hlcFileSearch1.
void TSearchForm::hlcFileSearch1PathChange(ThlcFileSearch*, const QString& PathName, const SearchRec&, bool&)
{
    setStatusLine(PathName);
    Label11->setText(QCoreApplication::translate("Miotelnik", "Znalazłem: "));
    Label50->setText(QString::number(ListBox1->count()) + QCoreApplication::translate("Miotelnik", " plików"));
}

void TSearchForm::searchComponentEnded(ThlcFileSearch* component)
{
    if (m_scanSession.componentEnded(component))
        hlcFileSearch1Stop(component);
}

// End of the run: every component the scan started has ended, whether it
// completed, was cancelled or was stopped.
void TSearchForm::hlcFileSearch1Stop(ThlcFileSearch*)
{
    endOfFinds();  // the last burst's finds are rows before the run ends
    m_services.sound.play(SoundId::Gotowe);
    Animate1->stop();
    Timer2.stop();
    for (QPushButton* b : {Bezpieczny, Button9, btnSearch, Button11, btnUsun})
        b->setEnabled(true);
    btnStop->setEnabled(false);
    EncartaGauge->setValue(0);
    hlcFileSearch0.Stop();
    hlcFileSearch2.Stop();
    hlcFileSearch3.Stop();
    Button15Click();
    // What the run could not read is said, never passed over.
    for (const ScanSession::UnreadableFolder& folder : m_scanSession.unreadable())
        m_unreadableFolders << folder.path + QStringLiteral(": ") + folderErrorText(folder.error);
    if (!m_scanSession.unreadable().empty() || !m_scanSession.failures().isEmpty())
        Label12->setText(scanEndText(m_scanSession));
}

// "Anuluj skanow.": the four components are asked to stop; the end of the
// run follows once all four have ended.
void TSearchForm::btnStopClick()
{
    if (m_deletionRunning) {
        m_deletionStopped = true;  // the delete loop ends after the file it is at
        return;
    }
    for (QPushButton* b : {Bezpieczny, Button9, btnSearch, Button11, btnUsun})
        b->setEnabled(true);
    Timer2.stop();
    btnStop->setEnabled(false);
    m_scanSession.stopAll();
    Label12->setText(translated(kCancelledText));
    hideAlertIndicator();
    if (TForm8* details = m_windows.form8)
        AlertImages{details->Alert_Niski, details->Alert_Sredni, details->Alert_Wysoki}.hideAll();
}

// ---- Timers -----------------------------------------------------------------

// Gauge tick: the gauge measures time, not work. Once the run has ended it
// shows 100 and the timer stops.
void TSearchForm::Timer1Timer()
{
    EncartaGauge->setValue(gaugeStep(EncartaGauge->value()));
    if (!m_scanSession.active()) {
        EncartaGauge->setValue(100);
        Timer1.stop();
    }
}

// Elapsed-time tick: the time is never reset, so each scan of a program run
// continues where the last one stopped.
void TSearchForm::Timer2Timer()
{
    m_elapsed.tick();
    Label27->setText(m_elapsed.text());
    QCoreApplication::processEvents();
}

// Clock tick: DataSystemowa shows the date-time stamp.
void TSearchForm::Timer3Timer()
{
    DataSystemowa->setText(dateTimeStamp(QDateTime::currentDateTime()));
}

// A folder chosen in the tree: from now on the tree shows its hint. The
// starters read the tree's folder when a scan starts.
void TSearchForm::DhCheckFolder1ChangeFolder(const QString& /*folder*/)
{
    DhCheckFolder1->setToolTip(translated(kFolderTreeHint));
}

}  // namespace miotelnik
