// The Linux group in whole scans without a window: each mode finds the
// leftovers of its lowest mode and wider, nothing when the group is off, and
// never the look-alikes users keep.

#include "scan/ScanSession.h"
#include "tests/scan/SearchFixture.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

using namespace miotelnik;

namespace {

// Relative to the fixture's root; written out by hand from the group's table.
const QStringList safeLeftovers = {"notatki.txt~", "sub/.DS_Store", "sub/._zdjecie.jpg"};
const QStringList lessSafeLeftovers = {"sub/.notatki.txt.swp", "#szkic.txt#", "app/__pycache__/modul.cpython-311.pyc",
                                       "app/stary.pyo", "Pobrane/obraz.iso.part",
                                       "Pobrane/Unconfirmed 1.crdownload", "Pobrane/film.partial",
                                       "app/hs_err_pid4711.log", "web/npm-debug.log", "web/npm-debug.log.123",
                                       "web/yarn-error.log"};
const QStringList intermediateLeftovers = {"app/core", "app/core.4711", "src/main.c.orig", "src/main.c.rej", "nohup.out"};
// The core mask matches "core.c" and any "core": only core dumps by content
// are finds (written as ELF core files below).
const QStringList coreDumps = {"app/core", "app/core.4711"};
const QStringList lookAlikes = {"src/core.c",  "corefile.txt",   "src/fix.patch", "src/swap.c", "notes.txt",
                                "src/coredump.h", "notes.swp",     "part.txt",   "nohup.sh",
                                ".ukryty/a~",  "app/modul.py", "skrypty/core", "wersje/core.12", "core.4711.txt"};

QByteArray elfCore()
{
    QByteArray elf(64, '\0');
    elf.replace(0, 4, "\x7f" "ELF");
    elf[4] = 2;
    elf[5] = 1;
    elf[16] = 4;  // ET_CORE
    return elf;
}

QStringList found(ScanMode mode, const QString& root, bool linuxLeftovers)
{
    HeadlessScan scan;
    const HeadlessScan::Outcome outcome = scan.run(mode, root, true, linuxLeftovers);
    EXPECT_FALSE(outcome.error.has_value());
    QStringList relative;
    for (const QString& path : outcome.paths)
        relative << path.mid(root.size() + 1);
    relative.sort();
    return relative;
}

}  // namespace

TEST(LinuxGroupScan, ModesFindTheirLeftoversOnlyWhileTheGroupIsOn)
{
    QTemporaryDir dir;
    const QString root = dir.path();
    for (const QStringList& group : {safeLeftovers, lessSafeLeftovers, intermediateLeftovers, lookAlikes})
        for (const QString& name : group)
            test::makeFile(root + "/" + name, coreDumps.contains(name) ? elfCore() : QByteArray("x"));
    // A folder named like a leftover is never a row.
    test::makeFolder(root + "/lib/core");

    const std::pair<ScanMode, QStringList> expected[] = {
        {ScanMode::Safe, safeLeftovers},
        {ScanMode::LessSafe, safeLeftovers + lessSafeLeftovers},
        {ScanMode::Intermediate, safeLeftovers + lessSafeLeftovers + intermediateLeftovers},
        {ScanMode::Advanced, safeLeftovers + lessSafeLeftovers + intermediateLeftovers},
    };
    for (auto [mode, rows] : expected) {
        rows.sort();
        EXPECT_EQ(found(mode, root, true), rows) << int(mode);
        EXPECT_EQ(found(mode, root, false), QStringList()) << int(mode);
    }
}
