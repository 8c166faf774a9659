// Deletion on the main window: the single delete (btnUsun, also Enter), the
// quick delete, the delete-selected commands and the normal attribute.
//
// Every delete command reads the files other processes hold open once, at
// its start, and leaves those files alone.

#include "results/ui/CheckListBox.h"
#include "cleanup/ui/DeletionController.h"
#include "cleanup/RiskPolicy.h"
#include "results/FileLookup.h"
#include "backup/ui/BackupController.h"
#include "reports/ui/ReportsController.h"
#include "results/ui/ResultsController.h"
#include "platform/OpenFiles.h"
#include "platform/Prompts.h"
#include "cleanup/UndoStore.h"

#include <QApplication>
#include <QCheckBox>
#include <QElapsedTimer>

#include <algorithm>
#include <QKeyEvent>
#include <QLabel>
#include <QPersistentModelIndex>
#include <QProgressBar>
#include <QPushButton>
#include <QThread>
#include <QToolButton>

#include <functional>
#include <vector>
#include <QCoreApplication>

namespace miotelnik {

namespace {

constexpr int kAfterLoopPause = 80;  // ms, after the delete loops
// A delete loop lets the window draw and take btnStop or Esc this often.
constexpr qint64 kSliceMs = 20;

// While a delete loop runs the window keeps drawing, but its controls take
// no command: clicks, keys and menus go nowhere, except a click on btnStop
// and Esc, which stop the loop. Other windows (a message box) are left alone.
class DeletionInputGate : public QObject {
public:
    DeletionInputGate(QWidget* window, QWidget* stopButton, std::function<void()> stop)
        : m_window(window), m_stopButton(stopButton), m_stop(std::move(stop))
    {
        qApp->installEventFilter(this);
    }
    ~DeletionInputGate() override { qApp->removeEventFilter(this); }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        const auto* widget = qobject_cast<QWidget*>(watched);
        if (!widget || widget->window() != m_window)
            return false;
        switch (event->type()) {
        case QEvent::KeyPress:
            if (static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape)
                m_stop();
            return true;
        case QEvent::KeyRelease:
        case QEvent::ShortcutOverride:
        case QEvent::ContextMenu:
            return true;
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
            return widget != m_stopButton;
        default:
            return false;
        }
    }

private:
    QWidget* m_window;
    QWidget* m_stopButton;
    std::function<void()> m_stop;
};

}  // namespace

DeletionController::DeletionController(const MainWindowParts& parts, const Controls& controls,
                                       ResultsController& results, ReportsController& reports,
                                       BackupController& backup, DeletionCounters& counters,
                                       std::function<bool()> toTrash, QObject* parent)
    : QObject(parent), m_parts(parts), m_controls(controls), m_results(results), m_reports(reports),
      m_backup(backup), m_counters(counters), m_toTrash(std::move(toTrash))
{
    connect(m_controls.btnUsun, &QPushButton::clicked, this, &DeletionController::btnUsunClick);
    connect(m_controls.SpeedButton4, &QToolButton::clicked, this, &DeletionController::SpeedButton4Click);
}

// The single delete (btnUsun, Enter). The row that takes the focus is
// assessed at once, so its risk shows before the next Enter; the status
// label keeps saying what happened to the deleted file.
void DeletionController::btnUsunClick()
{
    FoundFiles files(deletionMode());
    const int row = m_parts.ListBox1->currentRow();
    if (m_parts.ListBox1->count() > 0 && row >= 0
        && !recordForUndo(files, {m_parts.ListBox1->rowText(row)}, QCoreApplication::translate("Miotelnik", "Usuń plik !")))
        return;
    const bool deleted = deleteFocusedRow(OpenFiles::ofOtherProcesses(), files);
    finishUndo(files);
    if (!deleted || m_parts.ListBox1->currentRow() < 0)
        return;
    const QString status = m_parts.Label12->text();
    m_results.ListBox1Click();
    m_parts.setStatus(status);
}

bool DeletionController::recordForUndo(FoundFiles& files, const QStringList& paths, const QString& how)
{
    m_limits = m_undoLimits();
    if (!m_limits.enabled || paths.isEmpty())
        return true;
    QList<UndoTarget> targets;
    targets.reserve(paths.size());
    for (const QString& path : paths) {
        const FoundFileOrigin* origin = originOf(path);
        targets.append({path, origin ? *origin : FoundFileOrigin{}});
    }
    const UndoStore store;
    // The progress of the packing shows in the status text; the gauge is
    // the delete loop's.
    m_parts.setStatus(QCoreApplication::translate("Miotelnik", "Zapisuję pliki do cofnięcia..."));
    QElapsedTimer slice;
    slice.start();
    const FoundFiles::UndoStart start =
        files.recordForUndo(store, m_limits, targets, commonFolder(paths), how, [&](qint64 done) {
            if (slice.elapsed() >= kSliceMs) {
                m_parts.setStatus(QCoreApplication::translate("Miotelnik", "Do cofnięcia: %1 z %2")
                                      .arg(done)
                                      .arg(targets.size()));
                QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
                slice.restart();
            }
        });
    if (start == FoundFiles::UndoStart::Off || start == FoundFiles::UndoStart::Recorded)
        return true;
    const QString text = start == FoundFiles::UndoStart::NoRoom
                             ? undoNoRoomText(files.undoBytesFor(targets), undoBytesLimit(m_limits, store.folder()))
                             : undoFailedText(store.folder());
    const PromptButton answer = m_parts.services.prompts.message(
        {QCoreApplication::translate("Miotelnik", "Cofanie"), text, PromptIcon::Question, PromptButton::Yes | PromptButton::No,
         PromptButton::No});
    if (answer == PromptButton::Yes)
        return true;
    m_parts.setStatus(QCoreApplication::translate("Miotelnik", "Nic nie usunięto."));
    return false;
}

void DeletionController::finishUndo(FoundFiles& files)
{
    if (!files.finishUndo().isEmpty())
        UndoStore().prune(m_limits);
}

FoundFiles::Mode DeletionController::deletionMode() const
{
    return m_toTrash() ? FoundFiles::Mode::Trash : FoundFiles::Mode::Delete;
}

const FoundFileOrigin* DeletionController::originOf(const QString& path) const
{
    return m_parts.ListBox1->rowsModel().originOf(path);
}

bool DeletionController::deleteFocusedRow(const OpenFiles& openFiles, FoundFiles& files)
{
    const int row = m_parts.ListBox1->currentRow();
    if (m_parts.ListBox1->count() == 0 || row < 0) {
        m_parts.setStatus(m_parts.ListBox1->count() == 0 ? QCoreApplication::translate("Miotelnik", "Brak plików do usunięcia !")
                                                : QCoreApplication::translate("Miotelnik", "Zaznacz plik do usunięcia !"));
        // The totals on screen are refreshed all the same, from the sums as
        // they stand (this run's holds nothing before the first deletion).
        m_counters.sumDeletedBytes();
        m_counters.showDeletedSizes();
        return false;
    }

    // The texts recorded below must describe the file being deleted.
    const QString path = m_parts.ListBox1->rowText(row);
    m_results.assessFocusedRowIfStale();

    const auto [outcome, size, trashed, error] = files.remove(path, originOf(path), openFiles);
    if (!removesRow(outcome)) {
        // Kept: the row stays, nothing is recorded or counted.
        m_parts.setStatus(keptFileText(outcome));
        if (const QString why = keptFileExplanation(outcome, path); !why.isEmpty())
            m_parts.setStatusLine(why);
        return false;
    }

    if (outcome == DeleteOutcome::Deleted && size >= 0) {
        m_parts.run->deletedSizes << QString::number(size);
        m_parts.run->runDeletedSizes << QString::number(size);
    }
    m_counters.sumDeletedBytes();

    const std::optional<Assessment>& assessment = m_results.lastAssessment();
    DeletedFile recorded = recordedFile(assessment ? &*assessment : nullptr, path);
    recorded.trashed = trashed;
    m_reports.recordDeletion(recorded);
    m_counters.showDeletedThisRun(m_parts.run->lists.deletedCount());

    m_parts.ListBox1->removeRow(row);
    // The focus stays at the same place in the list: the row that followed.
    if (m_parts.ListBox1->count() > 0)
        m_parts.ListBox1->setCurrentRow(std::min(row, m_parts.ListBox1->count() - 1), QItemSelectionModel::NoUpdate);

    if (m_counters.countDeletion()) {
        m_parts.setStatus(deletedFileText(trashed));
        m_parts.Label11->setText(QCoreApplication::translate("Miotelnik", "Zostało: "));
        m_parts.Label50->setText(fileCountText(m_parts.ListBox1->count()));
    }
    m_counters.showDeletedSizes();
    return true;
}

// Visits the selected rows from the last to the first and deletes each one.
// The rows are held by persistent indexes, never by number: whatever moves
// the rows while the loop lets the window turn, each visit is of a row the
// user selected, and a row gone meanwhile is passed over. The window stays
// responsive: the gauge shows the progress, and btnStop or Esc ends the loop
// after the file it is at, with the list, counters, run lists and statistics
// telling what was deleted.
qsizetype DeletionController::deleteSelectedRows(const OpenFiles& openFiles, bool leaveHighRisk, const QString& undoHow)
{
    std::vector<QPersistentModelIndex> selected;
    {
        const std::vector<int> rows = m_parts.ListBox1->selectedRows();
        selected.reserve(rows.size());
        for (auto row = rows.rbegin(); row != rows.rend(); ++row)
            selected.emplace_back(m_parts.ListBox1->rowsModel().index(*row));
    }

    m_parts.run->deletionRunning = true;
    m_parts.run->deletionStopped = false;
    m_counters.beginDeletionRun();
    const bool stopWasEnabled = m_controls.btnStop->isEnabled();
    m_controls.btnStop->setEnabled(true);
    m_controls.EncartaGauge->setValue(0);
    qsizetype kept = 0;
    qsizetype left = 0;  // for their level
    qsizetype visited = 0;
    qsizetype deleted = 0;
    {
        const DeletionInputGate gate(m_parts.ListBox1->window(), m_controls.btnStop,
                                     [this] { m_parts.run->deletionStopped = true; });
        FoundFiles files(deletionMode());
        QStringList paths;
        paths.reserve(qsizetype(selected.size()));
        for (const QPersistentModelIndex& index : selected) {
            const int row = index.row();
            // Rows already rated to be left are not packed.
            if (!(leaveHighRisk && isHighRisk(m_parts.ListBox1->rowsModel().levelOfRow(row))))
                paths << m_parts.ListBox1->rowText(row);
        }
        if (!recordForUndo(files, paths, undoHow)) {
            m_counters.endDeletionRun();
            m_controls.btnStop->setEnabled(stopWasEnabled);
            m_parts.run->deletionRunning = false;
            return qsizetype(selected.size());
        }
        QElapsedTimer slice;
        slice.start();
        for (const QPersistentModelIndex& index : selected) {
            if (m_parts.run->deletionStopped)
                break;
            ++visited;
            if (!index.isValid())
                continue;
            const int row = index.row();
            m_parts.ListBox1->setCurrentRow(row, QItemSelectionModel::NoUpdate);
            m_results.ListBox1Click();
            // The click has just rated the row, as it rates it on screen.
            if (leaveHighRisk && isHighRisk(m_parts.ListBox1->rowsModel().levelOfRow(row)))
                ++left;
            else if (deleteFocusedRow(openFiles, files))
                ++deleted;
            else
                ++kept;
            if (slice.elapsed() >= kSliceMs) {
                m_controls.EncartaGauge->setValue(int(visited * 100 / qsizetype(selected.size())));
                QCoreApplication::processEvents();
                slice.restart();
            }
        }
        finishUndo(files);
    }
    m_counters.endDeletionRun();
    m_controls.btnStop->setEnabled(stopWasEnabled);
    m_parts.run->deletionRunning = false;
    m_controls.EncartaGauge->setValue(selected.empty() ? 0 : int(visited * 100 / qsizetype(selected.size())));

    QThread::msleep(kAfterLoopPause);
    const bool trashed = deletionMode() == FoundFiles::Mode::Trash;
    QString status = m_parts.run->deletionStopped ? stoppedDeletionText(deleted, trashed)
                                                  : deletedSelectionText(kept, trashed);
    // Both outcomes are too long for the column together: the first shows,
    // both are in the tool tip.
    if (left > 0 && kept == 0 && !m_parts.run->deletionStopped)
        m_parts.setStatus(leftForRiskShortText(left), leftForRiskText(left));
    else if (left > 0)
        m_parts.setStatus(status, status + QStringLiteral("; ") + leftForRiskText(left));
    else
        m_parts.setStatus(status);
    return kept;
}

void DeletionController::SpeedButton4Click()
{
    if (m_parts.ListBox1->count() == 0) {
        m_parts.services.prompts.inform(QCoreApplication::translate("Miotelnik", "Brak plików na liście przeznaczonych do usunięcia !"));
        return;
    }
    m_parts.ListBox1->selectAll();
    m_parts.setStatus(QCoreApplication::translate("Miotelnik", "Trwa Szybkie usuwanie..."));
    m_results.hideAlertIndicator();
    deleteSelectedRows(OpenFiles::ofOtherProcesses(), m_leavesHighRisk(), QCoreApplication::translate("Miotelnik", "Szybkie usuwanie"));
}

// The question names what "Tak" deletes: the selected rows (the check marks
// only feed the ignore list).
void DeletionController::Usuwszystko1Click()
{
    QStringList selected;
    qsizetype highRisk = 0;
    QString firstHighRisk;
    const ResultsModel& rows = m_parts.ListBox1->rowsModel();
    for (int row : m_parts.ListBox1->selectedRows()) {
        const QString& path = m_parts.ListBox1->rowText(row);
        selected << path;
        // A row not rated yet is rated here, as the click would.
        std::optional<RiskLevel> level = rows.levelOfRow(row);
        if (!level)
            level = lookUpRiskLevel(path);
        if (isHighRisk(level) && highRisk++ == 0)
            firstHighRisk = path;
    }
    const PromptButton answer = m_parts.services.prompts.message(
        {QCoreApplication::translate("Miotelnik", "Ostrzeżenie"),
         QCoreApplication::translate("Miotelnik", "Czy napewno chcesz usunąć wszystkie zaznaczone obiekty ?\n\n\nTAK = Usuń te pliki teraz,\n\n"
                        "NIE  = Wykonaj kopię zapasową wszystkich plików przez usunięciem,\n\n"
                        "Anuluj = Nie wykonuj żadnych czynności")
             + selectionSummary(selected) + (selected.isEmpty() ? QString() : highRiskSelectionText(highRisk, firstHighRisk)),
         PromptIcon::Warning, PromptButton::Yes | PromptButton::No | PromptButton::Cancel, PromptButton::Yes});
    if (answer == PromptButton::Yes)
        deleteSelectedRows(OpenFiles::ofOtherProcesses(), false,
                           QCoreApplication::translate("Miotelnik", "Usuń wszystkie zaznaczone pliki"));
    else if (answer == PromptButton::No)
        m_backup.Utwrzkopiwszystkichplikw1Click();
}

void DeletionController::Usuplik1Click()
{
    btnUsunClick();
    m_results.hideAlertIndicator();
}

// Clears every attribute of the focused row's file, assessed first; with no
// row focused, of the last assessed file.
void DeletionController::Zmie1Click()
{
    m_results.assessFocusedRowIfStale();
    const int focused = m_parts.ListBox1->currentRow();
    const QString path = focused >= 0 ? m_parts.ListBox1->rowText(focused) : m_parts.run->lastAssessedPath;
    m_parts.setStatus(clearedAttributesText(FoundFiles().clearAttributes(path, originOf(path))));
}

}  // namespace miotelnik
