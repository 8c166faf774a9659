// Walk benchmark: a generated tree of about 250,000 files in 20,000 folders,
// searched for the 118 catalogue masks spread over four components as the
// advanced scan does, with every event delivered to the main thread; against
// the pair-by-pair walk (one complete walk per mask, on a tenth of the tree,
// scaled up), `find DIR -type f`, and `find` with 118 -iname tests.
//
//   bench_walk [TREE_DIR] [--runs N]
//
// The tree is generated once (default $TMPDIR/miotelnik-walk-tree) and reused
// while its marker file is there.

#include "scan/HlcFileSearch.h"
#include "tests/scan/CatalogueMasks.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFileInfo>
#include <QProcess>
#include <QSet>
#include <QStandardPaths>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include <sys/resource.h>

using namespace miotelnik;
namespace fs = std::filesystem;

namespace {

// With fanOut and leafFanOut the four levels hold 10, 100, 1,000 and 19,000 folders, 20,110 in
// all; "Dysk 0" and everything below it is the tenth that the pair-by-pair walk and the scaled
// rows use.
constexpr int topFolders = 10;  // the pair-by-pair walk takes one of them
constexpr int fanOut = 10;
// Children of each third-level folder; the fourth level gets none.
constexpr int leafFanOut = 19;
// Files to write, not files made: a name drawn twice in one folder reopens the same file, so the
// tree can hold fewer, which is why countFiles reports the real number.
constexpr int fileCount = 250000;
// Written only after the last file, so a generation cut short leaves no marker, and main then
// refuses the non-empty folder instead of reusing half a tree.
const char* const markerName = ".miotelnik-walk-tree-v1";

const std::vector<std::string> stems = {
    "dokument", "Raport", "zdjęcie", "IMG_", "DSC", "notatki", "faktura", "index", "main", "util",
    "README", "projekt", "lista zakupów", "umowa", "wykres", "dane", "test", "config", "style",
    "script", "mapa", "życiorys", "Świadectwo", "wakacje nad morzem", "Kopia zapasowa", "program"};
const std::vector<std::string> extensions = {
    "txt", "docx", "pdf", "jpg", "JPG", "png", "cpp", "h", "py", "html", "css", "js", "xml", "json",
    "mp3", "odt", "xlsx", "csv", "zip", "c", "java", "md", "ini", "dll", "exe", "so", "log", "dat"};
// Names the catalogue finds: about one file in twenty-five.
const std::vector<std::string> leftovers = {
    "~$%s.docx", "%s.tmp", "%s.bak", "%s.old", "Thumbs.db", "error%d.log", "%s[1].php", "%s.~1",
    "%s.chk", "%s.dmp", "%s.$$$", "%s.err", "file%03d._dd", "%s.backup", "zalo%d.txt", "%s_BAK_%d",
    "%s.gid", "%s.TMP", "%s[2].js", "%s.wbk", "%s.pch", "%s.ilk", "chklist.%03d", "%s@poczta.txt"};

// Expands a leftovers pattern: %s takes the stem, %03d takes n modulo 1000 in three digits, %d
// takes n whole, and any other % is copied as it is. For example "file%03d._dd" with n 12345 gives
// "file345._dd", and "%s_BAK_%d" with stem "dane" and n 5 gives "dane_BAK_5".
std::string fill(const std::string& pattern, const std::string& stem, int n)
{
    std::string out;
    for (size_t i = 0; i < pattern.size(); ++i) {
        if (pattern[i] == '%' && i + 1 < pattern.size()) {
            if (pattern[i + 1] == 's') {
                out += stem;
                ++i;
                continue;
            }
            // compare reads at most the characters that remain, so a pattern ending in "%0" is not
            // overrun; i += 3 plus the loop's ++i steps past all four characters.
            if (pattern.compare(i, 4, "%03d") == 0) {
                char buf[8];
                std::snprintf(buf, sizeof buf, "%03d", n % 1000);
                out += buf;
                i += 3;
                continue;
            }
            if (pattern[i + 1] == 'd') {
                out += std::to_string(n);
                ++i;
                continue;
            }
        }
        out += pattern[i];
    }
    return out;
}

void generateTree(const fs::path& root)
{
    std::printf("Generating the tree in %s ...\n", root.c_str());
    std::fflush(stdout);
    // A fixed seed, so every generation draws the same names and folder layout.
    std::mt19937 rng(2024);
    // Picks one element uniformly; the vector must not be empty.
    auto pick = [&](const auto& v) -> const auto& { return v[std::uniform_int_distribution<size_t>(0, v.size() - 1)(rng)]; };

    std::vector<fs::path> folders;
    std::vector<fs::path> level;
    for (int i = 0; i < topFolders; ++i)
        level.push_back(root / ("Dysk " + std::to_string(i)));
    // Level by level: each folder is created and recorded, then its children are queued for the
    // next depth; depth 3 gets no children.
    for (int depth = 0; depth < 4; ++depth) {
        std::vector<fs::path> next;
        for (const fs::path& f : level) {
            fs::create_directories(f);
            folders.push_back(f);
            if (depth == 3)
                continue;
            const int children = depth == 2 ? leafFanOut : fanOut;
            for (int c = 0; c < children; ++c) {
                // The child index keeps siblings' names apart even when the same stem is drawn
                // twice.
                std::string name = pick(stems) + " " + std::to_string(c);
                // About one child in 200 becomes ".git", and about one in 100 of the rest gets
                // ".tmp".
                if (std::uniform_int_distribution<int>(0, 199)(rng) == 0)
                    name = ".git";  // a few hidden folders, as in real homes
                else if (std::uniform_int_distribution<int>(0, 99)(rng) == 0)
                    name += ".tmp";  // a folder the mask matches
                next.push_back(f / name);
            }
        }
        level = std::move(next);
    }
    // Files go to any folder at any depth, uniformly, not only to the leaves.
    std::uniform_int_distribution<size_t> anyFolder(0, folders.size() - 1);
    for (int i = 0; i < fileCount; ++i) {
        const fs::path& folder = folders[anyFolder(rng)];
        std::string name;
        // kind 0 to 3, about 4 in 100, gives a name the catalogue finds; kind 4, 1 in 100, gives a
        // hidden "rc" file; the other 95 get an ordinary name whose number, i modulo 977, repeats
        // across the tree.
        const int kind = std::uniform_int_distribution<int>(0, 99)(rng);
        if (kind < 4)
            name = fill(pick(leftovers), pick(stems), i);
        else if (kind < 5)
            name = "." + pick(stems) + "rc";
        else
            name = pick(stems) + " " + std::to_string(i % 977) + "." + pick(extensions);
        // Each file holds one byte; a name already there is overwritten.
        std::ofstream(folder / name).put('x');
    }
    std::ofstream(root / markerName) << folders.size() << " folders\n";
    std::printf("  %zu folders\n", folders.size());
}

// Processor time (user + system) of this process or of its finished children.
double cpuSeconds(int who)
{
    // RUSAGE_CHILDREN counts only children already waited for, so callers read it before a start
    // and after the wait and take the difference.
    struct rusage u;
    getrusage(who, &u);
    auto sec = [](const timeval& t) { return double(t.tv_sec) + double(t.tv_usec) / 1e6; };
    return sec(u.ru_utime) + sec(u.ru_stime);
}

struct Timing {
    // Both start at 1e300, so the first std::min over a run replaces them.
    double wall = 1e300;
    double cpu = 1e300;
};

// Output and errors go to the null device, so the timing leaves out any terminal;
// waitForFinished(-1) waits with no time limit.
Timing runProcess(const QString& program, const QStringList& args)
{
    QProcess p;
    p.setStandardOutputFile(QProcess::nullDevice());
    p.setStandardErrorFile(QProcess::nullDevice());
    const double cpu0 = cpuSeconds(RUSAGE_CHILDREN);
    QElapsedTimer t;
    t.start();
    p.start(program, args);
    p.waitForFinished(-1);
    return {double(t.nsecsElapsed()) / 1e9, cpuSeconds(RUSAGE_CHILDREN) - cpu0};
}

int countFiles(const QString& dir)
{
    QProcess p;
    // The folder goes in as $1 to sh, with "sh" as $0, so a path with spaces or quotes stays one
    // argument to find.
    p.start("sh", {"-c", "find \"$1\" -type f | wc -l", "sh", dir});
    p.waitForFinished(-1);
    return p.readAllStandardOutput().trimmed().toInt();
}

struct WalkResult {
    double seconds = 0;
    double cpu = 0;
    qint64 fileEvents = 0;
    qint64 folderEvents = 0;
    int uniqueFiles = 0;
    qint64 longestGapMs = 0;  // between two ticks of a 10 ms timer on the main thread
};

// Four components as a scan drives them: the pairs of each, started one after
// another, handlers that keep a unique list as the results list does.
WalkResult walk(const QString& dir, bool shared, int components = 4)
{
    // One mask list per component; with one component every list is merged into the first, so a
    // single search carries all masks.
    auto perComponent = test::advancedModeMasks();
    if (components == 1) {
        for (int c = 1; c < 4; ++c)
            perComponent[0] << perComponent[size_t(c)];
    }
    // Fixed at four, so components may be at most 4.
    ThlcFileSearch searches[4];
    QSet<QString> unique;
    QStringList rows;
    WalkResult result;
    int running = 0;
    QEventLoop loop;
    for (int c = 0; c < components; ++c) {
        ThlcFileSearch& s = searches[c];
        s.SharedWalk = shared;
        for (const QString& mask : perComponent[size_t(c)])
            s.Add(dir, mask);
        // fileEvents counts every report, even of a file two components both find; the set keeps
        // each name once and rows keeps the order names were first seen in.
        s.OnFileFound = [&](ThlcFileSearch*, const QString& name, const SearchRec&, bool&) {
            ++result.fileEvents;
            if (!unique.contains(name)) {
                unique.insert(name);
                rows.append(name);
            }
        };
        // Only the second component gets a folder handler, so folderEvents counts that one
        // component's reports.
        if (c == 1)
            s.OnPathChange = [&](ThlcFileSearch*, const QString&, const SearchRec&, bool&) {
                ++result.folderEvents;
            };
        // The loop ends when the counter, raised before each Start, returns to zero as the last
        // component stops.
        s.OnStop = [&](ThlcFileSearch*) {
            if (--running == 0)
                loop.quit();
        };
    }
    QElapsedTimer gap;
    QTimer ticker;
    ticker.setInterval(10);
    // Each tick restarts gap; a tick held back by handler work on the main thread shows as an
    // interval longer than 10 ms, and the longest is kept.
    QObject::connect(&ticker, &QTimer::timeout, [&] {
        result.longestGapMs = std::max(result.longestGapMs, gap.restart());
    });
    // RUSAGE_SELF counts every thread of this process, not only the main one.
    const double cpu0 = cpuSeconds(RUSAGE_SELF);
    QElapsedTimer t;
    t.start();
    gap.start();
    ticker.start();
    for (int c = 0; c < components; ++c) {
        ++running;
        searches[c].Start();
    }
    loop.exec();
    result.seconds = double(t.nsecsElapsed()) / 1e9;
    result.cpu = cpuSeconds(RUSAGE_SELF) - cpu0;
    // Unique files, not events: with overlapping masks this can be lower than fileEvents.
    result.uniqueFiles = int(rows.size());
    return result;
}

// The best of several runs (the machine may be busy with other work).
template <typename F>
Timing best(int runs, F&& f)
{
    // Wall and processor time are each the minimum over the runs, so the two can come from
    // different runs.
    Timing b;
    for (int i = 0; i < runs; ++i) {
        const Timing t = f();
        b.wall = std::min(b.wall, t.wall);
        b.cpu = std::min(b.cpu, t.cpu);
    }
    return b;
}

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QString dir;
    int runs = 3;
    const QStringList args = app.arguments();
    for (int i = 1; i < args.size(); ++i) {
        // Any argument other than --runs, or a --runs with no value after it, is taken as the tree
        // folder; the last one wins.
        if (args[i] == "--runs" && i + 1 < args.size())
            runs = std::max(1, args[++i].toInt());
        else
            dir = args[i];
    }
    if (dir.isEmpty()) {
        const QByteArray tmp = qgetenv("TMPDIR");
        dir = (tmp.isEmpty() ? QString("/tmp") : QString::fromLocal8Bit(tmp)) + "/miotelnik-walk-tree";
    }
    // encodeName gives the local 8-bit bytes the file system uses, so non-ASCII folder names reach
    // std::filesystem unchanged.
    const fs::path root = QFile::encodeName(dir).toStdString();
    if (!fs::exists(root / markerName)) {
        // Never clear a folder the bench did not make.
        std::error_code ec;
        // A missing or empty folder is generated into; is_empty with an error code does not throw.
        if (fs::exists(root) && !fs::is_empty(root, ec)) {
            std::fprintf(stderr, "%s exists and holds no generated tree; give an empty or new folder.\n",
                         root.c_str());
            return 2;
        }
        generateTree(root);
    }
    // One of the ten top folders, so about a tenth of the tree.
    const QString tenth = dir + "/Dysk 0";

    // Warm the caches once; every figure below is a warm-cache figure.
    runProcess("find", {dir, "-type", "f"});
    const int files = countFiles(dir);
    std::printf("Tree %s: %d files\n", qPrintable(dir), files);

    // Builds "find DIR -type f ( -iname A -o -iname B ... )"; the size check puts -o only between
    // tests: after the first mask the list holds 6 items, so the second mask is preceded by -o.
    QStringList inameArgs{dir, "-type", "f", "("};
    for (const QString& mask : test::catalogueMasks()) {
        if (inameArgs.size() > 4)
            inameArgs << "-o";
        QString pattern = mask;
        // In find's patterns brackets form a character class; escaped, a [ or ] in a mask matches
        // only itself.
        pattern.replace("[", "\\[").replace("]", "\\]");  // plain characters, as in the catalogue
        inameArgs << "-iname" << pattern;
    }
    inameArgs << ")";

    // find and the shared walk take turns, so that a busy machine weighs on
    // both alike; each keeps its best run.
    Timing find;
    // sharedFull keeps the whole result of the fastest full walk for the event counts printed
    // below, while shared takes the wall and cpu minima separately.
    WalkResult sharedFull;
    sharedFull.seconds = 1e300;
    Timing shared;
    for (int i = 0; i < runs; ++i) {
        const Timing f = runProcess("find", {dir, "-type", "f"});
        find.wall = std::min(find.wall, f.wall);
        find.cpu = std::min(find.cpu, f.cpu);
        const WalkResult r = walk(dir, true);
        if (r.seconds < sharedFull.seconds)
            sharedFull = r;
        shared.wall = std::min(shared.wall, r.seconds);
        shared.cpu = std::min(shared.cpu, r.cpu);
    }
    // The 118-test find runs half as often as the others, but at least once.
    const Timing find118 = best(std::max(1, runs / 2), [&] { return runProcess("find", inameArgs); });
    const Timing sharedTenth = best(runs, [&] {
        const WalkResult r = walk(tenth, true);
        return Timing{r.seconds, r.cpu};
    });
    // A single run, not the best of several.
    const WalkResult pairTenth = walk(tenth, false);

    std::printf("\n%-50s %8s %7s %8s %7s\n", "(best of runs, warm cache)", "wall s", "x find", "cpu s", "x find");
    // scale multiplies the tenth-tree figures by ten before both are divided by the whole-tree
    // find; for example 0.4 s on the tenth prints as 4.000 s.
    auto row = [&](const char* what, Timing t, double scale = 1) {
        std::printf("%-50s %8.3f %7.2f %8.3f %7.2f\n", what, t.wall * scale, t.wall * scale / find.wall,
                    t.cpu * scale, t.cpu * scale / find.cpu);
    };
    row("find DIR -type f > /dev/null", find);
    row("find DIR -type f with 118 -iname tests", find118);
    row("shared walk, 4 components, events to main thread", shared);
    row("shared walk on a tenth of the tree, x10", sharedTenth, 10);
    row("pair-by-pair walk on a tenth of the tree, x10", Timing{pairTenth.seconds, pairTenth.cpu}, 10);
    std::printf("\nshared walk: %lld file events, %d unique files, %lld folder events, "
                "longest main-thread gap %lld ms\n",
                (long long)sharedFull.fileEvents, sharedFull.uniqueFiles,
                (long long)sharedFull.folderEvents, (long long)sharedFull.longestGapMs);
    // Both sides are the unscaled tenth figures, so the ratio needs no scale.
    std::printf("pair-by-pair / shared (same tenth): %.1f x wall, %.1f x cpu\n",
                pairTenth.seconds / sharedTenth.wall, pairTenth.cpu / sharedTenth.cpu);
    // Only wall time is judged against the target; the cpu ratio is printed alongside.
    std::printf("target: shared walk within 2x of find: %s (%.2f x wall, %.2f x cpu)\n",
                shared.wall <= 2 * find.wall ? "met" : "NOT met", shared.wall / find.wall,
                shared.cpu / find.cpu);
    return 0;
}
