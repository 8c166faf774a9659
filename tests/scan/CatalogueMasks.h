#pragma once
// The 118 masks of the scan catalogue in catalogue order, and the way the
// advanced mode hands them to the four search components. A plain copy for
// tests and benchmarks of the walk; the program's own table is the catalogue.

#include <QString>
#include <QStringList>
#include <array>

namespace miotelnik::test {

inline const QStringList& catalogueMasks()
{
    static const QStringList masks = {
        "*.tmp", "*.~*", "~*.*", "*.??$", "*.temp", "*.?~?", "*.old", "*.bak", "*.mrp", "*.scb",
        "*.bckp", "*[*].php", "*.pk", "*.azp", "scandisk.log", "chklist.*", "*.chk", "file???._dd",
        "*log.txt", "fixedon*.xml", "mks_m*.log", "*.prv", "*[*].swf", "syslog.txt", "cleanup.log",
        "DKEventLog.txt", "backup-200*", "*&*=*[*", "ImageDB.d?f", "automatic*.arp", "*_*_*_*.reg",
        "a*aware*-*.txt", "miotelnik-*.mtk", "0?-?\?-?????.??.*", "zalo*.txt", "*.gid", "*.fts",
        "*.ftg", "*_BAK_*", "copying.*", "*.ilk", "*.nu3", "*.cpy", "histor*.txt", "pspbrwse.jbf",
        "*.nav", "r?port.txt", "*.ctrl", "*.fnd", "*.fic", "*.syd", "*.sik", "*.sdi", "*.wbk",
        "0*.nch", "iebak.dat", "twain????.mtx", "*.err", "*.dmp", "*._detmp", "*.ump", "*.cor",
        "*.---", "*.alt", "*.ms", "*__ofidix*.*", "*.??&", "swapfile.*", "*.___", "ffastun.*",
        "*.###", "*.^*", "*.ion", "thum*.db", "LogEntries", "error*.log", "*@*.txt", "AV*.log",
        "*.backup", "*.evt", "*.cln", "*.cyp", "*.fix", "*.sc0", "*.ubk", "*.bor", "*.aps", "*.cb",
        "*.rpt", "*.ncb", "checks.*.*", "mixbackup*.nmx", "collection.nml.bak.???", "entries.reg",
        "??.sud", "*.mks", "*.rcb", "[??]*", "[?]*", "*[*].js", "dr??????.log", "account.log",
        "*.pch", "*.vir", "*[*].css", "c_0*.zip", "*.abk", "*.xlk", "*.ssb", "*.cdr_",
        "??_??_200*_*_*.zip", "*dot[*].*", "*.asd", "*[*].class", "*.bac", "rptmngbak.i0???",
        "*.pf", "*[?].vb?",
    };
    return masks;
}

// Which component walks catalogue entry `number` in the advanced mode.
inline int advancedComponentOf(int number)
{
    if (number <= 26) return 0;
    if (number <= 52) return 1;
    if (number <= 78) return 2;
    if (number <= 105) return 3;
    if (number <= 108) return 1;
    if (number <= 111) return 2;
    if (number <= 114) return 3;
    return 1 + (number - 115);  // 115 -> 1, 116 -> 2, 117 -> 3
}

// The advanced mode's masks per component, each in ascending entry number.
inline std::array<QStringList, 4> advancedModeMasks()
{
    std::array<QStringList, 4> perComponent;
    const QStringList& masks = catalogueMasks();
    for (int i = 0; i < masks.size(); ++i)
        perComponent[size_t(advancedComponentOf(i))] << masks[i];
    return perComponent;
}

}  // namespace miotelnik::test
