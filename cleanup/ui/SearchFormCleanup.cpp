// Deletion on the main window: the single delete (btnUsun, also Enter), the
// quick delete, the delete-selected commands, the normal attribute and the
// hidden sum steps that follow a deletion.
//
// The steps below are still empty: they are the deletion's to fill.

#include "app/ui/SearchForm.h"

namespace miotelnik {

void TSearchForm::btnUsunClick()
{
}

void TSearchForm::SpeedButton4Click()
{
}

void TSearchForm::Usuwszystko1Click()
{
}

void TSearchForm::Usuplik1Click()
{
}

void TSearchForm::Zmie1Click()
{
}

// "sumowanie"
void TSearchForm::Button6Click()
{
}

// "sumow. KB"
void TSearchForm::Button7Click()
{
}

}  // namespace miotelnik
