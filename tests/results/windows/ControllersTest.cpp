// The results list's controller and the formats tab built without the main
// window, on parts made for the test.

#include "platform/Language.h"
#include "results/FormatDescriptions.h"
#include "results/RiskAssessment.h"
#include "results/ui/FormatsTab.h"
#include "results/ui/ResultsController.h"
#include "support/ControllerParts.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTreeWidget>

using namespace miotelnik;

// Drives the results-list controller and the formats tab on stand-alone widgets from
// test::ControllerParts, with no main window. The first test sends a focused-row click to the
// controller and reads back what it writes on the given labels and on the parts' run record, then
// clears the list. The second gives the formats tab a callback for "is the Linux group searched"
// and checks that the column caption follows that callback each time the counts are shown.
TEST(ControllersWithoutTheWindow, ResultsControllerAssessesTheFocusedRowAndClearsTheList)
{
    test::ControllerParts parts;
    // The fourth label in the list below is the one the controller writes the short risk level on,
    // so it is kept to be read back.
    auto* LabelAlerty = parts.label();
    ResultsController results(parts.parts(),
                              {parts.label(), parts.label(), parts.label(), LabelAlerty, parts.label<QPushButton>()},
                              nullptr);
    QTemporaryDir dir;
    const QString path = dir.filePath("setup.log");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    const QString gone = dir.filePath("zniknal.tmp");
    // One row for a file that exists, and one for a path that was never created, to reach the
    // missing-file branch.
    results.addResultRow(path);
    results.addResultRow(gone);

    // Moving the current row does not assess by itself; ListBox1Click reads the focused row and
    // assesses it.
    parts.ListBox1->setCurrentRow(0);
    results.ListBox1Click();
    ASSERT_TRUE(results.lastAssessment());
    EXPECT_EQ(parts.run.lastAssessedPath, path);
    EXPECT_EQ(LabelAlerty->text(), riskLevelLook(results.lastAssessment()->level).shortLevelText());

    parts.ListBox1->setCurrentRow(1);
    results.ListBox1Click();
    // For a missing file the alert label reads "Brak pliku" instead of a risk level.
    EXPECT_EQ(LabelAlerty->text(), QStringLiteral("Brak pliku"));

    // Clearing empties the list and resets the file count label to fileCountText(0) and the status
    // label.
    results.Wyczylist1Click();
    EXPECT_EQ(parts.ListBox1->count(), 0);
    EXPECT_EQ(parts.Label50->text(), fileCountText(0));
    EXPECT_EQ(parts.Label12->text(), QStringLiteral("Odświeżono listę"));
}

TEST(ControllersWithoutTheWindow, FormatsTabCountsTheLinuxGroupWhileItIsSearched)
{
    QWidget tab;
    bool linuxOn = true;
    // The callback captures linuxOn by reference, so a change to the flag is picked up on the next
    // showFormatCounts call and nothing is pushed to the tab.
    FormatsTab formats(&tab, [&] { return linuxOn; }, nullptr);
    const int rows = formats.ListView->topLevelItemCount();
    EXPECT_GT(rows, 0);
    formats.showFormatCounts();
    EXPECT_EQ(formats.ListView->headerItem()->text(1), formatDescriptionColumnCaption(true));
    linuxOn = false;
    formats.showFormatCounts();
    EXPECT_EQ(formats.ListView->headerItem()->text(1), formatDescriptionColumnCaption(false));
    formats.Sorted->setChecked(true);
    // Sorting reorders the rows without adding or dropping any.
    formats.SortedClick();
    EXPECT_EQ(formats.ListView->topLevelItemCount(), rows);
}
