// The type catalogue: descriptions of file types by extension or by name,
// looked up in table order with exact keys.

#include "results/TypeCatalogue.h"

#include "results/LinuxLeftovers.h"
#include "results/RiskAssessment.h"

#include <array>
#include <QtGlobal>

namespace miotelnik {

namespace {

constexpr std::size_t maxKeysPerEntry = 12;

struct KeyRow {
    int number;
    KeyKind kind;
    std::array<const char*, maxKeysPerEntry> keys;  // unused slots are null
};

// Entries 1 to 55; entry 56 takes its keys from the dangerous extensions of
// the risk rules, so the two lists cannot drift apart.
constexpr std::array<KeyRow, 55> keyRows{{
    {1, KeyKind::Extension, {".mtk", ".MTK"}},
    {2, KeyKind::Extension, {".reg", ".REG"}},
    {3, KeyKind::Extension, {".xml", ".XML"}},
    {4, KeyKind::Extension, {".class", ".CLASS"}},
    {5, KeyKind::Extension, {".vbs", ".VBS", ".vbe", ".VBE"}},
    {6, KeyKind::Extension, {".ssb", ".SSB"}},
    {7, KeyKind::Extension, {".xlk", ".XLK"}},
    {8, KeyKind::Extension, {".pf", ".PF"}},
    {9, KeyKind::Extension, {".cdr_", ".CDR_"}},
    {10, KeyKind::Extension, {".gif", ".GIF"}},
    {11, KeyKind::Extension, {".zip", ".ZIP"}},
    {12, KeyKind::Extension, {".err", ".ERR"}},
    {13, KeyKind::Extension, {".~dpr", ".~DPR", ".~dfm", ".~DFM", ".~pas", ".~PAS"}},
    {14, KeyKind::Extension, {".txt", ".TXT"}},
    {15, KeyKind::Extension, {".---"}},
    {16, KeyKind::Extension, {".###", ".___"}},
    {17, KeyKind::Extension, {".jbf", ".JBF"}},
    {18, KeyKind::Extension, {".ion", ".ION"}},
    {19, KeyKind::Extension, {".db", ".DB"}},
    {20, KeyKind::Extension, {".mtx", ".MTX"}},
    {21, KeyKind::Extension, {".sud"}},
    {22, KeyKind::Extension, {".log", ".LOG"}},
    {23, KeyKind::Extension, {".ArP", ".ARP", ".arp"}},
    {24, KeyKind::Extension, {".q", ".Q"}},
    {25, KeyKind::Name, {"AVVirus", "AVApp", "avvirus", "avapp"}},
    {26, KeyKind::Name, {"LogEntries", "logentries"}},
    {27, KeyKind::Extension, {".cln"}},
    {28, KeyKind::Extension, {".cpy"}},
    {29, KeyKind::Extension, {".CSS", ".css"}},
    {30, KeyKind::Extension, {".PHP", ".php"}},
    {31, KeyKind::Extension, {".SWF", ".swf"}},
    {32, KeyKind::Extension, {".ctrl"}},
    {33, KeyKind::Extension, {".azp"}},
    {34, KeyKind::Extension, {".pk"}},
    {35, KeyKind::Extension, {".nu3"}},
    {36, KeyKind::Extension, {".nch"}},
    {37, KeyKind::Extension, {".mrp"}},
    {38, KeyKind::Extension, {".bckp"}},
    {39, KeyKind::Extension, {".wbk"}},
    {40, KeyKind::Extension, {".nav"}},
    {41, KeyKind::Extension, {".rpt", ".RPT"}},
    {42, KeyKind::Extension, {".nmx", ".NMX"}},
    {43, KeyKind::Extension, {".rcb", ".RCB"}},
    {44, KeyKind::Extension, {".evt", ".Evt", ".EVT"}},
    {45, KeyKind::Extension, {".JS", ".js"}},
    {46, KeyKind::Extension, {".tmp", ".temp", ".TMP", ".dmp"}},
    {47, KeyKind::Extension, {".CHK", ".chk", "._DD", "._dd"}},
    {48, KeyKind::Extension, {".cyp", ".CYP", ".fix", ".FIX", ".sc0", ".SC0", ".bor", ".BOR", ".cb", ".CB", ".ubk", ".UBK"}},
    {49, KeyKind::Extension, {".alt", ".ALT", ".cor", ".COR"}},
    {50, KeyKind::Extension, {".ILK", ".ilk", ".APS", ".aps", ".NCB", ".ncb", ".PCH", ".pch"}},
    {51, KeyKind::Extension, {".dtf", ".DTF", ".ddf", ".DDF"}},
    {52, KeyKind::Extension, {".vir", ".VIR", ".mks", ".MKS"}},
    {53, KeyKind::Extension, {".ftg", ".FTG", ".fts", ".FTS"}},
    {54, KeyKind::Extension, {".gid", ".GID"}},
    {55, KeyKind::Extension, {".old", ".OLD", ".bak", ".BAK", ".bac", ".BAC", ".BACKUP", ".backup"}},
}};

constexpr std::array<const char*, typeEntryCount> descriptions{
    QT_TRANSLATE_NOOP("Miotelnik", "Pliki LOG programu Miotelnik"),
    QT_TRANSLATE_NOOP("Miotelnik", "Kopia zapasowa zmian w rejestrze systemu wykonana przez jeden z programów: JV16 PowerTools, AceUtilities, Advanced Uninstaller, Registry First Aid, Super Utilities, Reg Cleaner, TweakXP, Advanced Registry Optimizer lub Registry Healer. Pozwala cofnąć zmiany wprowadzone w rejestrze"),
    QT_TRANSLATE_NOOP("Miotelnik", "Kopia zapasowa zmian w rejestrze systemu wykonana przez program PC Bug Doctor"),
    QT_TRANSLATE_NOOP("Miotelnik", "Podejrzany plik internetowy. Tymczasowe pliki CLASS występują tylko w folderze Temporary Internet Files"),
    QT_TRANSLATE_NOOP("Miotelnik", "Potencjalnie niebezpieczny skrypt, który instaluje się tylko w folderze Temporary Internet Files. Może zawierać funkcje wirusa !"),
    QT_TRANSLATE_NOOP("Miotelnik", "Kopia zapasowa modułów szpiegujących usuniętych programem SpySubtract"),
    QT_TRANSLATE_NOOP("Miotelnik", "Plik tymczasowy arkusza kalkulacyjnego Excel"),
    QT_TRANSLATE_NOOP("Miotelnik", "Pliki konfiguracyjne Prefetch systemu Windows XP. Usunięcie ich przyspiesza działanie Windows XP"),
    QT_TRANSLATE_NOOP("Miotelnik", "Plik kopii zapasowej programu Corel DRAW"),
    QT_TRANSLATE_NOOP("Miotelnik", "Tymczasowy plik internetowy, tzw. pusty obrazek o nazwie redot.gif, dot[cyfra].gif lub o bardzo długiej nazwie. Występuje tylko w folderze Temporary Internet Files"),
    QT_TRANSLATE_NOOP("Miotelnik", "Spakowana kopia zapasowa plug-inów szpiegujących usuniętych programem Spy Cleaner. Sprawdź, czy plik znajduje się w folderze kopii zapasowych tego programu"),
    QT_TRANSLATE_NOOP("Miotelnik", "Informacje o błędzie podczas uruchamiania aplikacji. Plik pełni rolę pliku LOG"),
    QT_TRANSLATE_NOOP("Miotelnik", "Kopia zapasowa pliku modułu, kodu lub projektu utworzona przez środowisko programistyczne"),
    QT_TRANSLATE_NOOP("Miotelnik", "Plik tekstowy LOG z informacjami o przebiegu działania aplikacji lub plik Cookie. Więcej informacji o danym typie pliku LOG w \"Opisy formatów\""),
    QT_TRANSLATE_NOOP("Miotelnik", "Stare, nieużywane pliki tymczasowe plików INI lub systemu DOS"),
    QT_TRANSLATE_NOOP("Miotelnik", "Plik tymczasowy systemu DOS"),
    QT_TRANSLATE_NOOP("Miotelnik", "Plik pamięci podręcznej (cache) programu Paint Shop Pro"),
    QT_TRANSLATE_NOOP("Miotelnik", "Plik roboczy programu ACDSee"),
    QT_TRANSLATE_NOOP("Miotelnik", "Tymczasowy plik bazy danych systemu, np. IconCache.db lub Thumbs.db"),
    QT_TRANSLATE_NOOP("Miotelnik", "Plik tymczasowy TWAIN systemu Windows XP"),
    QT_TRANSLATE_NOOP("Miotelnik", "Kopie UndoData zmian wprowadzonych przez programy firmy Symantec"),
    QT_TRANSLATE_NOOP("Miotelnik", "Pliki LOG są używane do zapisów przeprowadzonych czynności, prowadzenia dziennika skanowań, zmian itp. Usuwanie niektórych plików LOG jest niebezpieczne (np: install.log, uninstall.log, unist.log, setup.log) !"),
    QT_TRANSLATE_NOOP("Miotelnik", "Kopia zapasowa rejestru wykonana przez program Registry Mechanic"),
    QT_TRANSLATE_NOOP("Miotelnik", "Pliki zainfekowane wirusem, przeniesione do kwarantanny przez program AntiVirenKit"),
    QT_TRANSLATE_NOOP("Miotelnik", "Pliki LOG programu antywirusowego Norton AntiVirus"),
    QT_TRANSLATE_NOOP("Miotelnik", "Pliki LOG (bez rozszerzenia) zawierające informacje o przeprowadzonym skanowaniu dysku programem antywirusowym GData AntiVirenKit"),
    QT_TRANSLATE_NOOP("Miotelnik", "Plik typu LOG utworzony przez aplikację"),
    QT_TRANSLATE_NOOP("Miotelnik", "Kopia zapasowa pliku wykonana przez aplikację"),
    QT_TRANSLATE_NOOP("Miotelnik", "Tymczasowy plik internetowy (arkusze stylów tylko z Temporary Internet Files)"),
    QT_TRANSLATE_NOOP("Miotelnik", "Tymczasowy plik internetowy (skrypty PHP tylko z Temporary Internet Files)"),
    QT_TRANSLATE_NOOP("Miotelnik", "Tymczasowy plik internetowy z Temporary Internet Files (animacje Flash, największe z tych plików)"),
    QT_TRANSLATE_NOOP("Miotelnik", "Plik tymczasowy programu Art Strimer"),
    QT_TRANSLATE_NOOP("Miotelnik", "Trojan lub plug-in szpiegujący przeniesiony do kwarantanny przez program Spy Remover"),
    QT_TRANSLATE_NOOP("Miotelnik", "Plik tymczasowy programu Cool Edit Pro"),
    QT_TRANSLATE_NOOP("Miotelnik", "Plik tymczasowy programów firmy Symantec (Norton)"),
    QT_TRANSLATE_NOOP("Miotelnik", "Plik tymczasowy programu MS Outlook Express"),
    QT_TRANSLATE_NOOP("Miotelnik", "Raport ze skanowania dysku programem Mks_Vir"),
    QT_TRANSLATE_NOOP("Miotelnik", "Trojan lub plug-in szpiegujący przeniesiony do kwarantanny przez program Ad-Aware"),
    QT_TRANSLATE_NOOP("Miotelnik", "Plik kopii zapasowej programu Word"),
    QT_TRANSLATE_NOOP("Miotelnik", "Kopia zapasowa plików systemowych (np. autoexec.nav)"),
    QT_TRANSLATE_NOOP("Miotelnik", "Raport ze skanowania dysku programem Panda Antivirus lub Kaspersky AntiVirus"),
    QT_TRANSLATE_NOOP("Miotelnik", "Kopie zapasowe remiksów programu Traktor (mixbackup001.nmx itd.)"),
    QT_TRANSLATE_NOOP("Miotelnik", "Kopie zapasowe zmian w rejestrze i systemie wykonane przez program TuneUp Utilities"),
    QT_TRANSLATE_NOOP("Miotelnik", "Dziennik zdarzeń systemu Windows NT/XP"),
    QT_TRANSLATE_NOOP("Miotelnik", "Potencjalnie niebezpieczny skrypt z folderu Temporary Internet Files. Może usuwać pliki lub zbierać dane osobowe !"),
    QT_TRANSLATE_NOOP("Miotelnik", "Plik tymczasowy, tworzony przez niemal każdą aplikację. Całkowicie bezpieczny przy usuwaniu. Jeśli jest teraz używany przez aplikację - nie będzie usunięty !"),
    QT_TRANSLATE_NOOP("Miotelnik", "Fragmenty danych, które program ScanDisk odzyskał z dysku"),
    QT_TRANSLATE_NOOP("Miotelnik", "Plik tymczasowy utworzony przez aplikację"),
    QT_TRANSLATE_NOOP("Miotelnik", "Potencjalna pozostałość utworzona dawno temu przez aplikację"),
    QT_TRANSLATE_NOOP("Miotelnik", "Pośrednio nieużywany plik nieznanej aplikacji. Plik jest tymczasowy, ale jeśli nie masz pewności - zrób kopię"),
    QT_TRANSLATE_NOOP("Miotelnik", "Baza danych obrazków (cache) programu ACDSee. Może mieć rozmiar do 20 MB"),
    QT_TRANSLATE_NOOP("Miotelnik", "Plik zainfekowany, któremu program antywirusowy zmienił rozszerzenie (VIR) lub który przeniósł do kwarantanny (MKS)"),
    QT_TRANSLATE_NOOP("Miotelnik", "Internetowy plik tymczasowy tworzony przez przeglądarkę, np. Internet Explorer"),
    QT_TRANSLATE_NOOP("Miotelnik", "Indeks tworzony po przeglądaniu plików pomocy"),
    QT_TRANSLATE_NOOP("Miotelnik", "Kopie BAK, BACKUP i OLD, które aplikacje lub system przechowują, aby odbudować plik, gdy zostanie uszkodzony"),
    QT_TRANSLATE_NOOP("Miotelnik", "Wykryto rozszerzenie niebezpieczne !.  Jeśli plik ma jedno z tych rozszerzeń, to pliku tego NIE NALEŻY USUWAĆ !!: SYS, DLL, VXD, INI, INF, DAT, DRV, CFG, COM, EXE, OCX, NT, AX, LIC, BIN"),
};

std::vector<TypeEntry> buildCatalogue()
{
    std::vector<TypeEntry> entries;
    entries.reserve(typeEntryCount);
    for (const KeyRow& row : keyRows) {
        TypeEntry entry{row.number, row.kind, {}, QString::fromUtf8(descriptions[row.number - 1])};
        for (const char* key : row.keys)
            if (key)
                entry.keys.append(QString::fromUtf8(key));
        entries.push_back(std::move(entry));
    }
    TypeEntry dangerous{typeEntryCount, KeyKind::Extension, {},
                        QString::fromUtf8(descriptions[typeEntryCount - 1])};
    for (const char* key : dangerousExtensions())
        dangerous.keys.append(QString::fromUtf8(key));
    entries.push_back(std::move(dangerous));
    return entries;
}

}  // namespace

const std::vector<TypeEntry>& typeCatalogue()
{
    static const std::vector<TypeEntry> catalogue = buildCatalogue();
    return catalogue;
}

const std::vector<TypeEntry>& linuxTypeCatalogue()
{
    static const std::vector<TypeEntry> catalogue = [] {
        std::vector<TypeEntry> entries;
        int number = typeEntryCount;
        for (const LinuxLeftover& leftover : linuxLeftovers())
            entries.push_back({++number, KeyKind::Mask, {leftover.maskText()}, leftover.descriptionText()});
        return entries;
    }();
    return catalogue;
}

const TypeEntry* findTypeEntry(const QString& fileName, const QString& extension)
{
    if (const LinuxLeftover* leftover = linuxLeftoverFor(fileName))
        return &linuxTypeCatalogue()[size_t(leftover - linuxLeftovers().data())];
    for (const TypeEntry& entry : typeCatalogue()) {
        const QString& field = entry.kind == KeyKind::Name ? fileName : extension;
        if (entry.keys.contains(field, Qt::CaseSensitive))
            return &entry;
    }
    return nullptr;
}

QString typeDescription(const QString& fileName, const QString& extension)
{
    const TypeEntry* entry = findTypeEntry(fileName, extension);
    return entry ? entry->description : noTypeDescription();
}

QString noTypeDescription()
{
    return QStringLiteral(QT_TRANSLATE_NOOP("Miotelnik", "Brak informacji o typie pliku. W razie wątpliwości należy zrobić kopię "
                          "zapasową pliku lub sprawdzić opis w \"Opisy formatów\""));
}

QString initialTypeDescription()
{
    return QStringLiteral(QT_TRANSLATE_NOOP("Miotelnik", "Brak opisu do tego typu pliku."));
}

}  // namespace miotelnik
