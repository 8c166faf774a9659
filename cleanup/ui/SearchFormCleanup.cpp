// Deletion on the main window: the single delete (btnUsun, also Enter), the
// quick delete, the delete-selected commands, the normal attribute and the
// hidden sum steps that follow a deletion.
//
// Every delete command reads the files other processes hold open once, at
// its start, and leaves those files alone.

#include "results/ui/CheckListBox.h"
#include "app/ui/SearchForm.h"
#include "platform/OpenFiles.h"
#include "platform/Prompts.h"

#include <QApplication>
#include <QCheckBox>
#include <QElapsedTimer>

#include <algorithm>
#include <QKeyEvent>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QThread>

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

void TSearchForm::btnUsunClick()
{
    FoundFiles files(deletionMode());
    deleteFocusedRow(OpenFiles::ofOtherProcesses(), files);
}

FoundFiles::Mode TSearchForm::deletionMode() const
{
    return CheckBoxKosz->isChecked() ? FoundFiles::Mode::Trash : FoundFiles::Mode::Delete;
}

const FoundFileOrigin* TSearchForm::originOf(const QString& path) const
{
    return ListBox1->rowsModel().originOf(path);
}

bool TSearchForm::deleteFocusedRow(const OpenFiles& openFiles, FoundFiles& files)
{
    const int row = ListBox1->currentRow();
    if (ListBox1->count() == 0 || row < 0) {
        Label12->setText(ListBox1->count() == 0 ? QCoreApplication::translate("Miotelnik", "Brak plików do usunięcia !")
                                                : QCoreApplication::translate("Miotelnik", "Zaznacz plik do usunięcia !"));
        // The totals on screen are refreshed all the same, from the sums as
        // they stand (Edit2 holds nothing before the first deletion).
        Button6Click();
        Button7Click();
        Button12Click();
        Button13Click();
        return false;
    }

    // The texts recorded below must describe the file being deleted.
    const QString path = ListBox1->rowText(row);
    assessFocusedRowIfStale();

    const auto [outcome, size, trashed, error] = files.remove(path, originOf(path), openFiles);
    if (!removesRow(outcome)) {
        // Kept: the row stays, nothing is recorded or counted.
        Label12->setText(keptFileText(outcome));
        if (const QString why = keptFileExplanation(outcome, path); !why.isEmpty())
            setStatusLine(why);
        return false;
    }

    if (outcome == DeleteOutcome::Deleted && size >= 0) {
        ListBox2 << QString::number(size);
        ListBox3 << QString::number(size);
    }
    Button6Click();
    Button7Click();

    DeletedFile recorded = recordedFile(m_lastAssessment ? &*m_lastAssessment : nullptr, path);
    recorded.trashed = trashed;
    recordDeletion(recorded);
    Label24->setText(fileCountText(runLists.deletedCount()));

    ListBox1->removeRow(row);
    // The focus stays at the same place in the list: the row that followed.
    if (ListBox1->count() > 0)
        ListBox1->setCurrentRow(std::min(row, ListBox1->count() - 1), QItemSelectionModel::NoUpdate);

    if (countDeletion()) {
        Label12->setText(deletedFileText(trashed));
        Label11->setText(QCoreApplication::translate("Miotelnik", "Zostało: "));
        Label50->setText(fileCountText(ListBox1->count()));
    }
    Button12Click();
    Button13Click();
    return true;
}

// Visits the selected rows from the last to the first and deletes each one:
// removing a row leaves the rows still to visit where they were. The window
// stays responsive: the gauge shows the progress, and btnStop or Esc ends
// the loop after the file it is at, with the list, counters, run lists and
// statistics telling what was deleted.
qsizetype TSearchForm::deleteSelectedRows(const OpenFiles& openFiles)
{
    std::vector<int> selected = ListBox1->selectedRows();
    std::reverse(selected.begin(), selected.end());

    m_deletionRunning = true;
    m_deletionStopped = false;
    m_deletedTotal.beginRun();
    const bool stopWasEnabled = btnStop->isEnabled();
    btnStop->setEnabled(true);
    EncartaGauge->setValue(0);
    qsizetype kept = 0;
    qsizetype visited = 0;
    {
        const DeletionInputGate gate(this, btnStop, [this] { m_deletionStopped = true; });
        FoundFiles files(deletionMode());
        QElapsedTimer slice;
        slice.start();
        for (int row : selected) {
            if (m_deletionStopped)
                break;
            ListBox1->setCurrentRow(row, QItemSelectionModel::NoUpdate);
            ListBox1Click();
            if (!deleteFocusedRow(openFiles, files))
                ++kept;
            ++visited;
            if (slice.elapsed() >= kSliceMs) {
                EncartaGauge->setValue(int(visited * 100 / qsizetype(selected.size())));
                QCoreApplication::processEvents();
                slice.restart();
            }
        }
    }
    m_deletedTotal.endRun(m_statisticsBaseline);
    btnStop->setEnabled(stopWasEnabled);
    m_deletionRunning = false;
    EncartaGauge->setValue(selected.empty() ? 0 : int(visited * 100 / qsizetype(selected.size())));

    QThread::msleep(kAfterLoopPause);
    const bool trashed = deletionMode() == FoundFiles::Mode::Trash;
    Label12->setText(m_deletionStopped ? stoppedDeletionText(visited - kept, trashed)
                                       : deletedSelectionText(kept, trashed));
    return kept;
}

void TSearchForm::SpeedButton4Click()
{
    if (ListBox1->count() == 0) {
        m_services.prompts.inform(QCoreApplication::translate("Miotelnik", "Brak plików na liście przeznaczonych do usunięcia !"));
        return;
    }
    ListBox1->selectAll();
    Label12->setText(QCoreApplication::translate("Miotelnik", "Trwa Szybkie usuwanie..."));
    hideAlertIndicator();
    deleteSelectedRows(OpenFiles::ofOtherProcesses());
}

// The question names what "Tak" deletes: the selected rows (the check marks
// only feed the ignore list).
void TSearchForm::Usuwszystko1Click()
{
    QStringList selected;
    for (int row : ListBox1->selectedRows())
        selected << ListBox1->rowText(row);
    const PromptButton answer = m_services.prompts.message(
        {QCoreApplication::translate("Miotelnik", "Ostrzeżenie"),
         QCoreApplication::translate("Miotelnik", "Czy napewno chcesz usunąć wszystkie zaznaczone obiekty ?\n\n\nTAK = Usuń te pliki teraz,\n\n"
                        "NIE  = Wykonaj kopię zapasową wszystkich plików przez usunięciem,\n\n"
                        "Anuluj = Nie wykonuj żadnych czynności")
             + selectionSummary(selected),
         PromptIcon::Warning, PromptButton::Yes | PromptButton::No | PromptButton::Cancel, PromptButton::Yes});
    if (answer == PromptButton::Yes)
        deleteSelectedRows(OpenFiles::ofOtherProcesses());
    else if (answer == PromptButton::No)
        Utwrzkopiwszystkichplikw1Click();
}

void TSearchForm::Usuplik1Click()
{
    btnUsunClick();
    hideAlertIndicator();
}

// Clears every attribute of the focused row's file, assessed first; with no
// row focused, of the last assessed file.
void TSearchForm::Zmie1Click()
{
    assessFocusedRowIfStale();
    const int focused = ListBox1->currentRow();
    const QString path = focused >= 0 ? ListBox1->rowText(focused) : Edit3;
    Label12->setText(clearedAttributesText(FoundFiles().clearAttributes(path, originOf(path))));
}

// "sumowanie": the whole deleted total from ListBox2.
void TSearchForm::Button6Click()
{
    Label20->setText(QString::number(m_grandTotalSum.of(ListBox2)));
    Edit1 = Label20->text();
}

// "sumow. KB": this run's deleted total from ListBox3.
void TSearchForm::Button7Click()
{
    Edit2 = QString::number(m_runTotalSum.of(ListBox3));
}

}  // namespace miotelnik
