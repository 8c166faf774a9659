// The scan controller built without the main window, on parts made for the
// test: a start button runs the four search components over the folder
// chosen in its tree and the run ends with the rows listed.

#include "platform/ui/FolderTree.h"
#include "results/ui/ResultsController.h"
#include "scan/ui/AnimatePlayer.h"
#include "scan/ui/ScanController.h"
#include "support/ControllerParts.h"
#include "tests/scan/SearchFixture.h"

#include <gtest/gtest.h>

#include <QFileSystemModel>
#include <QProgressBar>
#include <QPushButton>
#include <QTemporaryDir>

using namespace miotelnik;

// Wires a ResultsController and a ScanController to widgets made by ControllerParts, without the
// main window, then drives a scan through the start button and the folder tree.
TEST(ControllersWithoutTheWindow, ScanControllerScansTheChosenFolder)
{
    QTemporaryDir dir;
    const QString root = dir.path();
    // With the safe-mode switches below, a.tmp and sub/x.bak must become rows and notatki.txt must
    // not.
    test::makeFile(root + "/a.tmp", "x");
    test::makeFile(root + "/sub/x.bak", "x");
    test::makeFile(root + "/notatki.txt", "x");

    test::ControllerParts parts;
    ResultsController results(parts.parts(),
                              {parts.label(), parts.label(), parts.label(), parts.label(), parts.label<QPushButton>()},
                              nullptr);
    auto* tree = parts.label<FolderTree>();
    auto* start = parts.label<QPushButton>();
    auto* stop = parts.label<QPushButton>();
    QWidget maskTab;
    ScanController scan(parts.parts(),
                        {start, parts.label<QPushButton>(), parts.label<QPushButton>(), parts.label<QPushButton>(),
                         parts.label<QPushButton>(), stop, tree, parts.label<AnimatePlayer>(), parts.label(),
                         parts.label<QProgressBar>(), parts.label(), &maskTab, 600},
                        results, [] { return ScanController::Switches{ScanMode::Safe, true, true, false}; }, nullptr);
    int ends = 0;
    // Counts runEnding signals; the wait below needs exactly one.
    QObject::connect(&scan, &ScanController::runEnding, [&] { ++ends; });

    auto* model = qobject_cast<QFileSystemModel*>(tree->model());
    ASSERT_NE(model, nullptr);
    // The folder is chosen through the tree's model index, as a user's click would choose it, and
    // checked through currentFolder before the start.
    tree->setCurrentIndex(model->index(root));
    ASSERT_EQ(tree->currentFolder(), root);

    start->click();
    // Running is already true right after the click, before any event is processed.
    EXPECT_TRUE(scan.scanRunning());
    ASSERT_TRUE(test::pumpUntil([&] { return ends == 1; }));
    EXPECT_FALSE(scan.scanRunning());
    EXPECT_FALSE(stop->isEnabled());
    QStringList rows = parts.ListBox1->rows();
    // Sorting before the comparison makes the test ignore the order in which files were found.
    rows.sort();
    EXPECT_EQ(rows, (QStringList{root + "/a.tmp", root + "/sub/x.bak"}));
}
