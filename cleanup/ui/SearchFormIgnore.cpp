// The ignore list on the main window: its tab, adding checked rows, the pass
// after every scan, and its file "ignoral.dat", read at creation and written
// at destruction.
//
// The steps below are still empty: they are the ignore list's to fill.

#include "app/ui/SearchForm.h"

namespace miotelnik {

// "Ignorowania": ListaIgnorowania, its count and its buttons.
void TSearchForm::buildIgnoreTab()
{
}

// Creation step: reads "ignoral.dat" from the program's data folder, or
// creates it empty. Throws when the file exists but cannot be read: the
// shell then never saves over it at exit.
void TSearchForm::loadIgnoreList()
{
}

// Destruction step: runs only when loadIgnoreList succeeded at creation.
void TSearchForm::saveIgnoreList()
{
}

void TSearchForm::Usuignorowane1Click()
{
}

// The ignore pass ("porownaj"), run at the end of every scan.
void TSearchForm::Button15Click()
{
}

}  // namespace miotelnik
