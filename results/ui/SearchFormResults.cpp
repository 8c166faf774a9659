// The results list's own commands on the main window: the risk assessment of
// the focused row, select all, sort and clear. The details, full-list and
// go-to-location windows are opened from SearchFormDetails.cpp, the
// "Opisy formatów" tab is built in SearchFormFormats.cpp.
//
// The steps below are still empty: they are the results list's to fill.

#include "app/ui/SearchForm.h"

namespace miotelnik {

// Runs the assessment of the focused row. Wired to a click on ListBox1; a
// focus moved by the keyboard should run it too.
void TSearchForm::ListBox1Click()
{
}

void TSearchForm::ListBox1DblClick()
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

}  // namespace miotelnik
