// The Linux group's risk rules and descriptions, one row per mask.

#include "results/LinuxLeftovers.h"

#include "platform/Wildcard.h"
#include "results/CoreDumps.h"

#include <array>
#include <QtGlobal>

namespace miotelnik {

namespace {

// The level follows how sure the name is: a name that only an editor, a
// browser or a crashing program writes is low or medium; a name that users
// may also give their own files ("core", "*.orig", "nohup.out") is raised.
constexpr std::array<LinuxLeftover, linuxLeftoverCount> leftovers{{
    {"*~", RiskLevel::Niskie, QT_TRANSLATE_NOOP("Miotelnik", "Kopia zapasowa edytora tekstu z poprzednią wersją pliku"),
     QT_TRANSLATE_NOOP("Miotelnik", "Kopia zapasowa tworzona przez edytory tekstu (Emacs, gedit, Kate, nano) przy zapisie pliku: poprzednia "
     "wersja pliku, którego nazwa jest taka sama, ale bez tyldy na końcu"),
     3},
    {".DS_Store", RiskLevel::Niskie, QT_TRANSLATE_NOOP("Miotelnik", "Metadane folderu z macOS, w Linuksie nieużywane"),
     QT_TRANSLATE_NOOP("Miotelnik", "Metadane folderu (układ ikon, widok) zapisywane przez Findera systemu macOS; w Linuksie nieużywane, "
     "całkowicie bezpieczne przy usuwaniu"),
     1},
    {"._*", RiskLevel::Niskie, QT_TRANSLATE_NOOP("Miotelnik", "Plik AppleDouble z macOS, w Linuksie nieużywany"),
     QT_TRANSLATE_NOOP("Miotelnik", "Plik AppleDouble: zasoby i atrybuty pliku o tej samej nazwie bez \"._\", zapisane przez macOS na dysku "
     "wspólnym lub sieciowym; w Linuksie nieużywany"),
     1},
    {".*.sw?", RiskLevel::Srednie, QT_TRANSLATE_NOOP("Miotelnik", "Plik wymiany Vima: po awarii edytora zawiera niezapisane zmiany"),
     QT_TRANSLATE_NOOP("Miotelnik", "Plik wymiany edytora Vim (.nazwa.swp): pozwala odzyskać niezapisane zmiany po awarii (vim -r). "
     "Plik otwartej sesji edytora nie zostanie usunięty"),
     1},
    {"#*#", RiskLevel::Srednie, QT_TRANSLATE_NOOP("Miotelnik", "Plik autozapisu Emacsa: może zawierać niezapisane zmiany"),
     QT_TRANSLATE_NOOP("Miotelnik", "Plik autozapisu edytora Emacs (#nazwa#): niezapisane zmiany pliku, odzyskiwane poleceniem "
     "M-x recover-file; po zapisaniu pliku zbędny"),
     3},
    {"*.pyc", RiskLevel::Niskie, QT_TRANSLATE_NOOP("Miotelnik", "Skompilowany moduł Pythona, odtwarzany przy następnym uruchomieniu"),
     QT_TRANSLATE_NOOP("Miotelnik", "Skompilowany moduł języka Python (bajtkod, zwykle w folderze __pycache__); Python tworzy go ponownie "
     "przy następnym uruchomieniu programu"),
     1},
    {"*.pyo", RiskLevel::Niskie, QT_TRANSLATE_NOOP("Miotelnik", "Skompilowany moduł Pythona, odtwarzany przy następnym uruchomieniu"),
     QT_TRANSLATE_NOOP("Miotelnik", "Zoptymalizowany skompilowany moduł języka Python (starsze wersje Pythona); tworzony ponownie na "
     "żądanie"),
     1},
    {"*.part", RiskLevel::Srednie, QT_TRANSLATE_NOOP("Miotelnik", "Nieukończone pobieranie; jeśli wciąż trwa, usunięcie je przerwie"),
     QT_TRANSLATE_NOOP("Miotelnik", "Nieukończone pobieranie pliku (Firefox, programy KDE): pozostaje po przerwanym pobieraniu; jeśli "
     "pobieranie wciąż trwa, usunięcie je przerwie"),
     2},
    {"*.crdownload", RiskLevel::Srednie, QT_TRANSLATE_NOOP("Miotelnik", "Nieukończone pobieranie; jeśli wciąż trwa, usunięcie je przerwie"),
     QT_TRANSLATE_NOOP("Miotelnik", "Nieukończone pobieranie pliku przeglądarki Chrome lub Chromium: pozostaje po przerwanym pobieraniu"),
     2},
    {"*.partial", RiskLevel::Srednie, QT_TRANSLATE_NOOP("Miotelnik", "Nieukończone pobieranie; jeśli wciąż trwa, usunięcie je przerwie"),
     QT_TRANSLATE_NOOP("Miotelnik", "Nieukończone pobieranie pliku (inne przeglądarki): pozostaje po przerwanym pobieraniu"), 2},
    {"hs_err_pid*.log", RiskLevel::Niskie, QT_TRANSLATE_NOOP("Miotelnik", "Raport awarii maszyny wirtualnej Javy"),
     QT_TRANSLATE_NOOP("Miotelnik", "Raport awarii maszyny wirtualnej Javy (hs_err_pidNNNN.log), zapisywany w folderze programu; potrzebny "
     "tylko do zgłoszenia błędu"),
     5},
    {"npm-debug.log*", RiskLevel::Niskie, QT_TRANSLATE_NOOP("Miotelnik", "Log błędu menedżera pakietów npm"),
     QT_TRANSLATE_NOOP("Miotelnik", "Log błędu menedżera pakietów npm, zapisywany w folderze projektu po nieudanym poleceniu; potrzebny "
     "tylko do zgłoszenia błędu"),
     5},
    {"yarn-error.log", RiskLevel::Niskie, QT_TRANSLATE_NOOP("Miotelnik", "Log błędu menedżera pakietów Yarn"),
     QT_TRANSLATE_NOOP("Miotelnik", "Log błędu menedżera pakietów Yarn, zapisywany w folderze projektu po nieudanym poleceniu"), 5},
    {"core.*", RiskLevel::Podwyzszone, QT_TRANSLATE_NOOP("Miotelnik", "Zrzut pamięci programu po awarii (core dump)"),
     QT_TRANSLATE_NOOP("Miotelnik", "Zrzut pamięci (core dump) zapisany przez system po awarii programu; potrzebny tylko do zbadania "
     "awarii, często bardzo duży. Szukane są tylko pliki \"core\" i \"core.NNNN\", które są zrzutem pamięci ELF"),
     4},
    {"*.orig", RiskLevel::Podwyzszone, QT_TRANSLATE_NOOP("Miotelnik", "Oryginał pliku zachowany przy nakładaniu łatki lub scalaniu"),
     QT_TRANSLATE_NOOP("Miotelnik", "Oryginał pliku zachowany przez program patch lub przez git przy scalaniu zmian; zbędny, gdy zmiany "
     "zostały sprawdzone"),
     3},
    {"*.rej", RiskLevel::Podwyzszone, QT_TRANSLATE_NOOP("Miotelnik", "Odrzucone fragmenty łatki, których nie udało się nałożyć"),
     QT_TRANSLATE_NOOP("Miotelnik", "Fragmenty łatki (patch), których nie udało się nałożyć na plik; zbędne, gdy zmiany zostały "
     "nałożone ręcznie"),
     3},
    {"nohup.out", RiskLevel::Podwyzszone, QT_TRANSLATE_NOOP("Miotelnik", "Wyjście zadania uruchomionego w tle; zadanie może nadal do niego pisać"),
     QT_TRANSLATE_NOOP("Miotelnik", "Wyjście zadania uruchomionego w tle poleceniem nohup; zadanie może nadal do niego pisać"), 5},
}};

}  // namespace

// The table's type fixes its length at linuxLeftoverCount, so a row added without raising that
// count fails to compile; the span hands out the table itself, whose rows have static storage and
// outlive every caller.
std::span<const LinuxLeftover, linuxLeftoverCount> linuxLeftovers()
{
    // Binding the static array to the fixed-extent span copies no row, and the extent lets callers
    // loop over exactly linuxLeftoverCount entries.
    return leftovers;
}

const LinuxLeftover* linuxLeftoverFor(const QString& fileName)
{
    // The masks are compiled on the first call and kept for the run, so each later file name costs
    // only the matching; C++ builds a function-local static once even when several threads reach
    // it together.
    static const std::array<WildcardMask, linuxLeftoverCount> masks = [] {
        std::array<WildcardMask, linuxLeftoverCount> compiled;
        // Mask i is compiled from row i of the table, so an index that matches here names the
        // entry to return.
        for (int i = 0; i < linuxLeftoverCount; ++i)
            compiled[size_t(i)] = WildcardMask(leftovers[size_t(i)].maskText());
        return compiled;
    }();
    // Rows are tried in table order: the first whose mask matches and passes the core-dump check
    // wins, so where two masks could match one name, the row placed earlier decides its level and
    // description.
    for (int i = 0; i < linuxLeftoverCount; ++i) {
        // A name this mask does not fit moves on at once; only a match reaches the core-dump check
        // below.
        if (!masks[size_t(i)].matches(fileName))
            continue;
        // The core mask matches "core.c" too: only the names of core dumps
        // belong to it.
        if (leftovers[size_t(i)].maskText() == QLatin1StringView(coreDumpMask) && !isCoreDumpName(fileName))
            continue;
        // A pointer into the static table, valid for the whole run; the caller gets the entry
        // itself, not a copy.
        return &leftovers[size_t(i)];
    }
    // Also reached when only the core mask matched a name that is no core dump: "core.c" gets
    // nullptr, not the core entry.
    return nullptr;
}

// This comment belongs to no row of the table: it is for a file that carries the core mask's name
// but fails isCoreDumpName, the case linuxLeftoverFor turns away.
QString notACoreDumpComment(Language language)
{
    // QT_TRANSLATE_NOOP only marks the Polish text for Qt's translation tools; the text for
    // `language` is picked by inLanguage at call time.
    return inLanguage(language, QT_TRANSLATE_NOOP("Miotelnik", "Plik o nazwie zrzutu pamięci (\"core\"), który nim nie jest: może to być plik użytkownika"));
}

}  // namespace miotelnik
