/*
 * Makes the six windows in member order, then hands the five later ones to the main window.
 */
#include "ProgramWindows.h"

namespace miotelnik {

ProgramWindows::ProgramWindows(Services services, StepTrace trace)
    : SearchForm(services, std::move(trace)),
      Form1(services),
      Form5(services),
      Form8(services),
      Form7(services),
      Form9(services)
{
    SearchForm.attachWindows({&Form1, &Form5, &Form8, &Form7, &Form9});
}

}  // namespace miotelnik
