// Risk-level benchmark: a safe-mode scan through the real main window,
// offscreen, from the start button until every row shows its risk level,
// against the same scan with the rows' rating switched off (the window as it
// was: a level only after a click); then a tree of 50,000 files inside a
// git work tree that tracks them all against the same tree outside one, both
// with levels. The commands take turns; best of N each, ratios in one run.
//
//   bench_risk [TREE_DIR] [--runs N]
//
// TREE_DIR is the walk benchmark's tree (BenchSupport.h). The git trees are
// made under $TMPDIR/miotelnik-git-bench. The program's settings and data go
// to a temporary home made for the run.

#include "app/ui/SearchForm.h"
#include "bench/BenchSupport.h"
#include "bench/ScanFolder.h"
#include "bench/SilentPrompts.h"
#include "results/ui/CheckListBox.h"
#include "results/ui/FullListForm.h"
#include "results/ui/ResultsController.h"

#include <QApplication>
#include <QCheckBox>
#include <QEventLoop>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTimer>

#include <git2.h>

using namespace miotelnik;
using namespace miotelnik::bench;

namespace {

struct Run {
    double endOfRun = 0;   // seconds from the start button to the end of the run
    double levels = 0;     // ... until the last row has its level
    int rows = 0;
    int rated = 0;
    qint64 longestGapMs = 0;
};

Run scanThroughWindow(TSearchForm& form, WatchedSound& sound)
{
    form.ListBox1->clear();
    QEventLoop loop;
    sound.onPlay = [&](SoundId id) {
        if (id == SoundId::Gotowe)
            QTimer::singleShot(0, &loop, &QEventLoop::quit);
    };
    Run run;
    QElapsedTimer gap;
    QTimer ticker;
    ticker.setInterval(10);
    QObject::connect(&ticker, &QTimer::timeout, [&] { run.longestGapMs = std::max(run.longestGapMs, gap.restart()); });
    QElapsedTimer t;
    t.start();
    gap.start();
    ticker.start();
    form.Button11->click();
    loop.exec();
    run.endOfRun = double(t.nsecsElapsed()) / 1e9;
    while (form.results->ratingRows())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 2);
    QCoreApplication::processEvents();  // the last batch of levels
    run.levels = double(t.nsecsElapsed()) / 1e9;
    ticker.stop();
    sound.onPlay = nullptr;
    const ResultsModel& rows = form.ListBox1->rowsModel();
    run.rows = rows.count();
    for (int row = 0; row < rows.count(); ++row)
        run.rated += rows.levelOfRow(row).has_value();
    return run;
}

// 50,000 files in 250 folders below `root`, every fifth a `.bak` the safe
// mode finds; with `git`, a repository at `root` whose index holds them all.
bool makeGitTree(const QString& root, bool git)
{
    const QString marker = root + (git ? "/.git/index" : "/.gotowe");
    if (QFile::exists(marker))
        return true;
    QDir(root).removeRecursively();
    for (int i = 0; i < 50'000; ++i) {
        const QString folder = root + QStringLiteral("/src/modul%1").arg(i / 200);
        if (i % 200 == 0)
            QDir().mkpath(folder);
        QFile file(folder + (i % 5 == 0 ? QStringLiteral("/plik%1.c.bak") : QStringLiteral("/plik%1.c")).arg(i));
        if (!file.open(QIODevice::WriteOnly))
            return false;
        file.write("int x;\n");
    }
    if (!git) {
        QFile(marker).open(QIODevice::WriteOnly);
        return true;
    }
    git_libgit2_init();
    git_repository* repository = nullptr;
    git_index* index = nullptr;
    const bool made = git_repository_init(&repository, QFile::encodeName(root).constData(), 0) == 0
                      && git_repository_index(&index, repository) == 0
                      && git_index_add_all(index, nullptr, GIT_INDEX_ADD_FORCE, nullptr, nullptr) == 0
                      && git_index_write(index) == 0;
    std::printf("  git index: %zu entries\n", index ? git_index_entrycount(index) : size_t(0));
    git_index_free(index);
    git_repository_free(repository);
    git_libgit2_shutdown();
    return made;
}

void keepBest(Run& best, const Run& run)
{
    if (best.rows == 0 || run.levels < best.levels)
        best = run;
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
    int runs = 5;
    const QStringList args = app.arguments();
    for (int i = 1; i < args.size(); ++i) {
        if (args[i] == "--runs" && i + 1 < args.size())
            runs = std::max(1, args[++i].toInt());
        else if (args[i].startsWith(u'-')) {
            std::fprintf(stderr, "unknown option %s\n", qPrintable(args[i]));
            return 2;
        } else
            dir = args[i];
    }
    if (dir.isEmpty())
        dir = defaultTreeDir();
    if (!ensureTree(dir))
        return 2;
    const QByteArray tmp = qgetenv("TMPDIR");
    // Each tree straight in the temporary folder, which the window's tree
    // has listed from the start: a second folder under a parent the tree
    // reached only through the first was seen never to be listed.
    const QString gitBench = (tmp.isEmpty() ? QString("/tmp") : QString::fromLocal8Bit(tmp)) + "/miotelnik-git-bench";
    const QString inside = gitBench + "-w-repo";
    const QString outside = gitBench + "-bez-repo";
    if (!makeGitTree(inside, true) || !makeGitTree(outside, false)) {
        std::fprintf(stderr, "cannot make the git trees under %s\n", qPrintable(gitBench));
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
    // The attribute clearing writes every found file: a cost of its own,
    // the same with and without levels, left out of both.
    form.settingsTab->CheckBox103->setChecked(false);
    form.settingsTab->RadioButton4->setChecked(true);  // safe mode

    for (const QString& tree : {dir, inside, outside})
        runProcess("find", {tree, "-type", "f"});  // warm caches
    std::printf("Tree %s: %d files\n", qPrintable(dir), countFiles(dir));

    Run without, with, inRepo, outRepo;
    for (int i = 0; i < runs; ++i) {
        if (!chooseScanFolder(form, dir))
            return 2;
        form.results->setRatesRows(false);
        keepBest(without, scanThroughWindow(form, sound));
        form.results->setRatesRows(true);
        keepBest(with, scanThroughWindow(form, sound));
        if (!chooseScanFolder(form, outside))
            return 2;
        keepBest(outRepo, scanThroughWindow(form, sound));
        if (!chooseScanFolder(form, inside))
            return 2;
        keepBest(inRepo, scanThroughWindow(form, sound));
    }

    std::printf("\n%-58s %9s %9s %6s %6s %7s\n", "(best of runs, warm cache, safe mode)", "run s", "levels s", "rows",
                "rated", "gap ms");
    const auto row = [](const char* what, const Run& r) {
        std::printf("%-58s %9.3f %9.3f %6d %6d %7lld\n", what, r.endOfRun, r.levels, r.rows, r.rated,
                    (long long)r.longestGapMs);
    };
    row("250,000-file tree, rows not rated (as before)", without);
    row("250,000-file tree, every row rated and marked", with);
    row("50,000 files inside a git work tree tracking them", inRepo);
    row("the same 50,000 files outside a repository", outRepo);
    const double levelsRatio = with.levels / without.levels;
    const double gitRatio = inRepo.levels / outRepo.levels;
    std::printf("\nlevels shown: %.2f x the scan without them (target 1.2): %s\n", levelsRatio,
                levelsRatio <= 1.2 ? "met" : "NOT met");
    std::printf("inside a git work tree: %.2f x outside (target 1.5): %s\n", gitRatio,
                gitRatio <= 1.5 ? "met" : "NOT met");
    return 0;
}
