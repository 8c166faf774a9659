// The reports on the main window: the deletion log written at close, the
// HTML report of the pop-up menu and the found-file list commands, with the
// dialogs answered by the scripted prompts and the written files compared
// with the hand-written expected files.

#include "tests/reports/ReportsSamples.h"
#include "support/InLanguage.h"
#include "support/Scripted.h"

#include "results/ui/CheckListBox.h"
#include "app/ui/SearchForm.h"
#include "platform/Language.h"
#include "results/FullListCopy.h"
#include "results/ui/FullListForm.h"

#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QToolButton>

#include <gtest/gtest.h>
#include <memory>

using namespace miotelnik;
using namespace miotelnik::test;

namespace {

const QStringList threeRows = {"/home/ola/a.tmp", QString::fromUtf8("/home/ola/zażółć gęślą.bak"),
                               "/tmp/[x] & y=1.~mp"};

// What a stamp read from the clock looks like: "dd-MM-yyyy", a blank, the
// long time without a ':'.
const QRegularExpression stampPattern(QStringLiteral("^\\d\\d-\\d\\d-\\d{4} [^:/]+$"));

QByteArrayList crLfLines(const QByteArray& bytes)
{
    return bytes.split('\n');
}

class ReportsWindow : public ::testing::Test {
protected:
    ScriptedServices seams;
    TForm1 form1{seams.services()};
    std::unique_ptr<TSearchForm> form = std::make_unique<TSearchForm>(seams.services());
    QTemporaryDir folder;  // the log folder in force, and where dialogs choose
    int terminations = 0;

    void SetUp() override
    {
        ASSERT_TRUE(folder.isValid());
        form->attachWindows({&form1});
        form->LabelLOG_Katalog = folder.path() + '/';
        QObject::connect(form.get(), &TSearchForm::terminateRequested, [this] { ++terminations; });
    }

    // The full-list window's list holds `count` entries: the files the last
    // scan found (as found, then the results list emptied again).
    void setFoundCount(int count)
    {
        ResultsModel& results = form->ListBox1->rowsModel();
        results.clear();
        for (int i = 0; i < count; ++i)
            results.addFound(QStringLiteral("/tmp/%1.tmp").arg(i));
        results.flushFound();
        auto* copy = qobject_cast<FullListCopy*>(form1.ListBox2->model());
        ASSERT_TRUE(copy);
        copy->clear();
        copy->follow();
        results.clear();
    }

    // Puts the counters of `record` into the window's statistics and makes
    // the given deletions through the window's own collecting step.
    void showRun(const RunRecord& record, const QList<DeletedFile>& deletions)
    {
        const RunCounters& c = record.counters;
        setFoundCount(int(c.foundCount));
        RunStatistics& s = form->run.statistics;
        s.deletedThisRun = c.deletedThisRun.section(QLatin1Char(' '), 0, 0).toLongLong();
        s.sizeThisRun = c.sizeThisRun;
        s.deletedFiles = c.deletedFiles;
        s.scans = c.scans;
        s.deletedBytes = c.deletedBytes;
        s.totalSize = c.totalSize;
        s.lastScan = c.lastScan;
        form->statistics->show();
        form->Label27->setText(c.scanTime);
        for (const DeletedFile& file : deletions)
            form->reports->recordDeletion(file);
    }

    QStringList filesIn(const QString& path, const QString& pattern) const
    {
        return QDir(path).entryList({pattern}, QDir::Files | QDir::Hidden);
    }
    QStringList logsIn(const QString& path) const { return filesIn(path, QStringLiteral("*.mtk")); }

    void setRows(const QStringList& rows)
    {
        form->ListBox1->clear();
        for (const QString& row : rows)
            form->ListBox1->addRow(row);
    }

    void showAlert()
    {
        form->Alert_Wysoki->show();
        form->LabelAlerty->setText(QStringLiteral("Wysokie"));
    }
    bool alertCleared() const
    {
        return form->Alert_Niski->isHidden() && form->Alert_Sredni->isHidden() && form->Alert_Wysoki->isHidden() &&
               form->LabelAlerty->text() == "-";
    }
};

// The stamp part of "<prefix><stamp><suffix>".
QString stampOf(const QString& name, const QString& prefix, const QString& suffix)
{
    EXPECT_TRUE(name.startsWith(prefix) && name.endsWith(suffix)) << name.toStdString();
    return name.mid(prefix.size(), name.size() - prefix.size() - suffix.size());
}

}  // namespace

// ---- deletion log at close

TEST_F(ReportsWindow, ClosingWritesExactlyOneLogIntoTheLogFolderInForce)
{
    struct Case {
        bool details;  // CheckBox102
        const char* fixture;
    };
    for (const Case c : {Case{true, "log-two-deletions.mtk"}, Case{false, "log-two-deletions-no-details.mtk"}}) {
        SCOPED_TRACE(c.fixture);
        form = std::make_unique<TSearchForm>(seams.services());
        SetUp();
        showRun(runWithTwoDeletions(), {firstDeletedFile(), secondDeletedFile()});
        form->settingsTab->CheckBox100->setChecked(true);
        form->settingsTab->CheckBox102->setChecked(c.details);
        form->show();

        form->Button1->click();  // "Zamknij program", which closes the window too

        EXPECT_EQ(terminations, 1);
        EXPECT_FALSE(form->isVisible());
        EXPECT_TRUE(seams.prompts.messages.empty());
        const QStringList logs = logsIn(folder.path());
        ASSERT_EQ(logs.size(), 1) << logs.join(", ").toStdString();
        const QString stamp = stampOf(logs[0], "Miotelnik-log ", ".mtk");
        EXPECT_TRUE(stampPattern.match(stamp).hasMatch()) << stamp.toStdString();
        // The expected file was written for another moment: its stamp is the
        // only difference allowed.
        expectSameBytes(fileBytes(folder.filePath(logs[0])),
                        fixtureBytes(c.fixture).replace(firstStamp.toUtf8(), stamp.toUtf8()));
        EXPECT_TRUE(logsIn(QDir::currentPath()).isEmpty());

        QFile::remove(folder.filePath(logs[0]));
        terminations = 0;
    }
}

TEST_F(ReportsWindow, ClosingWithoutTheLogSettingWritesNothing)
{
    showRun(runWithOneDeletion(), {firstDeletedFile()});
    form->settingsTab->CheckBox100->setChecked(false);
    form->show();
    EXPECT_TRUE(form->close());
    EXPECT_EQ(terminations, 1);
    EXPECT_TRUE(QDir(folder.path()).isEmpty());
    EXPECT_TRUE(logsIn(QDir::currentPath()).isEmpty());
}

// The log folder is gone: the log and its error variant both fail, the user
// is told, and the program stays open; a later close tries again.
TEST_F(ReportsWindow, MissingLogFolderKeepsTheProgramOpenUntilALaterCloseSucceeds)
{
    const QString missing = folder.path() + "/logi/";
    form->LabelLOG_Katalog = missing;
    showRun(runWithOneDeletion(), {firstDeletedFile()});
    form->show();

    form->Button1->click();
    EXPECT_FALSE(form->close());
    EXPECT_EQ(terminations, 0);
    EXPECT_TRUE(form->isVisible());
    ASSERT_EQ(seams.prompts.messages.size(), 2u);
    for (const MessageRequest& shown : seams.prompts.messages) {
        EXPECT_EQ(shown.icon, PromptIcon::Error);
        EXPECT_TRUE(shown.text.contains(folder.path() + "/logi")) << shown.text.toStdString();
        EXPECT_TRUE(shown.text.contains(QString::fromUtf8("Program nie zostanie zamknięty")));
        EXPECT_TRUE(shown.text.contains(QString::fromUtf8("„Zawsze zapisuj logi skanowania”")));
    }
    EXPECT_TRUE(QDir(folder.path()).isEmpty());

    ASSERT_TRUE(QDir().mkpath(missing));
    form->Button1->click();
    EXPECT_EQ(terminations, 1);
    EXPECT_FALSE(form->isVisible());
    const QStringList logs = logsIn(missing);
    ASSERT_EQ(logs.size(), 1);
    EXPECT_TRUE(fileBytes(missing + logs[0]).startsWith("=========="));
    EXPECT_FALSE(fileBytes(missing + logs[0]).contains("ERROR LOG"));
}

TEST_F(ReportsWindow, MissingLogFolderAndTheSettingUncheckedEndsWithoutALog)
{
    form->LabelLOG_Katalog = folder.path() + "/logi/";
    form->show();
    EXPECT_FALSE(form->close());
    EXPECT_EQ(seams.prompts.messages.size(), 1u);
    form->settingsTab->CheckBox100->setChecked(false);
    EXPECT_TRUE(form->close());
    EXPECT_EQ(terminations, 1);
    EXPECT_EQ(seams.prompts.messages.size(), 1u);
    EXPECT_TRUE(QDir(folder.path()).isEmpty());
}

// ---- HTML report

TEST_F(ReportsWindow, ExportWritesTheReportUnderTheChosenNameAndStamp)
{
    showRun(runWithOneDeletion(), {firstDeletedFile()});
    seams.prompts.fileAnswers.push_back(folder.path() + "/Lista");  // the initial name accepted

    form->RaportHTML->trigger();

    ASSERT_EQ(seams.prompts.saveDialogs.size(), 1u);
    const FileDialogRequest& asked = seams.prompts.saveDialogs[0];
    EXPECT_EQ(asked.title, "Zapisz raport");
    EXPECT_EQ(asked.filter, "Strona HTML|*.htm");
    EXPECT_EQ(asked.fileName, "Lista");
    EXPECT_EQ(asked.defaultSuffix, "");
    EXPECT_EQ(form->Label12->text(), "Wyeksportowano raport");

    const QStringList reports = filesIn(folder.path(), "*");
    ASSERT_EQ(reports.size(), 1) << reports.join(", ").toStdString();
    const QString stamp = stampOf(reports[0], "Lista_", ".htm");
    EXPECT_TRUE(stampPattern.match(stamp).hasMatch()) << stamp.toStdString();

    // Line 41 tells when the report was made, in the user's locale; every
    // other line is the expected file's.
    QByteArrayList written = crLfLines(fileBytes(folder.filePath(reports[0])));
    QByteArrayList expected = crLfLines(fixtureBytes("report-one-deletion.htm"));
    ASSERT_EQ(written.size(), expected.size());
    EXPECT_TRUE(written[40].startsWith("  <TD><span class=\"style5\">")) << written[40].toStdString();
    written.removeAt(40);
    expected.removeAt(40);
    EXPECT_EQ(written, expected);
}

// A second export after one more deletion lists both; the name typed with
// ".htm" still gets "_", the stamp and ".htm".
TEST_F(ReportsWindow, SecondExportCoversEveryDeletionSoFar)
{
    showRun(runWithOneDeletion(), {firstDeletedFile()});
    seams.prompts.fileAnswers.push_back(folder.path() + "/pierwszy");
    form->RaportHTML->trigger();
    RunRecord two = runWithTwoDeletions();
    showRun(two, {secondDeletedFile()});
    seams.prompts.fileAnswers.push_back(folder.path() + "/raport.htm");
    form->RaportHTML->trigger();

    const QStringList reports = filesIn(folder.path(), "raport.htm_*.htm");
    ASSERT_EQ(reports.size(), 1);
    QByteArrayList written = crLfLines(fileBytes(folder.filePath(reports[0])));
    QByteArrayList expected = crLfLines(fixtureBytes("report-two-deletions.htm"));
    ASSERT_EQ(written.size(), expected.size());
    written.removeAt(40);
    expected.removeAt(40);
    EXPECT_EQ(written, expected);
    EXPECT_EQ(filesIn(folder.path(), "pierwszy_*.htm").size(), 1);
}

TEST_F(ReportsWindow, ExportCancelledOrFailed)
{
    form->Label12->setText("Gotowe");
    form->RaportHTML->trigger();  // cancelled: no file, the label still says exported
    EXPECT_EQ(form->Label12->text(), "Wyeksportowano raport");
    EXPECT_TRUE(QDir(folder.path()).isEmpty());
    EXPECT_TRUE(seams.prompts.messages.empty());

    form->Label12->setText("Gotowe");
    seams.prompts.fileAnswers.push_back(folder.path() + "/brak/Lista");
    form->RaportHTML->trigger();
    EXPECT_EQ(form->Label12->text(), "Gotowe");
    ASSERT_EQ(seams.prompts.messages.size(), 1u);
    EXPECT_EQ(seams.prompts.messages[0].icon, PromptIcon::Error);
    EXPECT_TRUE(seams.prompts.messages[0].text.contains("Lista_"));
}

// ---- found-file lists

TEST_F(ReportsWindow, ListSaveAndLoadRoundTripThroughTheMenu)
{
    setRows(threeRows);
    form->ListBox1->setCheckState(1, Qt::Checked);
    showAlert();
    seams.prompts.fileAnswers.push_back(folder.path() + "/wyniki");

    form->Zapiszlist1->trigger();

    ASSERT_EQ(seams.prompts.saveDialogs.size(), 1u);
    EXPECT_EQ(seams.prompts.saveDialogs[0].title, QString::fromUtf8("Zapisz listę"));
    EXPECT_EQ(seams.prompts.saveDialogs[0].filter, "Miotelnik Find Files - *.MFF|*.mff");
    EXPECT_EQ(seams.prompts.saveDialogs[0].defaultSuffix, "");
    expectSameBytes(fileBytes(folder.path() + "/wyniki.mff"), fixtureBytes("list-three-rows.mff"));
    EXPECT_EQ(form->Label12->text(), QString::fromUtf8("Zapisano listę plików"));
    EXPECT_TRUE(alertCleared());

    setRows({"/tmp/inny.tmp"});
    form->ListBox1->setCurrentRow(0);
    showAlert();
    seams.prompts.fileAnswers.push_back(folder.path() + "/wyniki.mff");

    form->Wczytajlist1->trigger();

    ASSERT_EQ(seams.prompts.openDialogs.size(), 1u);
    EXPECT_EQ(seams.prompts.openDialogs[0].title, QString::fromUtf8("Wczytaj listę wyszukanych plików"));
    EXPECT_EQ(seams.prompts.openDialogs[0].filter, "Miotelnik Find Files - *.MFF|*.mff");
    EXPECT_EQ(form->ListBox1->rows(), threeRows);
    for (int i = 0; i < form->ListBox1->count(); ++i)
        EXPECT_EQ(form->ListBox1->checkState(i), Qt::Unchecked);
    EXPECT_EQ(form->ListBox1->currentRow(), -1);
    EXPECT_EQ(form->Label11->text(), "Wczytanych: ");
    EXPECT_EQ(form->Label50->text(), QString::fromUtf8("3 plików"));
    EXPECT_EQ(form->Label12->text(), QString::fromUtf8("Wczytano listę plików"));
    EXPECT_TRUE(alertCleared());
    EXPECT_TRUE(seams.prompts.messages.empty());
}

// The settings tab's buttons do the file work alone; ".mff" is appended to
// a name that has it already.
TEST_F(ReportsWindow, SettingsTabButtonsSaveAndLoad)
{
    ASSERT_NE(form->settingsTab->SpeedButton2, nullptr);
    ASSERT_NE(form->settingsTab->SpeedButton3, nullptr);
    EXPECT_EQ(form->settingsTab->SpeedButton2->text(), QString::fromUtf8("Zapisz listę"));
    EXPECT_EQ(form->settingsTab->SpeedButton3->text(), QString::fromUtf8("Wczytaj listę"));
    EXPECT_TRUE(form->TabSheet2->isAncestorOf(form->settingsTab->SpeedButton2));

    setRows(threeRows);
    form->Label12->setText("Gotowe");
    showAlert();
    seams.prompts.fileAnswers.push_back(folder.path() + "/wyniki.mff");
    form->settingsTab->SpeedButton2->click();
    EXPECT_TRUE(QFile::exists(folder.path() + "/wyniki.mff.mff"));
    EXPECT_FALSE(QFile::exists(folder.path() + "/wyniki.mff"));
    EXPECT_EQ(form->Label12->text(), "Gotowe");
    EXPECT_FALSE(alertCleared());

    setRows({});
    seams.prompts.fileAnswers.push_back(folder.path() + "/wyniki.mff.mff");
    form->settingsTab->SpeedButton3->click();
    EXPECT_EQ(form->ListBox1->rows(), threeRows);
    EXPECT_EQ(form->Label50->text(), QString::fromUtf8("3 plików"));
    EXPECT_EQ(form->Label12->text(), "Gotowe");
    EXPECT_FALSE(alertCleared());
}

// A list that cannot be read leaves the rows and the labels as they were and
// says why.
TEST_F(ReportsWindow, UnreadableListLeavesTheRows)
{
    ASSERT_TRUE(QDir(folder.path()).mkdir("folder.mff"));
    for (const QString& chosen : {folder.path() + "/brak.mff", folder.path() + "/folder.mff"}) {
        SCOPED_TRACE(chosen.toStdString());
        seams.prompts.messages.clear();
        setRows(threeRows.mid(0, 2));
        form->Label11->setText(QString::fromUtf8("Znalazłem:"));
        form->Label50->setText(QString::fromUtf8("2 plików"));
        form->Label12->setText("Gotowe");
        showAlert();
        seams.prompts.fileAnswers.push_back(chosen);

        form->Wczytajlist1->trigger();

        EXPECT_EQ(form->ListBox1->rows(), threeRows.mid(0, 2));
        EXPECT_EQ(form->Label11->text(), QString::fromUtf8("Znalazłem:"));
        EXPECT_EQ(form->Label50->text(), QString::fromUtf8("2 plików"));
        EXPECT_EQ(form->Label12->text(), "Gotowe");
        EXPECT_FALSE(alertCleared());
        ASSERT_EQ(seams.prompts.messages.size(), 1u);
        EXPECT_EQ(seams.prompts.messages[0].icon, PromptIcon::Error);
        EXPECT_TRUE(seams.prompts.messages[0].text.contains(chosen)) << seams.prompts.messages[0].text.toStdString();
    }
}

// Cancel keeps the rows; the counter labels and the menu's steps still run.
TEST_F(ReportsWindow, ListDialogsCancelled)
{
    setRows(threeRows.mid(0, 2));
    showAlert();
    form->Wczytajlist1->trigger();
    EXPECT_EQ(form->ListBox1->rows(), threeRows.mid(0, 2));
    EXPECT_EQ(form->Label11->text(), "Wczytanych: ");
    EXPECT_EQ(form->Label50->text(), QString::fromUtf8("2 plików"));
    EXPECT_EQ(form->Label12->text(), QString::fromUtf8("Wczytano listę plików"));
    EXPECT_TRUE(alertCleared());

    showAlert();
    form->Zapiszlist1->trigger();
    EXPECT_TRUE(QDir(folder.path()).isEmpty());
    EXPECT_EQ(form->Label12->text(), QString::fromUtf8("Zapisano listę plików"));
    EXPECT_TRUE(alertCleared());
    EXPECT_TRUE(seams.prompts.messages.empty());
}

// A file made elsewhere (LF line ends, windows-1250) loads; in the list's
// sorted mode the rows take their sorted places.
TEST_F(ReportsWindow, LoadedRowsInSortedMode)
{
    QFile file(folder.path() + "/lista.mff");
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("/tmp/c.tmp\n/tmp/a.tmp\n/tmp/b\xB9.tmp\n");  // 0xB9: 'ą' in windows-1250
    file.close();
    setRows({"/tmp/z.tmp"});
    form->results->Sortujlist1Click();
    seams.prompts.fileAnswers.push_back(file.fileName());

    form->settingsTab->SpeedButton3->click();
    EXPECT_EQ(form->ListBox1->rows(),
              (QStringList{"/tmp/a.tmp", QString::fromUtf8("/tmp/bą.tmp"), "/tmp/c.tmp"}));
    EXPECT_EQ(form->Label50->text(), QString::fromUtf8("3 plików"));

    // The list stays sorted: a later row goes to its place.
    form->results->addResultRow("/tmp/0.tmp");
    EXPECT_EQ(form->ListBox1->rows(), (QStringList{"/tmp/0.tmp", "/tmp/a.tmp", QString::fromUtf8("/tmp/bą.tmp"),
                                                   "/tmp/c.tmp"}));
}

// A name with "&", "<" and Polish letters shows as text in the report: it
// is escaped, so no element is made from it and nothing in it can run. Set
// MIOTELNIK_KEEP_REPORT to a path to keep the report for a look in a browser
// (tools/report-screenshot.sh).
TEST_F(ReportsWindow, OddNameInTheReportIsTextOnly)
{
    DeletedFile odd = firstDeletedFile();
    odd.name = QString::fromUtf8("zażółć & <img src=x onerror=alert(1)>.tmp");
    odd.path = QString::fromUtf8("/home/ola/Pobrane/") + odd.name;
    odd.extension = ".tmp";
    odd.comment = "Plik tymczasowy";
    showRun(runWithOneDeletion(), {odd});
    seams.prompts.fileAnswers.push_back(folder.path() + "/Lista");

    form->RaportHTML->trigger();

    const QStringList reports = filesIn(folder.path(), "Lista_*.htm");
    ASSERT_EQ(reports.size(), 1);
    const QByteArray bytes = fileBytes(folder.filePath(reports[0]));
    // In windows-1250, as the page declares: z a ż ó ł ć.
    const QByteArray shown = "za\xBF\xF3\xB3\xE6 &amp; &lt;img src=x onerror=alert(1)&gt;.tmp";
    EXPECT_TRUE(bytes.contains("<TD><span class=\"style6\">" + shown + "</span>"));
    EXPECT_TRUE(bytes.contains("<TD><span class=\"style6\">/home/ola/Pobrane/" + shown + "</span>"));
    EXPECT_FALSE(bytes.toLower().contains("<img"));
    EXPECT_FALSE(bytes.toLower().contains("<script"));

    const QString keep = qEnvironmentVariable("MIOTELNIK_KEEP_REPORT");
    if (!keep.isEmpty()) {
        QFile::remove(keep);
        EXPECT_TRUE(QFile::copy(folder.filePath(reports[0]), keep));
    }
}

// ---- files stay Polish when the window speaks English

namespace {

class ReportsWindowInEnglish : private test::InEnglish, public ReportsWindow {
protected:
    // The counters as the English window shows them.
    void showRunInEnglish(const RunRecord& record, const QList<DeletedFile>& deletions)
    {
        showRun(record, deletions);
        form->Label24->setText(fileCountText(deletions.size()));
        ASSERT_EQ(form->Label24->text(), deletions.size() == 1 ? QStringLiteral("1 file")
                                                              : QStringLiteral("%1 files").arg(deletions.size()));
    }
};

}  // namespace

TEST_F(ReportsWindowInEnglish, TheLogIsWrittenInPolishByteForByte)
{
    showRunInEnglish(runWithTwoDeletions(), {firstDeletedFile(), secondDeletedFile()});
    form->settingsTab->CheckBox100->setChecked(true);
    form->settingsTab->CheckBox102->setChecked(true);
    form->show();

    form->Button1->click();

    EXPECT_EQ(terminations, 1);
    const QStringList logs = logsIn(folder.path());
    ASSERT_EQ(logs.size(), 1);
    const QString stamp = stampOf(logs[0], "Miotelnik-log ", ".mtk");
    EXPECT_TRUE(stampPattern.match(stamp).hasMatch()) << stamp.toStdString();
    expectSameBytes(fileBytes(folder.filePath(logs[0])),
                    fixtureBytes("log-two-deletions.mtk").replace(firstStamp.toUtf8(), stamp.toUtf8()));
}

// The report speaks the window's language, line for line the Polish one;
// the list file stays Polish byte for byte.
TEST_F(ReportsWindowInEnglish, TheReportIsInEnglishAndTheListInPolishByteForByte)
{
    showRunInEnglish(runWithOneDeletion(), {firstDeletedFile()});
    seams.prompts.fileAnswers.push_back(folder.path() + "/Lista");
    form->RaportHTML->trigger();
    ASSERT_EQ(seams.prompts.saveDialogs.size(), 1u);
    EXPECT_EQ(seams.prompts.saveDialogs[0].title, "Save report");
    EXPECT_EQ(form->Label12->text(), "Report exported");
    const QStringList reports = filesIn(folder.path(), "*.htm");
    ASSERT_EQ(reports.size(), 1);
    EXPECT_TRUE(stampPattern.match(stampOf(reports[0], "Lista_", ".htm")).hasMatch()) << reports[0].toStdString();
    QByteArrayList written = crLfLines(fileBytes(folder.filePath(reports[0])));
    QByteArrayList expected = crLfLines(fixtureBytes("report-one-deletion.htm"));
    ASSERT_EQ(written.size(), expected.size());
    // Line 41, when the report was made: an English month name.
    static const QRegularExpression englishDate(QStringLiteral("\\d\\d (January|February|March|April|May|June|July|"
                                                               "August|September|October|November|December) \\d{4}"));
    EXPECT_TRUE(englishDate.match(QString::fromUtf8(written[40])).hasMatch()) << written[40].toStdString();
    EXPECT_TRUE(written[20].startsWith("<TITLE>Report of deleted files: Miotelnik 8.0 Pro</TITLE>")) << written[20].toStdString();
    const QByteArray all = written.join('\n');
    for (const char* english : {"About the report:", "Files deleted now:", "List of deleted files:", "File name:",
                                "Report made by Miotelnik"})
        EXPECT_TRUE(all.contains(english)) << english;
    for (const char* polish : {"Raport", "Lista usuni", "Nazwa pliku", "Komentarz"})
        EXPECT_FALSE(all.contains(polish)) << polish;

    setRows(threeRows);
    seams.prompts.fileAnswers.push_back(folder.path() + "/wyniki");
    form->Zapiszlist1->trigger();
    expectSameBytes(fileBytes(folder.path() + "/wyniki.mff"), fixtureBytes("list-three-rows.mff"));
    EXPECT_EQ(form->Label12->text(), "File list saved");
}

// The focused row's assessment speaks English on screen; what a deletion
// records for the log and the report is the Polish one.
TEST_F(ReportsWindowInEnglish, TheAssessmentIsShownInEnglishAndRecordedInPolish)
{
    QTemporaryDir files;
    const QString path = files.filePath(QStringLiteral("notatki.tmp"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(QByteArray(700'000, 'x'));
    file.close();
    setRows({path});
    form->ListBox1->setCurrentRow(0);
    form->results->ListBox1Click();

    EXPECT_EQ(form->LabelAlerty->text(), "Medium");
    EXPECT_EQ(form->Label12->text(), "File selected for deletion");
    EXPECT_TRUE(form->statusLine().startsWith("File: notatki.tmp    Size: 683 KB (700000 b)    Modified: "))
        << form->statusLine().toStdString();
    ASSERT_TRUE(form->results->lastAssessment());
    EXPECT_EQ(form->results->lastAssessment()->levelText, QString::fromUtf8("Średnie"));
    EXPECT_EQ(form->results->lastAssessment()->comment,
              QString::fromUtf8("Plik jest z przedziału 600KB - 1,5MB i klasyfikuje się do zwrócenia uwagi"));
    EXPECT_EQ(form->results->lastAssessment()->sizeText, QString::fromUtf8("700000 bajtów,  683 KB"));
}
