// The language the program speaks: the choice from the environment and the
// setting, the translation built into the program, and the English
// translation file itself (finished, with every text of the code in it).

#include "platform/Language.h"
#include "app/SettingsStore.h"
#include "support/InLanguage.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QMap>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QXmlStreamReader>

using namespace miotelnik;

namespace {

// One environment to test: the variables it sets, by name; any name missing from the map reads as
// an empty value through the lookup lambda below.
struct EnvironmentCase {
    QMap<QByteArray, QByteArray> variables;
    Language expected;
};

TEST(Language, ChosenFromTheEnvironmentInTheUsualOrder)
{
    // Each case gives the variables and the language expected. An empty environment, the C and
    // POSIX locales and languages without a translation all fall back to Polish. In LANGUAGE the
    // first entry with a translation wins ("de:en_GB:pl" gives English), and one with none
    // ("de:fr") falls back to the locale.
    const EnvironmentCase cases[] = {
        {{}, Language::Polish},
        {{{"LANG", "C"}}, Language::Polish},
        {{{"LANG", "C.UTF-8"}}, Language::Polish},
        {{{"LANG", "POSIX"}}, Language::Polish},
        {{{"LANG", "pl_PL.UTF-8"}}, Language::Polish},
        {{{"LANG", "en_US.UTF-8"}}, Language::English},
        {{{"LANG", "en_GB"}}, Language::English},
        {{{"LANG", "en"}}, Language::English},
        {{{"LANG", "de_DE.UTF-8"}}, Language::Polish},   // no translation
        {{{"LANG", "eo.UTF-8"}}, Language::Polish},      // "e" and "n" but no English
        // LC_ALL over LC_MESSAGES over LANG.
        {{{"LC_ALL", "en_US.UTF-8"}, {"LC_MESSAGES", "pl_PL"}, {"LANG", "pl_PL"}}, Language::English},
        {{{"LC_ALL", "pl_PL.UTF-8"}, {"LANG", "en_US"}}, Language::Polish},
        {{{"LC_MESSAGES", "en_US.UTF-8"}, {"LANG", "pl_PL"}}, Language::English},
        {{{"LC_ALL", "C"}, {"LANG", "en_US.UTF-8"}}, Language::Polish},
        // LANGUAGE names the language unless the locale is C or unset.
        {{{"LANGUAGE", "en_US"}, {"LANG", "pl_PL.UTF-8"}}, Language::English},
        {{{"LANGUAGE", "pl:en"}, {"LANG", "en_US.UTF-8"}}, Language::Polish},
        {{{"LANGUAGE", "de:en_GB:pl"}, {"LANG", "de_DE.UTF-8"}}, Language::English},
        {{{"LANGUAGE", "de:fr"}, {"LANG", "en_US.UTF-8"}}, Language::English},
        {{{"LANGUAGE", "en_US"}, {"LANG", "C"}}, Language::Polish},
        {{{"LANGUAGE", "en_US"}}, Language::Polish},
    };
    for (const EnvironmentCase& c : cases) {
        // The lookup hands languageFromEnvironment only the case's map, so variables of the real
        // process never reach the choice.
        const Language chosen = languageFromEnvironment([&](const char* name) { return c.variables.value(name); });
        QStringList shown;
        // QMap walks its keys in sorted order, so a failing case is reported as its variables, for
        // example "LANG=C LANGUAGE=en_US".
        for (auto it = c.variables.begin(); it != c.variables.end(); ++it)
            shown << QString::fromUtf8(it.key() + '=' + it.value());
        EXPECT_EQ(chosen, c.expected) << shown.join(u' ').toStdString();
    }
}

TEST(Language, TheSettingOverridesTheEnvironment)
{
    // english sets only LANG; polish answers every name with an empty value, which the table above
    // expects to give Polish.
    const auto english = [](const char* name) { return QByteArray(name) == "LANG" ? QByteArray("en_US.UTF-8") : QByteArray(); };
    const auto polish = [](const char*) { return QByteArray(); };
    EXPECT_EQ(resolveLanguage(LanguageChoice::Automatic, english), Language::English);
    EXPECT_EQ(resolveLanguage(LanguageChoice::Automatic, polish), Language::Polish);
    EXPECT_EQ(resolveLanguage(LanguageChoice::Polish, english), Language::Polish);
    EXPECT_EQ(resolveLanguage(LanguageChoice::English, polish), Language::English);

    // Every choice survives being written as its stored value and parsed back.
    for (LanguageChoice choice : {LanguageChoice::Automatic, LanguageChoice::Polish, LanguageChoice::English})
        EXPECT_EQ(parseLanguageChoice(languageChoiceValue(choice)), choice);
    // Unknown values, the empty one and the upper-case "EN" among them, are read as Automatic.
    for (const char* other : {"", "EN", "fr", "1"})
        EXPECT_EQ(parseLanguageChoice(QString::fromLatin1(other)), LanguageChoice::Automatic) << other;
}

TEST(Language, TheChoiceIsKeptInTheSettingsHive)
{
    // Removing the hive file starts the test with no stored choice, which must read as Automatic.
    QFile::remove(RegistryHive::defaultPath(RegistryRoot::CurrentUser));
    RegistryHive hive;
    EXPECT_EQ(settings::storedLanguage(hive), LanguageChoice::Automatic);
    ASSERT_EQ(settings::storeLanguage(hive, LanguageChoice::English), RegistryStatus::Ok);
    // The choice is kept as the string "en" under "Jezyk" in the switch key.
    EXPECT_EQ(hive.readString(settings::kSwitchKey, QStringLiteral("Jezyk")).value, QStringLiteral("en"));
    EXPECT_EQ(settings::storedLanguage(hive), LanguageChoice::English);
}

// The translation is built into the program, and putting a language into
// force switches both the texts and the screen locale.
TEST(Language, EnglishComesFromTheBuiltInTranslation)
{
    {
        // The guard puts English in force only for this block; after it the asserts below expect
        // Polish texts and Polish month names again.
        test::InEnglish english;
        EXPECT_EQ(currentLanguage(), Language::English);
        EXPECT_EQ(translated("Zamknij program"), QStringLiteral("Quit the program"));
        // inLanguage translates into the language it is given, whatever language is in force.
        EXPECT_EQ(inLanguage(Language::Polish, "Zamknij program"), QStringLiteral("Zamknij program"));
        EXPECT_EQ(screenLocale().toString(QDate(2026, 3, 9), QStringLiteral("MMMM")), QStringLiteral("March"));
    }
    EXPECT_EQ(currentLanguage(), Language::Polish);
    EXPECT_EQ(translated("Zamknij program"), QStringLiteral("Zamknij program"));
    EXPECT_EQ(screenLocale().toString(QDate(2026, 3, 9), QStringLiteral("MMMM")), QStringLiteral("marca"));
}

// Counts in English take the plural they need; Polish keeps the program's
// own " plików" for every count.
TEST(Language, CountsTakeTheirPluralInEnglish)
{
    // 21 is the case where English and Polish plurals differ: "21 files", while Polish would use
    // the "plików" form for 21 and "pliki" for 22.
    const std::pair<int, const char*> english[] = {{0, "0 files"}, {1, "1 file"}, {2, "2 files"}, {21, "21 files"}};
    {
        test::InEnglish inEnglish;
        for (const auto& [count, text] : english)
            EXPECT_EQ(fileCountText(count), QString::fromUtf8(text)) << count;
        EXPECT_EQ(QCoreApplication::translate("Miotelnik", "Znaleziono %n plików cache", nullptr, 1),
                  QStringLiteral("Found 1 cache file"));
        EXPECT_EQ(QCoreApplication::translate("Miotelnik", "... i %n innych", nullptr, 1), QStringLiteral("... and 1 more"));
        EXPECT_EQ(QCoreApplication::translate("Miotelnik", "... i %n innych", nullptr, 7), QStringLiteral("... and 7 more"));
        // Asked for Polish explicitly, fileCountText keeps " plików" even for 1, with English in
        // force.
        EXPECT_EQ(fileCountText(1, Language::Polish), QStringLiteral("1 plików"));
    }
    EXPECT_EQ(fileCountText(1), QStringLiteral("1 plików"));
    EXPECT_EQ(fileCountText(5), QStringLiteral("5 plików"));
    // The program's own counts take Polish plurals too.
    const std::pair<int, const char*> polish[] = {
        {1, "Pominięto 1 plik o wysokim ryzyku"}, {3, "Pominięto 3 pliki o wysokim ryzyku"},
        {5, "Pominięto 5 plików o wysokim ryzyku"}, {12, "Pominięto 12 plików o wysokim ryzyku"},
        {22, "Pominięto 22 pliki o wysokim ryzyku"}};
    // Polish takes three forms: 1 is "plik", 3 and 22 are "pliki", 5 and 12 are "plików".
    for (const auto& [count, text] : polish)
        EXPECT_EQ(QCoreApplication::translate("Miotelnik", "Pominięto %n plików o wysokim ryzyku", nullptr, count),
                  QString::fromUtf8(text));
}

// Source text -> translation and whether it is finished, from a .ts file.
struct TsMessage {
    QString translation;
    bool finished = false;
};

// Walks the XML once. Each source element's text is remembered and is the key for the next
// translation element. A later message with the same source replaces the earlier one in the map,
// and a source with no translation is not recorded.
QMap<QString, TsMessage> readTs(const QString& path)
{
    QFile file(path);
    // EXPECT rather than ASSERT, since a fatal assert cannot return a value; on failure an empty
    // or partial map comes back.
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    QMap<QString, TsMessage> messages;
    QXmlStreamReader xml(&file);
    QString source;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == u"source") {
            source = xml.readElementText();
        } else if (xml.name() == u"translation") {
            // Any type attribute, such as unfinished or vanished, marks the message as not
            // finished.
            const QString type = xml.attributes().value(QStringLiteral("type")).toString();
            TsMessage message;
            // A text with a count has one form per plural: every form must be
            // filled in, and the last (the general plural) stands for them.
            QString text;
            QString lastForm;
            bool hasForms = false;
            bool formsFinished = true;
            // Reads up to the closing translation element. Character data builds the plain text,
            // and each numerusform replaces lastForm; one empty form leaves formsFinished false
            // for good.
            while (!xml.atEnd() && !(xml.readNext() == QXmlStreamReader::EndElement && xml.name() == u"translation")) {
                if (xml.isCharacters()) {
                    text += xml.text();
                } else if (xml.isStartElement() && xml.name() == u"numerusform") {
                    hasForms = true;
                    lastForm = xml.readElementText();
                    formsFinished = formsFinished && !lastForm.isEmpty();
                }
            }
            message.translation = hasForms ? lastForm : text;
            // Finished needs no type, every plural form filled and a non-empty text. An empty
            // translation therefore never counts as done.
            message.finished = type.isEmpty() && formsFinished && !message.translation.isEmpty();
            messages.insert(source, message);
        }
    }
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    return messages;
}

QSet<QString> placeholders(const QString& text)
{
    // Each match is % followed by one digit. Kept as a set, so order and repeats are ignored, and
    // %n is not included.
    static const QRegularExpression marker(QStringLiteral("%\\d"));
    QSet<QString> found;
    for (auto it = marker.globalMatch(text); it.hasNext();)
        found << it.next().captured();
    return found;
}

// MIOTELNIK_SOURCE_DIR is fixed at build time, so the test reads the .ts file in the source tree,
// not an installed copy.
const QString kTsFile = QStringLiteral(MIOTELNIK_SOURCE_DIR "/resources/translations/miotelnik_en.ts");

// Every text is translated, keeps the placeholders of its source and the
// blanks and line breaks it starts and ends with (texts are joined).
TEST(Translation, EveryTextIsFinishedAndKeepsItsPlaceholders)
{
    const QMap<QString, TsMessage> messages = readTs(kTsFile);
    // The lower bound keeps a wrong or nearly empty file from passing with no messages to check.
    EXPECT_GT(messages.size(), 500);
    // Group 1 takes the leading whitespace and group 2 the trailing whitespace, since the lazy
    // middle leaves all of it to group 2. For "\nPlik: " these are "\n" and " ", and the
    // translation must match both.
    static const QRegularExpression edges(QStringLiteral("^(\\s*).*?(\\s*)$"),
                                          QRegularExpression::DotMatchesEverythingOption);
    for (auto it = messages.begin(); it != messages.end(); ++it) {
        const std::string source = it.key().toStdString();
        EXPECT_TRUE(it->finished) << source;
        EXPECT_EQ(placeholders(it->translation), placeholders(it.key())) << source;
        const auto from = edges.match(it.key());
        const auto to = edges.match(it->translation);
        EXPECT_EQ(to.captured(1), from.captured(1)) << source;
        EXPECT_EQ(to.captured(2), from.captured(2)) << source;
    }
}

// The translation file holds every text the code marks for translation:
// lupdate over the sources adds nothing unfinished to a copy of it.
TEST(Translation, HoldsEveryTextOfTheCode)
{
    // The lupdate path is set at build time; without the tool the test is skipped, not failed.
    const QString lupdate = QStringLiteral(MIOTELNIK_LUPDATE);
    if (!QFile::exists(lupdate))
        GTEST_SKIP() << "lupdate not found: " << lupdate.toStdString();
    QTemporaryDir temp;
    const QString copy = temp.filePath(QStringLiteral("copy.ts"));
    ASSERT_TRUE(QFile::copy(kTsFile, copy));
    // The copy may keep the source's read-only permission; write access lets lupdate rewrite it.
    QFile::setPermissions(copy, QFile::ReadOwner | QFile::WriteOwner);
    // -no-obsolete drops texts the code no longer has, so the size comparison below catches texts
    // left over in the committed file.
    QStringList arguments{QStringLiteral("-silent"), QStringLiteral("-locations"), QStringLiteral("none"),
                          QStringLiteral("-no-obsolete")};
    for (const char* folder : {"app", "scan", "results", "cleanup", "backup", "reports", "platform", "cli", "tools"})
        arguments << QStringLiteral(MIOTELNIK_SOURCE_DIR "/") + QString::fromLatin1(folder);
    arguments << QStringLiteral("-ts") << copy;
    QProcess process;
    process.start(lupdate, arguments);
    // lupdate gets five minutes over all the source folders before the test fails.
    ASSERT_TRUE(process.waitForFinished(5 * 60 * 1000));
    ASSERT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();

    const QMap<QString, TsMessage> updated = readTs(copy);
    const QMap<QString, TsMessage> committed = readTs(kTsFile);
    // Texts that lupdate adds enter the copy as unfinished, so any text in the code that is
    // missing from the file fails here.
    for (auto it = updated.begin(); it != updated.end(); ++it)
        EXPECT_TRUE(it->finished) << "not in the translation: " << it.key().toStdString();
    EXPECT_EQ(updated.size(), committed.size()) << "texts no longer in the code are still in the translation";
}

}  // namespace
