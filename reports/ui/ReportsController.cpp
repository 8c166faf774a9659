// Reports from the main window: the deletion log written when the program
// ends, the HTML report and the found-file list files. The texts and the
// files are the reports logic's; here the window hands it its counters and
// run lists and shows what came of it.

#include "platform/Language.h"
#include "platform/UserDateTime.h"
#include "platform/ProgramLocale.h"
#include "results/ui/CheckListBox.h"
#include "reports/ui/ReportsController.h"
#include "results/ui/ResultsController.h"
#include "platform/Prompts.h"
#include "reports/DeletionLog.h"
#include "reports/FoundFileList.h"
#include "reports/HtmlReport.h"
#include "results/FullListCopy.h"

#include <QCheckBox>
#include <QDateTime>
#include <QLabel>
#include <QLocale>
#include <QToolButton>
#include <QCoreApplication>

namespace miotelnik {

using namespace Qt::StringLiterals;

namespace {

// The files are named after the moment they are written, read from the clock
// itself: DataSystemowa shows "-" until its first tick and may be a second
// behind.
QString stampNow()
{
    return dateTimeStamp(QDateTime::currentDateTime(), fileLocale());
}

const char* const logNotWrittenText =
    QT_TRANSLATE_NOOP("Miotelnik", "Program nie zostanie zamknięty. Aby zamknąć go bez zapisu logu, wyłącz opcję "
                                   "„Zawsze zapisuj logi skanowania” w zakładce Ustawienia.");

}  // namespace

ReportsController::ReportsController(const MainWindowParts& parts, ResultsController& results,
                                     std::function<RunCounters()> counters,
                                     std::function<LogSwitches()> logSwitches, QObject* parent)
    : QObject(parent), m_parts(parts), m_results(results), m_counters(std::move(counters)),
      m_logSwitches(std::move(logSwitches))
{
}

void ReportsController::recordDeletion(const DeletedFile& file)
{
    m_parts.run->lists.recordDeletion(file);
}

RunRecord ReportsController::runRecord() const
{
    RunRecord record;
    record.counters = m_counters();
    // What the full-list window shows: the files the last scan found.
    record.counters.foundCount = m_results.fullListCopy().rowCount();
    // Shared, not copied: the record is read while the lists stand still.
    record.lists = m_parts.run->lists;
    record.unreadableFolders = m_parts.run->unreadableFolders;
    return record;
}

// Step 2 of ending the program (CheckBox100 checked): writes the deletion
// log, or its error variant when the log cannot be written. False when
// neither could be written: the program then stays open, and a later close
// tries again.
bool ReportsController::writeDeletionLog()
{
    const LogSwitches switches = m_logSwitches();
    DeletionLogRun run;
    run.wanted = switches.wanted;
    run.details = switches.details;
    run.logFolder = m_parts.run->logFolder;
    run.record = runRecord();
    const DeletionLogResult result = miotelnik::writeDeletionLog(run, stampNow);
    if (result.mayEnd())
        return true;
    const QString reason = result.error ? result.error->message : QString();
    m_parts.reportFailure(reason.isEmpty() ? translated(logNotWrittenText) : reason + u"\n\n"_s + translated(logNotWrittenText));
    return false;
}

void ReportsController::RaportHTMLClick()
{
    // The report speaks the program's language (the deletion log stays Polish).
    const HtmlExportResult result = exportHtmlReport(m_parts.services.prompts, runRecord(), QDateTime::currentDateTime(),
                                                     programLocale(), stampNow);
    if (result.error) {
        m_parts.reportFailure(result.error->message);
        return;
    }
    m_parts.setStatus(translated(*result.statusText()));
}

bool ReportsController::saveResultsList()
{
    const ListSaveResult saved = saveListCommand(m_parts.services.prompts, m_parts.ListBox1->rows());
    if (saved.error) {
        m_parts.reportFailure(saved.error->message);
        return false;
    }
    return true;
}

bool ReportsController::loadResultsList()
{
    const ListLoadResult loaded = loadListCommand(m_parts.services.prompts);
    if (loaded.error) {
        m_parts.reportFailure(loaded.error->message);
        return false;
    }
    if (loaded.rows)
        m_results.replaceResultRows(*loaded.rows);
    m_parts.Label11->setText(translated(loadedCaptionText));
    m_parts.Label50->setText(rowCountText(m_parts.ListBox1->count()));
    return true;
}

void ReportsController::SpeedButton2Click()
{
    saveResultsList();
}

void ReportsController::SpeedButton3Click()
{
    loadResultsList();
}

void ReportsController::Zapiszlist1Click()
{
    if (!saveResultsList())
        return;
    m_parts.setStatus(translated(listSavedText));
    m_results.hideAlertIndicator();
}

void ReportsController::Wczytajlist1Click()
{
    if (!loadResultsList())
        return;
    m_parts.setStatus(translated(listLoadedText));
    m_results.hideAlertIndicator();
}

}  // namespace miotelnik
