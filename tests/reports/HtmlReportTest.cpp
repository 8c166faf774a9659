// The HTML report, compared byte for byte with expected files written by
// hand in windows-1250.

#include "ReportsSamples.h"
#include "support/Scripted.h"

#include "reports/HtmlReport.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace miotelnik;
using namespace miotelnik::test;

namespace {

// A fixed Polish locale keeps the date written into the report the same as in the expected files
// on any machine.
const QLocale polish(QLocale::Polish, QLocale::Poland);
const QDateTime firstExport(QDate(2026, 9, 14), QTime(9, 25, 44));
const QDateTime secondExport(QDate(2026, 9, 14), QTime(9, 31, 2));

// One answer is queued for the save dialog and the stamp is fixed. The prompts are local, so they
// are copied out only when the caller asks to check the dialog requested.
HtmlExportResult exportTo(const QString& chosen, const RunRecord& record, const QDateTime& now,
                          const QString& stamp, ScriptedPrompts* promptsOut = nullptr)
{
    ScriptedPrompts prompts;
    prompts.fileAnswers.push_back(chosen);
    HtmlExportResult result = exportHtmlReport(prompts, record, now, polish, [&] { return stamp; });
    if (promptsOut)
        *promptsOut = prompts;
    return result;
}

}  // namespace

TEST(HtmlReport, BeforeAnyDeletion)
{
    QTemporaryDir dir;
    ScriptedPrompts prompts;
    const HtmlExportResult result =
        exportTo(dir.path() + "/Lista", runWithoutDeletion(), firstExport, firstStamp, &prompts);
    ASSERT_TRUE(result.path);
    // The report's name is the chosen name, then "_", the stamp and ".htm".
    EXPECT_EQ(*result.path, dir.path() + "/Lista_14-09-2026 09-25-44.htm");
    expectSameBytes(fileBytes(*result.path), fixtureBytes("report-no-deletion.htm"));
    EXPECT_EQ(result.statusText(), QString("Wyeksportowano raport"));

    ASSERT_EQ(prompts.saveDialogs.size(), 1u);
    EXPECT_EQ(prompts.saveDialogs[0].title, "Zapisz raport");
    EXPECT_EQ(prompts.saveDialogs[0].fileName, "Lista");
    EXPECT_EQ(prompts.saveDialogs[0].filter, "Strona HTML|*.htm");
    EXPECT_EQ(prompts.saveDialogs[0].defaultSuffix, "");
}

TEST(HtmlReport, OneDeletionIsItsBlockThenOneEmptyLine)
{
    const RunRecord record = runWithOneDeletion();
    const QStringList lines = htmlReportLines(record, firstExport, polish);
    // The count adds one 43-line block and one empty line to 92 - 1 lines. The block starts at 86,
    // so 86 + 43 puts the empty line at 129 and "<HR>" at 130.
    ASSERT_EQ(lines.size(), 92 - 1 + 43 + 1);
    EXPECT_EQ(lines[85], "<TR><TD><HR></TABLE>");
    EXPECT_EQ(lines.mid(86, 43), htmlBlocks(record.lists));
    EXPECT_EQ(lines[129], "");
    EXPECT_EQ(lines[130], "<HR>");

    QTemporaryDir dir;
    const HtmlExportResult result = exportTo(dir.path() + "/Lista", record, firstExport, firstStamp);
    ASSERT_TRUE(result.path);
    expectSameBytes(fileBytes(*result.path), fixtureBytes("report-one-deletion.htm"));
}

// Each export is a whole document; the second covers every deletion so far,
// among them a name with "&", "<", '"', Polish letters and characters that
// windows-1250 lacks.
TEST(HtmlReport, TwoExportsInOneRun)
{
    QTemporaryDir dir;
    RunRecord record = runWithOneDeletion();
    // The first export is made before the second deletion is recorded, so it matches the
    // one-deletion file.
    const HtmlExportResult first = exportTo(dir.path() + "/raport.htm", record, firstExport, firstStamp);

    // The counters change as they would after the second deletion.
    record.counters.deletedFiles = "14";
    record.counters.deletedThisRun = "2 plików";
    record.lists.recordDeletion(secondDeletedFile());
    const HtmlExportResult second =
        exportTo(dir.path() + "/raport.htm", record, secondExport, "14-09-2026 09-31-02");

    ASSERT_TRUE(first.path && second.path);
    // A chosen name already ending in ".htm" still gets "_", the stamp and ".htm".
    EXPECT_EQ(*first.path, dir.path() + "/raport.htm_14-09-2026 09-25-44.htm");
    EXPECT_EQ(*second.path, dir.path() + "/raport.htm_14-09-2026 09-31-02.htm");
    expectSameBytes(fileBytes(*first.path), fixtureBytes("report-one-deletion.htm"));
    expectSameBytes(fileBytes(*second.path), fixtureBytes("report-two-deletions.htm"));
}

TEST(HtmlReport, CancelWritesNothingAndStillSaysExported)
{
    ScriptedPrompts prompts;  // no answer: cancelled
    const HtmlExportResult result =
        exportHtmlReport(prompts, runWithOneDeletion(), firstExport, polish, [] { return firstStamp; });
    EXPECT_FALSE(result.path);
    EXPECT_FALSE(result.error);
    // A cancel writes nothing and raises no error, yet the status text still says the report was
    // exported.
    EXPECT_EQ(result.statusText(), QString("Wyeksportowano raport"));
}

TEST(HtmlReport, UnwritableFileIsReportedAndLeavesTheStatus)
{
    QTemporaryDir dir;
    const HtmlExportResult result =
        exportTo(dir.path() + "/brak/Lista", runWithOneDeletion(), firstExport, firstStamp);
    EXPECT_FALSE(result.path);
    ASSERT_TRUE(result.error);
    EXPECT_TRUE(result.error->message.contains("Lista_14-09-2026 09-25-44.htm"));
    // On failure there is no status text, so the status shown stays as it was.
    EXPECT_FALSE(result.statusText());
}

TEST(HtmlReport, InsertedCountersAreEscapedToo)
{
    RunRecord record = runWithoutDeletion();
    record.counters.lastScan = "<script>alert(1)</script>";
    const QStringList lines = htmlReportLines(record, firstExport, polish);
    EXPECT_EQ(lines[79], "    <TD><span class=\"style5\">&lt;script&gt;alert(1)&lt;/script&gt;</span>");
}
