// The help texts of miotelnik-cli, one per command and a general one.

#include "cli/CommandLine.h"

#include <QCoreApplication>

namespace miotelnik::cli {

// Returns the usage text for one command, or the general text when no command was named; run
// writes it UTF-8 encoded through console.out for --help. Each text is looked up with
// QCoreApplication::translate under the context "miotelnik::cli", and the Polish literal itself is
// the lookup key. With no translation loaded the Polish is returned as is, and changing even one
// character of a literal orphans any existing translation of it until the translation files are
// updated.
QString helpText(Command command)
{
    // Every case returns, so nothing falls through; Command::None, and any Command value with no
    // case here, leaves the switch and gets the general text below.
    switch (command) {
    // Help for scan. The defaults it states come from storedScanMode and storedLinuxLeftovers. The
    // --details columns are the ones detailsLine builds: exact path bytes, size, the level's
    // display text and the comment. -0 is the '\0' line end runScan picks, and --max-risk drops
    // files rated above the given level as runScan does.
    case Command::Scan:
        return QCoreApplication::translate("miotelnik::cli",
            "Użycie: miotelnik-cli scan [OPCJE] FOLDER\n"
            "Przeszukuje FOLDER maskami wybranego trybu i wypisuje znalezione pliki,\n"
            "po jednej ścieżce w wierszu, każdą raz, bez plików z listy ignorowań.\n"
            "\n"
            "  --mode TRYB       bezpieczny (safe), mniej-bezpieczny (less-safe),\n"
            "                    posredni (intermediate) albo zaawansowany (advanced)\n"
            "                    (domyślnie tryb zapisany w ustawieniach programu,\n"
            "                    a bez ustawień bezpieczny)\n"
            "  --no-linux        bez pozostałości Linuksa (kopii edytorów, nieukończonych\n"
            "                    pobrań, zrzutów pamięci, logów awarii): tylko 118 masek\n"
            "                    z bazy programu (domyślnie jak w ustawieniach programu:\n"
            "                    \"Szukaj także pozostałości Linuksa\", a bez ustawień z nimi)\n"
            "  --linux           z pozostałościami Linuksa, bez względu na ustawienia\n"
            "  --no-recursive    bez podfolderów\n"
            "  --no-ignore       bez pomijania plików z listy ignorowań\n"
            "  --details         ścieżka, TAB, rozmiar w bajtach, TAB, poziom ryzyka, TAB,\n"
            "                    komentarz (te same poziomy co w oknie programu: klucze,\n"
            "                    bazy haseł, dokumenty i kopie zapasowe programu mają\n"
            "                    co najmniej poziom \"Wysokie\")\n"
            "  --max-risk POZIOM\n"
            "                    tylko pliki o ryzyku nie wyższym niż POZIOM: niskie,\n"
            "                    srednie, podwyzszone, wysokie albo bardzo-wysokie (także\n"
            "                    low, medium, elevated, high, very-high); domyślnie wszystkie\n"
            "  -0, --null        każdy wiersz kończy znak NUL zamiast końca wiersza\n"
            "  -h, --help        ta pomoc\n");
    // Help for clean: the scan options plus the deletion ones. Files kept above the --max-risk
    // ceiling are each named, and the exit status is unchanged; this matches leaveAboveCeiling,
    // which only sends a message per kept file and returns how many were left. The option words
    // here are also the ones cleanWords writes into a schedule's clean run, so renaming one means
    // changing both.
    case Command::Clean:
        return QCoreApplication::translate("miotelnik::cli",
            "Użycie: miotelnik-cli clean [OPCJE] FOLDER\n"
            "Przeszukuje FOLDER jak polecenie scan i od razu usuwa znalezione pliki;\n"
            "wypisuje usunięte, po jednej ścieżce w wierszu. Plik zostaje, gdy jest\n"
            "otwarty w innym procesie, tylko do odczytu, nie jest zwykłym plikiem albo\n"
            "jest dowiązaniem symbolicznym, gdy folder na jego ścieżce zamieniono na\n"
            "dowiązanie albo pod jego nazwą jest już inny plik; każdy taki plik jest\n"
            "wymieniony na standardowym wyjściu błędów. Statystyki programu się nie\n"
            "zmieniają.\n"
            "\n"
            "  --mode TRYB       bezpieczny (safe), mniej-bezpieczny (less-safe),\n"
            "                    posredni (intermediate) albo zaawansowany (advanced)\n"
            "                    (domyślnie jak w scan)\n"
            "  --no-linux        bez pozostałości Linuksa\n"
            "  --linux           z pozostałościami Linuksa, bez względu na ustawienia\n"
            "  --no-recursive    bez podfolderów\n"
            "  --no-ignore       bez pomijania plików z listy ignorowań\n"
            "  --max-risk POZIOM\n"
            "                    usuwa tylko pliki o ryzyku nie wyższym niż POZIOM (słowa\n"
            "                    jak w scan); domyślnie podwyzszone: pliki o ryzyku\n"
            "                    \"Wysokie\" i \"Bardzo wysokie\" zostają, każdy wymieniony\n"
            "                    na standardowym wyjściu błędów (to nie jest błąd: kod\n"
            "                    wyjścia się nie zmienia)\n"
            "  --trash           przenosi pliki do Kosza zamiast usuwać je na zawsze\n"
            "  --no-undo         bez zapisu do cofnięcia (domyślnie usunięte pliki trafiają\n"
            "                    najpierw do magazynu cofania, zob. miotelnik-cli undo;\n"
            "                    gdy się nie zmieszczą w limitach, polecenie nic nie usuwa\n"
            "                    i kończy się błędem, chyba że podano tę opcję)\n"
            "  -0, --null        każdy wiersz kończy znak NUL zamiast końca wiersza\n"
            "  -h, --help        ta pomoc\n");
    // Help for caches. The position words it lists are what may be passed after the options; the
    // text marks cache, trash, apt and journal as off by default, and --trash only has meaning
    // together with --clean. The empty line between the concatenated literals adds nothing to the
    // text.
    case Command::Caches:
        return QCoreApplication::translate("miotelnik::cli",
            "Użycie: miotelnik-cli caches [OPCJE] [POZYCJA...]\n"
            "Pamięć podręczna programów i Kosz: dla każdej POZYCJI bazy (domyślnie\n"
            "wszystkich) wypisuje słowo pozycji, TAB, liczbę plików, TAB, ich rozmiar\n"
            "w bajtach, TAB, nazwę programu; z --clean usuwa te pliki (domyślnie pozycji\n"
            "włączonych domyślnie) i wypisuje usunięte, po jednej ścieżce w wierszu.\n"
            "Usuwane są tylko pliki, foldery zostają. Pamięć podręczna uruchomionej\n"
            "przeglądarki jest pomijana (z komunikatem). Plik z Kosza znika razem\n"
            "ze swoim opisem z info/. Plik zostaje, gdy jest otwarty w innym procesie,\n"
            "tylko do odczytu albo gdy pod jego nazwą jest już inny plik; każdy taki\n"
            "plik jest wymieniony na standardowym wyjściu błędów.\n"
            "\n"
            "Pozycje: thumbnails, firefox, chromium, chrome, brave, edge, vivaldi, pip,\n"
            "npm, yarn, go-build, fontconfig, cache (pozostałe w ~/.cache; domyślnie\n"
            "wyłączona), trash (Kosz; domyślnie wyłączony), apt i journal (tylko dla\n"
            "administratora, domyślnie wyłączone).\n"
            "\n"
            "  --list            wypisuje, co zawiera każda pozycja (domyślnie)\n"
            "  --clean           usuwa pliki pozycji\n"
            "  --trash           z --clean: przenosi pliki do Kosza zamiast usuwać je\n"
            "                    na zawsze (pliki z samego Kosza są usuwane)\n"
            "  --no-undo         bez zapisu do cofnięcia (domyślnie usunięte pliki trafiają\n"
            "                    najpierw do magazynu cofania, zob. miotelnik-cli undo;\n"
            "                    gdy się nie zmieszczą w limitach, polecenie nic nie usuwa\n"
            "                    i kończy się błędem, chyba że podano tę opcję)\n"

            "  -0, --null        każdy wiersz usuniętych kończy znak NUL\n"
            "  -h, --help        ta pomoc\n");
    // Help for delete: paths come from the arguments, from --files-from, or both. Here -0 applies
    // to the names read from that file, in find -print0 style, not to output lines as in scan and
    // clean.
    case Command::Delete:
        return QCoreApplication::translate("miotelnik::cli",
            "Użycie: miotelnik-cli delete [OPCJE] [ŚCIEŻKA...]\n"
            "Usuwa podane pliki, tak jak polecenia usuwania w oknie programu. Plik\n"
            "zostaje, gdy jest otwarty w innym procesie, tylko do odczytu, nie jest\n"
            "zwykłym plikiem albo jest dowiązaniem symbolicznym; każdy taki plik (i każda\n"
            "nazwa, pod którą nie ma pliku) jest wymieniony na standardowym wyjściu\n"
            "błędów. Statystyki programu się nie zmieniają.\n"
            "\n"
            "  --files-from PLIK nazwy plików z PLIKU, po jednej w wierszu (\"-\":\n"
            "                    ze standardowego wejścia); razem ze ŚCIEŻKAMI\n"
            "  -0, --null        nazwy w PLIKU kończy znak NUL (jak z find -print0)\n"
            "  --trash           przenosi pliki do Kosza zamiast usuwać je na zawsze\n"
            "  --no-undo         bez zapisu do cofnięcia (domyślnie usunięte pliki trafiają\n"
            "                    najpierw do magazynu cofania, zob. miotelnik-cli undo;\n"
            "                    gdy się nie zmieszczą w limitach, polecenie nic nie usuwa\n"
            "                    i kończy się błędem, chyba że podano tę opcję)\n"
            "  -h, --help        ta pomoc\n");
    // Help for undo: without an argument the latest cleaning is undone, with an ID the one shown
    // by --list, whose columns are ID, date, file count, bytes, method and folder, separated by
    // TAB. It also documents exit status 1 when a file that reappeared under the same name is left
    // untouched, and that an interrupted undo can be repeated.
    case Command::Undo:
        return QCoreApplication::translate("miotelnik::cli",
            "Użycie: miotelnik-cli undo [--list | ID]\n"
            "Cofa całe czyszczenie: każdy plik usunięty przez polecenie usuwania (w oknie\n"
            "albo przez delete, clean, caches --clean) wraca na swoje miejsce z danymi,\n"
            "uprawnieniami, właścicielem, czasami i atrybutami rozszerzonymi; pliki\n"
            "przeniesione do Kosza wracają z Kosza. Brakujące foldery powstają. Plik,\n"
            "który od tego czasu pojawił się pod tą samą nazwą, zostaje nietknięty\n"
            "i wymieniony na standardowym wyjściu błędów (kod wyjścia 1); przerwane\n"
            "cofanie można powtórzyć. Cofnięte czyszczenie znika z listy. Bez ID cofa\n"
            "ostatnie czyszczenie. Zapisy są w $XDG_DATA_HOME/miotelnik/undo i są\n"
            "usuwane po liczbie dni i ponad rozmiar z ustawień (domyślnie 14 dni\n"
            "i 2 GiB albo 5 % systemu plików, co mniejsze).\n"
            "\n"
            "  --list            wypisuje czyszczenia do cofnięcia, od najnowszego: ID, TAB,\n"
            "                    data, TAB, liczba plików, TAB, bajty, TAB, sposób, TAB, folder\n"
            "  -h, --help        ta pomoc\n");
    // Help for backup, with two usage forms: patterns given as arguments, or an exact list via
    // --files-from with no patterns. A pattern may have * and ? only in its last part. Subfolders
    // are included by a trailing " /s", by a separate /s argument after the pattern, or by
    // --recursive placed before it, which applies to the next pattern only.
    case Command::Backup:
        return QCoreApplication::translate("miotelnik::cli",
            "Użycie: miotelnik-cli backup [OPCJE] ARCHIWUM WZORZEC...\n"
            "       miotelnik-cli backup [OPCJE] --files-from PLIK ARCHIWUM\n"
            "Pakuje pliki pasujące do wzorców do kopii zapasowej ARCHIWUM.\n"
            "Wzorzec to ścieżka, której ostatnia część może zawierać * i ?; \" /s\" na końcu\n"
            "wzorca, osobny argument /s po nim albo --recursive przed nim obejmuje też\n"
            "podfoldery.\n"
            "\n"
            "  --level POZIOM    fastest albo najszybszy (domyślnie), none albo bez (bez\n"
            "                    kompresji), default albo zwykly, max albo najmocniejszy\n"
            "  --no-id-list      bez listy plików w archiwum\n"
            "  --max-size BAJTY  największy rozmiar jednego woluminu (domyślnie 0: jeden\n"
            "                    plik); kolejne woluminy mają końcówki .002, .003...\n"
            "  --title TEKST     tytuł kopii (domyślnie \"Plik z: \" i data z godziną)\n"
            "  --recursive       następny wzorzec obejmuje też podfoldery\n"
            "  --force           zastępuje istniejącą kopię o tej nazwie (bez tej opcji\n"
            "                    polecenie jej nie zmienia i kończy się błędem)\n"
            "  --files-from PLIK pakuje dokładnie pliki wymienione w PLIKU (\"-\": ze standardowego\n"
            "                    wejścia), po jednej ścieżce w wierszu, bez wzorców\n"
            "  -0, --null        z --files-from: ścieżki kończy znak NUL zamiast końca wiersza\n"
            "  -h, --help        ta pomoc\n");
    // Help for restore: without --to, --original-location is required, and --full-path only
    // matters with --to. Extra volumes .002, .003 and so on must lie next to the archive.
    case Command::Restore:
        return QCoreApplication::translate("miotelnik::cli",
            "Użycie: miotelnik-cli restore [OPCJE] ARCHIWUM\n"
            "Odzyskuje pliki z kopii zapasowej do folderu podanego w --to albo, z opcją\n"
            "--original-location, na miejsca zapisane w kopii. Woluminy .002, .003...\n"
            "muszą leżeć obok ARCHIWUM.\n"
            "\n"
            "  --mode TRYB       all (domyślnie: wszystkie), no-overwrite (bez nadpisywania),\n"
            "                    newer (nowsze), existing (tylko istniejące),\n"
            "                    existing-newer (istniejące i nowsze)\n"
            "  --to FOLDER       do tego folderu\n"
            "  --full-path       z --to: z zachowaniem ścieżek folderów\n"
            "  --original-location\n"
            "                    na miejsca zapisane w kopii (pełne ścieżki z komputera,\n"
            "                    na którym ją zrobiono); bez --to ta opcja jest wymagana\n"
            "  -h, --help        ta pomoc\n");
    // Help for info: by default the file list stored in the backup; with --entries, what the
    // backup really contains, plus a note when the two differ.
    case Command::Info:
        return QCoreApplication::translate("miotelnik::cli",
            "Użycie: miotelnik-cli info [OPCJE] ARCHIWUM\n"
            "Wypisuje tytuł kopii zapasowej, liczbę plików, rozmiar całkowity i listę plików.\n"
            "\n"
            "  --entries         zamiast listy plików zapisanej w kopii: pliki, które kopia\n"
            "                    naprawdę zawiera (nazwa, data i rozmiar, gdy dane są całe);\n"
            "                    mówi też, gdy lista różni się od zawartości\n"
            "  -h, --help        ta pomoc\n");
    // No command named: falls to the general text below.
    case Command::None:
        break;
    }
    // General help, for no command or a bare --help. It names the eight commands in its list and
    // -V/--version, and states exit codes 0 for success, 1 for an error and 2 for a bad
    // invocation. Exit code 2 is the case in which run returns ExitUsage after printing the
    // parser's error and a hint.
    return QCoreApplication::translate("miotelnik::cli",
        "Użycie: miotelnik-cli POLECENIE [OPCJE] ARGUMENTY\n"
        "Miotelnik w wierszu poleceń: ten sam silnik co w oknie programu.\n"
        "\n"
        "Polecenia:\n"
        "  scan      przeszukuje folder maskami trybu skanowania\n"
        "  clean     przeszukuje folder i usuwa znalezione pliki\n"
        "  caches    pokazuje i czyści pamięć podręczną programów i Kosz\n"
        "  delete    usuwa podane pliki\n"
        "  undo      cofa ostatnie (albo wskazane) czyszczenie\n"
        "  backup    pakuje pliki do kopii zapasowej\n"
        "  restore   odzyskuje pliki z kopii zapasowej\n"
        "  info      pokazuje, co zawiera kopia zapasowa\n"
        "\n"
        "  -h, --help      pomoc (miotelnik-cli POLECENIE --help: pomoc polecenia)\n"
        "  -V, --version   wersja programu\n"
        "\n"
        "Kod wyjścia: 0 powodzenie, 1 błąd, 2 błędne wywołanie.\n");
}

}  // namespace miotelnik::cli
