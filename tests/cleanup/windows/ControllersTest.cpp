// The delete commands, the ignore list and the cache panel built without
// the main window, on parts made for the test (and the controllers they ask
// of other features, built the same way).

#include "backup/ui/BackupController.h"
#include "cleanup/IgnoreList.h"
#include "cleanup/ui/CachesPanel.h"
#include "cleanup/ui/DeletionController.h"
#include "cleanup/ui/IgnoreListController.h"
#include "reports/ui/ReportsController.h"
#include "results/ui/ResultsController.h"
#include "support/ControllerParts.h"
#include "tests/scan/SearchFixture.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QProgressBar>
#include <QPushButton>
#include <QTemporaryDir>
#include <QToolButton>

using namespace miotelnik;

namespace {

// Creates an empty file in the temporary folder and returns its path. A failed open is reported
// but does not stop the test. The file is closed when the QFile leaves scope.
QString makeFile(const QTemporaryDir& dir, const QString& name)
{
    const QString path = dir.filePath(name);
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    return path;
}

// Counts the calls to countDeletion and records each count passed to showDeletedThisRun; the other
// hooks do nothing.
struct CountedDeletions : DeletionCounters {
    int counted = 0;
    std::vector<qsizetype> shownThisRun;
    void sumDeletedBytes() override {}
    void showDeletedSizes() override {}
    void showDeletedThisRun(qsizetype count) override { shownThisRun.push_back(count); }
    // The comma operator bumps the count first, then always returns true.
    bool countDeletion() override { return ++counted, true; }
    void beginDeletionRun() override {}
    void endDeletionRun() override {}
};

}  // namespace

TEST(ControllersWithoutTheWindow, DeletionControllerDeletesTheFocusedRowsFile)
{
    test::ControllerParts parts;
    auto* btnUsun = parts.label<QPushButton>();
    // btnUsun is the fifth label here and is also handed to the deletion controller, so both
    // controllers work on one button.
    ResultsController results(parts.parts(), {parts.label(), parts.label(), parts.label(), parts.label(), btnUsun},
                              nullptr);
    ReportsController reports(
        parts.parts(), results, [] { return RunCounters(); },
        [] { return ReportsController::LogSwitches{false, false}; }, nullptr);
    QWidget backupTab;
    BackupController backup(parts.parts(), &backupTab, [] { return QString(); }, [](bool) {}, nullptr);
    CountedDeletions counters;
    DeletionController deletion(parts.parts(),
                                {btnUsun, parts.label<QToolButton>(), parts.label<QPushButton>(),
                                 parts.label<QProgressBar>()},
                                results, reports, backup, counters, [] { return false; }, nullptr);
    QTemporaryDir dir;
    const QString kept = makeFile(dir, "zostaje.tmp");
    const QString deleted = makeFile(dir, "usuwany.tmp");
    results.addResultRow(kept);
    results.addResultRow(deleted);
    // Row 1, the second file, gets the focus; only that file should be deleted.
    parts.ListBox1->setCurrentRow(1);

    deletion.btnUsunClick();
    EXPECT_FALSE(QFile::exists(deleted));
    EXPECT_TRUE(QFile::exists(kept));
    EXPECT_EQ(parts.ListBox1->rows(), QStringList{kept});
    EXPECT_EQ(counters.counted, 1);
    // Asserted first so that files[0] below is safe to index.
    ASSERT_EQ(parts.run.lists.deletedCount(), 1);
    EXPECT_EQ(parts.run.lists.files[0].path, deleted);
}

TEST(ControllersWithoutTheWindow, IgnoreListControllerTakesCheckedRowsDropsThemFromLaterScansAndSavesThem)
{
    test::ControllerParts parts;
    QWidget tab;
    IgnoreListController ignore(parts.parts(), &tab, nullptr);
    QTemporaryDir data;
    // The temporary folder holds no stored list yet, so the controller starts with an empty ignore
    // list.
    ignore.loadIgnoreList(data.path());
    parts.ListBox1->addRow(QStringLiteral("/dom/a.tmp"));
    parts.ListBox1->addRow(QStringLiteral("/dom/b.tmp"));
    // Only the first row is checked; the second must stay in the results.
    parts.ListBox1->setCheckState(0, Qt::Checked);

    ignore.Usuignorowane1Click();
    EXPECT_EQ(ignore.ListaIgnorowania->rows(), QStringList{"/dom/a.tmp"});
    EXPECT_EQ(parts.ListBox1->rows(), QStringList{"/dom/b.tmp"});
    parts.ListBox1->addRow(QStringLiteral("/dom/a.tmp"));  // found again by a later scan
    // Button15Click drops from the results every row that the ignore list holds, even one added
    // after it was ignored.
    ignore.Button15Click();
    EXPECT_EQ(parts.ListBox1->rows(), QStringList{"/dom/b.tmp"});

    ignore.saveIgnoreList();  // at the end of the program
    const IgnoreListRead stored = readIgnoreList(ignoreListPath(data.path()));
    // readIgnoreList gives an optional set of lines; it is asserted before being dereferenced.
    ASSERT_TRUE(stored.lines);
    EXPECT_EQ(stored.lines->lines, QStringList{"/dom/a.tmp"});
}

TEST(ControllersWithoutTheWindow, CachesPanelWaitsForTheScanAndThenSearches)
{
    test::ControllerParts parts;
    // The panel reads this flag through the lambda on each click, so it must outlive `caches`.
    bool scanning = true;
    CachesPanel caches(parts.parts(), [&] { return scanning; }, nullptr);
    int ends = 0;
    QObject::connect(&caches, &CachesPanel::cacheSearchEnded, [&] { ++ends; });
    // At least one entry must be checked by default; otherwise the click would take the
    // nothing-checked path instead of starting a search.
    ASSERT_FALSE(caches.checkedEntries().empty());

    caches.ButtonCacheScanClick();
    EXPECT_EQ(parts.Label12->text(), QStringLiteral("Poczekaj na koniec skanowania."));
    EXPECT_FALSE(caches.searchRunning());

    scanning = false;
    caches.ButtonCacheScanClick();
    // The search is still running right after the click. The end signal comes later, while the
    // event loop turns.
    EXPECT_TRUE(caches.searchRunning());
    ASSERT_TRUE(test::pumpUntil([&] { return ends == 1; }));
    EXPECT_FALSE(caches.searchRunning());
    // When the search ends, the scan button is enabled again.
    EXPECT_TRUE(caches.ButtonCacheScan->isEnabled());
}
