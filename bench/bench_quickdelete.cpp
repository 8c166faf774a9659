// Quick delete benchmark: the main window's quick delete (SpeedButton4) of
// every row of the results list, on fixtures of 5,000 and 20,000 found files,
// with all its bookkeeping: the assessment of each row, the run lists, the
// byte sums, the stored deleted-files total in the settings hive, the size
// texts. Peer: `rm -f` of the same files (one xargs run), measured in the
// same run on a fixture made the same way. Figures: the time per file (it
// should not grow with the list), the ratio to rm, and the longest time the
// window's event loop went without a turn during the delete, and the
// processor time of the main thread. As a user does, the fixture's folder is
// chosen in the window's folder tree first (the tree then watches it); with
// --flat every file lies directly in that folder instead of 500 a subfolder.
// Undo is off (the loop is what is measured) unless --undo is given;
// --no-tree leaves the tree at its start folder, for comparison.
//
//   bench_quickdelete [--runs N] [--flat] [--undo] [--no-tree] [SIZE...]
//
// Runs in a home of its own under the temporary folder (the settings hive
// included) and removes it at the end. The 80 ms pause that ends the command
// is taken off the measured time.

#include "results/ui/CheckListBox.h"
#include "app/SettingsSchema.h"
#include "app/ui/SearchForm.h"
#include "bench/BenchSupport.h"
#include "bench/ScanFolder.h"
#include "bench/SilentPrompts.h"
#include "platform/Prompts.h"
#include "platform/RegistryHive.h"
#include "platform/Shell.h"
#include "platform/Sound.h"

#include <QApplication>
#include <QLabel>
#include <QProcess>
#include <QTimer>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <ctime>
#include <cstdio>
#include <cstdlib>
#include <vector>

using namespace miotelnik;
using miotelnik::bench::NoShell;
using miotelnik::bench::SilentPrompts;

namespace {

class SilentSound : public Sound {
public:
    void play(SoundId) override {}
};

constexpr double kPauseSeconds = 0.080;

using miotelnik::bench::makeFixture;

// The fixture's files directly in `root`, named and sized as makeFixture's.
QStringList makeFlatFixture(const QString& root, int count)
{
    QStringList paths;
    for (const QString& path : makeFixture(root + QStringLiteral("/tmp-flat"), count)) {
        const QString flat = root + u'/' + path.section(u'/', -1);
        if (!QFile::rename(path, flat)) {
            std::fprintf(stderr, "cannot move %s\n", qPrintable(path));
            std::exit(1);
        }
        paths << flat;
    }
    QDir(root + QStringLiteral("/tmp-flat")).removeRecursively();
    return paths;
}

double mainThreadSeconds()
{
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) / 1e9;
}

// rm of the files, fed through xargs as a shell user would; seconds.
double removeWithRm(const QStringList& paths)
{
    QByteArray list;
    for (const QString& path : paths)
        list += QFile::encodeName(path) + '\0';
    QProcess rm;
    QElapsedTimer timer;
    timer.start();
    rm.start(QStringLiteral("xargs"), {QStringLiteral("-0"), QStringLiteral("rm"), QStringLiteral("-f")});
    rm.waitForStarted();
    rm.write(list);
    rm.closeWriteChannel();
    rm.waitForFinished(-1);
    return timer.nsecsElapsed() / 1e9;
}

}  // namespace

int main(int argc, char** argv)
{
    QTemporaryDir home(QDir::tempPath() + QStringLiteral("/miotelnik-quickdelete-XXXXXX"));
    if (!home.isValid())
        return 1;
    for (const char* sub : {"/.config", "/.local/share", "/work"})
        QDir().mkpath(home.path() + QString::fromLatin1(sub));
    setenv("HOME", qPrintable(home.path()), 1);
    setenv("XDG_CONFIG_HOME", qPrintable(home.path() + QStringLiteral("/.config")), 1);
    setenv("XDG_DATA_HOME", qPrintable(home.path() + QStringLiteral("/.local/share")), 1);
    if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY"))
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QApplication app(argc, argv);

    int runs = 3;
    bool flat = false;
    bool undo = false;
    bool inTree = true;
    std::vector<int> sizes;
    const QStringList args = app.arguments().mid(1);
    for (qsizetype i = 0; i < args.size(); ++i) {
        if (args[i] == QStringLiteral("--runs") && i + 1 < args.size())
            runs = args[++i].toInt();
        else if (args[i] == QStringLiteral("--flat"))
            flat = true;
        else if (args[i] == QStringLiteral("--undo"))
            undo = true;
        else if (args[i] == QStringLiteral("--no-tree"))
            inTree = false;  // the tree left at its start folder (for comparison)
        else
            sizes.push_back(args[i].toInt());
    }
    if (sizes.empty())
        sizes = {5'000, 20'000};

    SilentPrompts prompts;
    SilentSound sound;
    NoShell shell;
    const Services services{prompts, sound, shell};
    RegistryHive hive;
    hive.openKey(QStringLiteral("Miotelnik\\Usunieto"), true);
    hive.writeString(QStringLiteral("Miotelnik\\Usunieto"), QStringLiteral("Listbox"), QStringLiteral("0"));
    // The delete loop itself is measured: undo, which first packs every file
    // into a record, is switched off unless asked for (--undo).
    hive.openKey(settings::kSwitchKey, true);
    hive.writeString(settings::kSwitchKey, settings::kUndoEnabled, undo ? QStringLiteral("1") : QStringLiteral("0"));

    std::printf("%s, %s\n", flat ? "every file directly in the fixture's folder" : "500 files a subfolder",
                inTree ? "the folder chosen in the tree" : "the tree left at its start folder");
    std::printf("%8s %10s %14s %10s %10s %14s %12s\n", "files", "best s", "per file us", "rm s", "x rm",
                "longest gap ms", "main cpu s");
    std::vector<double> perFile;
    for (int count : sizes) {
        double best = 1e30;
        double bestRm = 1e30;
        qint64 worstGap = 0;
        double bestMainCpu = 1e30;
        for (int run = 0; run < runs; ++run) {
            const QString root = home.path() + QStringLiteral("/work/run");
            bestRm = std::min(bestRm, removeWithRm(flat ? makeFlatFixture(root, count) : makeFixture(root, count)));
            QDir(root).removeRecursively();
            QDir().mkpath(root);
            const QStringList paths = flat ? makeFlatFixture(root, count) : makeFixture(root, count);
            TSearchForm form(services);
            form.show();
            if (inTree && !bench::chooseScanFolder(form, root))
                return 1;
            // The tree lists the chosen folder and watches it, as it does for a user.
            QElapsedTimer listing;
            listing.start();
            while (listing.elapsed() < 1000)
                QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
            for (const QString& path : paths)
                form.results->addResultRow(path);

            // The event loop's turns, seen by a timer that wants one every 5 ms.
            QElapsedTimer sinceTurn;
            QElapsedTimer timer;
            qint64 longestGap = 0;
            QTimer turns;
            QObject::connect(&turns, &QTimer::timeout, [&] {
                const qint64 gap = sinceTurn.restart();
                if (std::getenv("MIOTELNIK_BENCH_GAPS") && gap > 50)  // where the long waits fall
                    std::fprintf(stderr, "gap %lld ms at %lld ms\n", static_cast<long long>(gap),
                                 static_cast<long long>(timer.elapsed()));
                longestGap = std::max(longestGap, gap);
            });
            turns.start(5);
            timer.start();
            sinceTurn.start();
            const double cpu0 = mainThreadSeconds();
            form.deletion->SpeedButton4Click();
            const double seconds = timer.nsecsElapsed() / 1e9 - kPauseSeconds;
            // Changes the tree learns of after the loop are the main thread's work too.
            QElapsedTimer settle;
            settle.start();
            while (settle.elapsed() < 500)
                QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
            bestMainCpu = std::min(bestMainCpu, mainThreadSeconds() - cpu0);
            turns.stop();
            // The last stretch ends with the pause after the loop, not counted.
            longestGap = std::max(longestGap, sinceTurn.elapsed() - qint64(kPauseSeconds * 1000));
            worstGap = std::max(worstGap, longestGap);

            if (form.ListBox1->count() != 0 || form.run.lists.deletedCount() != count) {
                std::fprintf(stderr, "quick delete left %d rows, recorded %lld (status: %s)\n", form.ListBox1->count(),
                             static_cast<long long>(form.run.lists.deletedCount()), qPrintable(form.Label12->text()));
                return 1;
            }
            for (const QString& path : paths)
                if (QFile::exists(path)) {
                    std::fprintf(stderr, "not deleted: %s\n", qPrintable(path));
                    return 1;
                }
            QDir(root).removeRecursively();
            best = std::min(best, seconds);
        }
        perFile.push_back(best / count * 1e6);
        std::printf("%8d %10.3f %14.1f %10.3f %10.2f %14lld %12.3f\n", count, best, perFile.back(), bestRm,
                    best / bestRm, static_cast<long long>(worstGap), bestMainCpu);
        std::fflush(stdout);
    }
    if (perFile.size() >= 2)
        std::printf("per-file time ratio, %d to %d files: %.2f (flat: about 1)\n", sizes.front(), sizes.back(),
                    perFile.back() / perFile.front());
    return 0;
}
