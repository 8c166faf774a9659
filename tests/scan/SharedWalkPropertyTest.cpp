// Property: on generated trees and pair lists, the shared walk gives every
// pair exactly the file events of its own walk, in the same order, also when
// handlers end pairs early (Continue = false or an exception).

#include "scan/HlcFileSearch.h"
#include "tests/scan/CatalogueMasks.h"
#include "tests/scan/RandomTree.h"
#include "tests/scan/SearchFixture.h"

#include <gtest/gtest.h>

#include <QRandomGenerator>

#include <map>

using namespace miotelnik;
using namespace miotelnik::test;

namespace {

// The test fills stopAt first and uses throwAt only otherwise, so a pair appears in at most one of
// the two maps.
struct Plan {
    std::map<int, int> stopAt;   // pair -> answer Continue false at its n-th file
    std::map<int, int> throwAt;  // pair -> throw at its n-th file
};

// Pair i is folders[i] with masks[i]. The search is run to its end and the recording is returned.
// Only the shared flag differs between the two runs the test compares.
Recorder run(const QStringList& folders, const QStringList& masks, bool shared, bool recursive,
             const Plan& plan)
{
    ThlcFileSearch search;
    search.SharedWalk = shared;
    search.Recursive = recursive;
    for (int i = 0; i < folders.size(); ++i)
        search.Add(folders[i], masks[i]);
    Recorder rec;
    rec.attach(search);
    // Counts file events per reported pair, so the n in a Plan counts a pair's own files, not the
    // component's.
    std::map<int, int> seen;
    rec.onFile = [&](const QString&, bool& go) {
        const int pair = search.ReportPair();
        const int n = ++seen[pair];
        // The throw is checked before the stop, and it leaves the handler before go can be set.
        if (auto it = plan.throwAt.find(pair); it != plan.throwAt.end() && it->second == n)
            throw std::runtime_error("handler failed");
        if (auto it = plan.stopAt.find(pair); it != plan.stopAt.end() && it->second == n)
            go = false;
    };
    runToEnd(search, rec);
    return rec;
}

TEST(SharedWalk, EveryPairSeesTheEventsOfItsOwnWalk)
{
    QTemporaryDir tmp;
    ASSERT_TRUE(tmp.isValid());
    // Twelve seeds, each tree in its own folder of one temporary folder, so no tree sees another.
    for (quint32 seed = 1; seed <= 12; ++seed) {
        QRandomGenerator rng(seed);
        const QString root = tmp.path() + QString("/drzewo%1").arg(seed);
        QStringList treeFolders;
        buildRandomTree(root, rng, 4, treeFolders);

        QStringList folders, masks;
        const int pairs = 1 + int(rng.bounded(14));
        const QStringList& catalogue = catalogueMasks();
        const QStringList common = {"*.tmp", "", "*.*", "*", "*.txt", "*.bak", "*.log", "~*.*", "*.~*",
                                    "*.??$", "*[*].php", "file???._dd", "checks.*.*", "thum*.db"};
        for (int i = 0; i < pairs; ++i) {
            const int pick = int(rng.bounded(8));
            // pick 0 gives the root with a trailing slash. pick 1 gives any folder of the tree.
            // pick 2 repeats the previous pair's folder when there is one. Every other pick gives
            // the root, so pairs often share or nest folders.
            QString folder = pick == 0   ? root + "/"
                             : pick == 1 ? treeFolders[int(rng.bounded(treeFolders.size()))]
                             : pick == 2 && !folders.isEmpty() ? folders.back()
                                                               : root;
            folders << folder;
            // One mask in three comes from the catalogue; the rest come from the common list,
            // which includes the empty mask.
            masks << (rng.bounded(3) == 0 ? catalogue[int(rng.bounded(catalogue.size()))]
                                          : common[int(rng.bounded(common.size()))]);
        }
        Plan plan;
        for (int i = 0; i < pairs; ++i) {
            // One pair in four stops and, of the others, one in eight throws, each at its 1st to
            // 30th file.
            if (rng.bounded(4) == 0)
                plan.stopAt[i] = 1 + int(rng.bounded(30));
            else if (rng.bounded(8) == 0)
                plan.throwAt[i] = 1 + int(rng.bounded(30));
        }
        // Four runs in five are recursive.
        const bool recursive = rng.bounded(5) != 0;

        const Recorder single = run(folders, masks, false, recursive, plan);
        const Recorder shared = run(folders, masks, true, recursive, plan);
        size_t total = 0;
        for (int p = 0; p < pairs; ++p) {
            EXPECT_EQ(shared.filesOfPair(p), single.filesOfPair(p))
                << "seed " << seed << " pair " << p << " " << folders[p].toStdString() << " "
                << masks[p].toStdString();
            total += single.filesOfPair(p).size();
        }
        // With both totals equal to the per-pair sum, neither run reports a file event beyond its
        // pairs' own.
        EXPECT_EQ(shared.files().size(), total) << "seed " << seed;
        EXPECT_EQ(single.files().size(), total) << "seed " << seed;
        // Every event recorded in the shared run, path or file, must carry a non-negative pair
        // index.
        for (const SearchEvent& e : shared.events)
            EXPECT_GE(e.pair, 0);
    }
}

}  // namespace
