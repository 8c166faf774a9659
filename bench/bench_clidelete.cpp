// Command-line delete benchmark: `miotelnik-cli delete --files-from LIST` of
// 20,000 files (bench::makeFixture: folders of 500, as a scan finds them), the whole
// program run with its refusals (the files other processes hold open, read
// once; each file looked at before it goes). Peer: `rm -f` of as many files
// made the same way, fed through xargs as a shell user would, measured in
// the same run; the two take turns. Also shown, without a peer: the same
// delete with --trash (into the home trash of the bench's own home).
//
//   bench_clidelete --cli PATH [--runs N] [SIZE...]
//
// Runs in a home of its own under the temporary folder and removes it at the
// end.

#include "bench/BenchSupport.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

using miotelnik::bench::makeFixture;

namespace {

QByteArray listOf(const QStringList& paths, char end)
{
    QByteArray list;
    for (const QString& path : paths)
        list += QFile::encodeName(path) + end;
    return list;
}

// Runs `program` with `input` on its standard input; seconds, or -1 when it
// did not end with status 0.
double timed(const QString& program, const QStringList& arguments, const QByteArray& input = {})
{
    QProcess process;
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    QElapsedTimer timer;
    timer.start();
    process.start(program, arguments);
    process.waitForStarted();
    process.write(input);
    process.closeWriteChannel();
    process.waitForFinished(-1);
    const double seconds = timer.nsecsElapsed() / 1e9;
    return process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0 ? seconds : -1;
}

bool allGone(const QStringList& paths)
{
    return std::none_of(paths.begin(), paths.end(), [](const QString& path) { return QFile::exists(path); });
}

}  // namespace

int main(int argc, char** argv)
{
    QTemporaryDir home(QDir::tempPath() + QStringLiteral("/miotelnik-clidelete-XXXXXX"));
    if (!home.isValid())
        return 1;
    for (const char* sub : {"/.config", "/.local/share"})
        QDir().mkpath(home.path() + QString::fromLatin1(sub));
    setenv("HOME", qPrintable(home.path()), 1);
    setenv("XDG_CONFIG_HOME", qPrintable(home.path() + QStringLiteral("/.config")), 1);
    setenv("XDG_DATA_HOME", qPrintable(home.path() + QStringLiteral("/.local/share")), 1);
    QCoreApplication app(argc, argv);

    int runs = 5;
    QString cli;
    std::vector<int> sizes;
    const QStringList args = app.arguments().mid(1);
    for (qsizetype i = 0; i < args.size(); ++i) {
        if (args[i] == QStringLiteral("--runs") && i + 1 < args.size())
            runs = args[++i].toInt();
        else if (args[i] == QStringLiteral("--cli") && i + 1 < args.size())
            cli = args[++i];
        else
            sizes.push_back(args[i].toInt());
    }
    if (cli.isEmpty()) {
        std::fprintf(stderr, "usage: bench_clidelete --cli PATH [--runs N] [SIZE...]\n");
        return 2;
    }
    if (sizes.empty())
        sizes = {20'000};

    std::printf("best of %d runs; rm: xargs -0 rm -f\n", runs);
    std::printf("%8s %12s %12s %10s %8s %14s\n", "files", "delete s", "per file us", "rm s", "x rm", "--trash s");
    bool ok = true;
    for (const int size : sizes) {
        double bestCli = 1e9, bestRm = 1e9, bestTrash = 1e9;
        for (int run = 0; run < runs; ++run) {
            const QString root = home.path() + QStringLiteral("/run");
            QStringList paths = makeFixture(root, size);
            QFile list(home.path() + QStringLiteral("/lista.txt"));
            if (!list.open(QIODevice::WriteOnly) || list.write(listOf(paths, '\n')) < 0)
                return 1;
            list.close();
            const double cliSeconds = timed(cli, {"delete", "--files-from", list.fileName()});
            ok = ok && cliSeconds >= 0 && allGone(paths);
            bestCli = std::min(bestCli, cliSeconds);

            paths = makeFixture(root, size);
            const double rmSeconds = timed("xargs", {"-0", "rm", "-f"}, listOf(paths, '\0'));
            ok = ok && rmSeconds >= 0 && allGone(paths);
            bestRm = std::min(bestRm, rmSeconds);

            paths = makeFixture(root, size);
            const double trashSeconds = timed(cli, {"delete", "--trash", "-0", "--files-from", "-"}, listOf(paths, '\0'));
            ok = ok && trashSeconds >= 0 && allGone(paths);
            bestTrash = std::min(bestTrash, trashSeconds);
            QDir(root).removeRecursively();
            QDir(home.path() + QStringLiteral("/.local/share/Trash")).removeRecursively();
        }
        std::printf("%8d %12.3f %12.1f %10.3f %8.2f %14.3f\n", size, bestCli, bestCli / size * 1e6, bestRm,
                    bestCli / bestRm, bestTrash);
    }
    if (!ok)
        std::printf("FAILED: a command did not end with status 0 or left files behind\n");
    return ok ? 0 : 1;
}
