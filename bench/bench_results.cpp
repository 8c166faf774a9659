// Results-list benchmark: the main window at scale, offscreen.
//
// 1. A safe-mode scan that finds 200,000 files (1,000 "*.tmp" files in each
//    of 200 folders) through the real window, from the start button to the
//    end of the run, against `miotelnik-cli scan --mode bezpieczny` of the
//    same tree, in one run, best of N each; the longest gap between two
//    ticks of a 10 ms timer on the main thread; the process's peak memory.
// 2. A list of 1,000,000 found files (loaded, as from a saved list): how
//    long scrolling to the end, selecting every row and sorting take, each
//    with the repaint of the list that follows.
//
//   bench_results [TREE_DIR] [--runs N] [--rows N] [--keep-attributes]
//
// The program's settings and data go to a temporary home made for the run.

#include "results/ui/CheckListBox.h"
#include "platform/ui/FolderTree.h"
#include "app/ui/SearchForm.h"
#include "bench/BenchSupport.h"
#include "bench/ScanFolder.h"
#include "bench/SilentPrompts.h"
#include "platform/Shell.h"
#include "platform/Sound.h"
#include "results/ResultsOrder.h"
#include "results/ui/FullListForm.h"

#include <QApplication>
#include <QCheckBox>
#include <QEventLoop>
#include <QFileSystemModel>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTimer>

#include <functional>

using namespace miotelnik;
using namespace miotelnik::bench;

namespace {

constexpr int kFolders = 200;
constexpr int kFilesPerFolder = 1000;
const char* const kMarker = ".miotelnik-matches-tree-v1";

bool ensureMatchesTree(const QString& dir)
{
    if (QFile::exists(dir + '/' + kMarker))
        return true;
    if (QDir(dir).exists() && !QDir(dir).isEmpty()) {
        std::fprintf(stderr, "%s exists and holds no generated tree; give an empty or new folder.\n", qPrintable(dir));
        return false;
    }
    for (int f = 0; f < kFolders; ++f) {
        const QString folder = dir + QStringLiteral("/folder%1").arg(f, 3, 10, QLatin1Char('0'));
        QDir().mkpath(folder);
        for (int i = 0; i < kFilesPerFolder; ++i) {
            QFile file(folder + QStringLiteral("/plik%1.tmp").arg(i));
            if (!file.open(QIODevice::WriteOnly)) {
                std::fprintf(stderr, "cannot write %s\n", qPrintable(file.fileName()));
                return false;
            }
        }
    }
    QFile marker(dir + '/' + kMarker);
    return marker.open(QIODevice::WriteOnly);
}

struct ScanResult {
    double wall = 1e300;
    int rows = 0;
    qint64 longestGapMs = 0;
};

ScanResult scanThroughWindow(TSearchForm& form, WatchedSound& sound)
{
    form.ListBox1->clear();
    QEventLoop loop;
    sound.onPlay = [&](SoundId id) {
        if (id == SoundId::Gotowe)
            QTimer::singleShot(0, &loop, &QEventLoop::quit);
    };
    ScanResult result;
    QElapsedTimer gap;
    QTimer ticker;
    ticker.setInterval(10);
    QObject::connect(&ticker, &QTimer::timeout, [&] { result.longestGapMs = std::max(result.longestGapMs, gap.restart()); });
    QElapsedTimer t;
    t.start();
    gap.start();
    ticker.start();
    form.Bezpieczny->click();
    loop.exec();
    result.wall = double(t.nsecsElapsed()) / 1e9;
    ticker.stop();
    result.rows = form.ListBox1->count();
    sound.onPlay = nullptr;
    return result;
}

double peakMegabytes()
{
    struct rusage u;
    getrusage(RUSAGE_SELF, &u);
    return double(u.ru_maxrss) / 1024.0;
}

// Runs `step`, then lets the list repaint; the seconds both took.
double timed(CheckListBox& list, const std::function<void()>& step)
{
    QElapsedTimer t;
    t.start();
    step();
    list.viewport()->repaint();
    QCoreApplication::processEvents();
    return double(t.nsecsElapsed()) / 1e9;
}

}  // namespace

int main(int argc, char** argv)
{
    QTemporaryDir home;
    if (!home.isValid())
        return 2;
    useHome(home);
    QApplication app(argc, argv);

    QString dir;
    int runs = 3;
    int manyRows = 1'000'000;
    bool keepAttributes = false;
    const QStringList args = app.arguments();
    for (int i = 1; i < args.size(); ++i) {
        if (args[i] == "--runs" && i + 1 < args.size())
            runs = std::max(1, args[++i].toInt());
        else if (args[i] == "--keep-attributes")
            keepAttributes = true;  // CheckBox103 off
        else if (args[i] == "--rows" && i + 1 < args.size())
            manyRows = std::max(1, args[++i].toInt());
        else if (!args[i].startsWith(QLatin1Char('-')))
            dir = args[i];
        else {
            // Never a tree made in a folder named after a mistyped option.
            std::fprintf(stderr, "usage: bench_results [TREE_DIR] [--runs N] [--rows N] [--keep-attributes]\n");
            return 2;
        }
    }
    if (dir.isEmpty()) {
        const QByteArray tmp = qgetenv("TMPDIR");
        dir = (tmp.isEmpty() ? QString("/tmp") : QString::fromLocal8Bit(tmp)) + "/miotelnik-matches-tree";
    }
    if (!ensureMatchesTree(dir))
        return 2;
    const QString cli = QCoreApplication::applicationDirPath() + "/../miotelnik-cli";
    if (!QFile::exists(cli)) {
        std::fprintf(stderr, "%s is missing: build miotelnik-cli first.\n", qPrintable(cli));
        return 2;
    }

    SilentPrompts prompts;
    WatchedSound sound;
    NoShell shell;
    Services services{prompts, sound, shell};
    TForm1 form1(services);
    TSearchForm form(services);
    form.attachWindows({&form1});
    form.show();
    if (!chooseScanFolder(form, dir))
        return 2;
    form.settingsTab->RadioButton4->setChecked(true);  // safe mode
    if (keepAttributes)
        form.settingsTab->CheckBox103->setChecked(false);

    runProcess("find", {dir, "-type", "f"});  // warm the caches
    std::printf("Tree %s: %d files in %d folders\n", qPrintable(dir), countFiles(dir), kFolders);

    // Turns taken, so a busy machine weighs on both alike; best of each.
    Timing cliBest;
    ScanResult scan;
    qint64 worstGap = 0;
    for (int i = 0; i < runs; ++i) {
        const Timing c = runProcess(cli, {"scan", "--mode", "bezpieczny", dir});
        cliBest.wall = std::min(cliBest.wall, c.wall);
        const ScanResult s = scanThroughWindow(form, sound);
        worstGap = std::max(worstGap, s.longestGapMs);
        if (s.wall < scan.wall)
            scan = s;
    }
    const double peak = peakMegabytes();
    std::printf("\n%-58s %8s %8s\n", "(best of runs, warm cache)", "wall s", "x cli");
    std::printf("%-58s %8.3f %8.2f\n", "miotelnik-cli scan --mode bezpieczny DIR > /dev/null", cliBest.wall, 1.0);
    std::printf("%-58s %8.3f %8.2f\n", "safe scan through the main window (Bezpieczny)", scan.wall, scan.wall / cliBest.wall);
    std::printf("rows %d; longest main-thread gap %lld ms (worst of %d runs %lld ms); peak memory %.0f MB\n", scan.rows,
                (long long)scan.longestGapMs, runs, (long long)worstGap, peak);
    std::printf("targets: window at most 2x cli: %s; gap under 100 ms: %s; peak at most 200 MB: %s\n",
                scan.wall <= 2 * cliBest.wall ? "met" : "NOT met", worstGap < 100 ? "met" : "NOT met",
                peak <= 200 ? "met" : "NOT met");

    // A long list, as loaded from a saved list of found files.
    QStringList paths;
    paths.reserve(manyRows);
    for (int i = 0; i < manyRows; ++i)
        paths << QStringLiteral("/home/ala/Pobrane/folder %1/Plik_%2.tmp").arg((i * 7919) % 5000).arg(manyRows - i);
    CheckListBox& list = *form.ListBox1;
    const double load = timed(list, [&] { list.rowsModel().replaceRows(paths); });
    const double scroll = timed(list, [&] { list.verticalScrollBar()->setValue(list.verticalScrollBar()->maximum()); });
    const double scrollUp = timed(list, [&] { list.verticalScrollBar()->setValue(list.verticalScrollBar()->maximum() / 2); });
    const double select = timed(list, [&] { form.results->Zaznaczwszystko1Click(); });
    const double click = timed(list, [&] { list.setCurrentRow(manyRows / 3, QItemSelectionModel::ClearAndSelect); });
    QElapsedTimer ordering;
    ordering.start();
    const size_t ordered = ResultsOrder().sortedOrder(paths).size();
    const double orderSeconds = double(ordering.nsecsElapsed()) / 1e9;
    const double sort = timed(list, [&] { form.results->Sortujlist1Click(); });
    std::printf("\n%d rows: load %.3f s, scroll to the end %.3f s, to the middle %.3f s, select all %.3f s, "
                "click one row %.3f s, sort %.3f s\n",
                list.count(), load, scroll, scrollUp, select, click, sort);
    const double worst = std::max({scroll, scrollUp, select, click, sort});
    std::printf("(the order of %zu rows alone: %.3f s)\n", ordered, orderSeconds);
    std::printf("target: scrolling, selecting and sorting within a second each: %s (slowest %.3f s)\n",
                worst < 1.0 ? "met" : "NOT met", worst);
    return 0;
}
