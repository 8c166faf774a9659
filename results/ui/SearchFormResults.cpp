// The results list's own commands on the main window: the risk assessment of
// the focused row, select all, sort and clear. The details, full-list and
// go-to-location windows are opened from SearchFormDetails.cpp, the
// "Opisy formatów" tab is built in SearchFormFormats.cpp.

#include "platform/Language.h"
#include "results/ui/CheckListBox.h"
#include "app/ui/SearchForm.h"
#include "results/FileLookup.h"
#include "results/ui/AssessmentLook.h"
#include "results/ui/DetailsForm.h"
#include "platform/Sound.h"

#include <QDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

#include <functional>
#include <QCoreApplication>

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
        if ((key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) && key->modifiers() == Qt::NoModifier) {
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

}  // namespace

void TSearchForm::connectResultsList()
{
    // The details window shows itself modally without blocking its caller,
    // so that Timer4 can reopen it after a step.
    runModal = [this](QDialog& window) {
        if (&window == m_windows.form8) {
            m_windows.form8->openModal(this);
            return 0;
        }
        return window.exec();
    };
    ListBox1->installEventFilter(new KeyFocusWatch(ListBox1, m_keyMovingFocus, [this] {
        if (btnUsun->isEnabled())
            btnUsun->click();
    }));
    connect(ListBox1, &CheckListBox::currentRowChanged, this, [this](int row) {
        if (m_keyMovingFocus && row >= 0)
            ListBox1Click();
    });
}

// The risk assessment of the focused row. Runs on a click on ListBox1 and
// when the keyboard moves the focus; the delete loops and the details
// window's previous and next run it too.
void TSearchForm::ListBox1Click()
{
    if (ListBox1->count() == 0 || ListBox1->currentRow() < 0)
        return;
    const QString path = ListBox1->rowText(ListBox1->currentRow());
    const std::optional<FileFacts> facts = lookUpFile(path);
    if (!facts)
        return;  // the file went meanwhile: everything keeps what it showed
    showAssessment(assessRisk(*facts, screenLocale(), currentLanguage()));
    // What a deletion records for the log and the report: always Polish.
    if (currentLanguage() != Language::Polish)
        m_lastAssessment = assessRisk(*facts);
}

void TSearchForm::assessFocusedRowIfStale()
{
    if (const int row = ListBox1->currentRow(); row >= 0 && ListBox1->rowText(row) != Edit3)
        ListBox1Click();
}

void TSearchForm::showAssessment(const Assessment& assessment)
{
    Label12->setText(assessment.statusLabel);
    Edit3 = assessment.path;
    if (m_windows.form8)
        m_windows.form8->showAssessment(assessment);
    AlertImages{Alert_Niski, Alert_Sredni, Alert_Wysoki}.show(assessment.image);
    LabelAlerty->setText(assessment.shortText);
    setTextColour(LabelAlerty, assessment.shortColour);
    if (assessment.playsAlert)
        m_services.sound.play(SoundId::Alert);
    setStatusLine(assessment.statusLine);
    m_lastAssessment = assessment;
}

void TSearchForm::hideAlertIndicator()
{
    AlertImages{Alert_Niski, Alert_Sredni, Alert_Wysoki}.hideAll();
    LabelAlerty->setText(QString::fromLatin1(hiddenAlertText));
}

// The click of the double click has already assessed the row.
void TSearchForm::ListBox1DblClick()
{
    Szczegyobiektu1Click();
}

void TSearchForm::Zaznaczwszystko1Click()
{
    ListBox1->selectAll();
    Label12->setText(QCoreApplication::translate("Miotelnik", "Zaznaczono wszystkie pliki"));
    hideAlertIndicator();
}

// Sorting is one way: the list stays sorted for the rest of the run. Rows
// keep their check marks.
void TSearchForm::Sortujlist1Click()
{
    ListBox1->rowsModel().sort();
    hideAlertIndicator();
}

void TSearchForm::addResultRow(const QString& path)
{
    ListBox1->addRow(path);
}

// The loaded rows replace all rows, unchecked and with no row focused. Once
// the list has been sorted they take their sorted places.
void TSearchForm::replaceResultRows(const QStringList& rows)
{
    ListBox1->rowsModel().replaceRows(rows);
    ListBox1->setCurrentRow(-1, QItemSelectionModel::NoUpdate);
}

// Clearing leaves the details fields and the status line as they are.
void TSearchForm::Wyczylist1Click()
{
    ListBox1->clear();
    Label12->setText(QCoreApplication::translate("Miotelnik", "Odświeżono listę"));
    hideAlertIndicator();
    Label48->setText(fileCountText(0));
    Label50->setText(fileCountText(0));
}

}  // namespace miotelnik
