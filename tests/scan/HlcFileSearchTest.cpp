// The file search component: what a walk reports and in which order, the
// pair edge cases, Continue, failing handlers, Stop, Start after Stop and
// destruction while reports wait.

#include "scan/HlcFileSearch.h"
#include "tests/scan/SearchFixture.h"
#include "support/DeepTree.h"
#include "support/Unreadable.h"
#include "platform/FileIdentity.h"
#include "platform/NativeName.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QRandomGenerator>

#include <algorithm>
#include <map>
#include <memory>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace miotelnik;
using namespace miotelnik::test;

namespace {

std::vector<QString> sorted(std::vector<QString> v)
{
    std::sort(v.begin(), v.end());
    return v;
}

QString parentOf(const QString& path)
{
    return path.left(path.lastIndexOf(u'/'));
}

// The events must form one depth-first walk from `root` ("root/" first):
// every file lies in the folder reported last on the way down, and comes
// before any subfolder of that folder is reported.
void expectWalkOrder(const std::vector<SearchEvent>& events, const QString& root)
{
    ASSERT_FALSE(events.empty());
    ASSERT_EQ(events[0].kind, SearchEvent::Path);
    ASSERT_EQ(events[0].name, root + "/");
    struct Level {
        QString folder;
        bool filesAllowed;
    };
    std::vector<Level> stack{{root, true}};
    for (size_t i = 1; i < events.size(); ++i) {
        const SearchEvent& e = events[i];
        const QString parent = parentOf(e.name);
        if (e.kind == SearchEvent::Path) {
            ASSERT_FALSE(e.name.endsWith(u'/')) << e;
            while (!stack.empty() && stack.back().folder != parent)
                stack.pop_back();
            ASSERT_FALSE(stack.empty()) << "folder outside the walk: " << e;
            stack.back().filesAllowed = false;
            stack.push_back({e.name, true});
        } else {
            ASSERT_EQ(parent, stack.back().folder) << "file not in the current folder: " << e;
            ASSERT_TRUE(stack.back().filesAllowed) << "file after a subfolder: " << e;
        }
    }
}

class FileSearch : public ::testing::Test {
protected:
    QTemporaryDir tmp;
    QString root;

    void SetUp() override
    {
        ASSERT_TRUE(tmp.isValid());
        root = tmp.path() + "/drzewo";
        makeFile(root + "/a.tmp", "12345");
        makeFile(root + "/b.txt");
        makeFile(root + "/noext");
        makeFile(root + "/.hidden.tmp");
        makeFile(root + QString::fromUtf8("/Zażółć gęślą.TMP"));
        makeFile(root + "/with space [1]&x=y.tmp");
        makeFile(root + "/dir.tmp/inner.tmp");
        makeFile(root + "/sub/c.tmp");
        makeFile(root + "/sub/c.txt");
        makeFile(root + "/sub/deeper/d.TMP");
        makeFile(root + "/sub/deeper/e.log");
        makeFile(root + "/.hid/e.tmp");
        makeFolder(root + QString::fromUtf8("/pusty folder ąę"));
        ASSERT_EQ(symlink("a.tmp", QFile::encodeName(root + "/link.tmp").constData()), 0);
        ASSERT_EQ(symlink(".", QFile::encodeName(root + "/loop").constData()), 0);
        ASSERT_EQ(symlink("sub", QFile::encodeName(root + "/linkdir.tmp").constData()), 0);
        ASSERT_EQ(mkfifo(QFile::encodeName(root + "/fifo.tmp").constData(), 0600), 0);
    }

    std::vector<QString> under(std::initializer_list<const char*> names) const
    {
        std::vector<QString> out;
        for (const char* n : names)
            out.push_back(root + "/" + QString::fromUtf8(n));
        return out;
    }
};

TEST_F(FileSearch, WalkReportsMatchingFilesFolderByFolder)
{
    ThlcFileSearch search;
    Recorder rec;
    rec.attach(search);
    search.Add(root, "*.tmp");
    runToEnd(search, rec);

    expectWalkOrder(rec.events, root);
    // Hidden files are found; links, FIFOs and the folder dir.tmp are not
    // files; the hidden folder .hid is not entered.
    EXPECT_EQ(sorted(rec.files()),
              sorted(under({"a.tmp", ".hidden.tmp", "Zażółć gęślą.TMP", "with space [1]&x=y.tmp",
                            "dir.tmp/inner.tmp", "sub/c.tmp", "sub/deeper/d.TMP"})));
    std::vector<QString> expectedPaths = {root + "/"};
    for (const QString& p : under({"dir.tmp", "sub", "sub/deeper", "pusty folder ąę"}))
        expectedPaths.push_back(p);
    EXPECT_EQ(sorted(rec.paths()), sorted(expectedPaths));
    EXPECT_EQ(rec.stops, 1);
    EXPECT_EQ(rec.runningAtStop, std::vector<bool>{false});
    EXPECT_FALSE(search.Running());

    for (const SearchEvent& e : rec.events) {
        if (e.name == root + "/a.tmp") {
            EXPECT_EQ(e.rec.Name, "a.tmp");
            EXPECT_EQ(e.rec.Size, 5);
            EXPECT_EQ(e.rec.FullSize, 5);
            EXPECT_EQ(e.rec.Attr & 0x12u, 0u);
            EXPECT_NE(e.rec.Time, 0);
        } else if (e.name == root + "/.hidden.tmp") {
            EXPECT_EQ(e.rec.Attr & 0x02u, 0x02u);
        } else if (e.name == root + "/sub") {
            EXPECT_EQ(e.rec.Name, "sub");
            EXPECT_EQ(e.rec.Attr & 0x10u, 0x10u);
        }
    }
}

// A walk that keeps only identities finds the same files, each with the
// identity a look at the file gives, without its name, size or times.
TEST_F(FileSearch, IdentityOnlyFindsTheSameFilesWithTheirIdentities)
{
    ThlcFileSearch search;
    search.IdentityOnly = true;
    Recorder rec;
    rec.attach(search);
    search.Add(root, "*.tmp");
    runToEnd(search, rec);
    EXPECT_EQ(sorted(rec.files()),
              sorted(under({"a.tmp", ".hidden.tmp", "Zażółć gęślą.TMP", "with space [1]&x=y.tmp",
                            "dir.tmp/inner.tmp", "sub/c.tmp", "sub/deeper/d.TMP"})));
    for (const SearchEvent& e : rec.events) {
        if (e.kind != SearchEvent::File)
            continue;
        EntryFacts facts;
        ASSERT_TRUE(factsAt(e.name, facts));
        EXPECT_TRUE((FileIdentity{e.rec.Facts.device, e.rec.Facts.inode} == FileIdentity{facts.device, facts.inode}))
            << e.name.toStdString();
        EXPECT_TRUE(e.rec.Name.isEmpty());
        EXPECT_EQ(e.rec.FullSize, 0);
    }
}

// On a file system whose listing reports other inode numbers than stat
// (FUSE mounts without use_ino), the identity of a find is still stat's:
// the one the deletion compares.
TEST_F(FileSearch, IdentityIsStatsNotTheListingsInodeNumber)
{
    setListedInodeSeam([](quint64 listed) { return listed + 1000003; });
    ThlcFileSearch search;
    search.IdentityOnly = true;
    Recorder rec;
    rec.attach(search);
    search.Add(root, "*.tmp");
    runToEnd(search, rec);
    setListedInodeSeam(nullptr);
    ASSERT_EQ(rec.files().size(), 7u);
    for (const SearchEvent& e : rec.events) {
        if (e.kind != SearchEvent::File)
            continue;
        EntryFacts facts;
        ASSERT_TRUE(factsAt(e.name, facts));
        EXPECT_EQ(e.rec.Facts.inode, facts.inode) << e.name.toStdString();
        EXPECT_EQ(e.rec.Facts.device, facts.device) << e.name.toStdString();
    }
}

// "Autom. ustaw normalny atrybut" is done by the walk, before the event,
// relative to the open folder: a link put in place of a found file after the
// walk cleared it is not followed, and neither is a link the walk meets.
TEST_F(FileSearch, AttributesAreClearedByTheWalkWithoutFollowingLinks)
{
    auto ownerMayWrite = [](const QString& path) {
        struct stat st {};
        return ::stat(QFile::encodeName(path).constData(), &st) == 0 && (st.st_mode & S_IWUSR);
    };
    const QString folder = root + "/atrybuty";
    const QString outside = tmp.path() + "/poza.tmp";
    makeFile(folder + "/a.tmp");
    makeFile(folder + "/b.tmp");
    makeFile(outside);
    for (const QString& path : {folder + "/a.tmp", folder + "/b.tmp", outside})
        ASSERT_EQ(chmod(QFile::encodeName(path).constData(), 0444), 0);
    ASSERT_EQ(symlink(QFile::encodeName(outside).constData(), QFile::encodeName(folder + "/c.tmp").constData()), 0);

    ThlcFileSearch search;
    search.ClearAttributes = true;
    search.IdentityOnly = true;
    Recorder rec;
    rec.attach(search);
    std::vector<bool> writableAtEvent;
    rec.onFile = [&](const QString& name, bool&) {
        writableAtEvent.push_back(ownerMayWrite(name));
        // Swapped for a link to a file outside, after the walk saw it.
        const QByteArray encoded = QFile::encodeName(name);
        ASSERT_EQ(unlink(encoded.constData()), 0);
        ASSERT_EQ(symlink(QFile::encodeName(outside).constData(), encoded.constData()), 0);
    };
    search.Add(folder, "*.tmp");
    runToEnd(search, rec);
    EXPECT_EQ(sorted(rec.files()), sorted({folder + "/a.tmp", folder + "/b.tmp"}));
    EXPECT_EQ(writableAtEvent, (std::vector<bool>{true, true}));
    EXPECT_FALSE(ownerMayWrite(outside));
}

TEST_F(FileSearch, PairEdgeCases)
{
    // Trailing '/', or none: the first folder event has exactly one.
    for (const QString& folder : {root, root + "/"}) {
        ThlcFileSearch search;
        Recorder rec;
        rec.attach(search);
        search.Add(folder, "*.log");
        runToEnd(search, rec);
        ASSERT_FALSE(rec.events.empty());
        EXPECT_EQ(rec.events[0].name, root + "/");
        EXPECT_EQ(rec.files(), under({"sub/deeper/e.log"}));
    }
    // An empty mask finds every file.
    {
        ThlcFileSearch search;
        Recorder rec;
        rec.attach(search);
        search.Add(root + "/sub", "");
        runToEnd(search, rec);
        EXPECT_EQ(sorted(rec.files()), sorted(under({"sub/c.tmp", "sub/c.txt", "sub/deeper/d.TMP",
                                                     "sub/deeper/e.log"})));
    }
    // A hidden folder named by a pair is walked.
    {
        ThlcFileSearch search;
        Recorder rec;
        rec.attach(search);
        search.Add(root + "/.hid", "*.tmp");
        runToEnd(search, rec);
        EXPECT_EQ(rec.files(), under({".hid/e.tmp"}));
    }
    // Not recursive: the folder itself only, its folder event still raised.
    {
        ThlcFileSearch search;
        Recorder rec;
        rec.attach(search);
        search.Recursive = false;
        search.Add(root, "*.tmp");
        runToEnd(search, rec);
        EXPECT_EQ(rec.paths(), std::vector<QString>{root + "/"});
        EXPECT_EQ(sorted(rec.files()), sorted(under({"a.tmp", ".hidden.tmp", "Zażółć gęślą.TMP",
                                                     "with space [1]&x=y.tmp"})));
    }
    // The same pair twice reports every match twice; a missing folder
    // reports nothing at all.
    {
        ThlcFileSearch search;
        Recorder rec;
        rec.attach(search);
        search.Add(root + "/sub", "*.tmp");
        search.Add(root + "/missing", "*.tmp");
        search.Add(root + "/sub", "*.tmp");
        runToEnd(search, rec);
        EXPECT_EQ(rec.files(), under({"sub/c.tmp", "sub/deeper/d.TMP", "sub/c.tmp", "sub/deeper/d.TMP"}));
        EXPECT_EQ(rec.filesOfPair(0).size(), 2u);
        EXPECT_EQ(rec.filesOfPair(2).size(), 2u);
    }
    // No pairs: OnStop and nothing else.
    {
        ThlcFileSearch search;
        Recorder rec;
        rec.attach(search);
        runToEnd(search, rec);
        EXPECT_TRUE(rec.events.empty());
        EXPECT_EQ(rec.stops, 1);
    }
}

TEST_F(FileSearch, EmptyFolderIsTheCurrentFolder)
{
    const QString before = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(root + "/sub"));
    ThlcFileSearch search;
    Recorder rec;
    rec.attach(search);
    search.Add("", "*.tmp");
    runToEnd(search, rec);
    QDir::setCurrent(before);
    // The pair's own folder event names the root, as the folder was added
    // empty; the files carry the current folder's path.
    ASSERT_FALSE(rec.events.empty());
    EXPECT_EQ(rec.events[0].name, "/");
    EXPECT_EQ(sorted(rec.files()), sorted(under({"sub/c.tmp", "sub/deeper/d.TMP"})));
}

// Continue = false and a failing handler end the walk of that pair only; the
// next pair is walked in full.
TEST_F(FileSearch, ContinueFalseAndThrowingHandlerEndOnlyTheirPair)
{
    for (const bool shared : {false, true}) {
        for (const bool throwing : {false, true}) {
            ThlcFileSearch search;
            search.SharedWalk = shared;
            Recorder rec;
            rec.attach(search);
            rec.onFile = [&](const QString& name, bool& go) {
                if (name.endsWith(".tmp", Qt::CaseInsensitive) && search.ReportPair() == 0) {
                    if (throwing)
                        throw std::runtime_error("handler failed");
                    go = false;
                }
            };
            search.Add(root, "*.tmp");
            search.Add(root, "*.t??");
            runToEnd(search, rec);
            EXPECT_EQ(rec.filesOfPair(0).size(), 1u) << shared << throwing;
            // *.t?? matches the 7 tmp files and the 2 txt files.
            EXPECT_EQ(rec.filesOfPair(1).size(), 9u) << shared << throwing;
            EXPECT_EQ(rec.stops, 1);
        }
    }
}

TEST_F(FileSearch, SharedWalkReportsEachFolderOnce)
{
    ThlcFileSearch search;
    search.SharedWalk = true;
    Recorder rec;
    rec.attach(search);
    search.Add(root, "*.tmp");
    search.Add(root + "/", "*.txt");
    search.Add(root, "*.log");
    runToEnd(search, rec);
    expectWalkOrder(rec.events, root);
    const auto paths = rec.paths();
    EXPECT_EQ(std::count(paths.begin(), paths.end(), root + "/sub"), 1);
    EXPECT_EQ(rec.filesOfPair(1).size(), 2u);
    EXPECT_EQ(rec.filesOfPair(2).size(), 1u);
}

TEST_F(FileSearch, StartWhileRunningThrowsAndTheRunGoesOn)
{
    ThlcFileSearch search;
    Recorder rec;
    rec.attach(search);
    search.Add(root, "*.tmp");
    search.Start();
    try {
        search.Start();
        ADD_FAILURE() << "no exception";
    } catch (const EhlcFileSearch& e) {
        EXPECT_STREQ(e.what(), "ThlcFileSearch already started.");
    }
    ASSERT_TRUE(pumpUntil([&] { return rec.stops == 1; }));
    EXPECT_EQ(rec.files().size(), 7u);
}

TEST_F(FileSearch, StopWhenIdleDoesNothing)
{
    ThlcFileSearch search;
    Recorder rec;
    rec.attach(search);
    search.Stop();
    QCoreApplication::processEvents();
    EXPECT_EQ(rec.stops, 0);
    EXPECT_FALSE(search.Running());
}

class ManyFiles : public ::testing::Test {
protected:
    QTemporaryDir tmp;
    QString root;
    static constexpr int count = 6000;  // more than the queue holds

    void SetUp() override
    {
        ASSERT_TRUE(tmp.isValid());
        root = tmp.path() + "/wiele";
        for (int d = 0; d < 6; ++d)
            for (int i = 0; i < count / 6; ++i)
                makeFile(QString("%1/k%2/plik %3.tmp").arg(root).arg(d).arg(i));
    }
};

// Reports waiting for the main thread when Stop comes raise no event; OnStop
// follows exactly once.
TEST_F(ManyFiles, StopWhileReportsWait)
{
    ThlcFileSearch search;
    Recorder rec;
    rec.attach(search);
    search.Add(root, "*.tmp");
    search.Start();
    search.Stop();
    EXPECT_FALSE(search.Running());
    ASSERT_TRUE(pumpUntil([&] { return rec.stops == 1; }));
    EXPECT_TRUE(rec.events.empty());

    // Stop from inside a handler: nothing after it.
    Recorder second;
    second.attach(search);
    second.onFile = [&](const QString&, bool&) { search.Stop(); };
    runToEnd(search, second);
    EXPECT_EQ(second.files().size(), 1u);
    for (int i = 0; i < 20; ++i)
        QCoreApplication::processEvents();
    EXPECT_EQ(second.files().size(), 1u);
    EXPECT_EQ(second.stops, 1);
}

// A Start right after Stop is not cut short by the old worker's end: the old
// run's OnStop leaves Running alone, and the new run delivers everything.
TEST_F(ManyFiles, StartAfterStopIsNotCutShort)
{
    ThlcFileSearch search;
    Recorder rec;
    rec.attach(search);
    search.Add(root, "*.tmp");
    search.Start();
    search.Stop();
    bool waited = false;
    rec.onFile = [&](const QString&, bool&) {
        if (!waited) {
            waited = true;  // hold the new run until the old one has ended
            ASSERT_TRUE(pumpUntil([&] { return rec.stops == 1; }));
        }
    };
    search.Start();
    ASSERT_TRUE(pumpUntil([&] { return rec.stops == 2; }));
    EXPECT_EQ(rec.runningAtStop, (std::vector<bool>{true, false}));
    EXPECT_EQ(rec.files().size(), size_t(count));
    EXPECT_FALSE(search.Running());
}

// Destroying a running component, also from its own handler while reports
// wait in the queue, waits for the worker and never deadlocks.
TEST_F(ManyFiles, DestructionWhileReportsWait)
{
    {
        auto search = std::make_unique<ThlcFileSearch>();
        Recorder rec;
        rec.attach(*search);
        search->Add(root, "*.tmp");
        search->Start();
        QThread::msleep(50);  // let the worker fill the queue; not asserted
        search.reset();
        QCoreApplication::processEvents();
        EXPECT_EQ(rec.stops, 0);
    }
    {
        auto* search = new ThlcFileSearch;
        Recorder rec;
        rec.attach(*search);
        rec.onFile = [&](const QString&, bool&) { delete search; };
        search->Add(root, "*.tmp");
        search->Start();
        // The folder's event may come in a delivery of its own: wait for
        // the first file, whose handler deletes the component.
        ASSERT_TRUE(pumpUntil([&] { return !rec.files().empty(); }));
        for (int i = 0; i < 20; ++i)
            QCoreApplication::processEvents();
        EXPECT_EQ(rec.files().size(), 1u);
    }
}

// Random sequences of Start, Stop, event delivery and destruction: every
// run that is not cut off by destruction ends with exactly one OnStop, no
// event arrives after Stop, and nothing hangs.
TEST_F(ManyFiles, LifecycleUnderRandomOrders)
{
    QRandomGenerator rng(7);
    for (int round = 0; round < 25; ++round) {
        auto search = std::make_unique<ThlcFileSearch>();
        search->SharedWalk = rng.bounded(2);
        search->Add(root, "*.tmp");
        search->Add(root + "/k1", "*1.tmp");
        Recorder rec;
        rec.attach(*search);
        int runs = 0;
        bool stopped = false;
        size_t eventsAtStop = 0;
        for (int step = 0; step < 6; ++step) {
            switch (rng.bounded(4)) {
            case 0:
                if (!search->Running()) {
                    search->Start();
                    ++runs;
                    stopped = false;
                }
                break;
            case 1:
                if (search->Running()) {
                    search->Stop();
                    stopped = true;
                    eventsAtStop = rec.events.size();
                }
                break;
            default:
                for (int i = 0; i < int(rng.bounded(30)); ++i)
                    QCoreApplication::processEvents();
                if (stopped) {
                    EXPECT_EQ(rec.events.size(), eventsAtStop) << round;
                }
                break;
            }
        }
        if (rng.bounded(3) == 0) {
            search.reset();  // destroyed with a run possibly going on
            continue;
        }
        ASSERT_TRUE(pumpUntil([&] { return rec.stops == runs; })) << round;
        for (int i = 0; i < 10; ++i)
            QCoreApplication::processEvents();
        EXPECT_EQ(rec.stops, runs) << round;
        EXPECT_FALSE(search->Running());
    }
}

TEST_F(ManyFiles, FourComponentsSideBySide)
{
    ThlcFileSearch searches[4];
    Recorder recs[4];
    for (int i = 0; i < 4; ++i) {
        recs[i].attach(searches[i]);
        searches[i].SharedWalk = i % 2 == 1;
        searches[i].Add(root, "*.tmp");
        searches[i].Add(root, QString("*%1.tmp").arg(i));
        searches[i].Start();
    }
    ASSERT_TRUE(pumpUntil([&] {
        return std::all_of(std::begin(recs), std::end(recs), [](const Recorder& r) { return r.stops == 1; });
    }));
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(recs[i].filesOfPair(0).size(), size_t(count));
        EXPECT_EQ(recs[i].filesOfPair(1).size(), size_t(count / 10));
    }
}

// A folder that cannot be read is still reached, yields nothing and is
// reported; the rest of the tree is walked.
TEST_F(FileSearch, UnreadableFolderIsReachedAndReported)
{
    makeFile(root + "/zamknięty/x.tmp");
    const QByteArray locked = QFile::encodeName(root + "/zamknięty");
    if (!lockFolder(locked)) {
        chmod(locked.constData(), 0700);
        GTEST_SKIP() << "this system lets the test read a folder of mode 0";
    }
    ThlcFileSearch search;
    Recorder rec;
    rec.attach(search);
    std::vector<std::pair<QString, int>> unreadable;
    search.OnFolderUnreadable = [&](ThlcFileSearch*, const QString& path, int error) {
        unreadable.emplace_back(path, error);
    };
    search.Add(root, "*.tmp");
    {
        WithoutReadOverride without;  // the worker starts without them
        search.Start();
    }
    ASSERT_TRUE(pumpUntil([&] { return rec.stops == 1; }));
    chmod(locked.constData(), 0700);
    const auto paths = rec.paths();
    EXPECT_NE(std::find(paths.begin(), paths.end(), root + "/zamknięty"), paths.end());
    const auto files = rec.files();
    EXPECT_EQ(std::find(files.begin(), files.end(), root + "/zamknięty/x.tmp"), files.end());
    EXPECT_NE(std::find(files.begin(), files.end(), root + "/sub/deeper/d.TMP"), files.end());
    ASSERT_EQ(unreadable.size(), 1u);
    EXPECT_EQ(unreadable[0].first, root + "/zamknięty");
    EXPECT_EQ(unreadable[0].second, EACCES);
    EXPECT_TRUE(search.Failure().isEmpty());
}

TEST_F(FileSearch, PathsLongerThan260)
{
    QString deep = root + "/długi";
    for (int i = 0; i < 12; ++i)
        deep += QString("/folder o bardzo długiej nazwie numer %1").arg(i);
    ASSERT_GT(deep.size(), 260);
    makeFile(deep + "/głęboki.tmp");
    ThlcFileSearch search;
    Recorder rec;
    rec.attach(search);
    search.Add(root + "/długi", "*.tmp");
    runToEnd(search, rec);
    EXPECT_EQ(rec.files(), std::vector<QString>{deep + "/głęboki.tmp"});
}

}  // namespace

namespace {

// A find carries what the walk read: the handler gets size, times and the
// file's identity, and the main thread does not look at the file again (a
// file removed after the walk met it is still reported, with its facts).
TEST_F(FileSearch, FindCarriesWhatTheWalkReadAndIsNotLookedAtAgain)
{
    struct stat st;
    ASSERT_EQ(lstat(QFile::encodeName(root + "/a.tmp").constData(), &st), 0);
    ThlcFileSearch search;
    Recorder rec;
    rec.attach(search);
    search.Add(root, "a.tmp");
    search.Recursive = false;
    search.Start();
    // Let the worker finish without delivering anything, then take the
    // file away before its event is raised.
    QThread::msleep(300);
    ASSERT_TRUE(QFile::remove(root + "/a.tmp"));
    ASSERT_TRUE(pumpUntil([&] { return rec.stops == 1; }));
    ASSERT_EQ(rec.files(), under({"a.tmp"}));
    const SearchEvent& found = rec.events.back();
    EXPECT_EQ(found.rec.FullSize, 5);
    EXPECT_EQ(found.rec.Facts.kind, EntryKind::File);
    EXPECT_EQ(found.rec.Facts.device, quint64(st.st_dev));
    EXPECT_EQ(found.rec.Facts.inode, quint64(st.st_ino));
    EXPECT_EQ(found.rec.Facts.modified, qint64(st.st_mtim.tv_sec));
    EXPECT_EQ(found.rec.Facts.changed, qint64(st.st_ctim.tv_sec));
}

}  // namespace

namespace {

// Names that are not UTF-8 are found, and their text gives back the exact
// bytes; a folder with such a name is entered.
TEST_F(FileSearch, NamesThatAreNotUtf8AreFoundWithTheirBytes)
{
    const QByteArray top = QFile::encodeName(root);
    const QByteArray made[] = {top + "/caf\xe9.tmp", top + "/dir\xff/x.tmp", top + "/Zdj\xea" "cia/\xb9.tmp"};
    for (const QByteArray& path : made) {
        const int slash = path.lastIndexOf('/');
        mkdir(path.left(slash).constData(), 0700);
        const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
        ASSERT_GE(fd, 0) << path.constData();
        ::close(fd);
    }
    ThlcFileSearch search;
    Recorder rec;
    rec.attach(search);
    search.Add(root, "*.tmp");
    runToEnd(search, rec);
    std::vector<QByteArray> found;
    for (const QString& f : rec.files())
        found.push_back(nativeBytes(f));
    for (const QByteArray& path : made)
        EXPECT_NE(std::find(found.begin(), found.end(), path), found.end()) << path.toHex().constData();
    for (const QByteArray& path : made)
        ::unlink(path.constData());
    rmdir((top + "/dir\xff").constData());
    rmdir((top + "/Zdj\xea" "cia").constData());
}

// A worker that fails ends its run as a failed one, never as a complete
// one: Failure() says why, and the session passes it on.
TEST_F(FileSearch, AWorkerFailureIsNeverACompleteRun)
{
    ThlcFileSearch search;
    Recorder rec;
    rec.attach(search);
    QString failure;
    search.OnStop = [&](ThlcFileSearch* s) {
        failure = s->Failure();
        ++rec.stops;
    };
    search.WorkerProbe = [&](const QString& folder) {
        if (folder.endsWith("/sub/"))
            throw std::runtime_error("brak pamięci");
    };
    search.Add(root, "*.tmp");
    runToEnd(search, rec);
    EXPECT_EQ(failure, QStringLiteral("brak pamięci"));
    const auto files = rec.files();
    EXPECT_EQ(std::find(files.begin(), files.end(), root + "/sub/deeper/d.TMP"), files.end());

    // A run after it that completes says nothing of the old failure.
    search.WorkerProbe = nullptr;
    runToEnd(search, rec);
    EXPECT_TRUE(failure.isEmpty());
}

// 3,000 levels down, with a descriptor limit far below the depth: the walk
// keeps a bounded number of folders open and finds the file.
TEST_F(FileSearch, AFileThreeThousandLevelsDownIsFound)
{
    const int depth = 3000;
    const QByteArray top = QFile::encodeName(root + "/głęboko");
    ASSERT_EQ(mkdir(top.constData(), 0700), 0);
    makeChain(top, depth, "d", "dno.tmp");
    rlimit saved;
    ASSERT_EQ(getrlimit(RLIMIT_NOFILE, &saved), 0);
    rlimit low = saved;
    low.rlim_cur = 200;
    ASSERT_EQ(setrlimit(RLIMIT_NOFILE, &low), 0);
    ThlcFileSearch search;
    Recorder rec;
    rec.attach(search);
    std::vector<QString> unreadable;
    search.OnFolderUnreadable = [&](ThlcFileSearch*, const QString& path, int) { unreadable.push_back(path); };
    search.Add(root + "/głęboko", "*.tmp");
    runToEnd(search, rec);
    setrlimit(RLIMIT_NOFILE, &saved);
    QString expected = root + "/głęboko";
    for (int i = 0; i < depth; ++i)
        expected += "/d";
    expected += "/dno.tmp";
    EXPECT_EQ(rec.files(), std::vector<QString>{expected});
    EXPECT_TRUE(unreadable.empty());
    removeChain(top, "d", {"dno.tmp"});
}

}  // namespace
