// The language of miotelnik-cli and miotelnik-reg: English under an English
// locale, Polish, exactly as it always was, under C, POSIX and pl_PL.

#include "CliRunner.h"
#include "cli/CommandLine.h"
#include "support/InLanguage.h"

#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QSet>

#include <cstdlib>

using namespace miotelnik;
using namespace miotelnik::test;

namespace {

// Runs in the child: only LANG says the language.
std::function<void()> withLang(const char* lang)
{
    return [lang] {
        for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES"})
            unsetenv(name);
        setenv("LANG", lang, 1);
    };
}

QString helpIn(Language language, cli::Command command)
{
    InLanguage in(language);
    return cli::helpText(command);
}

// The options a help text names ("--mode", "-0").
QSet<QString> optionsIn(const QString& help)
{
    static const QRegularExpression option(QStringLiteral("(?:^|\\s)(--?[a-zA-Z0-9][a-zA-Z0-9-]*)"));
    QSet<QString> found;
    for (auto it = option.globalMatch(help); it.hasNext();)
        found << it.next().captured(1);
    return found;
}

const std::pair<cli::Command, const char*> kCommands[] = {
    {cli::Command::None, nullptr},         {cli::Command::Scan, "scan"},
    {cli::Command::Clean, "clean"},        {cli::Command::Delete, "delete"},
    {cli::Command::Backup, "backup"},      {cli::Command::Restore, "restore"},
    {cli::Command::Info, "info"},
};

TEST(CliLanguage, HelpIsPolishUnderCAndPolishLocales)
{
    for (const char* lang : {"C", "POSIX", "pl_PL.UTF-8"}) {
        for (const auto& [command, word] : kCommands) {
            QStringList arguments;
            if (word)
                arguments << QString::fromLatin1(word);
            arguments << QStringLiteral("--help");
            const CliResult result = runCli(arguments, {}, withLang(lang));
            EXPECT_EQ(result.status, 0) << lang;
            EXPECT_EQ(QString::fromUtf8(result.out), helpIn(Language::Polish, command)) << lang << " " << (word ? word : "");
        }
        const CliResult wrong = runCli({QStringLiteral("sprzątaj")}, {}, withLang(lang));
        EXPECT_EQ(wrong.status, 2);
        EXPECT_TRUE(wrong.errText().contains(QStringLiteral("nieznane polecenie"))) << wrong.errText().toStdString();
    }
    EXPECT_TRUE(helpIn(Language::Polish, cli::Command::None).startsWith(QStringLiteral("Użycie: miotelnik-cli")));
}

// English help names every option the Polish one names.
TEST(CliLanguage, HelpAndMessagesAreEnglishUnderAnEnglishLocale)
{
    for (const auto& [command, word] : kCommands) {
        QStringList arguments;
        if (word)
            arguments << QString::fromLatin1(word);
        arguments << QStringLiteral("--help");
        const CliResult result = runCli(arguments, {}, withLang("en_US.UTF-8"));
        const QString english = QString::fromUtf8(result.out);
        EXPECT_EQ(result.status, 0);
        EXPECT_TRUE(english.startsWith(QStringLiteral("Usage: miotelnik-cli"))) << english.toStdString();
        EXPECT_EQ(english, helpIn(Language::English, command));
        EXPECT_EQ(optionsIn(english), optionsIn(helpIn(Language::Polish, command))) << (word ? word : "");
    }
    const CliResult wrong = runCli({QStringLiteral("sprzątaj")}, {}, withLang("en_US.UTF-8"));
    EXPECT_EQ(wrong.status, 2);
    EXPECT_TRUE(wrong.errText().contains(QStringLiteral("unknown command"))) << wrong.errText().toStdString();
    EXPECT_TRUE(wrong.errText().contains(QStringLiteral("Try \"miotelnik-cli --help\"."))) << wrong.errText().toStdString();
}

TEST(CliLanguage, RegistryToolSpeaksTheLanguageOfTheEnvironment)
{
    for (const auto& [lang, start] : {std::pair{"C", "Użycie:"}, std::pair{"en_GB.UTF-8", "Usage:"}}) {
        QProcess process;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES"})
            environment.remove(QString::fromLatin1(name));
        environment.insert(QStringLiteral("LANG"), QString::fromLatin1(lang));
        process.setProcessEnvironment(environment);
        process.start(QStringLiteral(MIOTELNIK_REG), {QStringLiteral("--help")});
        ASSERT_TRUE(process.waitForFinished());
        EXPECT_TRUE(QString::fromUtf8(process.readAllStandardOutput()).startsWith(QString::fromUtf8(start))) << lang;
    }
}

}  // namespace
