// The bash completion of miotelnik-cli, driven as bash-completion drives it:
// COMP_WORDS, COMP_CWORD, COMP_LINE and COMP_POINT set, the function that
// `complete -p miotelnik-cli` names called, COMPREPLY read back. It offers the
// commands and options the program's own help names, the words of every
// option with a choice, and folders or files where the command expects them.

#include "HelpListing.h"

using namespace miotelnik::test;

namespace {

const QString completionScript = QStringLiteral(MIOTELNIK_SOURCE_DIR "/resources/bash-completion/miotelnik-cli");

// What the completion offers for the last of `words` (the word being
// completed) in `folder`. `line` is the command line as typed, when bash
// splits it into other words than blanks do ("--mode=x" gives "--mode" "=" "x").
QStringList complete(const QStringList& words, const QString& folder = QString(), QString line = QString())
{
    static const char* const driver = R"(
source /usr/share/bash-completion/bash_completion || exit 3
source "$1" || exit 4
COMP_LINE=$2
shift 2
registration=$(complete -p miotelnik-cli) || exit 5
fn=${registration#*-F }
fn=${fn%% *}
COMP_WORDS=("$@")
COMP_CWORD=$(($# - 1))
COMP_POINT=${#COMP_LINE}
"$fn" miotelnik-cli "${COMP_WORDS[COMP_CWORD]}" "${COMP_WORDS[COMP_CWORD - 1]}"
printf '%s\n' "${COMPREPLY[@]}"
)";
    if (line.isNull())
        line = words.join(u' ');
    QProcess bash;
    if (!folder.isEmpty())
        bash.setWorkingDirectory(folder);
    bash.start(QStringLiteral("bash"), QStringList{"-c", driver, "bash", completionScript, line} + words);
    if (!bash.waitForFinished(60 * 1000) || bash.exitCode() != 0) {
        ADD_FAILURE() << "bash ended with " << bash.exitCode() << ": " << bash.readAllStandardError().toStdString()
                      << " (bash-completion installed?)";
        return {};
    }
    QStringList offered = QString::fromUtf8(bash.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
    offered.sort();
    return offered;
}

}  // namespace

TEST(Completion, OffersTheCommandsOptionsAndChoicesOfTheHelp)
{
    const HelpListing help = helpListing();
    ASSERT_FALSE(help.commands.isEmpty());
    const std::string where = " (resources/bash-completion/miotelnik-cli against miotelnik-cli --help)";

    EXPECT_EQ(listed(complete({"miotelnik-cli", ""})), listed(help.commands)) << where;
    EXPECT_EQ(listed(complete({"miotelnik-cli", "-"})), listed(help.programOptions)) << where;
    for (const QString& command : help.commands) {
        SCOPED_TRACE(command.toStdString());
        const CommandHelp& own = help.perCommand[command];
        EXPECT_EQ(listed(complete({"miotelnik-cli", command, "-"})), listed(own.options)) << where;
        for (auto choice = own.choices.begin(); choice != own.choices.end(); ++choice) {
            EXPECT_EQ(listed(complete({"miotelnik-cli", command, choice.key(), ""})), listed(choice.value()))
                << choice.key().toStdString() << where;
            // The same after "=", and narrowed by what is typed.
            const QString first = choice.value().first();
            const QString start = first.left(2);
            QStringList narrowed;
            for (const QString& word : choice.value())
                if (word.startsWith(start))
                    narrowed.append(word);
            EXPECT_EQ(listed(complete({"miotelnik-cli", command, choice.key(), "=", start}, QString(),
                                      "miotelnik-cli " + command + ' ' + choice.key() + '=' + start)),
                      listed(narrowed))
                << choice.key().toStdString() << where;
        }
    }
    // The program's options come before a command only; a command's options
    // after it, ahead of its arguments or between them.
    EXPECT_EQ(complete({"miotelnik-cli", "scan", "/tmp", "--no-r"}), QStringList{"--no-recursive"});
    EXPECT_EQ(complete({"miotelnik-cli", "--help", "sc"}), (QStringList{"scan", "schedule"}));
}

TEST(Completion, NamesFoldersOrFilesWhereTheCommandTakesThem)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    for (const char* name : {"kopia.backup", "notatki.txt", "podfolder z spacją/plik.backup", "-dziwny/x"})
        writeFile(folder.filePath(name), "x");
    const QString dir = folder.path();

    const struct {
        QStringList words;
        QStringList offered;
    } cases[] = {
        {{"miotelnik-cli", "scan", ""}, {"-dziwny", "podfolder z spacją"}},
        {{"miotelnik-cli", "scan", "--mode", "zaawansowany", "p"}, {"podfolder z spacją"}},
        {{"miotelnik-cli", "info", ""}, {"-dziwny", "kopia.backup", "podfolder z spacją"}},
        {{"miotelnik-cli", "restore", "--mode", "all", "k"}, {"kopia.backup"}},
        {{"miotelnik-cli", "restore", "--to", ""}, {"-dziwny", "podfolder z spacją"}},
        {{"miotelnik-cli", "backup", "nowa.backup", "n"}, {"notatki.txt"}},
        {{"miotelnik-cli", "backup", "--title", ""}, {}},
        {{"miotelnik-cli", "backup", "--max-size", ""}, {}},
        // After "--" a word starting with "-" is a name.
        {{"miotelnik-cli", "scan", "--", "-"}, {"-dziwny"}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(complete(c.words, dir), c.offered) << c.words.join(' ').toStdString();
}
