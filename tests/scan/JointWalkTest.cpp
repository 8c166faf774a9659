// Components started together on one folder share one walk over a pool of
// threads: each must see exactly the events of its own walk by one thread
// (folders and files, in the same order), also when handlers end pairs early,
// when one of them is stopped, and whatever the number of threads.

#include "scan/HlcFileSearch.h"
#include "scan/MaskCatalogue.h"
#include "tests/scan/RandomTree.h"
#include "tests/scan/SearchFixture.h"

#include <gtest/gtest.h>

#include <QRandomGenerator>

#include <array>
#include <map>
#include <memory>

using namespace miotelnik;
using namespace miotelnik::test;

namespace {

struct Component {
    ThlcFileSearch search;
    Recorder rec;
    std::map<int, int> stopAt;  // pair -> answer Continue false at its n-th file
    std::map<int, int> seen;
    int stopRunAt = 0;          // Stop the component at its n-th file (0: never)
    int files = 0;
};

using Four = std::array<std::unique_ptr<Component>, 4>;

Four makeFour(const QString& root, ScanMode mode, int threads, const std::array<std::map<int, int>, 4>& stops,
              int stopFirstAt)
{
    Four four;
    const auto masks = masksPerComponent(mode, true);
    for (size_t c = 0; c < 4; ++c) {
        four[c] = std::make_unique<Component>();
        Component& k = *four[c];
        k.search.SharedWalk = true;
        k.search.WalkThreads = threads;
        k.search.IdentityOnly = true;
        for (const QString& mask : masks[c])
            k.search.Add(root, mask);
        k.stopAt = stops[c];
        k.stopRunAt = c == 0 ? stopFirstAt : 0;
        k.rec.attach(k.search);
        k.rec.onFile = [&k](const QString&, bool& go) {
            const int pair = k.search.ReportPair();
            const int n = ++k.seen[pair];
            if (auto it = k.stopAt.find(pair); it != k.stopAt.end() && it->second == n)
                go = false;
            if (++k.files == k.stopRunAt)
                k.search.Stop();
        };
    }
    return four;
}

// Each component alone, one after another, on one thread.
Four alone(const QString& root, ScanMode mode, const std::array<std::map<int, int>, 4>& stops, int stopFirstAt)
{
    Four four = makeFour(root, mode, 1, stops, stopFirstAt);
    for (auto& k : four) {
        k->search.Start();
        EXPECT_TRUE(pumpUntil([&] { return k->rec.stops == 1; }));
    }
    return four;
}

Four together(const QString& root, ScanMode mode, int threads, const std::array<std::map<int, int>, 4>& stops,
              int stopFirstAt)
{
    Four four = makeFour(root, mode, threads, stops, stopFirstAt);
    std::vector<ThlcFileSearch*> list;
    for (auto& k : four)
        list.push_back(&k->search);
    QString error;
    EXPECT_EQ(ThlcFileSearch::StartTogether(list, &error), 4);
    EXPECT_TRUE(pumpUntil([&] {
        for (auto& k : four)
            if (k->rec.stops != 1)
                return false;
        return true;
    }));
    return four;
}

TEST(JointWalk, EachComponentSeesTheEventsOfItsOwnWalk)
{
    QTemporaryDir tmp;
    ASSERT_TRUE(tmp.isValid());
    for (quint32 seed = 1; seed <= 8; ++seed) {
        QRandomGenerator rng(seed);
        const QString root = tmp.path() + QString("/drzewo%1").arg(seed);
        QStringList treeFolders;
        buildRandomTree(root, rng, 5, treeFolders);
        const ScanMode mode = allScanModes[size_t(rng.bounded(4))];
        std::array<std::map<int, int>, 4> stops;
        for (size_t c = 0; c < 4; ++c)
            if (rng.bounded(3) == 0)
                stops[c][int(rng.bounded(5))] = 1 + int(rng.bounded(20));
        const Four one = alone(root, mode, stops, 0);
        for (int threads : {1, 2, 4}) {
            const Four joint = together(root, mode, threads, stops, 0);
            for (size_t c = 0; c < 4; ++c) {
                EXPECT_EQ(joint[c]->rec.events, one[c]->rec.events)
                    << "seed " << seed << " threads " << threads << " component " << c;
                EXPECT_EQ(joint[c]->rec.stops, 1);
            }
        }
    }
}

// Stopping one component leaves the others' walk as it was, and the stopped
// one ends (OnStop) without waiting for them.
TEST(JointWalk, AStoppedComponentEndsAndTheOthersWalkOn)
{
    QTemporaryDir tmp;
    ASSERT_TRUE(tmp.isValid());
    QRandomGenerator rng(77);
    QStringList treeFolders;
    buildRandomTree(tmp.path() + "/drzewo", rng, 5, treeFolders);
    const QString root = tmp.path() + "/drzewo";
    const Four one = alone(root, ScanMode::Advanced, {}, 3);
    const Four joint = together(root, ScanMode::Advanced, 2, {}, 3);
    ASSERT_GE(one[0]->rec.files().size(), 3u);
    EXPECT_EQ(joint[0]->rec.files().size(), 3u);
    for (size_t c = 1; c < 4; ++c)
        EXPECT_EQ(joint[c]->rec.events, one[c]->rec.events) << c;
}

// A component still running is not started again: those before it start
// (together), its error is given, the ones after it are left alone.
TEST(JointWalk, StartTogetherStopsAtARunningComponent)
{
    QTemporaryDir tmp;
    ASSERT_TRUE(tmp.isValid());
    makeFile(tmp.path() + "/a.tmp");
    ThlcFileSearch a, b, c;
    Recorder ra, rb, rc;
    ra.attach(a);
    rb.attach(b);
    rc.attach(c);
    for (ThlcFileSearch* s : {&a, &b, &c}) {
        s->SharedWalk = true;
        s->Add(tmp.path(), "*.tmp");
    }
    b.Start();
    QString error;
    EXPECT_EQ(ThlcFileSearch::StartTogether({&a, &b, &c}, &error), 1);
    EXPECT_EQ(error, "ThlcFileSearch already started.");
    EXPECT_TRUE(a.Running());
    EXPECT_FALSE(c.Running());
    ASSERT_TRUE(pumpUntil([&] { return ra.stops == 1 && rb.stops == 1; }));
    EXPECT_EQ(ra.files(), std::vector<QString>{tmp.path() + "/a.tmp"});
    EXPECT_EQ(rc.stops, 0);
}

// Components destroyed while their joint walk runs: nothing is delivered to
// them afterwards and no walk outlives them.
TEST(JointWalk, DestructionWhileTheWalkRuns)
{
    QTemporaryDir tmp;
    ASSERT_TRUE(tmp.isValid());
    for (int i = 0; i < 2000; ++i)
        makeFile(tmp.path() + QString("/f%1/p%2.tmp").arg(i % 40).arg(i));
    for (int round = 0; round < 5; ++round) {
        auto four = makeFour(tmp.path(), ScanMode::Advanced, 2, {}, 0);
        std::vector<ThlcFileSearch*> list;
        for (auto& k : four)
            list.push_back(&k->search);
        QString error;
        ASSERT_EQ(ThlcFileSearch::StartTogether(list, &error), 4);
        pumpUntil([&] { return four[0]->rec.files().size() > size_t(round) * 50; }, 5);
        four[size_t(round % 4)].reset();
        for (auto& k : four)
            k.reset();
        QCoreApplication::processEvents();
    }
}

}  // namespace
