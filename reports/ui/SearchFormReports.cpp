// Reports from the main window: the deletion log written when the program
// ends, the HTML report and the found-file list files.
//
// The steps below are still empty: they are the reports' to fill.

#include "app/ui/SearchForm.h"

namespace miotelnik {

// Step 2 of ending the program (CheckBox100 checked): writes the deletion
// log, or its error variant when the log cannot be written. False when
// neither could be written: the program then stays open.
bool TSearchForm::writeDeletionLog()
{
    return true;
}

void TSearchForm::RaportHTMLClick()
{
}

void TSearchForm::Zapiszlist1Click()
{
}

void TSearchForm::Wczytajlist1Click()
{
}

}  // namespace miotelnik
