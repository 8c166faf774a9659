// The language of miotelnik-cli and miotelnik-reg: English under an English
// locale, Polish, exactly as it always was, under C, POSIX and pl_PL.

#include "CliRunner.h"
#include "cli/CommandLine.h"
#include "support/InLanguage.h"

#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QSet>


using namespace miotelnik;
using namespace miotelnik::test;

namespace {

// Runs `program` with only LANG saying the language. The environment is the
// child's own: the test process keeps its locale.
CliResult runIn(const char* lang, const QStringList& arguments, const QString& program = QStringLiteral(MIOTELNIK_CLI))
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES"})
        environment.remove(QString::fromLatin1(name));
    environment.insert(QStringLiteral("LANG"), QString::fromLatin1(lang));
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(program, arguments);
    CliResult result;
    if (!process.waitForFinished(60 * 1000) || process.exitStatus() != QProcess::NormalExit) {
        ADD_FAILURE() << program.toStdString() << " did not end normally";
        return result;
    }
    result.status = process.exitCode();
    result.out = process.readAllStandardOutput();
    result.err = process.readAllStandardError();
    return result;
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
            const CliResult result = runIn(lang, arguments);
            EXPECT_EQ(result.status, 0) << lang;
            EXPECT_EQ(QString::fromUtf8(result.out), helpIn(Language::Polish, command)) << lang << " " << (word ? word : "");
        }
        const CliResult wrong = runIn(lang, {QStringLiteral("sprzątaj")});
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
        const CliResult result = runIn("en_US.UTF-8", arguments);
        const QString english = QString::fromUtf8(result.out);
        EXPECT_EQ(result.status, 0);
        EXPECT_TRUE(english.startsWith(QStringLiteral("Usage: miotelnik-cli"))) << english.toStdString();
        EXPECT_EQ(english, helpIn(Language::English, command));
        EXPECT_EQ(optionsIn(english), optionsIn(helpIn(Language::Polish, command))) << (word ? word : "");
    }
    const CliResult wrong = runIn("en_US.UTF-8", {QStringLiteral("sprzątaj")});
    EXPECT_EQ(wrong.status, 2);
    EXPECT_TRUE(wrong.errText().contains(QStringLiteral("unknown command"))) << wrong.errText().toStdString();
    EXPECT_TRUE(wrong.errText().contains(QStringLiteral("Try \"miotelnik-cli --help\"."))) << wrong.errText().toStdString();
}

TEST(CliLanguage, RegistryToolSpeaksTheLanguageOfTheEnvironment)
{
    for (const auto& [lang, start] : {std::pair{"C", "Użycie:"}, std::pair{"en_GB.UTF-8", "Usage:"}}) {
        const CliResult result = runIn(lang, {QStringLiteral("--help")}, QStringLiteral(MIOTELNIK_REG));
        EXPECT_TRUE(QString::fromUtf8(result.out).startsWith(QString::fromUtf8(start))) << lang;
    }
}

}  // namespace
