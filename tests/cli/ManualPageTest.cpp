// The manual pages of miotelnik-cli and miotelnik-reg: they name exactly the
// commands and options the programs' own help names, the words of every
// option with a choice and the exit statuses; they render with man and groff
// without a single warning.

#include "HelpListing.h"

#include <QProcessEnvironment>

using namespace miotelnik::test;

namespace {

// A manual page's source, cut into its sections (.SH) and the subsections
// (.SS) of one of them, by the first word of their titles.
struct ManPage {
    QString header;                   // the .TH line
    QMap<QString, QString> sections;  // "OPCJE" -> its lines
    QMap<QString, QString> commands;  // "scan" -> the lines of ".SS scan ..." under POLECENIA
};

QString title(const QString& line)
{
    QString text = line.mid(4).trimmed();
    text.remove(QLatin1Char('"'));
    return text;
}

ManPage readManPage(const QString& path)
{
    ManPage page;
    const QStringList lines = QString::fromUtf8(readFile(path)).split(QLatin1Char('\n'));
    QString section, command;
    for (const QString& line : lines) {
        if (line.startsWith(QLatin1String(".TH "))) {
            page.header = line;
        } else if (line.startsWith(QLatin1String(".SH "))) {
            section = title(line);
            command.clear();
        } else if (line.startsWith(QLatin1String(".SS ")) && (section == u"POLECENIA" || section == u"COMMANDS")) {
            command = title(line).section(QLatin1Char(' '), 0, 0);
        } else {
            const QString text = QString(line).replace(QLatin1String("\\-"), QLatin1String("-")) + u'\n';
            if (!section.isEmpty())
                page.sections[section] += text;
            if (!command.isEmpty())
                page.commands[command] += text;
        }
    }
    return page;
}

// The options a part of a page describes: those in the tag lines that
// follow .TP ("-0, --null", "--mode TRYB").
QSet<QString> describedOptions(const QString& text)
{
    static const QRegularExpression tag(QStringLiteral("^\\.TP[^\\n]*\\n([^\\n]*)"), QRegularExpression::MultilineOption);
    static const QRegularExpression token(QStringLiteral("(?:^|[\\s\"])(--?[A-Za-z0-9][A-Za-z0-9-]*)"));
    QSet<QString> options;
    for (auto tags = tag.globalMatch(text); tags.hasNext();)
        for (auto tokens = token.globalMatch(tags.next().captured(1)); tokens.hasNext();)
            options.insert(tokens.next().captured(1));
    return options;
}

// The first words of the tag lines that follow .TP ("0", "import").
QSet<QString> tagWords(const QString& text)
{
    static const QRegularExpression tag(QStringLiteral("^\\.TP[^\\n]*\\n(?:\\.\\w+ )?(\\S+)"), QRegularExpression::MultilineOption);
    QSet<QString> words;
    for (auto tags = tag.globalMatch(text); tags.hasNext();)
        words.insert(tags.next().captured(1));
    return words;
}

// A page in one language, with the titles of its sections.
struct PageInLanguage {
    QString cli, reg;
    QString synopsis, commands, options, exitStatus, examples;
};

const PageInLanguage pages[] = {
    {QStringLiteral(MIOTELNIK_SOURCE_DIR "/doc/man/pl/miotelnik-cli.1"),
     QStringLiteral(MIOTELNIK_SOURCE_DIR "/doc/man/pl/miotelnik-reg.1"), QStringLiteral("SKŁADNIA"),
     QStringLiteral("POLECENIA"), QStringLiteral("OPCJE"), QStringLiteral("KOD WYJŚCIA"), QStringLiteral("PRZYKŁADY")},
    {QStringLiteral(MIOTELNIK_SOURCE_DIR "/doc/man/miotelnik-cli.1"),
     QStringLiteral(MIOTELNIK_SOURCE_DIR "/doc/man/miotelnik-reg.1"), QStringLiteral("SYNOPSIS"),
     QStringLiteral("COMMANDS"), QStringLiteral("OPTIONS"), QStringLiteral("EXIT STATUS"), QStringLiteral("EXAMPLES")},
};

struct ToolRun {
    int status = -1;
    QByteArray out, err;
};

ToolRun runTool(const QString& program, const QStringList& arguments)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("LC_ALL", "C.UTF-8");
    environment.insert("MANPAGER", "cat");
    environment.insert("MANWIDTH", "80");
    environment.insert("MAN_DISABLE_SECCOMP", "1");
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(program, arguments);
    ToolRun run;
    if (!process.waitForFinished(60 * 1000) || process.exitStatus() != QProcess::NormalExit)
        return run;
    run.status = process.exitCode();
    run.out = process.readAllStandardOutput();
    run.err = process.readAllStandardError();
    return run;
}

}  // namespace

TEST(ManualPage, CliPageNamesEveryCommandAndOptionOfTheHelp)
{
    const HelpListing help = helpListing();
    ASSERT_FALSE(help.commands.isEmpty());
    // Both pages are held to the help in full.
    for (const PageInLanguage& names : pages) {
    const ManPage page = readManPage(names.cli);
    const std::string where = " (" + names.cli.toStdString() + " against miotelnik-cli --help)";

    EXPECT_EQ(listed(page.commands.keys()), listed(help.commands))
        << "commands: a \".SS\" subsection under POLECENIA for each" << where;
    EXPECT_EQ(listed(describedOptions(page.sections.value(names.options))), listed(help.programOptions))
        << "program options" << where;
    EXPECT_EQ(listed(tagWords(page.sections.value(names.exitStatus))), listed(help.exitStatuses)) << where;

    for (const QString& command : help.commands) {
        const CommandHelp& own = help.perCommand[command];
        const QString text = page.commands.value(command);
        EXPECT_EQ(listed(describedOptions(text)), listed(own.options))
            << "options of " << command.toStdString() << where;
        for (auto choice = own.choices.begin(); choice != own.choices.end(); ++choice)
            for (const QString& word : choice.value())
                EXPECT_TRUE(text.contains(word))
                    << command.toStdString() << ' ' << choice.key().toStdString() << ": " << word.toStdString()
                    << " not described" << where;
    }

    // The synopsis shows every command too.
    for (const QString& command : help.commands)
        EXPECT_TRUE(page.sections.value(names.synopsis).contains(QStringLiteral(".B ") + command + u'\n'))
            << command.toStdString() << where;
    }
}

TEST(ManualPage, RegPageNamesTheCommandsAndOptionsOfItsUsage)
{
    QProcess process;
    process.start(QStringLiteral(MIOTELNIK_REG), {QStringLiteral("--help")});
    ASSERT_TRUE(process.waitForFinished(60 * 1000));
    ASSERT_EQ(process.exitCode(), 0);
    const QString usage = QString::fromUtf8(process.readAllStandardOutput());

    static const QRegularExpression usageLine(QStringLiteral("^  miotelnik-reg (\\S+)"), QRegularExpression::MultilineOption);
    QSet<QString> commands, options;
    for (auto lines = usageLine.globalMatch(usage); lines.hasNext();) {
        const QString word = lines.next().captured(1);
        (word.startsWith(u'-') ? options : commands).insert(word);
    }
    ASSERT_EQ(listed(commands), "export import");

    for (const PageInLanguage& names : pages) {
        SCOPED_TRACE(names.reg.toStdString());
        const ManPage page = readManPage(names.reg);
        EXPECT_EQ(listed(tagWords(page.sections.value(names.commands))), listed(commands));
        const QSet<QString> described = describedOptions(page.sections.value(names.options));
        for (const QString& option : options)
            EXPECT_TRUE(described.contains(option)) << option.toStdString();
    }
}

TEST(ManualPage, PagesRenderWithoutWarningsAndCarryTheProgramVersion)
{
    const CliResult version = runCli({QStringLiteral("--version")});
    const QString number = QString::fromUtf8(version.out).trimmed().section(u' ', 1);
    ASSERT_FALSE(number.isEmpty());

    for (const auto& [path, names] : {std::pair{pages[0].cli, pages[0]}, std::pair{pages[0].reg, pages[0]},
                                      std::pair{pages[1].cli, pages[1]}, std::pair{pages[1].reg, pages[1]}}) {
        SCOPED_TRACE(path.toStdString());
        EXPECT_TRUE(readManPage(path).header.contains(QStringLiteral("\"Miotelnik %1\"").arg(number)));

        const ToolRun groff = runTool("groff", {"-ww", "-k", "-man", "-Tutf8", "-z", path});
        EXPECT_EQ(groff.status, 0) << "groff is part of groff-base";
        EXPECT_EQ(groff.err.toStdString(), "");

        const ToolRun man = runTool("man", {"-l", "--warnings=w", path});
        EXPECT_EQ(man.status, 0) << "man is part of man-db";
        EXPECT_EQ(man.err.toStdString(), "");
        const QString text = QString::fromUtf8(man.out);
        EXPECT_TRUE(text.contains(names.exitStatus)) << "letters survive: " << man.out.left(400).toStdString();
        EXPECT_TRUE(text.contains(names.examples));
        for (const QString& line : text.split(u'\n'))
            EXPECT_LE(line.size(), 80) << line.toStdString();
    }
}
