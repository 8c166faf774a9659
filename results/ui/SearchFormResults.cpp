// The results list's own commands on the main window: the risk assessment of
// the focused row, select all, sort, clear, the details window, opening a
// file or its folder, the full-list window and the "Opisy formatów" tab.
//
// The steps below are still empty: they are the results list's to fill.

#include "app/ui/SearchForm.h"

namespace miotelnik {

// "Opisy formatów": the list of file-type descriptions, its legend and `Sorted`.
void TSearchForm::buildFormatTab()
{
}

// Runs the assessment of the focused row. Wired to a click on ListBox1; a
// focus moved by the keyboard should run it too.
void TSearchForm::ListBox1Click()
{
}

void TSearchForm::ListBox1DblClick()
{
}

// Shows TForm8 modally.
void TSearchForm::Szczegyobiektu1Click()
{
}

void TSearchForm::Zaznaczwszystko1Click()
{
}

void TSearchForm::Sortujlist1Click()
{
}

void TSearchForm::Wyczylist1Click()
{
}

void TSearchForm::Uruchomplik1Click()
{
}

void TSearchForm::Iddolokalizacjipliku1Click()
{
}

// "Pełna lista": shows TForm1 modally.
void TSearchForm::Button4Click()
{
}

// Reopens the details window.
void TSearchForm::Timer4Timer()
{
}

}  // namespace miotelnik
