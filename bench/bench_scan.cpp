// Scan benchmark: a whole advanced-mode scan through the real main window,
// offscreen, from the start button to the end of the run, on the generated
// tree of about 250,000 files (see BenchSupport.h); against `find` with the
// 135 masks (the catalogue and its Linux group) as case-insensitive patterns
// and a bare `find -type f`, in one run. While the scan runs, a 10 ms timer on the main thread records the
// longest gap between two of its ticks: how long the window was ever kept
// from answering.
//
//   bench_scan [TREE_DIR] [--runs N]
//
// The program's settings and data go to a temporary home made for the run,
// never to the user's own.

#include "results/ui/CheckListBox.h"
#include "platform/ui/FolderTree.h"
#include "app/ui/SearchForm.h"
#include "bench/BenchSupport.h"
#include "bench/ScanFolder.h"
#include "bench/SilentPrompts.h"
#include "platform/Prompts.h"
#include "platform/Shell.h"
#include "platform/Sound.h"
#include "results/ui/FullListForm.h"

#include <QApplication>
#include <QCheckBox>
#include <QEventLoop>
#include <QFileSystemModel>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTimer>

#include <functional>

using namespace miotelnik;
using namespace miotelnik::bench;

namespace {

struct ScanResult {
    Timing timing;
    int rows = 0;
    qint64 longestGapMs = 0;
    double longestGapEndsAt = 0;  // seconds after the start
    double startSeconds = 0;      // the starter itself (Button11Click)
};

ScanResult scanThroughWindow(TSearchForm& form, WatchedSound& sound)
{
    form.ListBox1->clear();
    QEventLoop loop;
    sound.onPlay = [&](SoundId id) {
        if (id == SoundId::Gotowe)
            QTimer::singleShot(0, &loop, &QEventLoop::quit);  // after the end of the run has been handled
    };
    ScanResult result;
    QElapsedTimer gap;
    QTimer ticker;
    ticker.setInterval(10);
    QElapsedTimer t;
    QObject::connect(&ticker, &QTimer::timeout, [&] {
        const qint64 g = gap.restart();
        if (g > result.longestGapMs) {
            result.longestGapMs = g;
            result.longestGapEndsAt = double(t.nsecsElapsed()) / 1e9;
        }
    });
    const double cpu0 = cpuSeconds(RUSAGE_SELF);
    t.start();
    gap.start();
    ticker.start();
    form.Button11->click();
    result.startSeconds = double(t.nsecsElapsed()) / 1e9;
    loop.exec();
    result.timing = {double(t.nsecsElapsed()) / 1e9, cpuSeconds(RUSAGE_SELF) - cpu0};
    ticker.stop();
    result.rows = form.ListBox1->count();
    sound.onPlay = nullptr;
    return result;
}

}  // namespace

int main(int argc, char** argv)
{
    // A home of our own: the window writes its clip and its registry hive.
    QTemporaryDir home;
    if (!home.isValid())
        return 2;
    useHome(home);
    QApplication app(argc, argv);

    QString dir;
    int runs = 3;
    bool scanOnly = false;
    bool keepAttributes = false;
    const QStringList args = app.arguments();
    for (int i = 1; i < args.size(); ++i) {
        if (args[i] == "--keep-attributes")
            keepAttributes = true;  // CheckBox103 off
        else if (args[i] == "--scan-only")
            scanOnly = true;  // for profiling: no find with 135 patterns
        else if (args[i] == "--runs" && i + 1 < args.size())
            runs = std::max(1, args[++i].toInt());
        else
            dir = args[i];
    }
    if (dir.isEmpty())
        dir = defaultTreeDir();
    if (!ensureTree(dir))
        return 2;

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
    form.settingsTab->CheckBox103->setChecked(!keepAttributes);
    form.settingsTab->RadioButton3->setChecked(true);  // advanced mode (its warning answered OK)

    runProcess("find", {dir, "-type", "f"});  // warm the caches: every figure is a warm-cache one
    const int files = countFiles(dir);
    std::printf("Tree %s: %d files\n", qPrintable(dir), files);

    // The window searches the Linux group too (its switch is on by default),
    // so find gets the same 135 masks.
    form.settingsTab->CheckBoxLinux->setChecked(true);
    QStringList masks;
    for (const MaskEntry& entry : catalogueInForce(true))
        masks << entry.maskText();
    const QStringList inameArgs = findInameArgs(dir, masks);

    // The commands take turns, so that a busy machine weighs on all alike;
    // each keeps its best run.
    Timing find, find118;
    ScanResult scan;
    scan.timing.wall = 1e300;
    qint64 worstGap = 0;
    for (int i = 0; i < runs; ++i) {
        const Timing f = runProcess("find", {dir, "-type", "f"});
        find.wall = std::min(find.wall, f.wall);
        find.cpu = std::min(find.cpu, f.cpu);
        const ScanResult s = scanThroughWindow(form, sound);
        worstGap = std::max(worstGap, s.longestGapMs);
        if (s.timing.wall < scan.timing.wall)
            scan = s;
        if (!scanOnly && i < std::max(1, runs / 2)) {
            const Timing f118 = runProcess("find", inameArgs);
            find118.wall = std::min(find118.wall, f118.wall);
            find118.cpu = std::min(find118.cpu, f118.cpu);
        }
    }
    int findRows = 0;
    {
        QProcess p;
        p.start("find", inameArgs);
        p.waitForFinished(-1);
        findRows = int(p.readAllStandardOutput().count('\n'));
    }

    std::printf("\n%-52s %8s %7s %8s %7s\n", "(best of runs, warm cache)", "wall s", "x find", "cpu s", "x find");
    auto row = [&](const char* what, Timing t) {
        std::printf("%-52s %8.3f %7.2f %8.3f %7.2f\n", what, t.wall, t.wall / find.wall, t.cpu, t.cpu / find.cpu);
    };
    row("find DIR -type f > /dev/null", find);
    row("find DIR -type f with 135 -iname tests", find118);
    row("advanced scan through the main window (Button11)", scan.timing);
    std::printf("\nstarter %.3f s; longest main-thread gap ended %.3f s after the start", scan.startSeconds,
                scan.longestGapEndsAt);
    std::printf("\nscan: %d rows (find with 135 -iname: %d files); longest main-thread gap %lld ms "
                "(worst of %d runs %lld ms)\n",
                scan.rows, findRows, (long long)scan.longestGapMs, runs, (long long)worstGap);
    std::printf("target: scan within 2.5x of find: %s (%.2f x wall); main thread gap under 100 ms: %s\n",
                scan.timing.wall <= 2.5 * find.wall ? "met" : "NOT met", scan.timing.wall / find.wall,
                worstGap < 100 ? "met" : "NOT met");
    return 0;
}
