#pragma once
// The six windows of the process, created in their fixed order (the main
// window first, its FormCreate running as it is made) and living until the
// process ends.

#include "app/ui/SearchForm.h"
#include "backup/ui/ProgressForm.h"
#include "backup/ui/RestoreForm.h"
#include "results/ui/DetailsForm.h"
#include "results/ui/FullListForm.h"
#include "results/ui/GoToLocationForm.h"

namespace miotelnik {

class ProgramWindows {
public:
    explicit ProgramWindows(Services services, StepTrace trace = {});

    // Members are made in this order and destroyed in the reverse one, so
    // the main window's FormDestroy runs last, after the others are gone.
    TSearchForm SearchForm;
    TForm1 Form1;
    TForm5 Form5;
    TForm8 Form8;
    TForm7 Form7;
    TForm9 Form9;
};

}  // namespace miotelnik
