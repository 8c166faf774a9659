// The results list's own commands: the risk assessment of the focused row,
// select all, sort and clear; the details, full-list and go-to-location
// windows, stepping through the found files from the details window, and
// opening a found file or its folder through the desktop.

#include "results/ui/ResultsController.h"

#include "platform/Language.h"
#include "platform/Shell.h"
#include "platform/Sound.h"
#include "results/DetailsWindow.h"
#include "results/FileLocation.h"
#include "results/FileLookup.h"
#include "results/FullListCopy.h"
#include "results/RiskLevelWorker.h"
#include "results/ui/AssessmentLook.h"
#include "results/ui/CheckListBox.h"
#include "results/ui/DetailsForm.h"
#include "results/ui/FullListForm.h"
#include "results/ui/GoToLocationForm.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>

#include <functional>

namespace miotelnik {

namespace {

// Lets the results list handle a key press while the window knows it, so a
// focus moved by the keyboard is assessed as a click is, and a focus moved
// by the program (a row removed, a row put in focus by a delete loop) is not.
// Enter on the list deletes its focused file (`onEnter`); Enter never reaches
// the window from here.
class KeyFocusWatch : public QObject {
public:
    KeyFocusWatch(QObject* list, bool& moving, std::function<void()> onEnter)
        : QObject(list), m_moving(moving), m_onEnter(std::move(onEnter))
    {
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress || m_moving)
            return false;
        const auto* key = static_cast<QKeyEvent*>(event);
        // Enter of the keypad comes with the keypad modifier.
        if ((key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) &&
            (key->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
            event->accept();
            m_onEnter();
            return true;
        }
        m_moving = true;
        watched->event(event);
        m_moving = false;
        return true;
    }

private:
    bool& m_moving;
    std::function<void()> m_onEnter;
};

// The focused row's path, or nothing when the list is empty or has no focus.
std::optional<QString> focusedPath(const CheckListBox* list)
{
    const int row = list->currentRow();
    if (row < 0)
        return std::nullopt;
    return list->rowText(row);
}

}  // namespace

ResultsController::ResultsController(const MainWindowParts& parts, const Controls& controls, QObject* parent)
    : QObject(parent), m_parts(parts), m_controls(controls),
      m_fullListCopy(new FullListCopy(parts.ListBox1->rowsModel(), this))
{
    CheckListBox* list = m_parts.ListBox1;
    // A click runs the assessment; moving the focus with the keyboard is the
    // list's own business (see KeyFocusWatch).
    connect(list, &QAbstractItemView::clicked, this, &ResultsController::ListBox1Click);
    connect(list, &QAbstractItemView::doubleClicked, this, &ResultsController::ListBox1DblClick);
    list->installEventFilter(new KeyFocusWatch(list, m_keyMovingFocus, [this] {
        if (m_controls.btnUsun->isEnabled())
            m_controls.btnUsun->click();
    }));
    connect(list, &CheckListBox::currentRowChanged, this, [this](int row) {
        if (m_keyMovingFocus && row >= 0)
            ListBox1Click();
    });
    Timer4.setInterval(5);
    connect(&Timer4, &QTimer::timeout, this, &ResultsController::Timer4Timer);

    // Every row shows its level: rated off this thread as rows come in.
    ResultsModel& rows = list->rowsModel();
    list->setShowsRiskLevels(true);
    m_levels = new RiskLevelWorker(this);
    m_levels->OnRated = [&rows](const RatedLevels& levels) { rows.setLevels(levels); };
    connect(&rows, &ResultsModel::rowsNeedLevels, this, [this](const QStringList& paths) {
        if (m_ratesRows)
            m_levels->rate(paths);
    });
    connect(&rows, &ResultsModel::levelsForgotten, m_levels, &RiskLevelWorker::forget);
}

void ResultsController::setRatesRows(bool rates)
{
    m_ratesRows = rates;
    m_parts.ListBox1->setShowsRiskLevels(rates);
}

bool ResultsController::ratingRows() const
{
    return !m_levels->idle();
}

void ResultsController::attachWindows(TForm1* fullList, TForm5* goToLocation, TForm8* details)
{
    m_fullList = fullList;
    m_goToLocation = goToLocation;
    m_details = details;
    if (m_fullList)
        m_fullList->ListBox2->setModel(m_fullListCopy);
    if (m_details) {
        m_details->attachResultsList(m_parts.ListBox1);
        connect(m_details, &TForm8::stepRequested, this, &ResultsController::detailsStep);
        connect(m_details, &TForm8::goToLocationRequested, this, &ResultsController::Iddolokalizacjipliku1Click);
        connect(m_details, &TForm8::formatDescriptionsRequested, this,
                &ResultsController::formatDescriptionsRequested);
    }
}

// The risk assessment of the focused row. Runs on a click on ListBox1 and
// when the keyboard moves the focus; the delete loops and the details
// window's previous and next run it too.
void ResultsController::ListBox1Click()
{
    const CheckListBox* list = m_parts.ListBox1;
    if (list->count() == 0 || list->currentRow() < 0)
        return;
    const int row = list->currentRow();
    const QString path = list->rowText(row);
    const std::optional<FileFacts> facts = lookUpFile(path);
    if (!facts) {
        showFileGone(path);
        return;
    }
    const Assessment assessment = assessRisk(*facts, screenLocale(), currentLanguage());
    // The row's mark says what the click found, should the file have
    // changed since it was rated.
    m_parts.ListBox1->rowsModel().setLevelOfRow(row, assessment.level);
    showAssessment(assessment);
    // What a deletion records for the log and the report: always Polish.
    if (currentLanguage() != Language::Polish)
        m_lastAssessment = assessRisk(*facts);
}

void ResultsController::assessFocusedRowIfStale()
{
    const CheckListBox* list = m_parts.ListBox1;
    if (const int row = list->currentRow(); row >= 0 && list->rowText(row) != m_parts.run->lastAssessedPath)
        ListBox1Click();
}

// The focused row's file went since it was found: nothing of the file
// assessed before stays on show, and a deletion records no texts of it.
void ResultsController::showFileGone(const QString& path)
{
    m_parts.setStatusLine(QCoreApplication::translate("Miotelnik", "Plik już nie istnieje: ") + path);
    m_parts.run->lastAssessedPath = path;
    m_lastAssessment.reset();
    hideAlertIndicator();
    if (m_details)
        m_details->showFileGone(path);
    m_controls.LabelAlerty->setText(QCoreApplication::translate("Miotelnik", "Brak pliku"));
}

void ResultsController::showAssessment(const Assessment& assessment)
{
    m_parts.setStatus(assessment.statusLabel);
    m_parts.run->lastAssessedPath = assessment.path;
    if (m_details)
        m_details->showAssessment(assessment);
    AlertImages{m_controls.Alert_Niski, m_controls.Alert_Sredni, m_controls.Alert_Wysoki}.show(assessment.image);
    m_controls.LabelAlerty->setText(assessment.shortText);
    setTextColour(m_controls.LabelAlerty, assessment.shortColour);
    if (assessment.playsAlert)
        m_parts.services.sound.play(SoundId::Alert);
    m_parts.setStatusLine(assessment.statusLine);
    m_lastAssessment = assessment;
}

void ResultsController::hideAlertIndicator()
{
    AlertImages{m_controls.Alert_Niski, m_controls.Alert_Sredni, m_controls.Alert_Wysoki}.hideAll();
    m_controls.LabelAlerty->setText(QString::fromLatin1(hiddenAlertText));
}

void ResultsController::hideDetailsAlerts()
{
    if (m_details)
        AlertImages{m_details->Alert_Niski, m_details->Alert_Sredni, m_details->Alert_Wysoki}.hideAll();
}

// The click of the double click has already assessed the row.
void ResultsController::ListBox1DblClick()
{
    Szczegyobiektu1Click();
}

void ResultsController::Zaznaczwszystko1Click()
{
    m_parts.ListBox1->selectAll();
    m_parts.setStatus(QCoreApplication::translate("Miotelnik", "Zaznaczono wszystkie pliki"));
    hideAlertIndicator();
}

// Sorting is one way: the list stays sorted for the rest of the run. Rows
// keep their check marks.
void ResultsController::Sortujlist1Click()
{
    m_parts.ListBox1->rowsModel().sort();
    hideAlertIndicator();
}

void ResultsController::addResultRow(const QString& path)
{
    m_parts.ListBox1->addRow(path);
}

// Once the list has been sorted the loaded rows take their sorted places.
void ResultsController::replaceResultRows(const QStringList& rows)
{
    m_parts.ListBox1->rowsModel().replaceRows(rows);
    m_parts.ListBox1->setCurrentRow(-1, QItemSelectionModel::NoUpdate);
}

// Clearing leaves the details fields and the status line as they are.
void ResultsController::Wyczylist1Click()
{
    m_parts.ListBox1->clear();
    m_parts.setStatus(QCoreApplication::translate("Miotelnik", "Odświeżono listę"));
    hideAlertIndicator();
    m_parts.Label48->setText(fileCountText(0));
    m_parts.Label50->setText(fileCountText(0));
}

// "Szczegóły obiektu": the details window, modally, over the main window.
void ResultsController::Szczegyobiektu1Click()
{
    assessFocusedRowIfStale();
    if (m_details)
        m_parts.showModal(*m_details);
}

// Previous or next file from the details window: the focus moves one row
// (staying put at either end), the row is assessed, and Timer4 reopens the
// details window once it has closed, so its counter and type description
// follow the new row.
void ResultsController::detailsStep(int direction)
{
    CheckListBox* list = m_parts.ListBox1;
    const int row = list->currentRow();
    const int target = direction < 0 ? previousRow(row) : nextRow(row, list->count());
    if (target >= 0)  // the focus only: the selection is the delete commands' business
        list->setCurrentRow(target, QItemSelectionModel::NoUpdate);
    ListBox1Click();
    Timer4.start();
}

void ResultsController::Timer4Timer()
{
    Timer4.stop();
    Szczegyobiektu1Click();
}

void ResultsController::Uruchomplik1Click()
{
    const std::optional<QString> path = focusedPath(m_parts.ListBox1);
    if (!path)
        return;
    m_parts.setStatus(translated(openingFileText));
    m_parts.services.shell.open(*path);
}

void ResultsController::Iddolokalizacjipliku1Click()
{
    const std::optional<QString> path = focusedPath(m_parts.ListBox1);
    if (!path || !m_goToLocation)
        return;
    m_parts.setStatus(translated(goingToLocationText));
    m_goToLocation->setFolder(folderOfPath(*path));
    m_goToLocation->openModal();
}

// "Pełna lista": the paths as the last scan left them.
void ResultsController::Button4Click()
{
    if (m_fullList)
        m_fullList->openModal();
}

}  // namespace miotelnik
