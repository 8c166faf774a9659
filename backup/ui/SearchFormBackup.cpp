// Backups from the main window: the two backup commands of the results list,
// the restore command and the "Odzyskiwanie" tab.
//
// The steps below are still empty: they are the backup's to fill.

#include "app/ui/SearchForm.h"

namespace miotelnik {

// "Odzyskiwanie": FileListBox1, rgRestoreMode, Button3, Button2, ProgressBar2.
void TSearchForm::buildRestoreTab()
{
}

void TSearchForm::Utwrzkopizapasowpliku1Click()
{
}

void TSearchForm::Utwrzkopiwszystkichplikw1Click()
{
}

// Shows TForm9 modally.
void TSearchForm::Odzyskajplikizkopiizapas1Click()
{
}

}  // namespace miotelnik
