// miotelnik-cli delete and clean: which files go and which stay (with the
// reason on standard error and exit status 1), names as exact bytes, lists
// from files and standard input, the Trash, and a found file reached only
// below the scanned folder as the walk saw it. Neither command changes the
// stored settings.

#include "CliRunner.h"

#include "app/SettingsSchema.h"
#include "cli/Commands.h"
#include "platform/NativeName.h"
#include "platform/RegistryHive.h"

#include <QTemporaryDir>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace miotelnik;
using namespace miotelnik::test;

namespace {

bool exists(const QString& path)
{
    struct stat st {};
    return ::lstat(nativeBytes(path).constData(), &st) == 0;
}

class DeleteCommands : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        // A hive with something in it: the commands must leave it as it is.
        RegistryHive hive;
        ASSERT_EQ(hive.openKey(settings::kSwitchKey, true), RegistryStatus::Ok);
        ASSERT_EQ(hive.writeString(settings::kSwitchKey, "Bezpieczny", "1"), RegistryStatus::Ok);
        m_hiveBefore = readFile(RegistryHive::defaultPath(RegistryRoot::CurrentUser));
    }
    void TearDown() override
    {
        EXPECT_EQ(readFile(RegistryHive::defaultPath(RegistryRoot::CurrentUser)), m_hiveBefore)
            << "the stored settings (and statistics) changed";
    }
    QString path(const QString& name) const { return m_dir.filePath(name); }

    QTemporaryDir m_dir;
    QByteArray m_hiveBefore;
};

}  // namespace

// The window's refusals: each kept file is named with its reason; the rest
// of the list is still deleted.
TEST_F(DeleteCommands, DeletesRegularFilesAndNamesEachFileItKeeps)
{
    writeFile(path("zwykły.tmp"), "x");
    writeFile(path("tylko-odczyt.tmp"), "x");
    ASSERT_EQ(::chmod(nativeBytes(path("tylko-odczyt.tmp")).constData(), 0444), 0);
    writeFile(path("cel.txt"), "cel");
    ASSERT_EQ(::symlink("cel.txt", nativeBytes(path("dowiązanie.tmp")).constData()), 0);
    ASSERT_EQ(::mkfifo(nativeBytes(path("potok")).constData(), 0600), 0);
    writeFile(path("folder/w środku.tmp"), "x");
    writeFile(path("otwarty.tmp"), "x");
    // Held open by this process, another one for the command.
    QFile open(path("otwarty.tmp"));
    ASSERT_TRUE(open.open(QIODevice::ReadOnly));

    const struct {
        const char* name;
        bool deleted;
        const char* reason;
    } cases[] = {
        {"zwykły.tmp", true, nullptr},
        {"tylko-odczyt.tmp", false, "plik jest tylko do odczytu"},
        {"dowiązanie.tmp", false, "to jest dowiązanie symboliczne"},
        {"potok", false, "to nie jest zwykły plik"},
        {"folder/", false, "to nie jest zwykły plik"},
        {"otwarty.tmp", false, "plik jest otwarty w innym procesie"},
        {"nie-ma.tmp", false, "nie ma takiego pliku"},
    };
    QStringList arguments{"delete"};
    for (const auto& c : cases)
        arguments << c.name;
    const CliResult result = runCli(arguments, m_dir.path());
    EXPECT_EQ(result.status, 1) << result.errText().toStdString();
    EXPECT_TRUE(result.out.isEmpty());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.deleted) {
            EXPECT_FALSE(exists(path(c.name)));
            EXPECT_FALSE(result.errText().contains(QString::fromUtf8(c.name)));
        } else {
            const QString shown = QString::fromUtf8(c.name);
            EXPECT_TRUE(result.errText().contains(QStringLiteral("Nie usunięto „%1”: %2.").arg(shown, c.reason)))
                << result.errText().toStdString();
        }
    }
    // Neither the link nor what it points to was touched.
    EXPECT_TRUE(exists(path("dowiązanie.tmp")));
    EXPECT_EQ(readFile(path("cel.txt")), "cel");
    EXPECT_TRUE(exists(path("folder/w środku.tmp")));
    EXPECT_TRUE(exists(path("otwarty.tmp")));

    // All of them gone or kept without a word: status 0.
    writeFile(path("jeszcze.tmp"), "x");
    const CliResult clean = runCli({"delete", "jeszcze.tmp"}, m_dir.path());
    EXPECT_EQ(clean.status, 0);
    EXPECT_TRUE(clean.err.isEmpty()) << clean.errText().toStdString();
    EXPECT_FALSE(exists(path("jeszcze.tmp")));
}

// Names that cannot be a file to delete are refused with the reason, before
// anything is looked up: a trailing slash asks for a folder (as with rm), so
// the regular file of that name stays.
TEST_F(DeleteCommands, RefusesNamesThatCannotBeAFileAndSaysWhy)
{
    writeFile(path("t1"), "x");
    writeFile(path("sub/t2"), "x");
    const struct {
        const char* name;
        const char* reason;
    } cases[] = {
        {"t1/", "nazwa kończy się ukośnikiem, a to nie jest folder"},
        {"t1//", "nazwa kończy się ukośnikiem, a to nie jest folder"},
        {"sub/t2/", "nazwa kończy się ukośnikiem, a to nie jest folder"},
        {"brak/", "nie ma takiego pliku"},
        {"sub/", "to nie jest zwykły plik"},
        {"", "pusta nazwa nie wskazuje żadnego pliku"},
        {"/", "to jest folder główny systemu plików, a usuwane są tylko pliki"},
        {"//", "to jest folder główny systemu plików, a usuwane są tylko pliki"},
        {".", "„.” i „..” oznaczają foldery, a usuwane są tylko pliki"},
        {"..", "„.” i „..” oznaczają foldery, a usuwane są tylko pliki"},
        {"sub/..", "„.” i „..” oznaczają foldery, a usuwane są tylko pliki"},
        {"./", "„.” i „..” oznaczają foldery, a usuwane są tylko pliki"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const CliResult result = runCli({"delete", QString::fromUtf8(c.name)}, m_dir.path());
        EXPECT_EQ(result.status, 1);
        EXPECT_TRUE(result.errText().contains(
            QStringLiteral("Nie usunięto „%1”: %2.").arg(QString::fromUtf8(c.name), QString::fromUtf8(c.reason))))
            << result.errText().toStdString();
    }
    EXPECT_TRUE(exists(path("t1")));
    EXPECT_TRUE(exists(path("sub/t2")));
}

// Lists from a file and from standard input, LF or NUL separated, with
// names that are not UTF-8 and names with line breaks (-0 only).
TEST_F(DeleteCommands, ReadsExactNamesFromListsAndStandardInput)
{
    const QByteArray raw = "stary-\xb3\xf3\xbf.tmp";  // windows-1250, not UTF-8
    const QString rawName = nativeName(raw);
    writeFile(path("a.tmp"), "x");
    writeFile(path("b c.tmp"), "x");
    const int fd = openNative(path(rawName), O_WRONLY | O_CREAT, 0644);
    ASSERT_GE(fd, 0);
    ::close(fd);
    writeFile(path("z\nłamaniem.tmp"), "x");
    writeFile(path("zostaje.tmp"), "x");

    writeFile(path("lista.txt"), "a.tmp\n\nb c.tmp\n" + raw + "\n");
    CliResult result = runCli({"delete", "--files-from", "lista.txt"}, m_dir.path());
    EXPECT_EQ(result.status, 0) << result.errText().toStdString();
    EXPECT_FALSE(exists(path("a.tmp")));
    EXPECT_FALSE(exists(path("b c.tmp")));
    EXPECT_FALSE(exists(path(rawName)));

    QProcess process;
    process.setWorkingDirectory(m_dir.path());
    process.start(QStringLiteral(MIOTELNIK_CLI), {"delete", "-0", "--files-from=-"});
    process.write(QByteArray("z\nłamaniem.tmp\0", 16));
    process.closeWriteChannel();
    ASSERT_TRUE(process.waitForFinished());
    EXPECT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();
    EXPECT_FALSE(exists(path("z\nłamaniem.tmp")));
    EXPECT_TRUE(exists(path("zostaje.tmp")));

    // A list that cannot be read deletes nothing, not even the paths given.
    result = runCli({"delete", "--files-from", "brak-listy.txt", "zostaje.tmp"}, m_dir.path());
    EXPECT_EQ(result.status, 1);
    EXPECT_TRUE(result.errText().contains(QStringLiteral("Nie można odczytać listy plików „brak-listy.txt”")))
        << result.errText().toStdString();
    EXPECT_TRUE(exists(path("zostaje.tmp")));
}

TEST_F(DeleteCommands, UsageErrorsEndWithStatusTwo)
{
    const struct {
        QStringList arguments;
        const char* message;
    } cases[] = {
        {{"delete"}, "nie podano plików do usunięcia"},
        {{"delete", "--files-from"}, "opcja „--files-from” wymaga wartości"},
        {{"delete", "--details", "x"}, "nieznana opcja „--details”"},
        {{"clean"}, "nie podano folderu do wyczyszczenia"},
        {{"clean", "--details", "."}, "nieznana opcja „--details”"},
        {{"clean", "a", "b"}, "za dużo argumentów: „b”"},
        {{"clean", "--mode", "x", "."}, "nieprawidłowa wartość „x” opcji „--mode”"},
    };
    for (const auto& c : cases) {
        const CliResult result = runCli(c.arguments, m_dir.path());
        EXPECT_EQ(result.status, 2) << c.arguments.join(' ').toStdString();
        EXPECT_TRUE(result.errText().contains(QString::fromUtf8(c.message))) << result.errText().toStdString();
    }
}

// --trash: into the home trash with its record, the same name twice kept apart.
TEST_F(DeleteCommands, TrashOptionMovesFilesIntoTheHomeTrash)
{
    const QString trash = QString::fromLocal8Bit(qgetenv("XDG_DATA_HOME")) + "/Trash";
    writeFile(path("kosz.tmp"), "pierwszy");
    CliResult result = runCli({"delete", "--trash", "kosz.tmp"}, m_dir.path());
    ASSERT_EQ(result.status, 0) << result.errText().toStdString();
    writeFile(path("kosz.tmp"), "drugi");
    result = runCli({"delete", "--trash", "kosz.tmp"}, m_dir.path());
    ASSERT_EQ(result.status, 0) << result.errText().toStdString();
    EXPECT_FALSE(exists(path("kosz.tmp")));
    EXPECT_EQ(readFile(trash + "/files/kosz.tmp"), "pierwszy");
    const QStringList second = QDir(trash + "/files").entryList({"kosz.tmp.*"});
    ASSERT_EQ(second.size(), 1);
    EXPECT_EQ(readFile(trash + "/files/" + second[0]), "drugi");
    EXPECT_TRUE(readFile(trash + "/info/" + second[0] + ".trashinfo")
                    .contains("Path=" + nativeBytes(path("kosz.tmp")).toPercentEncoding("/")));

    // clean --trash lists what it moved.
    writeFile(path("drzewo/a.tmp"), "x");
    result = runCli({"clean", "--mode", "bezpieczny", "--trash", "drzewo"}, m_dir.path());
    EXPECT_EQ(result.status, 0) << result.errText().toStdString();
    EXPECT_EQ(result.lines(), QList<QByteArray>{nativeBytes(path("drzewo/a.tmp"))});
    EXPECT_EQ(readFile(trash + "/files/a.tmp"), "x");
}

// clean: the scan of scan, then each found file deleted and listed; files
// on the ignore list, not matched, or refused stay.
TEST_F(DeleteCommands, CleanDeletesWhatTheScanFindsAndListsIt)
{
    writeFile(path("drzewo/a.tmp"), "x");
    writeFile(path("drzewo/pod/b.bak"), "x");
    writeFile(path("drzewo/notatki.txt"), "x");
    writeFile(path("drzewo/ro.tmp"), "x");
    ASSERT_EQ(::chmod(nativeBytes(path("drzewo/ro.tmp")).constData(), 0444), 0);
    writeFile(path("drzewo/ignorowany.tmp"), "x");
    writeFile(QString::fromLocal8Bit(qgetenv("XDG_DATA_HOME")) + "/miotelnik/ignoral.dat",
              nativeBytes(path("drzewo/ignorowany.tmp")) + "\r\n");

    const CliResult result = runCli({"clean", "--mode", "bezpieczny", "-0", "drzewo"}, m_dir.path());
    EXPECT_EQ(result.status, 1);
    QList<QByteArray> listed = result.out.split('\0');
    listed.removeAll(QByteArray());
    std::sort(listed.begin(), listed.end());
    EXPECT_EQ(listed, (QList<QByteArray>{nativeBytes(path("drzewo/a.tmp")), nativeBytes(path("drzewo/pod/b.bak"))}));
    EXPECT_FALSE(exists(path("drzewo/a.tmp")));
    EXPECT_FALSE(exists(path("drzewo/pod/b.bak")));
    EXPECT_TRUE(exists(path("drzewo/notatki.txt")));
    EXPECT_TRUE(exists(path("drzewo/ignorowany.tmp")));
    EXPECT_TRUE(exists(path("drzewo/ro.tmp")));
    EXPECT_TRUE(result.errText().contains(
        QStringLiteral("Nie usunięto „%1”: plik jest tylko do odczytu.").arg(path("drzewo/ro.tmp"))))
        << result.errText().toStdString();
}

// A folder of the scanned tree swapped for a link to another folder after
// the walk: the same-named file over there stays, and so does a file that
// took the found file's name.
TEST_F(DeleteCommands, CleanDeletesOnlyTheFilesTheWalkSaw)
{
    writeFile(path("drzewo/pod/a.tmp"), "znaleziony");
    writeFile(path("drzewo/b.tmp"), "znaleziony");
    writeFile(path("inny/a.tmp"), "cudzy");

    cli::Console console;
    QByteArray out;
    QStringList messages;
    console.out = [&](const QByteArray& bytes) { out += bytes; };
    console.message = [&](const QString& text) { messages << text; };
    cli::ScanOptions scan;
    scan.mode = ScanMode::Safe;
    scan.ignore = false;
    scan.folder = path("drzewo");
    const std::optional<cli::FoundRows> found = cli::scanFolder(scan, console, true);
    ASSERT_TRUE(found);
    ASSERT_EQ(found->paths.size(), 2);

    ASSERT_TRUE(QDir(path("drzewo/pod")).removeRecursively());
    ASSERT_EQ(::symlink(nativeBytes(path("inny")).constData(), nativeBytes(path("drzewo/pod")).constData()), 0);
    // The new file is made before the found one goes, so it cannot get the
    // same inode back.
    writeFile(path("drzewo/b.tmp.nowy"), "nowy");
    ASSERT_EQ(::rename(nativeBytes(path("drzewo/b.tmp.nowy")).constData(), nativeBytes(path("drzewo/b.tmp")).constData()), 0);

    EXPECT_EQ(cli::deleteFound(*found, cli::DeleteOptions(), console), cli::ExitFailure);
    EXPECT_TRUE(out.isEmpty()) << out.toStdString();
    EXPECT_EQ(readFile(path("inny/a.tmp")), "cudzy");
    EXPECT_EQ(readFile(path("drzewo/b.tmp")), "nowy");
    EXPECT_EQ(messages.size(), 2) << messages.join(u'\n').toStdString();
    EXPECT_TRUE(messages.join('\n').contains("folder na ścieżce pliku jest dowiązaniem symbolicznym"));
    EXPECT_TRUE(messages.join('\n').contains("pod tą nazwą jest już inny plik niż znaleziony"));
}
