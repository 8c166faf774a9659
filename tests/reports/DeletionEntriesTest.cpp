// What one deletion adds to the run lists.

#include "ReportsSamples.h"

#include "reports/DeletionEntries.h"
#include "results/RiskAssessment.h"

#include <gtest/gtest.h>

using namespace miotelnik;
using namespace miotelnik::test;

// logBlockLines gives ten lines per file: a blank line first, then the name and path as given, and
// a rule of 28 underscores last. locationLine builds the same text as the block's path line.
TEST(DeletionEntries, LogBlockAndLocationTakeValuesAsTheyStand)
{
    const DeletedFile file = secondDeletedFile();
    const QStringList block = logBlockLines(file);
    ASSERT_EQ(block.size(), 10);
    EXPECT_EQ(block[0], "");
    EXPECT_EQ(block[1], "Plik: " + file.name);
    EXPECT_EQ(block[2], "Lokalizacja: " + file.path);
    EXPECT_EQ(block[6], QString::fromUtf8("Ryzyko przy usuwaniu: Średnie"));
    EXPECT_EQ(block[9], QString(28, '_'));
    EXPECT_EQ(locationLine(file.path), block[2]);
}

// Tags in the name, path, comment or level come out escaped as text, and the HTML block still has
// 43 lines; deletedListLine escapes the path as well.
TEST(DeletionEntries, HtmlValuesAreEscapedSoNothingRuns)
{
    const QString hostile = "<img src=x onerror=alert(1)>.tmp";
    DeletedFile file{hostile, "/tmp/" + hostile, ".tmp", "1 bajtów", "<script>x()</script>",
                     "Niskie", "\"><b>"};
    const QStringList block = htmlBlockLines(file);
    ASSERT_EQ(block.size(), 43);
    const QString joined = block.join('\n');
    EXPECT_FALSE(joined.contains("<img")) << joined.toStdString();
    EXPECT_FALSE(joined.contains("<script")) << joined.toStdString();
    EXPECT_FALSE(joined.contains("<b>")) << joined.toStdString();
    EXPECT_EQ(block[10],
              "    <TD><span class=\"style6\">&lt;img src=x onerror=alert(1)&gt;.tmp</span>");
    EXPECT_EQ(block[39], "            <TD><span class=\"style6\">&quot;&gt;&lt;b&gt;</span><TR>");
    EXPECT_EQ(deletedListLine("/a&b<c>"),
              "<p align=\"left\"><font color=\"#FFCC33\">/a&amp;b&lt;c&gt;</font></p>");
}

// Marking a file as trashed changes the wording: the log's description line says so, and the HTML
// comment row adds a trash note after the escaped comment.
TEST(DeletionEntries, AFileMovedToTheTrashSaysSoInTheLogAndTheReport)
{
    DeletedFile file = secondDeletedFile();
    file.trashed = true;
    EXPECT_EQ(logBlockLines(file)[8], QStringLiteral("Opis do pliku: Przeniesiony do Kosza"));
    const QStringList block = htmlBlockLines(file);
    ASSERT_EQ(block.size(), 43);
    EXPECT_EQ(block[30], QStringLiteral("            <TD><span class=\"style6\">") + file.comment.toHtmlEscaped()
                             + QStringLiteral(" (przeniesiony do Kosza)</span>"));
}

// Each recordDeletion appends one log block of 10 lines, one HTML block of 43, one location and
// one deleted-list line, in call order. Two files give 20 and 86 lines, and the second file's
// blocks follow the first's.
TEST(DeletionEntries, RecordDeletionAppendsOneEntryToEachListInOrder)
{
    RunLists lists;
    lists.recordDeletion(firstDeletedFile());
    lists.recordDeletion(secondDeletedFile());
    EXPECT_EQ(lists.deletedCount(), 2);
    EXPECT_EQ(logBlocks(lists).size(), 20);
    EXPECT_EQ(htmlBlocks(lists).size(), 86);
    EXPECT_EQ(locations(lists),
              QStringList({"Lokalizacja: " + firstDeletedFile().path,
                           "Lokalizacja: " + secondDeletedFile().path}));
    EXPECT_EQ(logBlocks(lists).mid(10), logBlockLines(secondDeletedFile()));
    EXPECT_EQ(htmlBlocks(lists).mid(43), htmlBlockLines(secondDeletedFile()));
    EXPECT_EQ(deletedList(lists)[0], deletedListLine(firstDeletedFile().path));
}

// deletedFileFrom takes the path from its second argument, not from the assessment's own path;
// every other checked field is copied as it stands.
TEST(DeletionEntries, FromAnAssessmentTakesTheDetailsFieldsAndTheRowPath)
{
    Assessment assessment;
    assessment.name = "a.tmp";
    assessment.extension = ".tmp";
    assessment.sizeText = "10 bajtów";
    assessment.path = "/stale/a.tmp";
    assessment.comment = "-";
    assessment.levelText = "Niskie";
    assessment.modifiedText = "01.01.2026 10:00:00";
    const DeletedFile file = deletedFileFrom(assessment, "/row/a.tmp");
    EXPECT_EQ(file.path, "/row/a.tmp");
    EXPECT_EQ(file.name, "a.tmp");
    EXPECT_EQ(file.extension, ".tmp");
    EXPECT_EQ(file.sizeText, "10 bajtów");
    EXPECT_EQ(file.comment, "-");
    EXPECT_EQ(file.levelText, "Niskie");
    EXPECT_EQ(file.modifiedText, "01.01.2026 10:00:00");
}
