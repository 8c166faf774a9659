#pragma once
// What the built miotelnik-cli says about itself: its commands, the options
// of each command and the words of the options that offer a choice. The
// manual page and the bash completion are written by hand; their tests hold
// them against this listing, so a command or option added to the program
// without them fails a test.

#include "CliRunner.h"

#include <QMap>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>

namespace miotelnik::test {

struct CommandHelp {
    QSet<QString> options;                  // "-0", "--null", "--mode", ...
    QMap<QString, QStringList> choices;     // option -> the words it accepts
};

struct HelpListing {
    QStringList commands;                   // in the order of the general help
    QSet<QString> programOptions;           // the options before a command
    QSet<QString> exitStatuses;             // "0", "1", "2"
    QMap<QString, CommandHelp> perCommand;
};

// The option lines of a help text ("  -0, --null   ...", "  --mode TRYB   ..."):
// the options they name, and those that take a value (an upper-case
// placeholder follows them).
inline QSet<QString> helpOptions(const QString& help, QSet<QString>* takingValue = nullptr)
{
    static const QRegularExpression line(QStringLiteral("^  (-\\S.*?)(?:\\s{2,}|$)"),
                                         QRegularExpression::MultilineOption);
    static const QRegularExpression token(QStringLiteral("(--?[A-Za-z0-9][A-Za-z0-9-]*)(?: ([[:upper:]]{2,}))?"));
    QSet<QString> options;
    for (auto lines = line.globalMatch(help); lines.hasNext();) {
        for (auto tokens = token.globalMatch(lines.next().captured(1)); tokens.hasNext();) {
            const QRegularExpressionMatch match = tokens.next();
            options.insert(match.captured(1));
            if (takingValue && match.hasCaptured(2))
                takingValue->insert(match.captured(1));
        }
    }
    return options;
}

// The words an option accepts, as its error for a wrong word lists them
// ("...; dozwolone: a, b, c"); empty for options that take any value. The
// unknown option after it makes sure that nothing runs, whatever happens to
// the value, and the empty folder that nothing is found or changed.
inline QStringList optionChoices(const QString& command, const QString& option)
{
    QTemporaryDir empty;
    const CliResult result = runCli({command, option + QStringLiteral("=@"), QStringLiteral("--zzz-nieznana")},
                                    empty.path());
    EXPECT_EQ(result.status, 2) << command.toStdString() << ' ' << option.toStdString();
    static const QRegularExpression allowed(QStringLiteral("dozwolone: ([^\\n]*)"));
    const QRegularExpressionMatch match = allowed.match(result.errText());
    return match.hasMatch() ? match.captured(1).split(QStringLiteral(", ")) : QStringList();
}

inline HelpListing helpListing()
{
    HelpListing listing;
    const CliResult general = runCli({QStringLiteral("--help")});
    EXPECT_EQ(general.status, 0);
    const QString help = QString::fromUtf8(general.out);

    // "Polecenia:" and below it one command a line, up to an empty line.
    static const QRegularExpression commands(QStringLiteral("^Polecenia:\\n((?:  \\S.*\\n)+)"),
                                             QRegularExpression::MultilineOption);
    static const QRegularExpression commandWord(QStringLiteral("^  ([a-z][a-z-]*)\\s"),
                                                QRegularExpression::MultilineOption);
    const QRegularExpressionMatch block = commands.match(help);
    EXPECT_TRUE(block.hasMatch()) << "no command list in the general help";
    for (auto words = commandWord.globalMatch(block.captured(1)); words.hasNext();)
        listing.commands.append(words.next().captured(1));

    listing.programOptions = helpOptions(help);
    static const QRegularExpression exitLine(QStringLiteral("^Kod wyjścia:(.*)$"), QRegularExpression::MultilineOption);
    static const QRegularExpression number(QStringLiteral("\\b(\\d+)\\b"));
    for (auto numbers = number.globalMatch(exitLine.match(help).captured(1)); numbers.hasNext();)
        listing.exitStatuses.insert(numbers.next().captured(1));

    for (const QString& command : listing.commands) {
        const CliResult own = runCli({command, QStringLiteral("--help")});
        EXPECT_EQ(own.status, 0) << command.toStdString();
        CommandHelp& entry = listing.perCommand[command];
        QSet<QString> takingValue;
        entry.options = helpOptions(QString::fromUtf8(own.out), &takingValue);
        for (const QString& option : takingValue) {
            const QStringList words = optionChoices(command, option);
            if (!words.isEmpty())
                entry.choices.insert(option, words);
        }
    }
    return listing;
}

inline QString listed(QStringList items)
{
    items.sort();
    return items.join(QLatin1Char(' '));
}

inline QString listed(const QSet<QString>& items)
{
    return listed(QStringList(items.begin(), items.end()));
}

}  // namespace miotelnik::test
