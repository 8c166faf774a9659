#pragma once
// Reports from the main window: the deletion log written when the program
// ends, the HTML report and the found-file list files. The texts and the
// files are the reports logic's; this hands it the counters and run lists
// and shows what came of it.

#include "reports/RunRecord.h"
#include "results/ui/MainWindowParts.h"

#include <QObject>

#include <functional>

namespace miotelnik {

class ResultsController;
struct DeletedFile;

class ReportsController : public QObject {
    Q_OBJECT
public:
    // What the log takes from "Ustawienia" when it is written.
    struct LogSwitches {
        bool wanted;   // "Zawsze zapisuj logi skanowania"
        bool details;  // "Dołączaj szczegóły do logów"
    };
    // `counters` gives the statistics as the window shows them (the found
    // count is this controller's own).
    ReportsController(const MainWindowParts& parts, ResultsController& results,
                      std::function<RunCounters()> counters, std::function<LogSwitches()> logSwitches,
                      QObject* parent);

    void RaportHTMLClick();
    void Zapiszlist1Click();
    void Wczytajlist1Click();
    void SpeedButton2Click();  // "Zapisz listę"
    void SpeedButton3Click();  // "Wczytaj listę"
    // Collect log blocks: the single-file deletion calls this for the file it
    // is about to delete; it appends to the four run lists.
    void recordDeletion(const DeletedFile& file);
    // The counters and run lists as they stand, as the log and report read them.
    RunRecord runRecord() const;
    // Step 2 of ending the program: the deletion log, or its error variant.
    // False when neither could be written (already reported).
    bool writeDeletionLog();

private:
    bool saveResultsList();  // false when the file could not be written (already reported)
    bool loadResultsList();  // false when the file could not be read (already reported)

    MainWindowParts m_parts;
    ResultsController& m_results;
    std::function<RunCounters()> m_counters;
    std::function<LogSwitches()> m_logSwitches;
};

}  // namespace miotelnik
