// The mask catalogue as one table, and the scan modes built on it.

#include "scan/MaskCatalogue.h"
#include <QCoreApplication>

namespace miotelnik {

namespace {

// number, mask, check box, caption (as displayed), lowest mode, component, place
constexpr std::array<MaskEntry, fullMaskCount> catalogue{{
    {0, "*.tmp", 0, "*.tmp", ScanMode::Safe, 0, {8, 32}},
    {1, "*.~*", 1, "*.~*", ScanMode::Safe, 0, {8, 48}},
    {2, "~*.*", 2, "~*.*", ScanMode::LessSafe, 0, {8, 64}},
    {3, "*.??$", 3, "*.??$", ScanMode::Safe, 0, {8, 80}},
    {4, "*.temp", 4, "*.temp", ScanMode::Safe, 0, {8, 96}},
    {5, "*.?~?", 5, "*.?~?", ScanMode::Safe, 0, {8, 112}},
    {6, "*.old", 6, "*.old", ScanMode::Safe, 0, {562, 360}},
    {7, "*.bak", 7, "*.bak", ScanMode::Safe, 0, {450, 376}},
    {8, "*.mrp", 8, "*.mrp", ScanMode::Safe, 0, {104, 208}},
    {9, "*.scb", 9, "*.scb", ScanMode::LessSafe, 0, {330, 160}},
    {10, "*.bckp", 10, "*.bckp", ScanMode::Safe, 0, {224, 112}},
    {11, "*[*].php", 11, "*[*].php", ScanMode::Safe, 0, {104, 376}},
    {12, "*.pk", 12, "*.pk", ScanMode::Intermediate, 0, {450, 176}},
    {13, "*.azp", 13, "*.azp", ScanMode::LessSafe, 0, {224, 64}},
    {14, "scandisk.log", 14, "scandisk.log", ScanMode::Safe, 0, {8, 272}},
    {15, "chklist.*", 15, "chklist.*", ScanMode::Safe, 0, {8, 224}},
    {16, "*.chk", 16, "*.chk", ScanMode::Safe, 0, {8, 240}},
    {17, "file???._dd", 17, "file???._dd", ScanMode::Safe, 0, {8, 256}},
    {18, "*log.txt", 18, "*log.txt", ScanMode::Advanced, 0, {104, 160}},
    {19, "fixedon*.xml", 19, "fixedon*.xml", ScanMode::LessSafe, 0, {104, 176}},
    {20, "mks_m*.log", 20, "mks_m*.log", ScanMode::LessSafe, 0, {104, 192}},
    {21, "*.prv", 21, "*.prv", ScanMode::Advanced, 0, {104, 240}},
    {22, "*[*].swf", 22, "*[*].swf", ScanMode::LessSafe, 0, {224, 344}},
    {23, "syslog.txt", 23, "syslog.txt", ScanMode::LessSafe, 0, {104, 272}},
    {24, "cleanup.log", 24, "cleanup.log", ScanMode::LessSafe, 0, {104, 64}},
    {25, "DKEventLog.txt", 25, "dkeventlog.txt", ScanMode::LessSafe, 0, {104, 96}},
    {26, "backup-200*", 26, "backup-200*", ScanMode::LessSafe, 0, {224, 80}},
    {27, "*&*=*[*", 27, "*&*=*[*", ScanMode::Safe, 1, {330, 360}},
    {28, "ImageDB.d?f", 28, "imagedb.d?f", ScanMode::LessSafe, 1, {330, 32}},
    {29, "automatic*.arp", 29, "automatic*.arp", ScanMode::LessSafe, 1, {224, 32}},
    {30, "*_*_*_*.reg", 30, "*_*_*_*.reg", ScanMode::LessSafe, 1, {330, 256}},
    {31, "a*aware*-*.txt", 31, "a*aware*-*.txt", ScanMode::Safe, 1, {104, 48}},
    {32, "miotelnik-*.mtk", 32, "miotelnik*.mtk", ScanMode::LessSafe, 1, {104, 224}},
    {33, "0?-?\?-?????.??.*", 33, "0?-*-?????.??.*", ScanMode::LessSafe, 1, {330, 288}},
    {34, "zalo*.txt", 34, "zalo*.txt", ScanMode::LessSafe, 1, {104, 288}},
    {35, "*.gid", 35, "*.gid", ScanMode::Intermediate, 1, {562, 112}},
    {36, "*.fts", 36, "*.fts", ScanMode::LessSafe, 1, {8, 344}},
    {37, "*.ftg", 37, "*.ftg", ScanMode::LessSafe, 1, {8, 360}},
    {38, "*_BAK_*", 38, " *_BAK_*", ScanMode::Intermediate, 1, {562, 344}},
    {39, "copying.*", 39, "copying.*", ScanMode::Intermediate, 1, {562, 48}},
    {40, "*.ilk", 40, "*.ilk", ScanMode::Intermediate, 1, {224, 288}},
    {41, "*.nu3", 41, "*.nu3", ScanMode::LessSafe, 1, {330, 112}},
    {42, "*.cpy", 42, "*.cpy", ScanMode::LessSafe, 1, {224, 192}},
    {43, "histor*.txt", 43, "histor*.txt", ScanMode::Intermediate, 1, {562, 128}},
    {44, "pspbrwse.jbf", 44, "pspbrwse.jbf", ScanMode::Safe, 1, {562, 192}},
    {45, "*.nav", 45, "*.nav", ScanMode::LessSafe, 1, {330, 96}},
    {46, "r?port.txt", 46, "r?port.txt", ScanMode::LessSafe, 1, {562, 176}},
    {47, "*.ctrl", 47, "*.ctrl", ScanMode::Safe, 1, {224, 208}},
    {48, "*.fnd", 48, "*.fnd", ScanMode::LessSafe, 1, {562, 96}},
    {49, "*.fic", 49, "*.fic", ScanMode::Intermediate, 1, {224, 256}},
    {50, "*.syd", 50, "*.syd", ScanMode::Intermediate, 1, {562, 240}},
    {51, "*.sik", 51, "*.sik", ScanMode::Intermediate, 1, {562, 224}},
    {52, "*.sdi", 52, "*.sdi", ScanMode::Intermediate, 1, {562, 208}},
    {53, "*.wbk", 53, "*.wbk", ScanMode::LessSafe, 2, {562, 272}},
    {54, "0*.nch", 54, "0*.nch", ScanMode::LessSafe, 2, {562, 160}},
    {55, "iebak.dat", 55, "iebak.dat", ScanMode::Intermediate, 2, {450, 96}},
    {56, "twain????.mtx", 56, "twain????.mtx", ScanMode::Intermediate, 2, {450, 256}},
    {57, "*.err", 57, "*.err", ScanMode::LessSafe, 2, {562, 80}},
    {58, "*.dmp", 58, "*.dmp", ScanMode::Safe, 2, {8, 128}},
    {59, "*._detmp", 59, "*._detmp", ScanMode::LessSafe, 2, {8, 160}},
    {60, "*.ump", 60, "*.ump", ScanMode::LessSafe, 2, {562, 288}},
    {61, "*.cor", 61, "*.cor", ScanMode::Intermediate, 2, {562, 64}},
    {62, "*.---", 62, "*.------", ScanMode::Advanced, 2, {450, 288}},
    {63, "*.alt", 63, "*.alt", ScanMode::Intermediate, 2, {562, 32}},
    {64, "*.ms", 64, "*.MS", ScanMode::Intermediate, 2, {450, 112}},
    {65, "*__ofidix*.*", 65, "*__ofidix*.*", ScanMode::Intermediate, 2, {450, 144}},
    {66, "*.??&", 66, "*.??&", ScanMode::LessSafe, 2, {8, 144}},
    {67, "swapfile.*", 67, "swapfile.*", ScanMode::Advanced, 2, {450, 240}},
    {68, "*.___", 68, "*.___", ScanMode::LessSafe, 2, {450, 272}},
    {69, "ffastun.*", 69, "ffastun.*", ScanMode::Advanced, 2, {450, 80}},
    {70, "*.###", 70, "*.###", ScanMode::Intermediate, 2, {8, 176}},
    {71, "*.^*", 71, "*.^*", ScanMode::LessSafe, 2, {450, 304}},
    {72, "*.ion", 72, "*.ion", ScanMode::Safe, 2, {562, 144}},
    {73, "thum*.db", 73, "thum*.db", ScanMode::Safe, 2, {562, 256}},
    {74, "LogEntries", 74, "logentries", ScanMode::LessSafe, 2, {330, 48}},
    {75, "error*.log", 75, "error*.log", ScanMode::LessSafe, 2, {104, 144}},
    {76, "*@*.txt", 76, "*@*.txt", ScanMode::Safe, 2, {8, 376}},
    {77, "AV*.log", 77, "av*.log", ScanMode::LessSafe, 2, {224, 48}},
    {78, "*.backup", 78, "*.backup", ScanMode::LessSafe, 2, {450, 360}},
    {79, "*.evt", 79, "*.evt", ScanMode::LessSafe, 3, {104, 128}},
    {80, "*.cln", 80, "*.cln", ScanMode::LessSafe, 3, {224, 176}},
    {81, "*.cyp", 81, "*.cyp", ScanMode::Intermediate, 3, {224, 224}},
    {82, "*.fix", 82, "*.fix", ScanMode::Intermediate, 3, {224, 272}},
    {83, "*.sc0", 83, "*.sc0", ScanMode::Intermediate, 3, {450, 208}},
    {84, "*.ubk", 84, "*.ubk", ScanMode::LessSafe, 3, {330, 192}},
    {85, "*.bor", 85, "*.bor", ScanMode::Intermediate, 3, {224, 96}},
    {86, "*.aps", 86, "*.aps", ScanMode::Intermediate, 3, {450, 48}},
    {87, "*.cb", 87, "*.cb", ScanMode::Intermediate, 3, {224, 144}},
    {88, "*.rpt", 88, "*.rpt", ScanMode::Safe, 3, {104, 256}},
    {89, "*.ncb", 89, "*.ncb", ScanMode::LessSafe, 3, {450, 128}},
    {90, "checks.*.*", 90, "checks.*.*", ScanMode::LessSafe, 3, {104, 80}},
    {91, "mixbackup*.nmx", 91, "mixbackup*.nmx", ScanMode::Safe, 3, {330, 64}},
    {92, "collection.nml.bak.???", 92, "~~nml.bak.???", ScanMode::Safe, 3, {330, 240}},
    {93, "entries.reg", 93, "entries.reg", ScanMode::LessSafe, 3, {224, 240}},
    {94, "??.sud", 94, "??.sud", ScanMode::Intermediate, 3, {450, 224}},
    {95, "*.mks", 95, "*.mks", ScanMode::Safe, 3, {330, 80}},
    {96, "*.rcb", 96, "*.rcb", ScanMode::Safe, 3, {330, 128}},
    {97, "[??]*", 97, "[??]*", ScanMode::LessSafe, 3, {224, 376}},
    {98, "[?]*", 98, "[?]*", ScanMode::LessSafe, 3, {330, 344}},
    {99, "*[*].js", 104, "*[*].js", ScanMode::Safe, 3, {104, 360}},
    {100, "dr??????.log", 105, "dr??????.log", ScanMode::LessSafe, 3, {104, 112}},
    {101, "account.log", 106, "account.log", ScanMode::LessSafe, 3, {104, 32}},
    {102, "*.pch", 107, "*.pch", ScanMode::LessSafe, 3, {450, 160}},
    {103, "*.vir", 108, "*.vir", ScanMode::Safe, 3, {330, 208}},
    {104, "*[*].css", 109, "*[*].css", ScanMode::Safe, 3, {104, 344}},
    {105, "c_0*.zip", 101, "c_0*.zip", ScanMode::LessSafe, 3, {224, 128}},
    {106, "*.abk", 118, "*.abk", ScanMode::Intermediate, 1, {450, 32}},
    {107, "*.xlk", 114, "*.xlk", ScanMode::LessSafe, 1, {330, 224}},
    {108, "*.ssb", 115, "*.ssb", ScanMode::LessSafe, 1, {330, 176}},
    {109, "*.cdr_", 112, "*.cdr_", ScanMode::LessSafe, 2, {224, 160}},
    {110, "??_??_200*_*_*.zip", 113, "*_*_*_*_*.zip", ScanMode::LessSafe, 2, {330, 272}},
    {111, "*dot[*].*", 111, "*dot[*].*", ScanMode::LessSafe, 2, {330, 376}},
    {112, "*.asd", 117, "*.asd", ScanMode::Intermediate, 3, {450, 64}},
    {113, "*[*].class", 110, "*[*].class", ScanMode::LessSafe, 3, {224, 360}},
    {114, "*.bac", 116, "*.bac", ScanMode::LessSafe, 3, {450, 344}},
    {115, "rptmngbak.i0???", 119, "rptmngbak.i0???", ScanMode::Safe, 1, {330, 144}},
    {116, "*.pf", 120, "*.pf", ScanMode::Intermediate, 2, {450, 192}},
    {117, "*[?].vb?", 121, "*[?].vb?", ScanMode::Safe, 3, {8, 328}},

    // The Linux group. Places inside its own group box; the components in
    // turn, so that each walk gets a share (hlcFileSearch1, whose end closes
    // the run, included).
    {118, "*~", 0, "*~", ScanMode::Safe, 0, {8, 32}},
    {119, ".DS_Store", 1, ".DS_Store", ScanMode::Safe, 1, {224, 32}},
    {120, "._*", 2, "._*", ScanMode::Safe, 2, {224, 48}},
    {121, ".*.sw?", 3, ".*.sw?", ScanMode::LessSafe, 3, {8, 64}},
    {122, "#*#", 4, "#*#", ScanMode::LessSafe, 0, {8, 48}},
    {123, "*.pyc", 5, "*.pyc", ScanMode::LessSafe, 1, {562, 32}},
    {124, "*.pyo", 6, "*.pyo", ScanMode::LessSafe, 2, {562, 48}},
    {125, "*.part", 7, "*.part", ScanMode::LessSafe, 3, {330, 32}},
    {126, "*.crdownload", 8, "*.crdownload", ScanMode::LessSafe, 0, {330, 48}},
    {127, "*.partial", 9, "*.partial", ScanMode::LessSafe, 1, {330, 64}},
    {128, "hs_err_pid*.log", 10, "hs_err_pid*.log", ScanMode::LessSafe, 2, {450, 32}},
    {129, "npm-debug.log*", 11, "npm-debug.log*", ScanMode::LessSafe, 3, {450, 48}},
    {130, "yarn-error.log", 12, "yarn-error.log", ScanMode::LessSafe, 0, {450, 64}},
    {131, "core.*", 13, "core.*", ScanMode::Intermediate, 1, {450, 96}},
    {132, "*.orig", 14, "*.orig", ScanMode::Intermediate, 2, {104, 32}},
    {133, "*.rej", 15, "*.rej", ScanMode::Intermediate, 3, {104, 48}},
    {134, "nohup.out", 16, "nohup.out", ScanMode::Intermediate, 0, {450, 80}},
}};

// Checked at compile time: each entry's number must equal its position in the table, so an entry
// can be found by indexing with its number, and an entry inserted or moved out of order stops the
// build. The check-box field is separate and may differ from the number; for example, entry 99
// uses check box 104.
static_assert([] {
    for (int i = 0; i < fullMaskCount; ++i)
        if (catalogue[i].number != i) return false;
    return true;
}());

// QT_TRANSLATE_NOOP only marks a text for the translation tools in the "Miotelnik" context and
// leaves it a plain literal, so the array can still be constexpr. "Temporary" is not marked, so it
// is never collected for translation. Only the last two headings carry a nonzero number and true.
constexpr std::array<TabHeading, 9> headings{{
    {"Temporary", {8, 16}, 0, false},
    {QT_TRANSLATE_NOOP("Miotelnik", "Pliki LOG aplikacji"), {104, 16}, 0, false},
    {QT_TRANSLATE_NOOP("Miotelnik", "Backup prog. I"), {224, 16}, 0, false},
    {QT_TRANSLATE_NOOP("Miotelnik", "Backup prog. II"), {330, 16}, 0, false},
    {QT_TRANSLATE_NOOP("Miotelnik", "Zaawansowane"), {450, 16}, 0, false},
    {QT_TRANSLATE_NOOP("Miotelnik", "Inne typy temp"), {562, 16}, 0, false},
    {QT_TRANSLATE_NOOP("Miotelnik", "ScanDisk Temp"), {8, 208}, 0, false},
    {QT_TRANSLATE_NOOP("Miotelnik", "Internetowe pliki tymczasowe i skrypty (Temporary Internet Files)"), {88, 328}, 321, true},
    {QT_TRANSLATE_NOOP("Miotelnik", "Backup Systemu  (kopie zapasowe)"), {450, 328}, 215, true},
}};

// The six Linux headings sit at y 16, at the same x columns (8, 104, 224, 330, 450, 562) as the
// Linux entries' places, inside the Linux group box. "macOS" and "Python" are left unmarked, like
// "Temporary" above.
constexpr std::array<TabHeading, linuxHeadingCount> linuxHeadings{{
    {QT_TRANSLATE_NOOP("Miotelnik", "Edytory"), {8, 16}, 0, false},
    {QT_TRANSLATE_NOOP("Miotelnik", "Łatki (patch)"), {104, 16}, 0, false},
    {"macOS", {224, 16}, 0, false},
    {QT_TRANSLATE_NOOP("Miotelnik", "Pobieranie"), {330, 16}, 0, false},
    {QT_TRANSLATE_NOOP("Miotelnik", "Logi i zrzuty"), {450, 16}, 0, false},
    {"Python", {562, 16}, 0, false},
}};

// scanModeInfo indexes this array with the mode's integer value, so entry i must describe the mode
// whose value is i. The order Safe, LessSafe, Intermediate, Advanced has to follow the enum's
// order.
constexpr std::array<ScanModeInfo, 4> modes{{
    {ScanMode::Safe, "RadioButton4", QT_TRANSLATE_NOOP("Miotelnik", "Bezpieczny                (szybki, domyślny)"),
     QT_TRANSLATE_NOOP("Miotelnik", "Tryb Bezpieczny - umożliwia znalezienie tylko tych plików, których usunięcie jest w 99% "
     "bezpieczne. Skanowanie będzie trwało około 1 minuty (w zależności od ilości plików na "
     "dysku)."),
     "Bezpieczny", "BezpiecznyClick", 32, 500},
    {ScanMode::LessSafe, "RadioButton1", QT_TRANSLATE_NOOP("Miotelnik", "Mniej Bezpieczny            (dokładniejszy)"),
     QT_TRANSLATE_NOOP("Miotelnik", "Tryb Mniej Bezpieczny - umożliwia znalezienie większej liczby plików (lecz także mniej "
     "bezpiecznych). Skanowanie potrwa około 3 min (w zależności od ilości plików na dysku)."),
     "Button9", "Button9Click", 86, 2200},
    {ScanMode::Intermediate, "RadioButton2", QT_TRANSLATE_NOOP("Miotelnik", "Pośredni                    (dokładny, wolny)"),
     QT_TRANSLATE_NOOP("Miotelnik", "Tryb Pośredni - umożliwia znalezienie plików pewnego usunięcia ich z dysku, lecz również "
     "plików niebezpiecznych (dla mało doświadczonych użytkowników odradza się użycia tego "
     "trybu). Skanowanie potrwa około 4 min (w zależności od ilości plików na dysku)."),
     "btnSearch", "btnSearchClick", 113, 3000},
    {ScanMode::Advanced, "RadioButton3", QT_TRANSLATE_NOOP("Miotelnik", "Zaawansowany     (dla doświadczonych)"),
     QT_TRANSLATE_NOOP("Miotelnik", "Tryb Zaawansowany - (Tylko dla doświadczonych !!) wyszukane będą wszystkie typy plików, "
     "które znajdują się w bazie aplikacji. Wśród nich mogą być również takie, których usunięcie "
     "może powodować niestabilność niektórych programów. Proszę uważnie prześledzić listę "
     "znalezionych plików i zrobić kopię zapasową. Skanowanie potrwa ponad 5 min (w zależności "
     "od ilości plików na dysku)."),
     "Button11", "Button11Click", 118, 4100},
}};

// Hints of the Linux group's check boxes: what each mask finds, where the
// mask alone does not say it.
constexpr std::array<const char*, linuxMaskCount> linuxHints{
    QT_TRANSLATE_NOOP("Miotelnik", "Kopie zapasowe edytorów (Emacs, gedit, Kate, nano): nazwa pliku z tyldą na końcu"),
    QT_TRANSLATE_NOOP("Miotelnik", "Metadane folderu pozostawione przez macOS"),
    QT_TRANSLATE_NOOP("Miotelnik", "Pliki zasobów AppleDouble pozostawione przez macOS na wspólnych dyskach"),
    QT_TRANSLATE_NOOP("Miotelnik", "Pliki wymiany Vima (.nazwa.swp); plik otwartej sesji edytora nie jest usuwany"),
    QT_TRANSLATE_NOOP("Miotelnik", "Pliki autozapisu Emacsa (#nazwa#)"),
    QT_TRANSLATE_NOOP("Miotelnik", "Skompilowane moduły Pythona, odtwarzane przy następnym uruchomieniu"),
    QT_TRANSLATE_NOOP("Miotelnik", "Zoptymalizowane skompilowane moduły Pythona (starsze wersje)"),
    QT_TRANSLATE_NOOP("Miotelnik", "Nieukończone pobieranie (Firefox, KDE)"),
    QT_TRANSLATE_NOOP("Miotelnik", "Nieukończone pobieranie (Chrome, Chromium)"),
    QT_TRANSLATE_NOOP("Miotelnik", "Nieukończone pobieranie (inne przeglądarki)"),
    QT_TRANSLATE_NOOP("Miotelnik", "Raporty awarii maszyny wirtualnej Javy"),
    QT_TRANSLATE_NOOP("Miotelnik", "Logi błędów npm"),
    QT_TRANSLATE_NOOP("Miotelnik", "Log błędów Yarn"),
    QT_TRANSLATE_NOOP("Miotelnik", "Zrzuty pamięci (core dump): pliki \"core\" i \"core.NNNN\" będące zrzutem pamięci ELF"),
    QT_TRANSLATE_NOOP("Miotelnik", "Oryginały plików pozostawione przy nakładaniu łatek i scalaniu (patch, git)"),
    QT_TRANSLATE_NOOP("Miotelnik", "Odrzucone fragmenty łatek (patch)"),
    QT_TRANSLATE_NOOP("Miotelnik", "Wyjście zadań uruchomionych w tle poleceniem nohup"),
};

// Caption colours picked by captionColour, one for each lowest mode. Safe is split between green
// and blue.
constexpr Rgb green{0, 145, 0};
constexpr Rgb blue{0, 0, 255};
constexpr Rgb orangeBrown{174, 87, 0};
constexpr Rgb purple{138, 4, 189};
constexpr Rgb pink{255, 0, 128};

}  // namespace

// Returns the leading maskCount entries, the catalogue without the Linux group. The span's fixed
// extent lets callers size arrays from it at compile time.
std::span<const MaskEntry, maskCount> maskCatalogue()
{
    // Wrapping the array in a dynamic-extent span first and then taking first<maskCount>() yields
    // a span with a static extent of maskCount.
    return std::span<const MaskEntry>(catalogue).first<maskCount>();
}

// Returns the trailing linuxMaskCount entries, the Linux group that opens at number 118 in the
// table.
std::span<const MaskEntry, linuxMaskCount> linuxCatalogue()
{
    return std::span<const MaskEntry>(catalogue).last<linuxMaskCount>();
}

// Selects the entries a scan may use. With linuxLeftovers set, the whole table is used, Linux
// group included. Otherwise only the maskCount entries returned by maskCatalogue are used. The
// result has a dynamic extent because its two possible lengths differ.
std::span<const MaskEntry> catalogueInForce(bool linuxLeftovers)
{
    if (linuxLeftovers)
        return catalogue;
    return maskCatalogue();
}

// Maps an entry to the search component that walks its mask. The table's component field is used
// in every case but one.
int componentFor(const MaskEntry& entry, ScanMode mode)
{
    // Entry 117 ("*[?].vb?", component 3 in the table) moves to component 2 only in LessSafe mode.
    // In Safe, Intermediate and Advanced it stays with component 3.
    if (entry.number == 117 && mode == ScanMode::LessSafe)
        return 2;
    return entry.component;
}

// Collects the mask text of every entry in force that searches accepts for the mode. The list
// follows catalogue order, so Windows masks come before any Linux masks.
QStringList masksOf(ScanMode mode, bool linuxLeftovers)
{
    QStringList masks;
    // The Linux group is included only when linuxLeftovers is set; catalogueInForce decides this.
    for (const MaskEntry& entry : catalogueInForce(linuxLeftovers))
        if (searches(mode, entry))
            masks.append(entry.maskText());
    return masks;
}

// Applies the same filter as masksOf but splits the masks by componentFor. Each component's list
// keeps catalogue order. The components in the table run from 0 to 3, so every index lands inside
// the array when searchComponentCount is at least 4.
std::array<QStringList, searchComponentCount> masksPerComponent(ScanMode mode, bool linuxLeftovers)
{
    std::array<QStringList, searchComponentCount> perComponent;
    for (const MaskEntry& entry : catalogueInForce(linuxLeftovers))
        if (searches(mode, entry))
            perComponent[componentFor(entry, mode)].append(entry.maskText());
    return perComponent;
}

// Chooses a caption's colour from the entry's lowest mode alone; the current scan mode plays no
// part.
Rgb captionColour(const MaskEntry& entry)
{
    switch (entry.lowestMode) {
    case ScanMode::Safe:
        // Among Safe entries, only numbers 0, 1, 4, 7, 14 and 118 are green. Example: entry 14
        // "scandisk.log" is green, while entry 16 "*.chk", also Safe, is blue.
        switch (entry.number) {
        case 0: case 1: case 4: case 7: case 14: case 118:
            return green;
        default:
            return blue;
        }
    // Example: entry 2 "~*.*" has LessSafe as its lowest mode, so its caption is orange-brown.
    case ScanMode::LessSafe:
        return orangeBrown;
    case ScanMode::Intermediate:
        return purple;
    case ScanMode::Advanced:
        return pink;
    }
    // Reached only for a value outside the four named enumerators. It gives the switch's Advanced
    // colour, so the function returns a value on every path.
    return pink;
}

// Returns a tooltip for a check box only where one is defined: for Linux entries from linuxHints,
// and otherwise only for check box 92. Every other entry gets nullopt.
std::optional<QString> checkBoxHint(const MaskEntry& entry)
{
    if (entry.isLinux()) {
        // linuxHints is indexed by number minus maskCount. This relies on the Linux group being
        // numbered from maskCount in the same order as the hints: entry 118 "*~" must take hint 0,
        // entry 119 ".DS_Store" hint 1, and so on. A null hint pointer gives nullopt.
        if (const char* hint = linuxHints[size_t(entry.number - maskCount)])
            return QString::fromUtf8(hint);
        return std::nullopt;
    }
    if (entry.checkBox == 92)
        return QCoreApplication::translate("Miotelnik", "Pełna nazwa filtra: collection.nml.bak.???");
    return std::nullopt;
}

// The returned span refers to the namespace-scope array, so it stays valid for the whole program.
std::span<const TabHeading, 9> tabHeadings()
{
    return headings;
}

// Same as tabHeadings, for the headings inside the Linux group box.
std::span<const TabHeading, linuxHeadingCount> linuxTabHeadings()
{
    return linuxHeadings;
}

// Inserts the switch caption through %1, so the group box names the setting in exactly the words
// the switch shows. Translators must keep the %1 marker.
QString linuxGroupBoxCaption()
{
    return QCoreApplication::translate("Miotelnik", "Pozostałości Linuksa (szukane, gdy w \"Ustawieniach\" zaznaczono: \"%1\")")
        .arg(linuxSwitchCaption());
}

QString linuxSwitchCaption()
{
    return QCoreApplication::translate("Miotelnik", "Szukaj także pozostałości Linuksa");
}

// %1 receives maskCount, so the stated number of file types follows the size of the non-Linux
// catalogue without editing the text.
QString linuxSwitchHint()
{
    return QCoreApplication::translate("Miotelnik", "Jeśli pole jest zaznaczone, każdy tryb skanowania szuka także pozostałości "
                          "z Linuksa (kopii edytorów, nieukończonych pobrań, zrzutów pamięci, logów "
                          "awarii). Bez zaznaczenia program szuka tylko %1 typów plików ze swojej bazy.")
        .arg(maskCount);
}

// Built on each call with the "Miotelnik" context, like the other captions here, so the current
// translation applies.
QString maskGroupBoxCaption()
{
    return QCoreApplication::translate("Miotelnik", "Typy plików rozpoznawane przez program  (więcej informacji o formacie "
                          "pliku w: \"Opisy formatów\")");
}

// Returns a reference into the static modes array, indexed by the mode's integer value. An int
// outside 0 to 3 would fall outside the four entries.
const ScanModeInfo& scanModeInfo(ScanMode mode)
{
    return modes[static_cast<int>(mode)];
}

// Translated on each call in the shared "Miotelnik" context.
QString scanModeGroupCaption()
{
    return QCoreApplication::translate("Miotelnik", "Tryb skanowania dysku");
}

// Title of the warning that pairs with advancedWarningText below.
QString advancedWarningTitle()
{
    return QCoreApplication::translate("Miotelnik", "Uwaga !!");
}

// The escaped quotes and the blank line built from "\n\n" are part of the message text. A
// translation must match this source string exactly to be found.
QString advancedWarningText()
{
    return QCoreApplication::translate("Miotelnik", "Zaznaczyłeś opcję bardzo dokładnego szukania.\n"
        "\n"
        "Liczba plików tymczasowych w tym trybie jak i czas wyszukiwania może znacząco wzrosnąć.\n"
        "Przed usunięciem proszę sprawdzić, czy plik ma atrybut ukryty - systemowy, jego rozmiar "
        "i lokalizację.\n"
        "Jeśli tak: proszę zignorować ten plik (zaznaczając czerwonym iksem i w menu wybierając: "
        "\"Dodaj pliki do listy ignorowań\" !");
}

// Caption of the check box for walking subfolders.
QString recursiveCheckBoxCaption()
{
    return QCoreApplication::translate("Miotelnik", "Przeszukuj podfoldery");
}

// Tooltip of the same check box. It also says that hidden system files are searched.
QString recursiveCheckBoxHint()
{
    return QCoreApplication::translate("Miotelnik", "Jeśli pole jest zaznaczone, wyszukiwanie będzie kontynuowane także w "
                          "podfolderach wraz z ukrytymi plikami systemowymi.");
}

}  // namespace miotelnik
