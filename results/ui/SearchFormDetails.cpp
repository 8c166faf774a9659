// The main window's side of the details window, the full-list window and the
// go-to-location window: opening them, stepping through the found files from
// the details window, and opening a found file or its folder through the
// desktop.

#include "platform/Language.h"
#include "results/ui/CheckListBox.h"
#include "app/ui/SearchForm.h"
#include "platform/Shell.h"
#include "results/DetailsWindow.h"
#include "results/FileLocation.h"
#include "results/FullListCopy.h"
#include "results/ui/DetailsForm.h"
#include "results/ui/FullListForm.h"
#include "results/ui/GoToLocationForm.h"

#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <optional>

namespace miotelnik {

void TSearchForm::connectOtherWindows()
{
    if (TForm1* form1 = m_windows.form1)
        form1->ListBox2->setModel(m_fullListCopy);
    if (TForm8* details = m_windows.form8) {
        details->attachResultsList(ListBox1);
        connect(details, &TForm8::stepRequested, this, &TSearchForm::detailsStep);
        connect(details, &TForm8::goToLocationRequested, this, &TSearchForm::Iddolokalizacjipliku1Click);
        connect(details, &TForm8::formatDescriptionsRequested, this,
                [this] { PageControl->setCurrentWidget(TabSheet4); });
    }
}

// "Szczegóły obiektu": the details window, modally, over this window.
void TSearchForm::Szczegyobiektu1Click()
{
    assessFocusedRowIfStale();
    if (m_windows.form8)
        runModal(*m_windows.form8);
}

// Previous or next file from the details window: the focus moves one row
// (staying put at either end), the row is assessed, and Timer4 reopens the
// details window once it has closed, so its counter and type description
// follow the new row.
void TSearchForm::detailsStep(int direction)
{
    const int row = ListBox1->currentRow();
    const int target = direction < 0 ? previousRow(row) : nextRow(row, ListBox1->count());
    if (target >= 0)  // the focus only: the selection is the delete commands' business
        ListBox1->setCurrentRow(target, QItemSelectionModel::NoUpdate);
    ListBox1Click();
    Timer4.start();
}

void TSearchForm::Timer4Timer()
{
    Timer4.stop();
    Szczegyobiektu1Click();
}

// The focused row's path, or nothing when the list is empty or has no focus.
static std::optional<QString> focusedPath(const CheckListBox* list)
{
    const int row = list->currentRow();
    if (row < 0)
        return std::nullopt;
    return list->rowText(row);
}

void TSearchForm::Uruchomplik1Click()
{
    const std::optional<QString> path = focusedPath(ListBox1);
    if (!path)
        return;
    Label12->setText(translated(openingFileText));
    m_services.shell.open(*path);
}

void TSearchForm::Iddolokalizacjipliku1Click()
{
    const std::optional<QString> path = focusedPath(ListBox1);
    if (!path || !m_windows.form5)
        return;
    Label12->setText(translated(goingToLocationText));
    m_windows.form5->setFolder(folderOfPath(*path));
    m_windows.form5->openModal();
}

// "Pełna lista": the paths as the last scan left them.
void TSearchForm::Button4Click()
{
    if (m_windows.form1)
        m_windows.form1->openModal();
}

}  // namespace miotelnik
