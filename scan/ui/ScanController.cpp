// The scan on the main window: the four starters, the scan-mode handler,
// the scan run (finds, folders, end, cancel), the gauge, elapsed-time and
// clock timers and the folder tree's change. "Typy plików" is in MaskTab.cpp.

#include "platform/Language.h"
#include "results/ui/CheckListBox.h"
#include "platform/ui/FolderTree.h"
#include "scan/ui/ScanController.h"
#include "platform/Prompts.h"
#include "platform/Sound.h"
#include "results/ui/ResultsController.h"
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

#include <algorithm>
#include <functional>

namespace miotelnik {

namespace {

const QString kScanningText = QString::fromUtf8(QT_TRANSLATE_NOOP("Miotelnik", "Skanuję. Proszę czekać..."));
const QString kCancelledText = QString::fromUtf8(QT_TRANSLATE_NOOP("Miotelnik", "Anulowano dalsze szukanie !"));

}  // namespace

const QString ScanController::kFolderTreeHint = QString::fromUtf8(QT_TRANSLATE_NOOP("Miotelnik", "Zaznacz folder lub dysk.\n\nObiekt musi być zaznaczony \nna niebiesko. Możesz wybrać\ndowolny folder podrzędny."));

// The events of the four components. Every component reports its finds and
// its end; only hlcFileSearch1 reports the folders it enters. The run ends
// once every component the scan started has ended (searchComponentEnded),
// so no mask of the mode is ever left unsearched.
ScanController::ScanController(const MainWindowParts& parts, const Controls& controls, ResultsController& results,
                               std::function<Switches()> switches, QObject* parent)
    : QObject(parent), m_parts(parts), m_controls(controls), m_results(results), m_switches(std::move(switches))
{
    using namespace std::placeholders;
    hlcFileSearch0.OnFileFound = std::bind(&ScanController::hlcFileSearch0FileFound, this, _1, _2, _3, _4);
    hlcFileSearch1.OnFileFound = std::bind(&ScanController::hlcFileSearch1FileFound, this, _1, _2, _3, _4);
    hlcFileSearch2.OnFileFound = std::bind(&ScanController::hlcFileSearch2FileFound, this, _1, _2, _3, _4);
    hlcFileSearch3.OnFileFound = std::bind(&ScanController::hlcFileSearch3FileFound, this, _1, _2, _3, _4);
    hlcFileSearch1.OnPathChange = std::bind(&ScanController::hlcFileSearch1PathChange, this, _1, _2, _3, _4);
    for (ThlcFileSearch* search : {&hlcFileSearch0, &hlcFileSearch1, &hlcFileSearch2, &hlcFileSearch3}) {
        search->OnStop = [this](ThlcFileSearch* sender) { searchComponentEnded(sender); };
        // A find keeps only its path and its identity: the walk need not
        // look at each file, which would be most of the cost of a find.
        search->IdentityOnly = true;
    }

    const Controls& c = m_controls;
    connect(c.Bezpieczny, &QPushButton::clicked, this, &ScanController::BezpiecznyClick);
    connect(c.Button9, &QPushButton::clicked, this, &ScanController::Button9Click);
    connect(c.btnSearch, &QPushButton::clicked, this, &ScanController::btnSearchClick);
    connect(c.Button11, &QPushButton::clicked, this, &ScanController::Button11Click);
    connect(c.btnStop, &QPushButton::clicked, this, &ScanController::btnStopClick);
    connect(c.DhCheckFolder1, &FolderTree::folderChanged, this, &ScanController::DhCheckFolder1ChangeFolder);

    Timer1.setInterval(1500);
    Timer2.setInterval(1000);
    Timer3.setInterval(1000);
    connect(&Timer1, &QTimer::timeout, this, &ScanController::Timer1Timer);
    connect(&Timer2, &QTimer::timeout, this, &ScanController::Timer2Timer);
    connect(&Timer3, &QTimer::timeout, this, &ScanController::Timer3Timer);
    Timer3.start();  // the clock runs from the start; the others are started by a scan

    buildMaskTab();
}

// The start buttons and the delete button, which a scan start disables.
void ScanController::enableCommandsAfterRun()
{
    for (QPushButton* b : {m_controls.Bezpieczny, m_controls.Button9, m_controls.btnSearch, m_controls.Button11,
                           m_controls.btnUsun})
        b->setEnabled(true);
}

bool ScanController::scanRunning() const
{
    return m_running;
}

void ScanController::markRunningForTest(bool running)
{
    m_running = running;
}

QPushButton* ScanController::startButton(ScanMode mode) const
{
    QPushButton* const buttons[] = {m_controls.Bezpieczny, m_controls.Button9, m_controls.btnSearch,
                                    m_controls.Button11};
    return buttons[static_cast<int>(mode)];
}

QString ScanController::stampNow()
{
    Timer3Timer();
    return m_controls.DataSystemowa->text();
}

// ---- Scan modes -------------------------------------------------------------

// The mode takes effect at the next scan start; a scan in progress keeps its
// pairs. The check boxes only show the mode's masks: no scan reads them.
void ScanController::selectScanMode(ScanMode mode, bool checked)
{
    if (mode == ScanMode::Advanced)
        m_parts.services.prompts.message({advancedWarningTitle(), advancedWarningText(), PromptIcon::Warning,
                                          PromptButton::Ok, PromptButton::Ok});
    if (!checked)
        return;
    for (ScanMode m : {ScanMode::Safe, ScanMode::LessSafe, ScanMode::Intermediate, ScanMode::Advanced})
        startButton(m)->setVisible(m == mode);
    showMaskTabFor(mode);
}

// "Szukaj także pozostałości Linuksa" switched, by a click or by the settings
// load: like the mode, it takes effect at the next scan start; "Typy plików"
// and the counts of "Opisy formatów" follow it at once.
void ScanController::CheckBoxLinuxClick()
{
    showMaskTabFor(m_switches().mode);
}

// ---- Scan start -------------------------------------------------------------

void ScanController::BezpiecznyClick()
{
    startScan(ScanMode::Safe);
}

void ScanController::Button9Click()
{
    startScan(ScanMode::LessSafe);
}

void ScanController::btnSearchClick()
{
    startScan(ScanMode::Intermediate);
}

void ScanController::Button11Click()
{
    startScan(ScanMode::Advanced);
}

void ScanController::startScan(ScanMode mode)
{
    // The chosen folder was removed or renamed since it was picked: no scan
    // of whatever lies there now.
    const QString folder = m_controls.DhCheckFolder1->currentFolder();
    if (EntryFacts facts; !factsAt(folder, facts, true) || facts.kind != EntryKind::Folder) {
        m_parts.services.prompts.inform(
            QCoreApplication::translate("Miotelnik", "Wybrany folder już nie istnieje:\n%1\n\nWybierz w drzewie folder do przeszukania.")
                .arg(displayName(folder)));
        return;
    }
    scanStartCommonSteps(mode);
    if (scanStartMaskPart(mode))
        emit componentsStarted();  // the scan count
}

void ScanController::scanStartCommonSteps(ScanMode mode)
{
    emit scanStarting();  // the last-scan stamp
    m_parts.setStatus(translated(kScanningText));
    m_parts.services.sound.play(SoundId::Jablko);
    m_controls.EncartaGauge->setValue(0);
    Timer1.setInterval(scanModeInfo(mode).gaugeIntervalMs);
    Timer1.start();
    Timer2.start();
    m_controls.Label27->setVisible(true);
    // Without a clip the scan simply runs without its animation.
    m_controls.Animate1->play();

    m_results.fullListCopy().clear();

    // Each starter disables its own button; a start button of another mode
    // may stay enabled.
    switch (mode) {
    case ScanMode::Safe:
        for (QPushButton* b : {m_controls.Button9, m_controls.Bezpieczny, m_controls.Button11})
            b->setEnabled(false);
        break;
    case ScanMode::LessSafe:
        for (QPushButton* b : {m_controls.Bezpieczny, m_controls.Button9})
            b->setEnabled(false);
        break;
    case ScanMode::Intermediate:
        m_controls.btnSearch->setEnabled(false);
        break;
    case ScanMode::Advanced:
        m_controls.Button11->setEnabled(false);
        break;
    }
    m_controls.btnUsun->setEnabled(false);
    m_controls.btnStop->setEnabled(true);
    m_running = true;
    m_results.hideAlertIndicator();
    m_scanSession.begin();
}

// The mask part: every mask of the mode, on the folder of the tree, to its
// component; the components started in order. False when a component could
// not be started (it still runs a scan started from another mode's button):
// the error is shown and the start ends there.
bool ScanController::scanStartMaskPart(ScanMode mode)
{
    const Switches switches = m_switches();
    // "Autom. ustaw normalny atrybut" is done by the walk itself, relative to
    // the folder it holds open (no link followed, nothing on this thread).
    // Each component's finds are recorded under the folder its own walk was
    // started on: a start a running component refuses changes nothing of
    // its run.
    const std::optional<QString> error =
        m_scanSession.startComponents(mode, m_controls.DhCheckFolder1->currentFolder(), switches.recursive,
                                      switches.linuxLeftovers, switches.clearAttributes);
    if (error)
        m_parts.reportFailure(*error);
    return !error;
}

// ---- The scan run -----------------------------------------------------------

void ScanController::hlcFileSearch0FileFound(ThlcFileSearch* Sender, const QString& FileName, const SearchRec& rec,
                                              bool&)
{
    fileFound(Sender, FileName, rec.Facts);
}

void ScanController::hlcFileSearch1FileFound(ThlcFileSearch* Sender, const QString& FileName, const SearchRec& rec,
                                              bool&)
{
    fileFound(Sender, FileName, rec.Facts);
}

void ScanController::hlcFileSearch2FileFound(ThlcFileSearch* Sender, const QString& FileName, const SearchRec& rec,
                                              bool&)
{
    fileFound(Sender, FileName, rec.Facts);
}

void ScanController::hlcFileSearch3FileFound(ThlcFileSearch* Sender, const QString& FileName, const SearchRec& rec,
                                              bool&)
{
    fileFound(Sender, FileName, rec.Facts);
}

// A find: the path becomes a row unless it is listed already (exact
// comparison, one hash lookup); the walk has already made it a normal file
// when that switch is on. Continue stays true: a find never ends a walk.
void ScanController::fileFound(const ThlcFileSearch* component, const QString& path, const EntryFacts& facts)
{
    // Queued, with where the walk found it; a row at the end of the burst.
    m_parts.ListBox1->rowsModel().addFound(
        path, FoundFileOrigin{m_scanSession.startedFolder(component), {facts.device, facts.inode}});
    endOfFindsSoon();
}

// Finds come in bursts, so they become rows once per burst, and at most
// every kFindsEveryMs: every insertion makes the list lay out all its rows
// again, which must not happen hundreds of times a second in a long list.
// Then the queued finds become rows (at the end, or at their sorted places
// once sorted), the full-list copy is the results list again, and the last
// row becomes the focused row, scrolled into view; the selection stays and
// no assessment runs.
void ScanController::endOfFindsSoon()
{
    if (m_endOfFindsPending)
        return;
    m_endOfFindsPending = true;
    const qint64 since = m_lastEndOfFinds.isValid() ? m_lastEndOfFinds.elapsed() : kFindsEveryMs;
    QTimer::singleShot(int(std::max<qint64>(0, kFindsEveryMs - since)), this, &ScanController::endOfFinds);
}

void ScanController::endOfFinds()
{
    if (!m_endOfFindsPending)
        return;
    if (m_parts.run->deletionRunning) {
        // A delete loop walks the rows by number: the finds wait for its end.
        QTimer::singleShot(kFindsEveryMs, this, &ScanController::endOfFinds);
        return;
    }
    m_endOfFindsPending = false;
    m_lastEndOfFinds.start();
    m_parts.ListBox1->rowsModel().flushFound();
    m_results.fullListCopy().follow();
    // The count follows the finds as they become rows, not only the
    // folders the walk enters.
    if (m_running)
        showFoundCount();
    const int last = m_parts.ListBox1->count() - 1;
    if (last < 0)
        return;
    m_parts.ListBox1->setCurrentRow(last, QItemSelectionModel::NoUpdate);
    m_parts.ListBox1->scrollToRow(last);
}

// Folder entered by hlcFileSearch1.
void ScanController::hlcFileSearch1PathChange(ThlcFileSearch*, const QString& PathName, const SearchRec&, bool&)
{
    m_parts.setStatusLine(PathName);
    showFoundCount();
}

void ScanController::showFoundCount()
{
    m_parts.Label11->setText(QCoreApplication::translate("Miotelnik", "Znalazłem: "));
    m_parts.Label50->setText(fileCountText(m_parts.ListBox1->count()));
}

void ScanController::searchComponentEnded(ThlcFileSearch* component)
{
    if (m_scanSession.componentEnded(component))
        hlcFileSearch1Stop(component);
}

// End of the run: every component the scan started has ended, whether it
// completed, was cancelled or was stopped. A delete loop walks the rows as
// they were when it started: the end of the run (its last finds, the ignore
// pass, the controls given back) waits for the loop to end.
void ScanController::hlcFileSearch1Stop(ThlcFileSearch*)
{
    if (m_parts.run->deletionRunning) {
        QTimer::singleShot(kFindsEveryMs, this, [this] { hlcFileSearch1Stop(nullptr); });
        return;
    }
    m_running = false;
    endOfFinds();  // the last burst's finds are rows before the run ends
    m_parts.services.sound.play(SoundId::Gotowe);
    m_controls.Animate1->stop();
    Timer2.stop();
    enableCommandsAfterRun();
    m_controls.btnStop->setEnabled(false);
    m_controls.EncartaGauge->setValue(0);
    // The next gauge tick shows 100: within a second, whatever the mode's
    // interval (the advanced mode's 4.1 s read as a gauge stuck at 0).
    Timer1.start(std::min(Timer1.interval(), 1000));
    hlcFileSearch0.Stop();
    hlcFileSearch2.Stop();
    hlcFileSearch3.Stop();
    emit runEnding();  // the ignore pass
    // What the run could not read is said, never passed over.
    for (const ScanSession::UnreadableFolder& folder : m_scanSession.unreadable())
        m_parts.run->unreadableFolders << folder.path + QStringLiteral(": ") + folderErrorText(folder.error);
    if (!m_scanSession.unreadable().empty() || !m_scanSession.failures().isEmpty())
        m_parts.setStatus(scanEndText(m_scanSession), scanEndDetails(m_scanSession));
}

// "Anuluj skanow.": the four components are asked to stop; the end of the
// run follows once all four have ended.
void ScanController::btnStopClick()
{
    if (m_parts.run->deletionRunning) {
        m_parts.run->deletionStopped = true;  // the delete loop ends after the file it is at
        return;
    }
    enableCommandsAfterRun();
    Timer2.stop();
    m_controls.btnStop->setEnabled(false);
    m_running = false;
    m_scanSession.stopAll();
    m_parts.setStatus(translated(kCancelledText));
    m_results.hideAlertIndicator();
    m_results.hideDetailsAlerts();
}

// ---- Timers -----------------------------------------------------------------

// Gauge tick: the gauge measures time, not work. Once the run has ended it
// shows 100 and the timer stops.
void ScanController::Timer1Timer()
{
    m_controls.EncartaGauge->setValue(gaugeStep(m_controls.EncartaGauge->value()));
    if (!m_scanSession.active()) {
        m_controls.EncartaGauge->setValue(100);
        Timer1.stop();
    }
}

// Elapsed-time tick: the time is never reset, so each scan of a program run
// continues where the last one stopped.
void ScanController::Timer2Timer()
{
    m_elapsed.tick();
    m_controls.Label27->setText(m_elapsed.text());
    QCoreApplication::processEvents();
}

// Clock tick: DataSystemowa shows the date-time stamp.
void ScanController::Timer3Timer()
{
    m_controls.DataSystemowa->setText(dateTimeStamp(QDateTime::currentDateTime()));
}

// A folder chosen in the tree: from now on the tree shows its hint. The
// starters read the tree's folder when a scan starts.
void ScanController::DhCheckFolder1ChangeFolder(const QString& /*folder*/)
{
    m_controls.DhCheckFolder1->setToolTip(translated(kFolderTreeHint));
}

}  // namespace miotelnik
