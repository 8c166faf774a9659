#pragma once
// What the benchmarks share: the generated tree of about 250,000 files in
// 20,000 folders (made once, reused while its marker file is there), and the
// timing of outside commands such as `find`.

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QString>
#include <QStringList>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include <sys/resource.h>

namespace miotelnik::bench {

namespace fs = std::filesystem;

inline constexpr int topFolders = 10;  // the pair-by-pair walk takes one of them
inline constexpr int fanOut = 10;
inline constexpr int leafFanOut = 19;
inline constexpr int fileCount = 250000;
inline const char* const markerName = ".miotelnik-walk-tree-v1";

inline const std::vector<std::string> stems = {
    "dokument", "Raport", "zdjęcie", "IMG_", "DSC", "notatki", "faktura", "index", "main", "util",
    "README", "projekt", "lista zakupów", "umowa", "wykres", "dane", "test", "config", "style",
    "script", "mapa", "życiorys", "Świadectwo", "wakacje nad morzem", "Kopia zapasowa", "program"};
inline const std::vector<std::string> extensions = {
    "txt", "docx", "pdf", "jpg", "JPG", "png", "cpp", "h", "py", "html", "css", "js", "xml", "json",
    "mp3", "odt", "xlsx", "csv", "zip", "c", "java", "md", "ini", "dll", "exe", "so", "log", "dat"};
// Names the catalogue finds: about one file in twenty-five.
inline const std::vector<std::string> leftovers = {
    "~$%s.docx", "%s.tmp", "%s.bak", "%s.old", "Thumbs.db", "error%d.log", "%s[1].php", "%s.~1",
    "%s.chk", "%s.dmp", "%s.$$$", "%s.err", "file%03d._dd", "%s.backup", "zalo%d.txt", "%s_BAK_%d",
    "%s.gid", "%s.TMP", "%s[2].js", "%s.wbk", "%s.pch", "%s.ilk", "chklist.%03d", "%s@poczta.txt"};

inline std::string fill(const std::string& pattern, const std::string& stem, int n)
{
    std::string out;
    for (size_t i = 0; i < pattern.size(); ++i) {
        if (pattern[i] == '%' && i + 1 < pattern.size()) {
            if (pattern[i + 1] == 's') {
                out += stem;
                ++i;
                continue;
            }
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

inline void generateTree(const fs::path& root)
{
    std::printf("Generating the tree in %s ...\n", root.c_str());
    std::fflush(stdout);
    std::mt19937 rng(2024);
    auto pick = [&](const auto& v) -> const auto& { return v[std::uniform_int_distribution<size_t>(0, v.size() - 1)(rng)]; };

    std::vector<fs::path> folders;
    std::vector<fs::path> level;
    for (int i = 0; i < topFolders; ++i)
        level.push_back(root / ("Dysk " + std::to_string(i)));
    for (int depth = 0; depth < 4; ++depth) {
        std::vector<fs::path> next;
        for (const fs::path& f : level) {
            fs::create_directories(f);
            folders.push_back(f);
            if (depth == 3)
                continue;
            const int children = depth == 2 ? leafFanOut : fanOut;
            for (int c = 0; c < children; ++c) {
                std::string name = pick(stems) + " " + std::to_string(c);
                if (std::uniform_int_distribution<int>(0, 199)(rng) == 0)
                    name = ".git";  // a few hidden folders, as in real homes
                else if (std::uniform_int_distribution<int>(0, 99)(rng) == 0)
                    name += ".tmp";  // a folder the mask matches
                next.push_back(f / name);
            }
        }
        level = std::move(next);
    }
    std::uniform_int_distribution<size_t> anyFolder(0, folders.size() - 1);
    for (int i = 0; i < fileCount; ++i) {
        const fs::path& folder = folders[anyFolder(rng)];
        std::string name;
        const int kind = std::uniform_int_distribution<int>(0, 99)(rng);
        if (kind < 4)
            name = fill(pick(leftovers), pick(stems), i);
        else if (kind < 5)
            name = "." + pick(stems) + "rc";
        else
            name = pick(stems) + " " + std::to_string(i % 977) + "." + pick(extensions);
        std::ofstream(folder / name).put('x');
    }
    std::ofstream(root / markerName) << folders.size() << " folders\n";
    std::printf("  %zu folders\n", folders.size());
}

// Processor time (user + system) of this process or of its finished children.
inline double cpuSeconds(int who)
{
    struct rusage u;
    getrusage(who, &u);
    auto sec = [](const timeval& t) { return double(t.tv_sec) + double(t.tv_usec) / 1e6; };
    return sec(u.ru_utime) + sec(u.ru_stime);
}

struct Timing {
    double wall = 1e300;
    double cpu = 1e300;
};

inline Timing runProcess(const QString& program, const QStringList& args)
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

inline int countFiles(const QString& dir)
{
    QProcess p;
    p.start("sh", {"-c", "find \"$1\" -type f | wc -l", "sh", dir});
    p.waitForFinished(-1);
    return p.readAllStandardOutput().trimmed().toInt();
}

// The tree folder: the one given, or $TMPDIR/miotelnik-walk-tree. Generates
// the tree unless its marker is there; never clears a folder the benchmarks
// did not make (false, with a message, for a non-empty foreign folder).
inline QString defaultTreeDir()
{
    const QByteArray tmp = qgetenv("TMPDIR");
    return (tmp.isEmpty() ? QString("/tmp") : QString::fromLocal8Bit(tmp)) + "/miotelnik-walk-tree";
}

inline bool ensureTree(const QString& dir)
{
    const fs::path root = QFile::encodeName(dir).toStdString();
    if (fs::exists(root / markerName))
        return true;
    std::error_code ec;
    if (fs::exists(root) && !fs::is_empty(root, ec)) {
        std::fprintf(stderr, "%s exists and holds no generated tree; give an empty or new folder.\n", root.c_str());
        return false;
    }
    generateTree(root);
    return true;
}

// `find DIR -type f ( -iname M1 -o -iname M2 ... )` for the given masks;
// "[" and "]" are plain characters in the masks, so they are escaped.
inline QStringList findInameArgs(const QString& dir, const QStringList& masks)
{
    QStringList args{dir, "-type", "f", "("};
    for (const QString& mask : masks) {
        if (args.size() > 4)
            args << "-o";
        QString pattern = mask;
        pattern.replace("[", "\\[").replace("]", "\\]");
        args << "-iname" << pattern;
    }
    args << ")";
    return args;
}

// Files of a few sizes (sparse: big sizes cost nothing), spread over folders
// of 500 files below `root`, as a scan finds them; the deletion benchmarks'
// fixture. Ends the program when a file cannot be made.
inline QStringList makeFixture(const QString& root, int count)
{
    QStringList paths;
    paths.reserve(count);
    const char* const names[] = {"%1.tmp", "~$dokument%1.docx", "kopia %1.bak", "error%1.log", "plik%1._dd"};
    const qint64 sizes[] = {0, 120, 4'000, 700'000, 2'500'000};
    for (int i = 0; i < count; ++i) {
        const QString folder = root + QStringLiteral("/folder %1").arg(i / 500);
        if (i % 500 == 0)
            QDir().mkpath(folder);
        const QString path = folder + u'/' + QString::fromLatin1(names[i % 5]).arg(i);
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || !file.resize(sizes[(i / 5) % 5])) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
            std::exit(1);
        }
        paths << path;
    }
    return paths;
}

}  // namespace miotelnik::bench
