// The risk assessment: rules by name, extension and size, the level looks,
// the attribute texts and the composed details and status texts.

#include "platform/UserDateTime.h"
#include "results/RiskAssessment.h"

#include <gtest/gtest.h>

using namespace miotelnik;

namespace {

const Rgb blue{0, 0, 255};

const QString installerComment = "Plik konfiguracji (instalatora/deinstalatora)";
const QString systemComment = "Plik systemowy Windows";
const QString emptyComment =
    "Plik jest pusty (0 bajtów). Utworzony jako \"cache aplikacji\" po zamknięciu programu nie "
    "jest usuwany";
const QString lowComment = "-";
const QString mediumComment =
    "Plik jest z przedziału 600KB - 1,5MB i klasyfikuje się do zwrócenia uwagi";
const QString raisedComment = "Plik ma rozmiar 1,5 MB - 7 MB i klasyfikuje się do podejrzeń";
const QString highComment = "Plik jest z przedziału 7-16 MB i klasyfikuje się do podejrzeń";
const QString oversizeComment =
    "Podejrzany za wysoki rozmiar pliku na zwykły plik tymczasowy ! Plik jest większy od 16 MB";

struct RuleCase {
    const char* name;
    qint64 size;
    RiskLevel level;
    QString comment;
    std::optional<Rgb> colour;
};

}  // namespace

TEST(RiskRule, NamesExtensionsAndSizes)
{
    const RuleCase cases[] = {
        // The name rule comes before the empty-file rule.
        {"setup.log", 0, RiskLevel::BardzoWysokie, installerComment, blue},
        {"UNINST.log", 10, RiskLevel::BardzoWysokie, installerComment, blue},
        {"SETUP.LOG", 0, RiskLevel::Niskie, emptyComment, std::nullopt},
        {"driver.sys", 20'000'000, RiskLevel::BardzoWysokie, systemComment, std::nullopt},
        {"driver.SyS", 20'000'000, RiskLevel::BardzoWysokie, oversizeComment, blue},
        {"Setup.exe", 1024, RiskLevel::BardzoWysokie, systemComment, std::nullopt},
        {"SETUP.EXE", 1024, RiskLevel::Niskie, lowComment, std::nullopt},
        {"a.nt", 0, RiskLevel::BardzoWysokie, systemComment, std::nullopt},
        {"a.tmp", 0, RiskLevel::Niskie, emptyComment, std::nullopt},
        // Range bounds, and the sizes between two ranges take the lower level.
        {"a.tmp", 1, RiskLevel::Niskie, lowComment, std::nullopt},
        {"a.tmp", 2, RiskLevel::Niskie, lowComment, std::nullopt},
        {"a.tmp", 649'999, RiskLevel::Niskie, lowComment, std::nullopt},
        {"a.tmp", 650'000, RiskLevel::Niskie, lowComment, std::nullopt},
        {"a.tmp", 650'001, RiskLevel::Niskie, lowComment, std::nullopt},
        {"a.tmp", 650'002, RiskLevel::Srednie, mediumComment, std::nullopt},
        {"a.tmp", 1'899'999, RiskLevel::Srednie, mediumComment, std::nullopt},
        {"a.tmp", 1'900'000, RiskLevel::Srednie, mediumComment, std::nullopt},
        {"a.tmp", 1'900'001, RiskLevel::Srednie, mediumComment, std::nullopt},
        {"a.tmp", 1'900'002, RiskLevel::Podwyzszone, raisedComment, std::nullopt},
        {"a.tmp", 7'399'999, RiskLevel::Podwyzszone, raisedComment, std::nullopt},
        {"a.tmp", 7'400'000, RiskLevel::Podwyzszone, raisedComment, std::nullopt},
        {"a.tmp", 7'400'001, RiskLevel::Podwyzszone, raisedComment, std::nullopt},
        {"a.tmp", 7'400'002, RiskLevel::Wysokie, highComment, blue},
        {"a.tmp", 16'399'999, RiskLevel::Wysokie, highComment, blue},
        {"a.tmp", 16'400'000, RiskLevel::Wysokie, highComment, blue},
        {"a.tmp", 16'400'001, RiskLevel::Wysokie, highComment, blue},
        {"a.tmp", 16'400'002, RiskLevel::BardzoWysokie, oversizeComment, blue},
        {"a.tmp", 2'147'483'648LL, RiskLevel::BardzoWysokie, oversizeComment, blue},
        {"a.tmp", 5LL << 30, RiskLevel::BardzoWysokie, oversizeComment, blue},
    };
    for (const RuleCase& c : cases) {
        const QString name = QString::fromUtf8(c.name);
        const RiskRule rule = riskRule(name, extensionOf(name), c.size);
        EXPECT_EQ(rule.level, c.level) << c.name << " " << c.size;
        EXPECT_EQ(rule.comment, c.comment) << c.name << " " << c.size;
        EXPECT_EQ(rule.commentColour, c.colour) << c.name << " " << c.size;
    }
}

TEST(RiskRule, ListsAreExactSpellings)
{
    EXPECT_EQ(installerLogNames().size(), 12u);
    ASSERT_EQ(dangerousExtensions().size(), 21u);
    EXPECT_STREQ(dangerousExtensions().front(), ".sys");
    EXPECT_STREQ(dangerousExtensions().back(), ".nt");
    for (const char* spelling : {".EXE", ".Sys", ".Dll", ".COM", ".NT"})
        EXPECT_EQ(riskRule("x", spelling, 1000).level, RiskLevel::Niskie) << spelling;
    for (const char* name : {"setup.LOG", "Setup.Log", "INSTALL.log"})
        EXPECT_EQ(riskRule(name, ".x", 1000).level, RiskLevel::Niskie) << name;
}

TEST(RiskLevelLook, TextsColoursImagesAndSound)
{
    struct Look {
        RiskLevel level;
        const char* text;
        Rgb colour;
        const char* shortText;
        Rgb shortColour;
        const char* image;
        bool sound;
    };
    const Look looks[] = {
        {RiskLevel::Niskie, "Niskie", {22, 135, 62}, "Niski", {22, 135, 62}, "Alert_Niski", false},
        {RiskLevel::Srednie, "Średnie", {143, 105, 24}, "Średni", {143, 105, 24}, "Alert_Sredni", true},
        {RiskLevel::Podwyzszone, "Podwyższone", {165, 7, 177}, "Podwyższony", {165, 7, 177},
         "Alert_Sredni", true},
        {RiskLevel::Wysokie, "Wysokie", {255, 0, 0}, "Wysoki !", {128, 0, 0}, "Alert_Wysoki", true},
        {RiskLevel::BardzoWysokie, "Bardzo wysokie", {128, 0, 0}, "Wysoki !", {128, 0, 0},
         "Alert_Wysoki", true},
    };
    for (const Look& l : looks) {
        const RiskLevelLook& look = riskLevelLook(l.level);
        EXPECT_EQ(look.levelText(), QString::fromUtf8(l.text));
        EXPECT_EQ(look.colour, l.colour) << l.text;
        EXPECT_EQ(look.shortLevelText(), QString::fromUtf8(l.shortText));
        EXPECT_EQ(look.shortColour, l.shortColour) << l.text;
        EXPECT_EQ(alertImageName(look.image), l.image);
        EXPECT_EQ(look.alertSound, l.sound) << l.text;
    }
}

TEST(AttributeText, SingleValuesCombinationsAndUnknownWords)
{
    const std::pair<quint32, const char*> known[] = {
        {0x01, "Tylko do odczytu"},
        {0x02, "Ukryty"},
        {0x04, "Systemowy"},
        {0x20, "Archiwalny"},
        {0x80, "Normalny (ustawiony automatycznie)"},
        {0x100, "Tymczasowy"},
        {0x800, "Skompresowany"},
        {0x00, "Normalny (ustawiony automatycznie)"},
        {0x03, "Tylko do odczytu, Ukryty"},
        {0x21, "Tylko do odczytu, Archiwalny"},
        {0x822, "Ukryty, Archiwalny, Skompresowany"},
    };
    for (const auto& [word, text] : known)
        EXPECT_EQ(attributeText(word), QString::fromUtf8(text)) << word;
    EXPECT_EQ(attributeText(0x10), std::nullopt);
    EXPECT_EQ(attributeText(0x2000), std::nullopt);
}

TEST(Extension, FromTheLastDot)
{
    EXPECT_EQ(extensionOf("a.tar.gz"), ".gz");
    EXPECT_EQ(extensionOf("LogEntries"), "");
    EXPECT_EQ(extensionOf(".bashrc"), ".bashrc");
    EXPECT_EQ(extensionOf("name."), ".");
}

TEST(AssessRisk, ComposesEveryText)
{
    FileFacts facts;
    facts.path = "/home/ala/Pobrane/dokument.tmp";
    facts.name = "dokument.tmp";
    facts.size = 1'000'000;
    facts.modified = QDateTime(QDate(2024, 3, 5), QTime(13, 5, 8));
    facts.attributes = 0x21;

    const QLocale c = QLocale::c();
    const Assessment a = assessRisk(facts, c);
    const QString date = userShortDate(QDate(2024, 3, 5), c);
    const QString time = userLongTime(QTime(13, 5, 8), c);
    EXPECT_EQ(time, "13:05:08");

    EXPECT_EQ(a.name, "dokument.tmp");
    EXPECT_EQ(a.extension, ".tmp");
    EXPECT_EQ(a.sizeText, "1000000 bajtów,  976 KB");
    EXPECT_EQ(a.path, facts.path);
    EXPECT_EQ(a.comment, mediumComment);
    EXPECT_EQ(a.commentColour, std::nullopt);
    EXPECT_EQ(a.level, RiskLevel::Srednie);
    EXPECT_EQ(a.levelText, "Średnie");
    EXPECT_EQ(a.levelColour, (Rgb{143, 105, 24}));
    EXPECT_EQ(a.modifiedText, date + ",  " + time);
    EXPECT_EQ(a.attributeText, "Tylko do odczytu, Archiwalny");
    EXPECT_EQ(a.image, AlertImage::Sredni);
    EXPECT_EQ(a.shortText, "Średni");
    EXPECT_TRUE(a.playsAlert);
    EXPECT_EQ(a.statusLabel, "Zaznaczono plik do usunięcia");
    EXPECT_EQ(a.statusLine, "Plik: dokument.tmp    Rozmiar: 976 KB (1000000 b)    Dane modyfikacji: "
                                + date + ",  13:05:08    Ryzyko: Średnie");
}

TEST(AssessRisk, SizesAndUnreadAttributes)
{
    FileFacts facts{"/t/x.tmp", "x.tmp", 1536, QDateTime(QDate(2020, 1, 1), QTime(0, 0)), std::nullopt, {}};
    Assessment a = assessRisk(facts, QLocale::c());
    EXPECT_EQ(a.sizeText, "1536 bajtów,  1 KB");
    EXPECT_EQ(a.attributeText, std::nullopt);  // the window keeps its previous text
    EXPECT_FALSE(a.playsAlert);
    EXPECT_EQ(a.shortText, "Niski");

    facts.size = 5LL << 30;  // 5 GiB
    a = assessRisk(facts, QLocale::c());
    EXPECT_EQ(a.sizeText, "5368709120 bajtów,  5242880 KB");
    EXPECT_EQ(a.levelText, "Bardzo wysokie");
    EXPECT_EQ(a.commentColour, blue);
    EXPECT_TRUE(a.playsAlert);
    EXPECT_TRUE(a.statusLine.contains("Rozmiar: 5242880 KB (5368709120 b)"));
    EXPECT_TRUE(a.statusLine.endsWith("    Ryzyko: Bardzo wysokie"));
}

TEST(UserDateTime, LongTimeLosesItsZone)
{
    EXPECT_EQ(longTimeFormatWithoutZone(QLocale(QLocale::English, QLocale::UnitedStates)),
              "h:mm:ss AP");
    EXPECT_FALSE(longTimeFormatWithoutZone(QLocale(QLocale::Polish, QLocale::Poland)).contains('t'));
    EXPECT_EQ(userLongTime(QTime(9, 7, 6), QLocale(QLocale::Polish, QLocale::Poland)), "09:07:06");
}
