// Risk rules, attribute texts and the composition of every text an
// assessment shows.

#include "results/RiskAssessment.h"

#include "platform/UserDateTime.h"
#include "platform/NativeName.h"
#include "results/LinuxLeftovers.h"
#include "results/CacheCatalogue.h"
#include "results/ProtectedNames.h"
#include "results/Secrets.h"
#include "results/CoreDumps.h"

#include <algorithm>
#include <array>

namespace miotelnik {

namespace {

// Each level's look in the table below picks from these colours.
constexpr Rgb green{22, 135, 62};
constexpr Rgb ochre{143, 105, 24};
constexpr Rgb purple{165, 7, 177};
constexpr Rgb red{255, 0, 0};
constexpr Rgb maroon{128, 0, 0};
constexpr Rgb blue{0, 0, 255};

// Indexed by the RiskLevel value, so the five rows must stay in the enum's order (Niskie first,
// BardzoWysokie last). Each row holds the level text and its colour, the short text and its
// colour, the image and whether the alert sound plays.
constexpr std::array<RiskLevelLook, 5> looks{{
    {QT_TRANSLATE_NOOP("Miotelnik", "Niskie"), green, QT_TRANSLATE_NOOP("Miotelnik", "Niski"), green, AlertImage::Niski, false},
    {QT_TRANSLATE_NOOP("Miotelnik", "Średnie"), ochre, QT_TRANSLATE_NOOP("Miotelnik", "Średni"), ochre, AlertImage::Sredni, true},
    {QT_TRANSLATE_NOOP("Miotelnik", "Podwyższone"), purple, QT_TRANSLATE_NOOP("Miotelnik", "Podwyższony"), purple, AlertImage::Sredni, true},
    {QT_TRANSLATE_NOOP("Miotelnik", "Wysokie"), red, QT_TRANSLATE_NOOP("Miotelnik", "Wysoki !"), maroon, AlertImage::Wysoki, true},
    {QT_TRANSLATE_NOOP("Miotelnik", "Bardzo wysokie"), maroon, QT_TRANSLATE_NOOP("Miotelnik", "Wysoki !"), maroon, AlertImage::Wysoki, true},
}};

// Matched against the whole file name, exactly and letter case included, so "INSTALL.log" is not
// listed.
constexpr std::array<const char*, 12> installerLogs{
    "INSTALL.LOG", "Install.log", "Install.LOG",  "setup.log",     "Uninstall.log", "uninst.log",
    "Setup.log",   "SETUP.log",   "uninstall.log", "install.log", "UNINSTALL.LOG", "UNINST.log",
};

// Matched against the extension as extensionOf gives it, dot included and case exact: ".dll" and
// ".DLL" match, ".Dll" does not.
constexpr std::array<const char*, 21> dangerous{
    ".sys", ".SYS", ".dll", ".DLL", ".ini", ".INI", ".vxd", ".VXD", ".dat", ".DAT", ".cfg",
    ".ax",  ".ocx", ".lic", ".bin", ".drv", ".INF", ".inf", ".exe", ".com", ".nt",
};

// One attribute bit and the text shown when that bit is set.
struct AttributeBit {
    quint32 bit;
    const char* text;
};

// Read in this order, so the joined text always lists the bits from lowest to highest.
constexpr std::array<AttributeBit, 7> attributeBits{{
    {0x01, QT_TRANSLATE_NOOP("Miotelnik", "Tylko do odczytu")},
    {0x02, QT_TRANSLATE_NOOP("Miotelnik", "Ukryty")},
    {0x04, QT_TRANSLATE_NOOP("Miotelnik", "Systemowy")},
    {0x20, QT_TRANSLATE_NOOP("Miotelnik", "Archiwalny")},
    {0x80, QT_TRANSLATE_NOOP("Miotelnik", "Normalny (ustawiony automatycznie)")},
    {0x100, QT_TRANSLATE_NOOP("Miotelnik", "Tymczasowy")},
    {0x800, QT_TRANSLATE_NOOP("Miotelnik", "Skompresowany")},
}};

// Size rules. Each range reaches up to the first byte count of the next one,
// so a size between two ranges of the table falls to the lower level.
struct SizeRule {
    qint64 below;  // the rule applies to sizes below this bound
    const char* comment;
    bool blueComment;
    RiskLevel level;
};

// Tried top to bottom, and the first rule whose bound exceeds the size wins. For example, 700,000
// bytes is not below 650,002 but is below 1,900,002, so it is rated Srednie. Anything from
// 16,400,002 up passes every rule and gets oversizeComment instead.
constexpr std::array<SizeRule, 4> sizeRules{{
    {650'002, "-", false, RiskLevel::Niskie},
    {1'900'002, QT_TRANSLATE_NOOP("Miotelnik", "Plik jest z przedziału 600KB - 1,5MB i klasyfikuje się do zwrócenia uwagi"), false,
     RiskLevel::Srednie},
    {7'400'002, QT_TRANSLATE_NOOP("Miotelnik", "Plik ma rozmiar 1,5 MB - 7 MB i klasyfikuje się do podejrzeń"), false,
     RiskLevel::Podwyzszone},
    {16'400'002, QT_TRANSLATE_NOOP("Miotelnik", "Plik jest z przedziału 7-16 MB i klasyfikuje się do podejrzeń"), true,
     RiskLevel::Wysokie},
}};

// The comment for sizes beyond the last rule, shown in blue at BardzoWysokie.
constexpr const char* oversizeComment = QT_TRANSLATE_NOOP("Miotelnik",
    "Podejrzany za wysoki rozmiar pliku na zwykły plik tymczasowy ! Plik jest większy od 16 MB");

// A linear scan with exact equality, stopping at the first entry that matches.
template <std::size_t N>
bool listed(const std::array<const char*, N>& list, const QString& text)
{
    for (const char* entry : list)
        if (text == QLatin1StringView(entry))  // both lists are plain ASCII
            return true;
    return false;
}

}  // namespace

QString alertImageName(AlertImage image)
{
    // Gives each image its object name.
    switch (image) {
    case AlertImage::Niski: return QStringLiteral("Alert_Niski");
    case AlertImage::Sredni: return QStringLiteral("Alert_Sredni");
    case AlertImage::Wysoki: return QStringLiteral("Alert_Wysoki");
    }
    // Reached only by a value outside the three enumerators; the empty name then matches no image.
    return {};
}

const RiskLevelLook& riskLevelLook(RiskLevel level)
{
    // No bounds check: the enum's five values map straight onto the five rows of looks.
    return looks[static_cast<std::size_t>(level)];
}

std::span<const char* const, 12> installerLogNames()
{
    // The span views the static table, so it stays valid for the whole run.
    return installerLogs;
}

std::span<const char* const, 21> dangerousExtensions()
{
    return dangerous;
}

QString extensionOf(const QString& fileName)
{
    // The text from the last dot on. "a.tar.gz" gives ".gz", ".bashrc" gives the whole name (its
    // dot is at 0), and "name." gives ".".
    const qsizetype dot = fileName.lastIndexOf(u'.');
    return dot < 0 ? QString() : fileName.mid(dot);
}

namespace {

// Returns the first rule that applies, and the order decides ties. A file named "setup.log" with 0
// bytes is BardzoWysokie, because the installer-log check comes before the empty-file check. A
// file in a cache location takes the cache entry's own comment and level, in the window's text
// colour.
RiskRule ruleByName(const QString& fileName, const QString& extension, qint64 size, const FileContent& content,
                    Language language)
{
    if (content.cache)
        return {content.cache->commentText(language), std::nullopt, content.cache->level};
    if (listed(installerLogs, fileName))
        return {inLanguage(language, QT_TRANSLATE_NOOP("Miotelnik", "Plik konfiguracji (instalatora/deinstalatora)")), blue,
                RiskLevel::BardzoWysokie};
    if (listed(dangerous, extension))
        return {inLanguage(language, QT_TRANSLATE_NOOP("Miotelnik", "Plik systemowy Windows")), std::nullopt, RiskLevel::BardzoWysokie};
    if (size == 0)
        return {inLanguage(language, QT_TRANSLATE_NOOP("Miotelnik", "Plik jest pusty (0 bajtów). Utworzony jako \"cache aplikacji\" po "
                               "zamknięciu programu nie jest usuwany")),
                std::nullopt, RiskLevel::Niskie};
    // Size says little about these: a core dump or a download is large by
    // nature. A file named "core" that is no core dump is someone's file.
    if (const LinuxLeftover* leftover = linuxLeftoverFor(fileName)) {
        // Only the core-dump mask depends on what the file holds. Any other leftover name keeps
        // its catalogue comment and level whatever its content.
        if (leftover->maskText() == QLatin1StringView(coreDumpMask) && !content.coreDump)
            return {notACoreDumpComment(language), blue, RiskLevel::Wysokie};
        return {leftover->commentText(language), std::nullopt, leftover->level};
    }
    // An empty file has already returned Niskie above, so these rules only see sizes of 1 byte or
    // more.
    for (const SizeRule& rule : sizeRules)
        if (size < rule.below)
            return {inLanguage(language, rule.comment),
                    rule.blueComment ? std::optional<Rgb>(blue) : std::nullopt, rule.level};
    return {inLanguage(language, oversizeComment), blue, RiskLevel::BardzoWysokie};
}

QString gitTrackedComment(const QString& workTree, Language language)
{
    // The work tree is shown through displayName, like the other paths on screen.
    return inLanguage(language, QT_TRANSLATE_NOOP("Miotelnik", "Plik należy do repozytorium git (%1): jest w jego indeksie, "
                                                               "usunięcie zmieni pliki projektu"))
        .arg(displayName(workTree));
}

// At least "Wysokie", with the comment that says why.
RiskRule atLeastHigh(const RiskRule& rule, const QString& comment)
{
    // The level is only ever raised. BardzoWysokie stays BardzoWysokie, and anything lower becomes
    // Wysokie. The comment is replaced and the colour is always blue.
    return {comment, blue, std::max(rule.level, RiskLevel::Wysokie)};
}

}  // namespace

RiskRule riskRule(const QString& fileName, const QString& extension, qint64 size, const FileContent& content,
                  Language language)
{
    // The base rule is worked out first, so that each override below can keep a level that is
    // already higher than Wysokie.
    const RiskRule rule = ruleByName(fileName, extension, size, content, language);
    // Only the first override that applies supplies the comment. A program archive that is also a
    // private key is described as an archive.
    if (content.programArchive)
        return atLeastHigh(rule, programArchiveComment(language));
    // A protected name says what the file is; a key's header says only that.
    if (const std::optional<ProtectedName> name = protectedName(fileName))
        return atLeastHigh(rule, protectionComment(*name, language));
    if (content.privateKey)
        return atLeastHigh(rule, privateKeyContentComment(language));
    if (!content.secretFolder.isEmpty())
        return atLeastHigh(rule, secretFolderComment(content.secretFolder, language));
    if (!content.gitWorkTree.isEmpty())
        return atLeastHigh(rule, gitTrackedComment(content.gitWorkTree, language));
    return rule;
}

std::optional<QString> attributeText(quint32 attributes, Language language)
{
    // An attribute word of 0 reads as the single "normal" bit.
    if (attributes == 0)
        attributes = 0x80;
    QStringList texts;
    // For example, the word 0x21 yields the texts for 0x01 and 0x20, joined by ", ". A word
    // holding only bits missing from the table yields nothing.
    for (const AttributeBit& entry : attributeBits)
        if (attributes & entry.bit)
            texts.append(inLanguage(language, entry.text));
    if (texts.isEmpty())
        return std::nullopt;
    return texts.join(QStringLiteral(", "));
}

QString focusedFileStatusText(Language language)
{
    return inLanguage(language, QT_TRANSLATE_NOOP("Miotelnik", "Zaznaczono plik do usunięcia"));
}

Assessment assessRisk(const FileFacts& facts, const QLocale& locale, Language language)
{
    Assessment a;
    // Integer division truncates, so 1,500 bytes shows as 1 KB.
    const qint64 kilobytes = facts.size / 1024;
    const QString date = userShortDate(facts.modified.date(), locale);
    const QString time = userLongTime(facts.modified.time(), locale);

    // Shown with the stand-in for every byte of a name that is not UTF-8;
    // the rules read the name itself.
    a.name = displayName(facts.name);
    // Taken from the display name. The rules below work out their own extension from facts.name.
    a.extension = extensionOf(a.name);
    a.sizeText = inLanguage(language, QT_TRANSLATE_NOOP("Miotelnik", "%1 bajtów,  %2 KB")).arg(facts.size).arg(kilobytes);
    a.path = displayName(facts.path);
    a.modifiedText = date + QStringLiteral(",  ") + time;
    // When the attributes could not be read, attributeText stays empty and the caller keeps its
    // previous text. The same happens when attributeText finds no known bit.
    if (facts.attributes)
        a.attributeText = attributeText(*facts.attributes, language);

    const RiskRule rule = riskRule(facts.name, extensionOf(facts.name), facts.size, facts.content, language);
    const RiskLevelLook& look = riskLevelLook(rule.level);
    a.comment = rule.comment;
    a.commentColour = rule.commentColour;
    a.level = rule.level;
    // Every on-screen text of the level comes from the looks row, translated into the requested
    // language.
    a.levelText = inLanguage(language, look.text);
    a.levelColour = look.colour;

    a.image = look.image;
    a.shortText = inLanguage(language, look.shortText);
    a.shortColour = look.shortColour;
    a.playsAlert = look.alertSound;

    a.statusLabel = focusedFileStatusText(language);
    // Reuses the date, time and level text worked out above, so the status line always agrees with
    // the details fields.
    a.statusLine = inLanguage(language, QT_TRANSLATE_NOOP("Miotelnik", "Plik: %1    Rozmiar: %2 KB (%3 b)    Dane "
                                                                   "modyfikacji: %4,  %5    Ryzyko: %6"))
                       .arg(a.name, QString::number(kilobytes), QString::number(facts.size), date, time, a.levelText);
    return a;
}

}  // namespace miotelnik
