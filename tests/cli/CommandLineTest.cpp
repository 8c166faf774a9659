// The command line of miotelnik-cli read into settings: the options of each
// command, GNU forms, and the usage errors that end the program with 2.

#include "cli/CommandLine.h"

#include <gtest/gtest.h>

using namespace miotelnik;
using namespace miotelnik::cli;

namespace {

// Each word is read as UTF-8, so the Polish messages and quotation marks below compare as they are
// written; the first word is the command or a global option, with no program name before it.
Invocation parse(std::initializer_list<const char*> words)
{
    QStringList arguments;
    for (const char* word : words)
        arguments.append(QString::fromUtf8(word));
    return parseCommandLine(arguments);
}

}  // namespace

// Options may stand before or after the folder, and a value may be its own word or follow "=" in
// the same word.
TEST(CommandLine, ScanOptionsInBothGnuForms)
{
    Invocation inv = parse({"scan", "--mode", "zaawansowany", "--no-recursive", "--details", "/x"});
    ASSERT_TRUE(inv.ok()) << inv.error.toStdString();
    EXPECT_EQ(inv.command, Command::Scan);
    EXPECT_EQ(inv.scan.mode, ScanMode::Advanced);
    EXPECT_FALSE(inv.scan.recursive);
    // Ignoring stays on when neither --ignore nor --no-ignore is given.
    EXPECT_TRUE(inv.scan.ignore);
    EXPECT_TRUE(inv.scan.details);
    EXPECT_EQ(inv.scan.folder, "/x");

    inv = parse({"scan", "/y", "--mode=mniej-bezpieczny", "--no-ignore"});
    ASSERT_TRUE(inv.ok());
    EXPECT_EQ(inv.scan.mode, ScanMode::LessSafe);
    EXPECT_FALSE(inv.scan.ignore);
    EXPECT_EQ(inv.scan.folder, "/y");

    // After "--" a word starting with dashes is still the folder; mode and the Linux group stay
    // unset, so the saved settings decide them.
    inv = parse({"scan", "--", "--odd-name"});
    ASSERT_TRUE(inv.ok());
    EXPECT_FALSE(inv.scan.mode.has_value());
    EXPECT_FALSE(inv.scan.linuxLeftovers.has_value());  // as the settings say
    EXPECT_EQ(inv.scan.folder, "--odd-name");
}

// Of --linux and --no-linux the last one given wins; both are switches that take no value, and
// backup does not know them.
TEST(CommandLine, LinuxGroupOnAndOff)
{
    EXPECT_EQ(parse({"scan", "--no-linux", "/x"}).scan.linuxLeftovers, false);
    EXPECT_EQ(parse({"scan", "--linux", "/x"}).scan.linuxLeftovers, true);
    EXPECT_EQ(parse({"scan", "--linux", "--no-linux", "/x"}).scan.linuxLeftovers, false);
    EXPECT_FALSE(parse({"scan", "--no-linux=1", "/x"}).ok());
    EXPECT_FALSE(parse({"backup", "--no-linux", "a.backup", "x"}).ok());
    EXPECT_TRUE(helpText(Command::Scan).contains("--no-linux"));
    EXPECT_TRUE(helpText(Command::Scan).contains("--linux"));
}

TEST(CommandLine, BackupPatternsTakeTheirSubfolderMarks)
{
    const Invocation inv = parse({"backup", "--level", "max", "--no-id-list", "--max-size=40000", "--title", "",
                                  "a.backup", "/d/*.txt", "/s", "--recursive", "/e/*", "/f/one", "/g/* /s"});
    ASSERT_TRUE(inv.ok()) << inv.error.toStdString();
    EXPECT_EQ(inv.backup.level, clMax);
    EXPECT_FALSE(inv.backup.idList);
    EXPECT_EQ(inv.backup.maxSize, 40000);
    // An empty --title is still a title given, unlike the unset title in the defaults below.
    EXPECT_EQ(inv.backup.title, QString(""));
    EXPECT_EQ(inv.backup.archive, "a.backup");
    EXPECT_EQ(inv.backup.patterns, (QStringList{"/d/*.txt /s", "/e/* /s", "/f/one", "/g/* /s"}));

    // Without options: fastest level, an ID list written, and a maximum size of 0.
    const Invocation defaults = parse({"backup", "b.backup", "x"});
    ASSERT_TRUE(defaults.ok());
    EXPECT_EQ(defaults.backup.level, clFastest);
    EXPECT_TRUE(defaults.backup.idList);
    EXPECT_EQ(defaults.backup.maxSize, 0);
    EXPECT_FALSE(defaults.backup.title.has_value());
}

// --full-path is given here together with --to, which it needs; info takes exactly one archive.
TEST(CommandLine, RestoreAndInfo)
{
    Invocation inv = parse({"restore", "--mode", "existing-newer", "--to", "out", "--full-path", "a.backup"});
    ASSERT_TRUE(inv.ok()) << inv.error.toStdString();
    EXPECT_EQ(inv.restore.mode, rmExistingNewer);
    EXPECT_EQ(inv.restore.to, "out");
    EXPECT_TRUE(inv.restore.fullPath);
    EXPECT_EQ(inv.restore.archive, "a.backup");

    inv = parse({"info", "a.backup"});
    ASSERT_TRUE(inv.ok());
    EXPECT_EQ(inv.command, Command::Info);
    EXPECT_EQ(inv.info.archive, "a.backup");
}

// --help and -V need no command; with a command before or after --help, that command is kept, so
// its own help text can be shown.
TEST(CommandLine, HelpAndVersionNeedNoOtherArgument)
{
    EXPECT_TRUE(parse({"--help"}).help);
    EXPECT_EQ(parse({"--help"}).command, Command::None);
    EXPECT_TRUE(parse({"-V"}).version);
    const Invocation scanHelp = parse({"scan", "--help"});
    EXPECT_TRUE(scanHelp.ok());
    EXPECT_TRUE(scanHelp.help);
    EXPECT_EQ(scanHelp.command, Command::Scan);
    EXPECT_TRUE(parse({"--help", "backup"}).help);
    EXPECT_FALSE(helpText(Command::Scan).isEmpty());
}

// Every case must fail, and its message must contain the given fragment rather than equal it.
TEST(CommandLine, UsageErrorsSayWhatIsWrong)
{
    const struct {
        std::initializer_list<const char*> words;
        const char* inError;
    } cases[] = {
        {{}, "nie podano polecenia"},
        {{"sweep", "/x"}, "nieznane polecenie „sweep”"},
        {{"--frobnicate"}, "nieznana opcja „--frobnicate”"},
        {{"scan"}, "nie podano folderu"},
        {{"scan", "/a", "/b"}, "za dużo argumentów: „/b”"},
        {{"scan", "--mode", "turbo", "/a"}, "nieprawidłowa wartość „turbo” opcji „--mode”"},
        {{"scan", "/a", "--mode"}, "opcja „--mode” wymaga wartości"},
        {{"scan", "--details=yes", "/a"}, "opcja „--details” nie przyjmuje wartości"},
        {{"scan", "-x", "/a"}, "nieznana opcja „-x”"},
        {{"scan", "--level", "max", "/a"}, "nieznana opcja „--level”"},
        {{"backup"}, "nie podano pliku kopii"},
        {{"backup", "a.backup"}, "nie podano plików do spakowania"},
        {{"backup", "a.backup", "/s"}, "„/s” musi stać po wzorcu"},
        {{"backup", "a.backup", "x", "--recursive"}, "„--recursive” musi stać przed wzorcem"},
        {{"backup", "--level", "ultra", "a", "x"}, "nieprawidłowa wartość „ultra” opcji „--level”"},
        {{"backup", "--max-size", "100", "a", "x"}, "nieprawidłowa wartość „100” opcji „--max-size”"},
        {{"backup", "--max-size", "-1", "a", "x"}, "opcji „--max-size”"},
        {{"backup", "--max-size", "3000000000", "a", "x"}, "opcji „--max-size”"},
        {{"restore"}, "nie podano pliku kopii"},
        {{"restore", "--mode", "some", "a"}, "nieprawidłowa wartość „some” opcji „--mode”"},
        {{"restore", "--full-path", "a"}, "„--full-path” działa tylko razem z „--to”"},
        {{"info", "a", "b"}, "za dużo argumentów"},
    };
    // The words behind each failing case are streamed with the failure, so a broken case can be
    // told apart in the output.
    for (const auto& c : cases) {
        const Invocation inv = parse(c.words);
        EXPECT_FALSE(inv.ok()) << c.inError;
        EXPECT_TRUE(inv.error.contains(QString::fromUtf8(c.inError)))
            << inv.error.toStdString() << " / expected: " << c.inError;
    }
}
