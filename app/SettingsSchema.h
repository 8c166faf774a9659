#pragma once
// Where Miotelnik keeps its settings and statistics: the key "Miotelnik"
// directly under HKEY_CURRENT_USER with three subkeys. Every value is a
// string; numbers are decimal digits, switches "1" (on) or "0" (off).
//
//   Miotelnik\Skanowan     statistics and folders
//     Liczba        number of scans, signed 32-bit. Read by the load and by
//                   every scan start; written by every scan start
//                   (incremented), by the reset ("0") and at exit (Label16).
//     Skasowano     total bytes of all deleted files, 64-bit, plain digits.
//                   Read by the load; written by the reset and at exit (Label20).
//     Data          last scan start: short date, " ", long time when a scan
//                   starts; at exit the text of Label22 (short date, ",",
//                   long time). Read by the load; "0" after the reset.
//     SkasowanoMB   total-size text "<KB> Kb,  <MB> MB". Read by the load;
//                   written by the reset and at exit (Label26).
//     LOGKatalog    folder of the deletion log, ending in one '/'.
//     BAKKatalog    folder of the backup archives, ending in one '/'.
//                   Both read by the load, written by Apply. A first start
//                   stores home for the log and the program's own backup
//                   folder (folders::defaultBackups()) for the archives.
//     E-mail        contact of the program's authors; written at exit, never read.
//     Autor         the program's author; written at exit, never read.
//   Miotelnik\Usunieto     deleted-files counter
//     ListBox       total number of deleted files, signed 32-bit (names are
//                   matched without regard to case, so "Listbox" is the
//                   same value). Read by the load and by every deletion;
//                   written by every deletion (incremented), by the reset
//                   and at exit (Label15).
//   Miotelnik\Ustawienia   the switches of the "Ustawienia" tab (table below),
//                   read by the load, written by Apply.
//
// How each operation opens its keys ("existing" fails when the key is
// missing, "creating" makes it):
//   load          Skanowan, Usunieto, Ustawienia existing (a hive without any
//                 Miotelnik key is first given the defaults below)
//   scan start    Skanowan existing
//   deletion      Usunieto read existing, written creating
//   apply         Ustawienia creating, Skanowan creating
//   reset         Skanowan existing, Usunieto creating
//   exit save     Skanowan creating, Usunieto creating

#include <QString>

#include <array>
#include <cstddef>

namespace miotelnik::settings {

inline const QString kRootKey = QStringLiteral("Miotelnik");
inline const QString kScanKey = QStringLiteral("Miotelnik\\Skanowan");
inline const QString kDeletedKey = QStringLiteral("Miotelnik\\Usunieto");
inline const QString kSwitchKey = QStringLiteral("Miotelnik\\Ustawienia");

inline const QString kScans = QStringLiteral("Liczba");
inline const QString kDeletedBytes = QStringLiteral("Skasowano");
inline const QString kLastScan = QStringLiteral("Data");
inline const QString kTotalSize = QStringLiteral("SkasowanoMB");
inline const QString kLogFolder = QStringLiteral("LOGKatalog");
inline const QString kBackupFolder = QStringLiteral("BAKKatalog");
inline const QString kEmail = QStringLiteral("E-mail");
inline const QString kAuthor = QStringLiteral("Autor");
// Read as "Listbox", written as "ListBox": one value.
inline const QString kDeletedFilesRead = QStringLiteral("Listbox");
inline const QString kDeletedFilesWritten = QStringLiteral("ListBox");

// What the exit save stores as the author and the contact: the project, and
// no personal address.
inline const QString kAuthorText = QStringLiteral("Miotelnik");
inline const QString kEmailText = QString();

// The text every counter shows before anything is loaded, and what the
// reset stores.
inline const QString kZero = QStringLiteral("0");

// The language of the windows under "Miotelnik\Ustawienia": "auto", "pl" or
// "en" (platform/Language.h); missing or any other text is automatic. Written by
// Apply, read when the program starts.
inline const QString kLanguage = QStringLiteral("Jezyk");

// Undo of cleanings under "Miotelnik\Ustawienia": "Cofanie" the switch ("0"
// off; missing or anything else on), "CofanieDni" how many days a record is
// kept (missing or no positive number: 14), "CofanieMB" the most the undo
// store keeps in MiB (missing, 0 or no number: automatic, 2 GiB or 5 % of
// the file system, whichever is smaller).
inline const QString kUndoEnabled = QStringLiteral("Cofanie");
inline const QString kUndoDays = QStringLiteral("CofanieDni");
inline const QString kUndoMegabytes = QStringLiteral("CofanieMB");

inline const QString kOn = QStringLiteral("1");
inline const QString kOff = QStringLiteral("0");

// The switches of "Miotelnik\Ustawienia", in the order the load takes and
// Apply writes them.
enum class Switch {
    AutoLog,
    Podpowiedzi,
    Podfoldery,
    Bezpieczny,
    MniejBezp,
    Posredni,
    Zaawansowany,
    AutoAtrybut,
    PozostalosciLinuksa,
    DoKosza,
    ZostawWysokie,
};

struct SwitchInfo {
    Switch id;
    const char* valueName;
    const char* control;  // object name of the control it mirrors
    bool designState;     // the control's state when the window is built
    QString value() const { return QString::fromLatin1(valueName); }
};

inline constexpr std::size_t kSwitchCount = 11;

inline constexpr std::array<SwitchInfo, kSwitchCount> kSwitches{{
    {Switch::AutoLog, "AutoLog", "CheckBox100", true},           // "Zawsze zapisuj logi skanowania"
    {Switch::Podpowiedzi, "Podpowiedzi", "CheckBox99", false},   // "Pokaż podpowiedzi do funkcji"
    {Switch::Podfoldery, "Podfoldery", "cbRecursive", true},     // "Przeszukuj podfoldery"
    {Switch::Bezpieczny, "Bezpieczny", "RadioButton4", true},    // safe scan mode
    {Switch::MniejBezp, "Mniej_bezp", "RadioButton1", false},    // less-safe scan mode
    {Switch::Posredni, "Posredni", "RadioButton2", false},       // intermediate scan mode
    {Switch::Zaawansowany, "Zaawansowany", "RadioButton3", false},  // advanced scan mode
    {Switch::AutoAtrybut, "AutoAtrybut", "CheckBox103", true},   // "Autom. ustaw normalny atrybut"
    // "Szukaj także pozostałości Linuksa": the Linux group of the mask
    // catalogue in every scan. Missing from hives written before it existed,
    // so such a hive leaves it on.
    {Switch::PozostalosciLinuksa, "PozostalosciLinuksa", "CheckBoxLinux", true},
    // "Przenoś usuwane pliki do Kosza": the delete commands move files into
    // the Trash instead of deleting them for good.
    {Switch::DoKosza, "PrzenosDoKosza", "CheckBoxKosz", false},
    // "Szybkie usuwanie pomija pliki o wysokim ryzyku": the quick delete
    // leaves the files rated "Wysokie" and above. A hive written before it
    // existed leaves it on.
    {Switch::ZostawWysokie, "PomijajWysokieRyzyko", "CheckBoxRyzyko", true},
}};

constexpr std::size_t switchIndex(Switch id)
{
    return static_cast<std::size_t>(id);
}

// States of the switches, indexed by switchIndex().
using Switches = std::array<bool, kSwitchCount>;

constexpr Switches designSwitches()
{
    Switches states{};
    for (const SwitchInfo& info : kSwitches)
        states[switchIndex(info.id)] = info.designState;
    return states;
}

}  // namespace miotelnik::settings
