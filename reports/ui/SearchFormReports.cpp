// Reports from the main window: the deletion log written when the program
// ends, the HTML report and the found-file list files. The texts and the
// files are the reports logic's; here the window hands it its counters and
// run lists and shows what came of it.

#include "platform/Language.h"
#include "platform/UserDateTime.h"
#include "platform/ProgramLocale.h"
#include "results/ui/CheckListBox.h"
#include "app/ui/SearchForm.h"
#include "cleanup/Deletion.h"
#include "platform/Prompts.h"
#include "reports/DeletionLog.h"
#include "reports/FoundFileList.h"
#include "reports/HtmlReport.h"
#include "results/ui/FullListForm.h"

#include <QAbstractItemView>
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

// The entries of the full-list window's list (ListBox2 of TForm1): the files
// found by the last scan.
qsizetype fullListCount(const TForm1* form1)
{
    if (!form1)
        return 0;
    const auto* list = form1->findChild<QAbstractItemView*>(u"ListBox2"_s);
    return list && list->model() ? list->model()->rowCount() : 0;
}

const char* const logNotWrittenText =
    QT_TRANSLATE_NOOP("Miotelnik", "Program nie zostanie zamknięty. Aby zamknąć go bez zapisu logu, wyłącz opcję "
                                   "„Zawsze zapisuj logi skanowania” w zakładce Ustawienia.");

void clearAlertIndicator(TSearchForm& form)
{
    for (QLabel* image : {form.Alert_Niski, form.Alert_Sredni, form.Alert_Wysoki})
        image->hide();
    form.LabelAlerty->setText(u"-"_s);
}

}  // namespace

void TSearchForm::connectListButtons()
{
    connect(SpeedButton2, &QToolButton::clicked, this, &TSearchForm::SpeedButton2Click);
    connect(SpeedButton3, &QToolButton::clicked, this, &TSearchForm::SpeedButton3Click);
}

void TSearchForm::recordDeletion(const DeletedFile& file)
{
    runLists.recordDeletion(file);
}

namespace {

// The log and the report are Polish: a count of files shown in another
// language goes into them as the Polish text of the same number.
QString polishFileCount(const QString& shown)
{
    if (currentLanguage() == Language::Polish)
        return shown;
    qsizetype digits = 0;
    while (digits < shown.size() && shown[digits].isDigit())
        ++digits;
    return digits ? fileCountText(shown.left(digits).toLongLong(), Language::Polish) : shown;
}

}  // namespace

RunRecord TSearchForm::runRecord() const
{
    RunRecord record;
    record.counters = {fullListCount(m_windows.form1),
                       polishFileCount(Label24->text()),
                       Label18->text(),
                       Label15->text(),
                       Label16->text(),
                       Label20->text(),
                       Label26->text(),
                       Label22->text(),
                       Label27->text()};
    // Shared, not copied: the record is read while the lists stand still.
    record.lists = {ListBoxUsuniete, ListBoxPomocniczy, ListBoxPomocniczyHTML, ListBox4};
    record.unreadableFolders = m_unreadableFolders;
    return record;
}

// Step 2 of ending the program (CheckBox100 checked): writes the deletion
// log, or its error variant when the log cannot be written. False when
// neither could be written: the program then stays open, and a later close
// tries again.
bool TSearchForm::writeDeletionLog()
{
    DeletionLogRun run;
    run.wanted = CheckBox100->isChecked();
    run.CheckBox102 = CheckBox102->isChecked();
    run.LabelLOG_Katalog = LabelLOG_Katalog;
    run.record = runRecord();
    const DeletionLogResult result = miotelnik::writeDeletionLog(run, stampNow);
    if (result.mayEnd())
        return true;
    const QString reason = result.error ? result.error->message : QString();
    reportFailure(reason.isEmpty() ? translated(logNotWrittenText) : reason + u"\n\n"_s + translated(logNotWrittenText));
    return false;
}

void TSearchForm::RaportHTMLClick()
{
    const HtmlExportResult result = exportHtmlReport(m_services.prompts, runRecord(), QDateTime::currentDateTime(),
                                                     fileLocale(), stampNow);
    if (result.error) {
        reportFailure(result.error->message);
        return;
    }
    Label12->setText(translated(*result.statusText()));
}

bool TSearchForm::saveResultsList()
{
    const ListSaveResult saved = saveListCommand(m_services.prompts, ListBox1->rows());
    if (saved.error) {
        reportFailure(saved.error->message);
        return false;
    }
    return true;
}

bool TSearchForm::loadResultsList()
{
    const ListLoadResult loaded = loadListCommand(m_services.prompts);
    if (loaded.error) {
        reportFailure(loaded.error->message);
        return false;
    }
    if (loaded.rows)
        replaceResultRows(*loaded.rows);
    Label11->setText(translated(loadedCaptionText));
    Label50->setText(rowCountText(ListBox1->count()));
    return true;
}

void TSearchForm::SpeedButton2Click()
{
    saveResultsList();
}

void TSearchForm::SpeedButton3Click()
{
    loadResultsList();
}

void TSearchForm::Zapiszlist1Click()
{
    if (!saveResultsList())
        return;
    Label12->setText(translated(listSavedText));
    clearAlertIndicator(*this);
}

void TSearchForm::Wczytajlist1Click()
{
    if (!loadResultsList())
        return;
    Label12->setText(translated(listLoadedText));
    clearAlertIndicator(*this);
}

}  // namespace miotelnik
