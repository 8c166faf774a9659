// The type catalogue of the details window and the "Opisy formatów" rows.

#include "results/FormatDescriptions.h"
#include "results/LinuxLeftovers.h"
#include "results/RiskAssessment.h"
#include "results/TypeCatalogue.h"

#include <gtest/gtest.h>

#include <QSet>

using namespace miotelnik;

namespace {

// Pins the file-type catalogue that supplies the details window's type description, and the "Opisy
// formatów" rows, legends and column caption built from it. The catalogue cases go through the
// same name and extension pair the details window uses, so matching rules such as case and
// name-versus-extension keys are checked from outside. The shape test fixes the table's size,
// numbering, key count and where the two name-keyed entries sit. The format tests fix the row
// count, the order of the design rows followed by the Linux group, and the icon and not-searched
// flag of each row.
const QString noMatch =
    "Brak informacji o typie pliku. W razie wątpliwości należy zrobić kopię zapasową pliku lub "
    "sprawdzić opis w \"Opisy formatów\"";
const QString logFiles =
    "Pliki LOG są używane do zapisów przeprowadzonych czynności, prowadzenia dziennika skanowań, "
    "zmian itp. Usuwanie niektórych plików LOG jest niebezpieczne (np: install.log, "
    "uninstall.log, unist.log, setup.log) !";
const QString logEntries =
    "Pliki LOG (bez rozszerzenia) zawierające informacje o przeprowadzonym skanowaniu dysku "
    "programem antywirusowym GData AntiVirenKit";
const QString dangerous =
    "Wykryto rozszerzenie niebezpieczne !.  Jeśli plik ma jedno z tych rozszerzeń, to pliku tego "
    "NIE NALEŻY USUWAĆ !!: SYS, DLL, VXD, INI, INF, DAT, DRV, CFG, COM, EXE, OCX, NT, AX, LIC, BIN";
const QString temporary =
    "Plik tymczasowy, tworzony przez niemal każdą aplikację. Całkowicie bezpieczny przy usuwaniu. "
    "Jeśli jest teraz używany przez aplikację - nie będzie usunięty !";

// Splits the name the way the details window does: the full name plus the extension that
// extensionOf finds, so "AVVirus.log" is looked up as a name with ".log" and not as the bare name
// "AVVirus".
QString describe(const QString& name)
{
    return typeDescription(name, extensionOf(name));
}

}  // namespace

TEST(TypeCatalogue, DescriptionsOfFiles)
{
    // Case is compared as written: ".tmp" and ".TMP" match the temporary entry while ".Tmp"
    // matches nothing, and "LogEntries" and "logentries" match the name entry while "LOGENTRIES"
    // does not. Each case expects either one of the five texts above or, for entry 1, its literal
    // text.
    const std::pair<const char*, QString> cases[] = {
        {"plik.Tmp", noMatch},
        {"plik.tmp", temporary},
        {"plik.TMP", temporary},
        {"zrzut.dmp", temporary},
        {"LogEntries", logEntries},
        {"logentries", logEntries},
        {"LOGENTRIES", noMatch},
        {"setup.log", logFiles},
        {"AVVirus.log", logFiles},  // a name entry needs a name without extension
        {"driver.sys", dangerous},
        {"driver.SYS", dangerous},
        {"driver.Sys", noMatch},
        {"Miotelnik-log 01-02-2024 10-11-12.mtk", "Pliki LOG programu Miotelnik"},
        {"README", noMatch},
    };
    for (const auto& [name, expected] : cases)
        EXPECT_EQ(describe(QString::fromUtf8(name)), expected) << name;
    // Asked for directly, the name key "AVVirus" with an empty extension finds entry 25. With the
    // ".log" extension the same name falls through to the LOG extension entry instead.
    EXPECT_EQ(findTypeEntry("AVVirus", "")->number, 25);
    // The extension spelled ".ArP" finds entry 23 while ".aRP" finds nothing, so a mixed-case
    // spelling can be a key of its own.
    EXPECT_EQ(findTypeEntry("x", ".ArP")->number, 23);
    EXPECT_EQ(findTypeEntry("x", ".Evt")->number, 44);
    // A key that is not in the table gives a null pointer rather than a fallback entry, and
    // describe turns that into the noMatch text.
    EXPECT_EQ(findTypeEntry("x", ".aRP"), nullptr);
}

TEST(TypeCatalogue, TableShape)
{
    const auto& entries = typeCatalogue();
    // Exactly 56 entries are expected; the loop below reads indices 0 to 55 on the strength of
    // this ASSERT, which stops the test before any of them is out of range.
    ASSERT_EQ(entries.size(), 56u);
    int keys = 0;
    QSet<QString> descriptions;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        // Entries are numbered from 1 in table order, so entry number n is at index n - 1, for
        // example number 25 at index 24.
        EXPECT_EQ(entries[i].number, int(i) + 1);
        EXPECT_FALSE(entries[i].keys.isEmpty());
        keys += entries[i].keys.size();
        descriptions.insert(entries[i].description);
        // Only the entries numbered 25 and 26 (indices 24 and 25) are keyed by file name. Every
        // other entry must be keyed by extension, and the stream names the failing index.
        EXPECT_EQ(entries[i].kind == KeyKind::Name, i == 24 || i == 25) << i;
    }
    // The 162 keys summed over all entries and the 56 distinct descriptions together mean no two
    // entries share a description.
    EXPECT_EQ(keys, 162);
    EXPECT_EQ(descriptions.size(), 56);

    QStringList dangerousKeys;
    for (const char* ext : dangerousExtensions())
        dangerousKeys.append(ext);
    // The last entry's keys must equal dangerousExtensions() in the same order, so the dangerous
    // list and the catalogue cannot drift apart.
    EXPECT_EQ(entries.back().keys, dangerousKeys);
    EXPECT_EQ(entries[0].description, "Pliki LOG programu Miotelnik");
    EXPECT_EQ(entries[13].description,
              "Plik tekstowy LOG z informacjami o przebiegu działania aplikacji lub plik Cookie. "
              "Więcej informacji o danym typie pliku LOG w \"Opisy formatów\"");
    EXPECT_EQ(entries[49].description,
              "Pośrednio nieużywany plik nieznanej aplikacji. Plik jest tymczasowy, ale jeśli nie "
              "masz pewności - zrób kopię");
    // This is the text shown before any file has been assessed, as the details window test also
    // expects on first opening.
    EXPECT_EQ(initialTypeDescription(), "Brak opisu do tego typu pliku.");
}

TEST(FormatDescriptions, RowsInDesignOrder)
{
    const auto rows = formatRows();
    // 214 rows in all; the first designFormatRowCount are the design rows and the
    // linuxFormatRowCount rows after them are the Linux group.
    ASSERT_EQ(rows.size(), 214u);
    int notSearched = 0;
    // Each design row's not-searched flag must agree with what describesNotSearched reads from its
    // own description, and its icon must be one of the eight categories that have a legend.
    for (const FormatRow& row : rows.first<designFormatRowCount>()) {
        EXPECT_GE(row.icon, 0);
        EXPECT_LT(row.icon, 8);
        EXPECT_FALSE(row.descriptionText().isEmpty()) << row.caption;
        EXPECT_EQ(describesNotSearched(row.descriptionText()), row.notSearched) << row.caption;
        notSearched += row.notSearched ? 1 : 0;
    }
    // 77 of the design rows are marked as not searched.
    EXPECT_EQ(notSearched, 77);

    EXPECT_EQ(rows.front().captionText(), "*.tmp");
    EXPECT_EQ(rows.front().descriptionText(), "Pliki tymczasowego tworzenia przez aplikacje");
    // Index 196 is "1[*].gif", the last design row the details window test also finds at
    // designFormatRowCount - 1.
    EXPECT_EQ(rows[196].captionText(), "1[*].gif");
    EXPECT_TRUE(rows[196].notSearched);
    // The Linux group follows, one row per mask, searched by every mode.
    for (int i = 0; i < linuxFormatRowCount; ++i) {
        // Linux row i mirrors linuxLeftovers()[i]: the same mask as caption, and the leftover's
        // description behind a "Linux / " prefix.
        const FormatRow& row = rows[size_t(designFormatRowCount + i)];
        EXPECT_EQ(row.captionText(), linuxLeftovers()[size_t(i)].maskText());
        EXPECT_EQ(row.descriptionText(), "Linux / " + linuxLeftovers()[size_t(i)].descriptionText());
        EXPECT_FALSE(row.notSearched);
        EXPECT_GE(row.icon, 0);
        EXPECT_LT(row.icon, 8);
    }
    EXPECT_EQ(rows.back().captionText(), "nohup.out");

    // Looks a row up by caption. When none matches it records a failure and still returns the
    // first row, so the reference stays valid and the remaining checks run.
    auto find = [&](const char* caption) -> const FormatRow& {
        for (const FormatRow& row : rows)
            if (row.captionText() == caption)
                return row;
        ADD_FAILURE() << caption;
        return rows.front();
    };
    EXPECT_EQ(find("*.log").descriptionText(),
              "-> Nie obsługiwane ! / Pliki wykonanych czynności tworzone przez aplikacje (pełni "
              "taką samą funkcję co pliki tekstowe mające w nazwie słowo LOG)");
    EXPECT_EQ(find("*.log").icon, 5);
    EXPECT_EQ(find("[?]*").descriptionText(),
              "Pliki cache przeglądarki internetowej 0 długości, nie mające rozszerzenia (powstają "
              "przy przeglądaniu stron WWW) nazwy: [0], [1], itd");
    EXPECT_EQ(find("miotelnik*.mtk").descriptionText(),
              "Pliki LOG o przeprowadzonych skanowaniach i znalezionych plikach programem Miotelnik "
              "usuwającym pliki tymczasowe");
    EXPECT_EQ(find("FileBAK*.backup").descriptionText(),
              "Plik kopii zapasowej usuniętych plików programem Miotelnik (obsługiwane jako "
              "rozszerzenie Backup)");
    EXPECT_EQ(find("iconcache.db").descriptionText(),
              "-> Nie obsługiwane ! / Plik pamięci tymczasowej ikon w XP (Cache ikony)");
    EXPECT_EQ(find("iconcache.db").icon, 4);
    EXPECT_EQ(find("*.?\?!").icon, 1);
    EXPECT_TRUE(find("*.?\?!").notSearched);
    EXPECT_EQ(find("entries.reg").icon, 7);
}

TEST(FormatDescriptions, LegendAndColumns)
{
    const char* legends[] = {"Pliki tymczasowe nieznanych aplikacji",
                             "Pliki tymczasowe",
                             "Pliki internetowe",
                             "Kopie zapasowe programów",
                             "Pliki o niebezpieczeństwie przy usuwaniu",
                             "Pliki LOG i raportów",
                             "Pliki informacyjne i zwykłe tekstowe programów",
                             "Kopie zapasowe rejestru"};
    // Legend indices run from 0 to 7, one per icon value accepted above; index 8 is past the end
    // and gives an empty text.
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(formatCategoryLegend(i), QString::fromUtf8(legends[i]));
    EXPECT_TRUE(formatCategoryLegend(8).isEmpty());
    // The flag says whether the Linux group is searched. 135 and 118 are the totals for on and
    // off, against all 214 rows.
    EXPECT_EQ(formatDescriptionColumnCaption(false),
              "Opis rozszerzenia używanego przez aplikację [DOSTĘPNE: 118  ZE  214  WSZYSTKICH]");
    EXPECT_EQ(formatDescriptionColumnCaption(true),
              "Opis rozszerzenia używanego przez aplikację [DOSTĘPNE: 135  ZE  214  WSZYSTKICH]");
    // A text that begins with the phrase counts as not searched. The same phrase after other
    // words, as in "Pliki -> Nie obsługiwane", does not.
    EXPECT_TRUE(describesNotSearched("Nie obsługiwane typy"));
    EXPECT_FALSE(describesNotSearched("Pliki -> Nie obsługiwane"));
}
