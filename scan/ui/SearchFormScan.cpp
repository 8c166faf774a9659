// The scan on the main window: the four starters, the scan-mode handlers,
// the gauge, elapsed-time and clock timers, the folder tree's change, the
// "Typy plików" tab and the animation clip written at start.
//
// The steps below are still empty: they are the scan's to fill.

#include "app/ui/SearchForm.h"

#include <functional>

namespace miotelnik {

// The events of the four components: every component reports its finds;
// only hlcFileSearch1 reports folders and its end, which ends the scan.
void TSearchForm::connectSearchComponents()
{
    using namespace std::placeholders;
    hlcFileSearch0.OnFileFound = std::bind(&TSearchForm::hlcFileSearch0FileFound, this, _1, _2, _3, _4);
    hlcFileSearch1.OnFileFound = std::bind(&TSearchForm::hlcFileSearch1FileFound, this, _1, _2, _3, _4);
    hlcFileSearch2.OnFileFound = std::bind(&TSearchForm::hlcFileSearch2FileFound, this, _1, _2, _3, _4);
    hlcFileSearch3.OnFileFound = std::bind(&TSearchForm::hlcFileSearch3FileFound, this, _1, _2, _3, _4);
    hlcFileSearch1.OnPathChange = std::bind(&TSearchForm::hlcFileSearch1PathChange, this, _1, _2, _3, _4);
    hlcFileSearch1.OnStop = std::bind(&TSearchForm::hlcFileSearch1Stop, this, _1);
}

void TSearchForm::hlcFileSearch0FileFound(ThlcFileSearch*, const QString&, const SearchRec&, bool&)
{
}

void TSearchForm::hlcFileSearch1FileFound(ThlcFileSearch*, const QString&, const SearchRec&, bool&)
{
}

void TSearchForm::hlcFileSearch2FileFound(ThlcFileSearch*, const QString&, const SearchRec&, bool&)
{
}

void TSearchForm::hlcFileSearch3FileFound(ThlcFileSearch*, const QString&, const SearchRec&, bool&)
{
}

// Folder entered by hlcFileSearch1.
void TSearchForm::hlcFileSearch1PathChange(ThlcFileSearch*, const QString&, const SearchRec&, bool&)
{
}

// End of the run.
void TSearchForm::hlcFileSearch1Stop(ThlcFileSearch*)
{
}

// "Typy plików": the group box with the 118 mask check boxes.
void TSearchForm::buildMaskTab()
{
}

// Creation step: every hidden mask switch at its first item. The switches are
// always in that state, so a scan may take every mask of its mode directly.
void TSearchForm::selectMaskSwitches()
{
}

// Creation step: the clip MONITOR written to "monitor.avi" in the program's
// data folder and given to Animate1.
void TSearchForm::writeAnimationClip()
{
}

void TSearchForm::BezpiecznyClick()
{
}

void TSearchForm::Button9Click()
{
}

void TSearchForm::btnSearchClick()
{
}

void TSearchForm::Button11Click()
{
}

void TSearchForm::RadioButton4Click()
{
}

void TSearchForm::RadioButton1Click()
{
}

void TSearchForm::RadioButton2Click()
{
}

void TSearchForm::RadioButton3Click()
{
}

void TSearchForm::btnStopClick()
{
}

// Gauge tick.
void TSearchForm::Timer1Timer()
{
}

// Elapsed-time tick.
void TSearchForm::Timer2Timer()
{
}

// Clock tick: DataSystemowa shows the date-time stamp.
void TSearchForm::Timer3Timer()
{
}

void TSearchForm::DhCheckFolder1ChangeFolder(const QString& /*folder*/)
{
}

}  // namespace miotelnik
