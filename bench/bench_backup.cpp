// Packing and restoring 100 MB of mixed data (half text-like, half random)
// in one run: `miotelnik-cli backup --level fastest` against gzip -1, pigz -1
// and zstd -1 -T2 on the same bytes, `miotelnik-cli restore` against gunzip,
// and TBackupFile on one thread against a bare loop that compresses the same
// bytes in independent 16 KiB chunks with zlib at level 1 and deflateReset
// (what every chunk cost before). Every command writes its output to a file
// in the same folder. Then the archive's size at every level against that
// zlib loop at the same level, and the peak memory of packing 20 MB and
// 100 MB.
//
//   bench_backup [--mb N] [--dir FOLDER] [--runs N]
//   bench_backup --pack FILE ARCHIVE THREADS   (child: packs, prints its peak memory)

#include "backup/BackupFile.h"
#include "backup/ChunkCodec.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRandomGenerator>
#include <QTextStream>

#include <sys/resource.h>
#include <zlib.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <thread>

using namespace miotelnik;

namespace {

// Shared by the report rows, the OnError handler in pack and the failure message in runCommand;
// flushing after each section keeps this text in order with what child processes print.
QTextStream out(stdout);

// On Linux ru_maxrss is the process's peak resident set in kilobytes; it never goes down, so it
// only means something in a fresh process such as the --pack child.
long peakKiB()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

// Alternating 1 MiB blocks of text-like words and of random bytes.
void generate(const QString& path, qint64 megabytes)
{
    QFile file(path);
    // A file already exactly megabytes << 20 bytes long is reused (100 MB gives 104,857,600
    // bytes); a file of any other size is written again.
    if (file.exists() && file.size() == megabytes << 20)
        return;
    // WriteOnly truncates, so a file of the wrong size is replaced, not appended to.
    file.open(QIODevice::WriteOnly);
    // A fixed seed gives the same bytes on every run, so a reused file matches a freshly made one.
    QRandomGenerator random(20240601);
    // Words of a small vocabulary, a few frequent and most rare, in lines
    // with numbers and paths: about as compressible as logs and prose.
    static const char* vocabulary[] = {
        "plik", "folder", "kopia", "zapasowa", "usunięto", "rozmiar", "bajtów", "ścieżka", "tymczasowy",
        "the", "of", "and", "to", "in", "is", "that", "for", "it", "with", "as", "was", "on", "be", "at",
        "by", "this", "had", "not", "are", "but", "from", "or", "have", "an", "they", "which", "one",
        "you", "were", "her", "all", "she", "there", "would", "their", "we", "him", "been", "has", "when",
        "who", "will", "more", "no", "if", "out", "so", "said", "what", "up", "its", "about", "into",
        "than", "them", "can", "only", "other", "new", "some", "could", "time", "these", "two", "may",
        "then", "do", "first", "any", "my", "now", "such", "like", "our", "over", "man", "me", "even",
        "most", "made", "after", "also", "did", "many", "before", "must", "through", "back", "years",
        "where", "much", "your", "way", "well", "down", "should", "because", "each", "just", "those",
        "people", "how", "too", "little", "state", "good", "very", "make", "world", "still", "own"};
    std::vector<QByteArray> words;
    for (const char* word : vocabulary)
        words.emplace_back(word);
    QByteArray block;
    for (qint64 mb = 0; mb < megabytes; ++mb) {
        block.clear();
        // Even megabytes are text, odd ones random: 100 MB gives 50 of each, while an odd count
        // such as 5 gives 3 text and 2 random.
        if (mb % 2 == 0) {
            while (block.size() < (1 << 20)) {
                // On average one line in four is a log-like line with a date, a path and a number
                // instead of words.
                if (random.bounded(4) == 0) {
                    block += "2024-06-";
                    block += QByteArray::number(10 + random.bounded(20));
                    block += " /home/user/dokumenty/raport_";
                    block += QByteArray::number(random.bounded(100000));
                    block += ".txt ";
                    block += QByteArray::number(random.bounded(1 << 20));
                    block += "\r\n";
                    continue;
                }
                // Between 3 and 14 words a line, since bounded(12) yields 0..11.
                for (int w = 3 + int(random.bounded(12)); w > 0; --w) {
                    const double u = random.generateDouble();  // a few words frequent, most rare
                    // Squaring skews the pick toward the start of the list: u below 0.5 gives u*u
                    // below 0.25, so half the words come from the first quarter; u < 1 keeps the
                    // index inside the list.
                    block += words[size_t(u * u * double(words.size()))];
                    block += ' ';
                }
                block += ".\r\n";
            }
            // The last line usually runs past 1 MiB; cutting it keeps every block exactly 1 MiB,
            // so the size check above holds on the next run.
            block.truncate(1 << 20);
        } else {
            block.resize(1 << 20);
            // fillRange writes 32-bit words: 1,048,576 / 4 = 262,144 of them fill the block.
            random.fillRange(reinterpret_cast<quint32*>(block.data()), block.size() / 4);
        }
        file.write(block);
    }
}

// Returns the shortest wall-clock time in seconds; with runs of 0 or less it returns 1e30. main
// calls it with 1 and keeps the minimum across rounds itself.
double bestOf(int runs, const std::function<void()>& work)
{
    double best = 1e30;
    for (int i = 0; i < runs; ++i) {
        QElapsedTimer timer;
        timer.start();
        work();
        best = std::min(best, timer.nsecsElapsed() / 1e9);
    }
    return best;
}

void runCommand(const QString& program, const QStringList& arguments, const QString& outputFile)
{
    QProcess process;
    process.setStandardOutputFile(outputFile);
    process.start(program, arguments);
    // Waits with no time limit; a command that cannot start or ends with a nonzero code stops the
    // whole benchmark with status 1, so no row shows a failed command's time.
    if (!process.waitForFinished(-1) || process.exitCode() != 0) {
        out << "failed: " << program << "\n";
        out.flush();
        std::exit(1);
    }
}

// What chunks cost with zlib: the same chunks, each one complete zlib stream
// made with deflateReset, with length records, read from and written to
// files, on one core.
void bareLoop(const QString& input, const QString& output, int level = 1)
{
    QFile in(input);
    QFile result(output);
    in.open(QIODevice::ReadOnly | QIODevice::Unbuffered);
    result.open(QIODevice::WriteOnly | QIODevice::Truncate);
    // The output buffer is no bigger than the input chunk, so a chunk that deflate cannot shrink
    // (random bytes) does not reach Z_STREAM_END and goes to the stored branch below.
    std::vector<char> chunk(ChunkSize), packed(ChunkSize);
    z_stream stream{};
    deflateInit(&stream, level);
    for (;;) {
        const qint64 n = in.read(chunk.data(), ChunkSize);
        if (n <= 0)
            break;
        // Each chunk becomes an independent zlib stream while the allocated deflate state is kept;
        // the reset per chunk is the cost this loop shows.
        deflateReset(&stream);
        stream.next_in = reinterpret_cast<Bytef*>(chunk.data());
        stream.avail_in = uInt(n);
        stream.next_out = reinterpret_cast<Bytef*>(packed.data());
        stream.avail_out = ChunkSize;
        // Written as 4 bytes in host byte order: a positive value is the packed length that
        // follows.
        qint32 length;
        if (deflate(&stream, Z_FINISH) == Z_STREAM_END) {
            length = qint32(ChunkSize - stream.avail_out);
            result.write(reinterpret_cast<const char*>(&length), 4);
            result.write(packed.data(), length);
        } else {
            // A negative length marks raw bytes: a full 16 KiB chunk that would not fit is written
            // as -16384 and then its 16,384 bytes.
            length = -qint32(n);
            result.write(reinterpret_cast<const char*>(&length), 4);
            result.write(chunk.data(), n);
        }
    }
    deflateEnd(&stream);
}

// Backs up the one input file into `archive` with the given thread count; errors are printed, and
// the result of Backup is the result.
bool pack(const QString& input, const QString& archive, int threads, TCompressionLevel level = clFastest)
{
    TBackupFile backup(nullptr);
    backup.setCompressionLevel(level);
    backup.setSaveFileID(true);
    backup.CompressionThreads = threads;
    // Keeps Qt's event queue served while Backup runs.
    backup.MessagePump = [] { QCoreApplication::processEvents(); };
    backup.OnError = [](TBackupFile&, qint32 code, const QString& text) {
        out << "error " << code << ": " << text << "\n";
    };
    return backup.Backup({input}, archive);
}

QString loadAverage()
{
    // The first three fields of /proc/loadavg are the 1, 5 and 15 minute load averages; "?" where
    // the file cannot be read.
    QFile file(QStringLiteral("/proc/loadavg"));
    return file.open(QIODevice::ReadOnly) ? QString::fromLatin1(file.readAll()).section(QLatin1Char(' '), 0, 2)
                                          : QStringLiteral("?");
}

// `skip`: a range of bytes left out of the comparison.
bool sameBytes(const QString& a, const QString& b, std::pair<qint64, qint64> skip = {0, 0})
{
    QFile fa(a), fb(b);
    // Files of different sizes are never the same, whatever the skipped range.
    if (!fa.open(QIODevice::ReadOnly) || !fb.open(QIODevice::ReadOnly) || fa.size() != fb.size())
        return false;
    // Compared 1 MiB at a time; `at` is the offset of the current pair of blocks.
    for (qint64 at = 0; !fa.atEnd(); at += 1 << 20) {
        QByteArray x = fa.read(1 << 20), y = fb.read(1 << 20);
        // Bytes of the skipped range that fall inside this block are copied from b into a, so they
        // always compare equal; with {25, 29} only bytes 25..28 of the first block are affected.
        for (qint64 i = skip.first; i < skip.second; ++i) {
            if (i >= at && i < at + x.size())
                x[i - at] = y[i - at];
        }
        if (x != y)
            return false;
    }
    return true;
}

// Runs this same program with --pack, so the reported peak covers one pack alone and nothing the
// parent did before.
long childPeak(const QString& input, const QString& archive, int threads)
{
    QProcess child;
    child.start(QCoreApplication::applicationFilePath(),
                {QStringLiteral("--pack"), input, archive, QString::number(threads)});
    child.waitForFinished(-1);
    // The child prints only its peak in KiB; output that is not a number (such as a failed child)
    // reads as 0.
    return QString::fromLatin1(child.readAllStandardOutput()).trimmed().toLong();
}

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    // Child mode needs exactly the program name, --pack and its three values.
    if (args.size() == 5 && args[1] == QLatin1String("--pack")) {
        if (!pack(args[2], args[3], args[4].toInt()))
            return 1;
        std::printf("%ld\n", peakKiB());
        return 0;
    }
    qint64 megabytes = 100;
    int runs = 5;
    QString folder = QDir::tempPath() + QStringLiteral("/miotelnik-bench");
    // Options are read as name-value pairs; an unknown name's value is skipped, and a last name
    // without a value is ignored.
    for (int i = 1; i + 1 < args.size(); i += 2) {
        if (args[i] == QLatin1String("--mb"))
            megabytes = args[i + 1].toLongLong();
        else if (args[i] == QLatin1String("--dir"))
            folder = args[i + 1];
        else if (args[i] == QLatin1String("--runs"))
            runs = args[i + 1].toInt();
    }
    QDir().mkpath(folder);
    const QDir dir(folder);
    const QString data = dir.filePath(QStringLiteral("mixed.bin"));
    const QString small = dir.filePath(QStringLiteral("mixed20.bin"));
    generate(data, megabytes);
    // The 20 MB file is the small side of the memory comparison at the end, whatever --mb says.
    generate(small, 20);
    // hardware_concurrency may return 0; at least 1 is used.
    const int cores = int(std::max(1u, std::thread::hardware_concurrency()));
    // The command-line program's path comes from the MIOTELNIK_CLI macro, fixed when compiling.
    const QString cli = QStringLiteral(MIOTELNIK_CLI);

    out << "Data: " << megabytes << " MB (half text-like, half random) in " << folder << ", " << cores
        << " cores, best of " << runs << ", load average " << loadAverage() << "\n\n";
    out.flush();

    // Every command once per round, rounds interleaved, the best time of
    // each kept: a machine whose load comes and goes treats all alike.
    const QString gz = dir.filePath(QStringLiteral("out.gz"));
    const QString zst = dir.filePath(QStringLiteral("out.zst"));
    const QString one = dir.filePath(QStringLiteral("one.backup"));
    const QString byCli = dir.filePath(QStringLiteral("cli.backup"));
    const QString restored = dir.filePath(QStringLiteral("restored"));
    const QString quiet = dir.filePath(QStringLiteral("cli.out"));
    // The restore target folder must exist before the CliRestore task runs.
    QDir().mkpath(restored);
    bool ok = true;
    // The order must match the tasks below, and it matters inside a round: Gunzip reads the out.gz
    // that Gzip just wrote, and CliRestore reads the archive CliBackup just wrote.
    enum { Gzip, Pigz, Zstd, Gunzip, Loop, PackOne, CliBackup, CliRestore, Count };
    const std::vector<std::function<void()>> tasks = {
        [&] { runCommand(QStringLiteral("gzip"), {QStringLiteral("-1"), QStringLiteral("-c"), data}, gz); },
        [&] {
            runCommand(QStringLiteral("pigz"), {QStringLiteral("-1"), QStringLiteral("-c"), data},
                       dir.filePath(QStringLiteral("out.pigz.gz")));
        },
        [&] {
            runCommand(QStringLiteral("zstd"), {QStringLiteral("-1"), QStringLiteral("-T2"), QStringLiteral("-q"), QStringLiteral("-c"), data},
                       zst);
        },
        [&] { runCommand(QStringLiteral("gunzip"), {QStringLiteral("-c"), gz}, dir.filePath(QStringLiteral("out.gunzip"))); },
        [&] { bareLoop(data, dir.filePath(QStringLiteral("out.loop"))); },
        [&] { ok = pack(data, one, 1) && ok; },
        [&] {
            runCommand(cli, {QStringLiteral("backup"), QStringLiteral("--level"), QStringLiteral("fastest"), QStringLiteral("--title"),
                             QString(), QStringLiteral("--force"), byCli, data},
                       quiet);
        },
        [&] { runCommand(cli, {QStringLiteral("restore"), QStringLiteral("--to"), restored, byCli}, quiet); },
    };
    // 1e30 stands for not yet measured; any real time replaces it.
    std::vector<double> best(Count, 1e30);
    for (int round = 0; round < runs; ++round) {
        for (int task = 0; task < Count; ++task)
            best[size_t(task)] = std::min(best[size_t(task)], bestOf(1, tasks[size_t(task)]));
    }
    const double gzip = best[Gzip], pigz = best[Pigz], zstd = best[Zstd], gunzip = best[Gunzip], loop = best[Loop];
    const double packOne = best[PackOne], cliBackup = best[CliBackup], cliRestore = best[CliRestore];
    // The ID list entry's date is the date of its temporary file, so it
    // differs from run to run (title length 0: the date is at bytes 25..28).
    const bool same = sameBytes(one, byCli, {25, 29});
    // Expects the restore to put the file under its own name directly in `restored`; if it is not
    // there, the open fails and the answer is false.
    const bool exact = sameBytes(data, restored + QStringLiteral("/mixed.bin"));

    // The name is left-aligned in 40 characters (negative width); throughput is megabytes /
    // seconds, so 100 MB in 0.5 s shows 200 MB/s.
    auto row = [&](const char* what, double seconds, const QString& note = {}) {
        out << QStringLiteral("%1 %2 s  %3 MB/s  %4\n")
                   .arg(QString::fromLatin1(what), -40)
                   .arg(seconds, 6, 'f', 3)
                   .arg(double(megabytes) / seconds, 6, 'f', 0)
                   .arg(note);
    };
    // Prints value / peer with its target as text: 0.3 s against 1.2 s gives "0.250 x the zlib
    // loop (target <= 0.3)". The targets are never checked.
    auto ratio = [](double value, double peer, const char* name, const char* target) {
        return QStringLiteral("%1 x %2 (target %3)").arg(value / peer, 0, 'f', 3).arg(QString::fromLatin1(name), QString::fromLatin1(target));
    };
    row("gzip -1", gzip);
    row("pigz -1", pigz, QStringLiteral("%1 x gzip -1").arg(pigz / gzip, 0, 'f', 2));
    row("zstd -1 -T2", zstd);
    row("bare zlib 16 KiB chunk loop, level 1", loop);
    row("Backup clFastest, 1 thread", packOne, ratio(packOne, loop, "the zlib loop", "<= 0.3"));
    row("miotelnik-cli backup --level fastest", cliBackup, ratio(cliBackup, gzip, "gzip -1", "<= 0.15"));
    // A second note for the command-line backup, comparing it with zstd, set on a line of its own
    // under the row.
    out << QStringLiteral("%1 %2\n").arg(QString(), -61).arg(ratio(cliBackup, zstd, "zstd -1 -T2", "< 1"));
    row("gunzip", gunzip);
    row("miotelnik-cli restore", cliRestore, ratio(cliRestore, gunzip, "gunzip", "<= 0.25"));
    // Sizes are reported in MB of 1,000,000 bytes.
    const double archiveSize = double(QFileInfo(byCli).size()), gzSize = double(QFileInfo(gz).size());
    out << "\nArchive " << archiveSize / 1e6 << " MB, gzip -1 " << gzSize / 1e6 << " MB, zstd -1 "
        << QFileInfo(zst).size() / 1e6 << " MB: " << ratio(archiveSize, gzSize, "gzip -1", "<= 1.08") << "\n";
    out << "Pool archive (miotelnik-cli) identical to the one-thread archive (but for the ID list's date): "
        << (same ? "yes" : "NO") << "\n";
    out << "Restored bytes identical: " << (exact ? "yes" : "NO") << "\n";
    out << "Load average after the timed rounds: " << loadAverage() << "\n\n";
    out.flush();

    // Sizes at every level against the zlib chunk loop at the same level
    // (one pass each, timed once).
    const struct {
        TCompressionLevel level;
        int zlibLevel;
        const char* name;
    } levels[] = {{clFastest, 1, "fastest"}, {clNone, 0, "none"}, {clDefault, Z_DEFAULT_COMPRESSION, "default"}, {clMax, 9, "max"}};
    // Both scratch files are overwritten for each level.
    const QString scratch = dir.filePath(QStringLiteral("level.backup"));
    const QString zlibScratch = dir.filePath(QStringLiteral("level.loop"));
    for (const auto& level : levels) {
        QElapsedTimer timer;
        timer.start();
        // pack is called first, so it still runs after an earlier failure; ok stays false once any
        // pack fails.
        ok = pack(data, scratch, 1, level.level) && ok;
        const double ours = timer.nsecsElapsed() / 1e9;
        timer.restart();
        bareLoop(data, zlibScratch, level.zlibLevel);
        const double zlibs = timer.nsecsElapsed() / 1e9;
        // The size ratio is archive / zlib chunks: 52.0 MB against 51.5 MB prints 1.0097.
        const double size = double(QFileInfo(scratch).size()), zlibSize = double(QFileInfo(zlibScratch).size());
        out << QStringLiteral("level %1 archive %2 MB, zlib chunks %3 MB: %4 x (target <= 1.02); one thread %5 s, zlib %6 s\n")
                   .arg(QString::fromLatin1(level.name), -8)
                   .arg(size / 1e6, 0, 'f', 3)
                   .arg(zlibSize / 1e6, 0, 'f', 3)
                   .arg(size / zlibSize, 0, 'f', 4)
                   .arg(ours, 0, 'f', 2)
                   .arg(zlibs, 0, 'f', 2);
        out.flush();
    }
    out << "\n";

    // Memory is measured on one thread and on every core; on a one-core machine both rows use one
    // thread.
    for (int threads : {1, cores}) {
        // Each child overwrites the same scratch archive.
        const long p20 = childPeak(small, scratch, threads);
        const long pBig = childPeak(data, scratch, threads);
        // The children report KiB, so dividing by 1024 gives MiB.
        out << "Peak memory of Backup, " << threads << " thread(s): 20 MB -> " << p20 / 1024.0 << " MiB, "
            << megabytes << " MB -> " << pBig / 1024.0 << " MiB (difference " << (pBig - p20) / 1024.0
            << " MiB, target within 2 MB)\n";
    }
    // The exit status reflects only correctness: a failed pack, archives that differ outside the
    // skipped bytes, or restored bytes that differ give 1; missed time or size targets do not.
    return ok && same && exact ? 0 : 1;
}
