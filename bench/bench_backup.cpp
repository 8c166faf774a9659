// Packing and restoring about 200 MB of mixed data (half text-like, half
// random) with TBackupFile at clFastest, in one run against gzip -1, pigz -1
// and gunzip on the same bytes, and against a bare loop that compresses the
// same bytes in independent 16 KiB chunks at level 1 with deflateReset (the
// floor of this format on one core). Every command writes its output to a
// file in the same folder. Then the peak memory of packing 20 MB and 200 MB.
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

QTextStream out(stdout);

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
    if (file.exists() && file.size() == megabytes << 20)
        return;
    file.open(QIODevice::WriteOnly);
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
        if (mb % 2 == 0) {
            while (block.size() < (1 << 20)) {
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
                for (int w = 3 + int(random.bounded(12)); w > 0; --w) {
                    const double u = random.generateDouble();  // a few words frequent, most rare
                    block += words[size_t(u * u * double(words.size()))];
                    block += ' ';
                }
                block += ".\r\n";
            }
            block.truncate(1 << 20);
        } else {
            block.resize(1 << 20);
            random.fillRange(reinterpret_cast<quint32*>(block.data()), block.size() / 4);
        }
        file.write(block);
    }
}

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
    if (!process.waitForFinished(-1) || process.exitCode() != 0) {
        out << "failed: " << program << "\n";
        out.flush();
        std::exit(1);
    }
}

// The floor: the same chunks, each one complete zlib stream, with length
// records, read from and written to files, on one core.
void bareLoop(const QString& input, const QString& output)
{
    QFile in(input);
    QFile result(output);
    in.open(QIODevice::ReadOnly | QIODevice::Unbuffered);
    result.open(QIODevice::WriteOnly | QIODevice::Truncate);
    std::vector<char> chunk(ChunkSize), packed(ChunkSize);
    z_stream stream{};
    deflateInit(&stream, 1);
    for (;;) {
        const qint64 n = in.read(chunk.data(), ChunkSize);
        if (n <= 0)
            break;
        deflateReset(&stream);
        stream.next_in = reinterpret_cast<Bytef*>(chunk.data());
        stream.avail_in = uInt(n);
        stream.next_out = reinterpret_cast<Bytef*>(packed.data());
        stream.avail_out = ChunkSize;
        qint32 length;
        if (deflate(&stream, Z_FINISH) == Z_STREAM_END) {
            length = qint32(ChunkSize - stream.avail_out);
            result.write(reinterpret_cast<const char*>(&length), 4);
            result.write(packed.data(), length);
        } else {
            length = -qint32(n);
            result.write(reinterpret_cast<const char*>(&length), 4);
            result.write(chunk.data(), n);
        }
    }
    deflateEnd(&stream);
}

bool pack(const QString& input, const QString& archive, int threads)
{
    TBackupFile backup(nullptr);
    backup.setCompressionLevel(clFastest);
    backup.setSaveFileID(true);
    backup.CompressionThreads = threads;
    backup.MessagePump = [] { QCoreApplication::processEvents(); };
    backup.OnError = [](TBackupFile&, qint32 code, const QString& text) {
        out << "error " << code << ": " << text << "\n";
    };
    return backup.Backup({input}, archive);
}

bool restore(const QString& archive, const QString& folder)
{
    TBackupFile backup(nullptr);
    backup.MessagePump = [] { QCoreApplication::processEvents(); };
    backup.OnError = [](TBackupFile&, qint32 code, const QString& text) {
        out << "error " << code << ": " << text << "\n";
    };
    return backup.Restore(archive, folder);
}

// `skip`: a range of bytes left out of the comparison.
bool sameBytes(const QString& a, const QString& b, std::pair<qint64, qint64> skip = {0, 0})
{
    QFile fa(a), fb(b);
    if (!fa.open(QIODevice::ReadOnly) || !fb.open(QIODevice::ReadOnly) || fa.size() != fb.size())
        return false;
    for (qint64 at = 0; !fa.atEnd(); at += 1 << 20) {
        QByteArray x = fa.read(1 << 20), y = fb.read(1 << 20);
        for (qint64 i = skip.first; i < skip.second; ++i) {
            if (i >= at && i < at + x.size())
                x[i - at] = y[i - at];
        }
        if (x != y)
            return false;
    }
    return true;
}

long childPeak(const QString& input, const QString& archive, int threads)
{
    QProcess child;
    child.start(QCoreApplication::applicationFilePath(),
                {QStringLiteral("--pack"), input, archive, QString::number(threads)});
    child.waitForFinished(-1);
    return QString::fromLatin1(child.readAllStandardOutput()).trimmed().toLong();
}

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() == 5 && args[1] == QLatin1String("--pack")) {
        if (!pack(args[2], args[3], args[4].toInt()))
            return 1;
        std::printf("%ld\n", peakKiB());
        return 0;
    }
    qint64 megabytes = 200;
    int runs = 3;
    QString folder = QDir::tempPath() + QStringLiteral("/miotelnik-bench");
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
    generate(small, 20);
    const int cores = int(std::max(1u, std::thread::hardware_concurrency()));

    out << "Data: " << megabytes << " MB (half text-like, half random) in " << folder << ", " << cores
        << " cores, best of " << runs << "\n\n";
    out.flush();

    // Every command once per round, rounds interleaved, the best time of
    // each kept: a machine whose load comes and goes treats all alike.
    const QString gz = dir.filePath(QStringLiteral("out.gz"));
    const QString one = dir.filePath(QStringLiteral("one.backup"));
    const QString pooled = dir.filePath(QStringLiteral("pooled.backup"));
    const QString restored = dir.filePath(QStringLiteral("restored"));
    bool ok = true;
    enum { Gzip, Pigz, Gunzip, Loop, PackOne, PackPool, Unpack, Count };
    const std::vector<std::function<void()>> tasks = {
        [&] { runCommand(QStringLiteral("gzip"), {QStringLiteral("-1"), QStringLiteral("-c"), data}, gz); },
        [&] {
            runCommand(QStringLiteral("pigz"), {QStringLiteral("-1"), QStringLiteral("-c"), data},
                       dir.filePath(QStringLiteral("out.pigz.gz")));
        },
        [&] { runCommand(QStringLiteral("gunzip"), {QStringLiteral("-c"), gz}, dir.filePath(QStringLiteral("out.gunzip"))); },
        [&] { bareLoop(data, dir.filePath(QStringLiteral("out.loop"))); },
        [&] { ok = pack(data, one, 1) && ok; },
        [&] { ok = pack(data, pooled, cores) && ok; },
        [&] { ok = restore(one, restored) && ok; },
    };
    std::vector<double> best(Count, 1e30);
    for (int round = 0; round < runs; ++round) {
        for (int task = 0; task < Count; ++task)
            best[size_t(task)] = std::min(best[size_t(task)], bestOf(1, tasks[size_t(task)]));
    }
    const double gzip = best[Gzip], pigz = best[Pigz], gunzip = best[Gunzip], loop = best[Loop];
    const double packOne = best[PackOne], packPool = best[PackPool], unpack = best[Unpack];
    // The ID list entry's date is the date of its temporary file, so it
    // differs from run to run (title length 0: the date is at bytes 25..28).
    const bool same = sameBytes(one, pooled, {25, 29});
    const bool exact = sameBytes(data, restored + QStringLiteral("/mixed.bin"));

    auto row = [&](const char* what, double seconds, const char* note = "") {
        out << QStringLiteral("%1 %2 s  %3 MB/s  %4x gzip -1  %5\n")
                   .arg(QString::fromLatin1(what), -34)
                   .arg(seconds, 6, 'f', 2)
                   .arg(double(megabytes) / seconds, 6, 'f', 0)
                   .arg(seconds / gzip, 5, 'f', 2)
                   .arg(QString::fromLatin1(note));
    };
    row("gzip -1", gzip);
    row("pigz -1", pigz);
    row("bare 16 KiB chunk loop, level 1", loop);
    row("Backup clFastest, 1 thread", packOne, "target <= 1.15x the bare loop");
    row("Backup clFastest, pool", packPool, "target < pigz -1");
    row("gunzip", gunzip);
    row("Restore", unpack, "target <= 1.0x gunzip");
    out << "\nBackup / bare loop: " << QString::number(packOne / loop, 'f', 2)
        << "   pool / pigz: " << QString::number(packPool / pigz, 'f', 2)
        << "   Restore / gunzip: " << QString::number(unpack / gunzip, 'f', 2) << "\n";
    out << "Archive " << QFileInfo(one).size() / 1e6 << " MB, gzip " << QFileInfo(gz).size() / 1e6 << " MB\n";
    out << "Pool archive identical to the one-thread archive (but for the ID list's date): " << (same ? "yes" : "NO") << "\n";
    out << "Restored bytes identical: " << (exact ? "yes" : "NO") << "\n\n";
    out.flush();

    const QString scratch = dir.filePath(QStringLiteral("peak.backup"));
    for (int threads : {1, cores}) {
        const long p20 = childPeak(small, scratch, threads);
        const long p200 = childPeak(data, scratch, threads);
        out << "Peak memory of Backup, " << threads << " thread(s): 20 MB -> " << p20 / 1024.0 << " MiB, "
            << megabytes << " MB -> " << p200 / 1024.0 << " MiB (difference " << (p200 - p20) / 1024.0
            << " MiB, target within 2 MB)\n";
    }
    return ok && same && exact ? 0 : 1;
}
