// The found files as rows: finds queued and put in per burst, sorted
// insertion, removal, and the full-list copy that follows the finds.

#include "results/FullListCopy.h"
#include "results/ResultsModel.h"
#include "results/ResultsOrder.h"

#include <gtest/gtest.h>

#include <QItemSelectionModel>
#include <QPersistentModelIndex>
#include <QSignalSpy>

using namespace miotelnik;

namespace {

QStringList sortedCopy(const QStringList& rows)
{
    QStringList out;
    for (int i : ResultsOrder().sortedOrder(rows))
        out << rows[i];
    return out;
}

QStringList rowsOf(const QAbstractItemModel& model)
{
    QStringList out;
    for (int i = 0; i < model.rowCount(); ++i)
        out << model.index(i, 0).data().toString();
    return out;
}

}  // namespace

TEST(ResultsModel, FindsAreQueuedUntilTheEndOfTheirBurst)
{
    ResultsModel model;
    QSignalSpy inserted(&model, &QAbstractItemModel::rowsInserted);
    EXPECT_TRUE(model.addFound("/a/x.tmp"));
    EXPECT_TRUE(model.addFound("/a/X.tmp"));   // paths compare exactly
    EXPECT_FALSE(model.addFound("/a/x.tmp"));  // queued already
    EXPECT_TRUE(model.contains("/a/x.tmp"));
    EXPECT_EQ(model.rowCount(), 0);  // row numbers handed out before stay valid
    EXPECT_EQ(model.flushFound(), 2);
    EXPECT_EQ(inserted.count(), 1);  // the whole burst in one insertion
    EXPECT_EQ(model.paths(), (QStringList{"/a/x.tmp", "/a/X.tmp"}));
    EXPECT_FALSE(model.addFound("/a/X.tmp"));  // listed
    EXPECT_EQ(model.flushFound(), 0);

    model.setChecked(1, true);
    EXPECT_EQ(model.index(1).data(Qt::CheckStateRole).toInt(), Qt::Checked);
    EXPECT_TRUE(model.setData(model.index(0), Qt::Checked, Qt::CheckStateRole));
    EXPECT_EQ(model.checkMarks(), (std::vector<bool>{true, true}));

    model.clear();
    EXPECT_FALSE(model.contains("/a/x.tmp"));
    EXPECT_TRUE(model.addFound("/a/x.tmp"));
    model.clear();  // queued finds go with the rows
    EXPECT_EQ(model.flushFound(), 0);
}

TEST(ResultsModel, ARepeatedRowStaysListedUntilItsLastCopyGoes)
{
    ResultsModel model;
    model.replaceRows({"/r.tmp", "/s.tmp", "/r.tmp"});
    model.removeRow(0);
    EXPECT_TRUE(model.contains("/r.tmp"));
    model.removeRows({5, 1, -1, 1});  // any order, repeats and rows out of range ignored
    EXPECT_FALSE(model.contains("/r.tmp"));
    EXPECT_EQ(model.paths(), (QStringList{"/s.tmp"}));
}

TEST(ResultsModel, RemovesScatteredRowsAndKeepsTheRest)
{
    ResultsModel model;
    QStringList rows;
    for (int i = 0; i < 10; ++i)
        rows << QStringLiteral("/f%1").arg(i);
    model.replaceRows(rows);
    model.setChecked(4, true);
    model.removeRows({9, 0, 2, 3, 7});
    EXPECT_EQ(model.paths(), (QStringList{"/f1", "/f4", "/f5", "/f6", "/f8"}));
    EXPECT_EQ(model.checkMarks(), (std::vector<bool>{false, true, false, false, false}));
}

// Once sorted, finds go where a sort would put them, whether a burst brings
// a few (put in one by one) or many (merged); check marks, the focused row
// and the selection stay with their rows.
TEST(ResultsModel, FindsTakeTheirSortedPlacesOnceSorted)
{
    const QStringList first{"/d/zeta.tmp", "/d/Beta.bak", "/d/ąb.tmp", "/d/a.tmp", "/d/B.old"};
    struct Case {
        const char* name;
        QStringList burst;
    };
    const Case cases[] = {
        {"one find", {"/d/c.tmp"}},
        {"a few finds", {"/d/Zz.tmp", "/d/0.tmp", "/d/b.tmp"}},
        {"a long burst", {"/d/y1", "/d/A0", "/d/m", "/d/ó", "/d/o", "/d/Ab", "/d/aa", "/d/zz", "/d/_x", "/d/b.tmp"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ResultsModel model;
        QItemSelectionModel selection(&model);
        for (const QString& p : first)
            model.addFound(p);
        model.flushFound();
        model.setChecked(0, true);  // zeta
        model.sort();
        EXPECT_TRUE(model.isSorted());
        EXPECT_EQ(model.paths(), sortedCopy(first));
        const int zeta = int(model.paths().indexOf("/d/zeta.tmp"));
        EXPECT_TRUE(model.isChecked(zeta));
        const int beta = int(model.paths().indexOf("/d/Beta.bak"));
        selection.setCurrentIndex(model.index(beta), QItemSelectionModel::SelectCurrent);

        for (const QString& p : c.burst)
            model.addFound(p);
        model.flushFound();
        EXPECT_EQ(model.paths(), sortedCopy(first + c.burst));
        EXPECT_TRUE(model.isChecked(int(model.paths().indexOf("/d/zeta.tmp"))));
        EXPECT_EQ(model.path(selection.currentIndex().row()), "/d/Beta.bak");
        ASSERT_EQ(selection.selectedRows().size(), 1);
        EXPECT_EQ(selection.selectedRows()[0].data().toString(), "/d/Beta.bak");

        model.addRow("/d/Ab2");  // a single row takes its sorted place too
        EXPECT_EQ(model.paths(), sortedCopy(first + c.burst + QStringList{"/d/Ab2"}));
    }
}

TEST(ResultsModel, ALoadedListIsSortedWhenTheListIs)
{
    ResultsModel model;
    model.replaceRows({"/b", "/a"});
    EXPECT_EQ(model.paths(), (QStringList{"/b", "/a"}));
    model.sort();
    model.replaceRows({"/d", "/C", "/a"});
    EXPECT_EQ(model.paths(), (QStringList{"/a", "/C", "/d"}));
    EXPECT_EQ(model.checkMarks(), (std::vector<bool>{false, false, false}));
}

// The full-list window: the results list as it stood after the last find.
TEST(FullListCopy, FollowsTheFindsAndKeepsWhatTheLastFindLeft)
{
    ResultsModel results;
    FullListCopy copy(results);
    results.replaceRows({"/loaded.tmp"});
    EXPECT_EQ(copy.rowCount(), 0);  // a loaded list is not a find

    results.addFound("/a.tmp");
    results.flushFound();
    copy.follow();
    EXPECT_EQ(rowsOf(copy), (QStringList{"/loaded.tmp", "/a.tmp"}));
    results.addFound("/b.tmp");
    results.flushFound();
    EXPECT_EQ(copy.rowCount(), 3);  // following: no copying per find

    results.setChecked(0, true);  // check marks are not part of it
    EXPECT_FALSE(copy.index(0, 0).data(Qt::CheckStateRole).isValid());
    EXPECT_FALSE(copy.flags(copy.index(0, 0)) & Qt::ItemIsUserCheckable);

    results.removeRow(0);  // a deletion: the copy keeps the last find's rows
    results.sort();
    results.clear();
    EXPECT_EQ(rowsOf(copy), (QStringList{"/loaded.tmp", "/a.tmp", "/b.tmp"}));

    results.addFound("/c.tmp");
    results.flushFound();
    copy.follow();
    EXPECT_EQ(rowsOf(copy), (QStringList{"/c.tmp"}));

    copy.clear();  // a scan start
    EXPECT_EQ(copy.rowCount(), 0);
    results.removeRow(0);
    EXPECT_EQ(copy.rowCount(), 0);
}

// Where the walk found each listed path stays with the path while it is
// listed, the latest walk's winning; a loaded row has none.
TEST(ResultsModel, KeepsWhereTheWalkFoundEachListedPath)
{
    ResultsModel model;
    const FoundFileOrigin first{QString(), {1, 10}};  // a find with no scanned folder still has its identity
    const FoundFileOrigin later{QStringLiteral("/home/ala"), {1, 11}};
    model.addFound("/home/ala/a.tmp", first);
    model.addFound("/home/ala/b.tmp", first);
    model.flushFound();
    ASSERT_TRUE(model.originOf("/home/ala/a.tmp"));
    EXPECT_EQ(model.originOf("/home/ala/a.tmp")->identity, (FileIdentity{1, 10}));
    EXPECT_FALSE(model.addFound("/home/ala/a.tmp", later));  // listed, but found again
    EXPECT_EQ(model.originOf("/home/ala/a.tmp")->anchor, "/home/ala");
    EXPECT_FALSE(model.addFound("/home/ala/a.tmp"));  // a find without an origin changes none
    EXPECT_EQ(model.originOf("/home/ala/a.tmp")->identity, (FileIdentity{1, 11}));

    model.replaceRows({"/home/ala/a.tmp", "/loaded.tmp"});  // a loaded list, or the ignore pass
    EXPECT_TRUE(model.originOf("/home/ala/a.tmp"));
    EXPECT_FALSE(model.originOf("/home/ala/b.tmp"));
    EXPECT_FALSE(model.originOf("/loaded.tmp"));
    model.removeRow(0);
    EXPECT_FALSE(model.originOf("/home/ala/a.tmp"));
}
