// miotelnik-cli backup, info and restore round trips, volumes and a missing
// volume, and the exit statuses of the program.

#include "CliRunner.h"
#include "support/Unreadable.h"

#include <QProcess>
#include <QRandomGenerator>
#include <QtEndian>

#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>
#include <QTemporaryDir>

using namespace miotelnik::test;

namespace {

// Every test gets its own temporary folder with four source files: one of them empty, one 50000
// bytes long and one two folders deep with non-ASCII names; the counts of 4 in the tests are these
// four files.
class ArchiveCommands : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        m_src = m_dir.path() + "/źródło";
        writeFile(m_src + "/a.txt", "pierwszy\n");
        writeFile(m_src + "/pusty.log", "");
        writeFile(m_src + "/pod/b.txt", QByteArray(50000, 'b'));
        writeFile(m_src + "/pod/głęboko/c.dat", "trzeci");
    }

    QString path(const QString& name) const { return m_dir.path() + '/' + name; }

    // The fixed seed 42 makes every call return the same bytes, so a restored file can be compared
    // with a second call; fillRange fills size/4 words, which covers every byte when size is a
    // multiple of 4, as 150000 is.
    QByteArray noise(int size)
    {
        QByteArray bytes(size, Qt::Uninitialized);
        QRandomGenerator generator(42);
        generator.fillRange(reinterpret_cast<quint32*>(bytes.data()), size / 4);
        return bytes;
    }

    QTemporaryDir m_dir;
    QString m_src;
};

}  // namespace

TEST_F(ArchiveCommands, BackupInfoAndRestoreIntoAFolderKeepEveryByte)
{
    const QString archive = path("kopia.backup");
    // --recursive with the glob reaches the nested files, so all four are packed.
    const CliResult backup =
        runCli({"backup", "--title", "Tytuł próbny", "--level", "max", archive, "--recursive", m_src + "/*"});
    ASSERT_EQ(backup.status, 0) << backup.errText().toStdString();
    EXPECT_TRUE(backup.out.contains("Spakowano plików: 4"));

    const CliResult info = runCli({"info", archive});
    ASSERT_EQ(info.status, 0) << info.errText().toStdString();
    const QList<QByteArray> lines = info.lines();
    // info prints three header lines and then one line per stored file, 3 + 4.
    ASSERT_EQ(lines.size(), 3 + 4) << info.out.toStdString();
    EXPECT_EQ(lines[0], "Tytuł: Tytuł próbny");
    EXPECT_EQ(lines[1], "Liczba plików: 4");
    EXPECT_TRUE(lines[2].startsWith("Rozmiar całkowity: ") && lines[2].endsWith(" bajtów"));
    // The memo lines of the restore window: path " z " date ", " size " bajtów".
    const QByteArray bLine = (m_src + "/pod/b.txt z ").toUtf8();
    EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [&](const QByteArray& l) {
        return l.startsWith(bLine) && l.endsWith(", 50000 bajtów");
    })) << info.out.toStdString();

    const QString out = path("odzysk");
    // --full-path recreates each file's absolute path under the target, hence out + m_src + name.
    const CliResult restore = runCli({"restore", "--to", out, "--full-path", archive});
    ASSERT_EQ(restore.status, 0) << restore.errText().toStdString();
    EXPECT_TRUE(restore.out.contains("Odzyskano plików: 4"));
    for (const char* name : {"/a.txt", "/pusty.log", "/pod/b.txt", "/pod/głęboko/c.dat"})
        EXPECT_EQ(readFile(out + m_src + name), readFile(m_src + name)) << name;
}

TEST_F(ArchiveCommands, RestoreToTheStoredPathsFollowsTheMode)
{
    const QString archive = path("kopia.backup");
    // With --no-id-list, info shows a title starting "Plik z: " and gives the fourth line to a "no
    // information" message in place of entries.
    ASSERT_EQ(runCli({"backup", "--no-id-list", archive, m_src + "/*.txt", m_src + "/pod/b.txt"}).status, 0);

    const CliResult info = runCli({"info", archive});
    ASSERT_EQ(info.status, 0);
    EXPECT_TRUE(info.lines().value(0).startsWith("Tytuł: Plik z: ")) << info.out.toStdString();
    EXPECT_EQ(info.lines().value(3), "Brak informacji o tej kopii zapasowej");

    // Changing a.txt and removing b.txt show which restore mode overwrites and which only fills
    // gaps.
    writeFile(m_src + "/a.txt", "zmieniony");
    QFile::remove(m_src + "/pod/b.txt");
    // The stored locations only on request.
    const CliResult unasked = runCli({"restore", archive});
    // Restoring with neither --to nor --original-location is a usage error, status 2, that names
    // the option and changes no file.
    EXPECT_EQ(unasked.status, 2);
    EXPECT_TRUE(unasked.errText().contains("--original-location")) << unasked.err.toStdString();
    EXPECT_EQ(readFile(m_src + "/a.txt"), "zmieniony");
    EXPECT_FALSE(QFile::exists(m_src + "/pod/b.txt"));

    // no-overwrite keeps the changed a.txt but recreates the missing b.txt; the default mode below
    // overwrites a.txt with the packed content.
    const CliResult keep = runCli({"restore", "--mode", "no-overwrite", "--original-location", archive});
    ASSERT_EQ(keep.status, 0) << keep.errText().toStdString();
    EXPECT_EQ(readFile(m_src + "/a.txt"), "zmieniony");
    EXPECT_EQ(readFile(m_src + "/pod/b.txt"), QByteArray(50000, 'b'));

    ASSERT_EQ(runCli({"restore", "--original-location", archive}).status, 0);
    EXPECT_EQ(readFile(m_src + "/a.txt"), "pierwszy\n");
}

TEST_F(ArchiveCommands, VolumesAreFoundBesideTheArchiveAndAMissingOneFails)
{
    writeFile(m_src + "/szum.bin", noise(150000));
    const QString archive = path("tomy.backup");
    // --level none keeps the random noise at full size, so 150000 bytes at 40000 per volume must
    // spill into more volumes, named with the archive's base name and a numbered extension.
    const CliResult backup = runCli({"backup", "--level", "none", "--max-size", "40000", archive, m_src + "/szum.bin"});
    ASSERT_EQ(backup.status, 0) << backup.errText().toStdString();
    ASSERT_TRUE(QFile::exists(path("tomy.002")));
    ASSERT_TRUE(QFile::exists(path("tomy.003")));

    const CliResult whole = runCli({"restore", "--to", path("cale"), archive});
    ASSERT_EQ(whole.status, 0) << whole.errText().toStdString();
    EXPECT_EQ(readFile(path("cale/szum.bin")), noise(150000));

    ASSERT_TRUE(QFile::remove(path("tomy.003")));
    // With tomy.003 removed, the restore fails with status 1 and names the path of the missing
    // volume.
    const CliResult missing = runCli({"restore", "--to", path("brak"), archive});
    EXPECT_EQ(missing.status, 1);
    EXPECT_TRUE(missing.errText().contains("Brak woluminu „" + path("tomy.003") + "”")) << missing.err.toStdString();
}

TEST_F(ArchiveCommands, FailuresEndWithOneAndUsageErrorsWithTwo)
{
    // Status 1 marks failures on real input and 2 marks usage errors; an empty inError matches any
    // message, so those cases check only the status and that something went to stderr.
    const struct {
        QStringList arguments;
        int status;
        const char* inError;
    } cases[] = {
        {{"info", path("nie-ma.backup")}, 1, "Nie ma pliku kopii zapasowej"},
        {{"restore", "--original-location", path("nie-ma.backup")}, 1, "Nie ma pliku kopii zapasowej"},
        {{"restore", "--to", path("x"), "--original-location", path("nie-ma.backup")}, 2, "wykluczają się"},
        {{"info", m_src + "/a.txt"}, 1, "To nie jest plik kopii zapasowej programu Miotelnik !"},
        {{"restore", "--to", path("x"), m_src + "/a.txt"}, 1, ""},
        {{"backup", path("nic.backup"), m_src + "/*.nie-ma"}, 1, "Żaden plik nie pasuje"},
        {{"backup", path("brak-folderu/k.backup"), m_src + "/a.txt"}, 1, ""},
        {{"backup", path("k.backup")}, 2, "nie podano plików do spakowania"},
        {{"scan", "--mode", "turbo", m_src}, 2, "nieprawidłowa wartość „turbo”"},
        {{"polec"}, 2, "nieznane polecenie"},
        {{}, 2, "nie podano polecenia"},
    };
    for (const auto& c : cases) {
        const CliResult result = runCli(c.arguments);
        EXPECT_EQ(result.status, c.status) << c.arguments.join(' ').toStdString() << ": " << result.err.toStdString();
        EXPECT_FALSE(result.err.isEmpty()) << c.arguments.join(' ').toStdString();
        EXPECT_TRUE(result.errText().contains(QString::fromUtf8(c.inError))) << result.err.toStdString();
        if (c.status == 2) {
            // Each usage error also points to the help option.
            EXPECT_TRUE(result.errText().contains("miotelnik-cli --help"));
        }
    }
    // A backup that matched no file leaves no archive behind.
    EXPECT_FALSE(QFile::exists(path("nic.backup")));

    const CliResult help = runCli({"backup", "--help"});
    EXPECT_EQ(help.status, 0);
    EXPECT_TRUE(help.out.startsWith("Użycie: miotelnik-cli backup"));
}

TEST_F(ArchiveCommands, AnExistingArchiveIsReplacedOnlyWithForce)
{
    const QString archive = path("kopia.backup");
    // An existing file is refused with status 1 and left byte for byte; --force replaces it, and
    // the folder listing, hidden files included, shows no other file left behind.
    writeFile(archive, "wcześniejsza kopia");
    const CliResult refused = runCli({"backup", archive, m_src + "/a.txt"});
    EXPECT_EQ(refused.status, 1);
    EXPECT_TRUE(refused.errText().contains("już istnieje")) << refused.err.toStdString();
    EXPECT_EQ(readFile(archive), "wcześniejsza kopia");

    const CliResult forced = runCli({"backup", "--force", archive, m_src + "/a.txt"});
    ASSERT_EQ(forced.status, 0) << forced.errText().toStdString();
    EXPECT_EQ(runCli({"info", archive}).lines().value(1), "Liczba plików: 1");
    EXPECT_EQ(QDir(m_dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"kopia.backup"});
}

TEST_F(ArchiveCommands, OneDamagedFileFailsTheRestoreButNotTheOthersNorInfo)
{
    writeFile(m_src + "/duży.txt", QByteArray(60000, 'x') + "koniec");
    const QString archive = path("kopia.backup");
    ASSERT_EQ(runCli({"backup", archive, m_src + "/duży.txt", m_src + "/a.txt"}).status, 0);
    // A byte inside the ID list's chunk and one inside the big file's chunk.
    QByteArray bytes = readFile(archive);
    for (const QByteArray& name : {QByteArray("FILE:LIST"), (m_src + "/duży.txt").toUtf8()}) {
        // A chunk's 32-bit little-endian length sits 8 bytes past the name and its data starts 4
        // bytes later: for a name at offset N of size S, the length is read at N+S+8 and the XOR
        // hits N+S+12+length/2.
        const qsizetype chunk = bytes.indexOf(name) + name.size() + 8;
        const qint32 length = qFromLittleEndian<qint32>(bytes.constData() + chunk);
        // A length above 8 puts the changed byte well inside the chunk's data.
        ASSERT_GT(length, 8);
        bytes[chunk + 4 + length / 2] = char(bytes[chunk + 4 + length / 2] ^ 0x5A);
    }
    writeFile(archive, bytes);

    const CliResult info = runCli({"info", archive});
    // A damaged list fails info with status 1, but the header is still printed with the file count
    // of 2.
    EXPECT_EQ(info.status, 1);
    EXPECT_EQ(info.lines().value(1), "Liczba plików: 2");
    EXPECT_TRUE(info.errText().contains("Lista plików w kopii zapasowej jest uszkodzona")) << info.err.toStdString();

    // The intact a.txt is restored and counted, the damaged file is named, and no partial duży.txt
    // is left in the target folder.
    const CliResult restore = runCli({"restore", "--to", path("odzysk"), archive});
    EXPECT_EQ(restore.status, 1);
    EXPECT_TRUE(restore.out.contains("Odzyskano plików: 1"));
    EXPECT_TRUE(restore.errText().contains("„" + path("odzysk/duży.txt") + "”: dane pliku w kopii są uszkodzone"))
        << restore.err.toStdString();
    EXPECT_EQ(readFile(path("odzysk/a.txt")), "pierwszy\n");
    EXPECT_EQ(QDir(path("odzysk")).entryList(QDir::Files | QDir::Hidden), QStringList{"a.txt"});
}

TEST_F(ArchiveCommands, WhatABackupLeavesOutIsNamedAndEndsWithOne)
{
    writeFile(m_src + "/zamknięty/d.txt", "nie do odczytu");
    writeFile(m_src + "/tajny.txt", "nie do odczytu");
    // lockFolder returns false when a folder of mode 0 stays readable to this process, and then
    // the test cannot cause the failure it checks.
    if (!lockFolder(QFile::encodeName(m_src + "/zamknięty")))
        GTEST_SKIP() << "this system lets the test read a folder of mode 0";
    ASSERT_EQ(chmod(QFile::encodeName(m_src + "/tajny.txt").constData(), 0), 0);

    const QString archive = path("kopia.backup");
    const CliResult backup = runCli({"backup", archive, "--recursive", m_src + "/*"}, {}, dropReadOverrideForChild);
    // The two readable source files are still packed, both unreadable paths are named with their
    // reasons, and the run ends with 1.
    EXPECT_EQ(backup.status, 1);
    EXPECT_TRUE(backup.out.contains("Spakowano plików: 4")) << backup.out.toStdString();
    EXPECT_TRUE(backup.errText().contains("„" + m_src + "/zamknięty”: nie można odczytać zawartości folderu (brak uprawnień)"))
        << backup.err.toStdString();
    EXPECT_TRUE(backup.errText().contains("„" + m_src + "/tajny.txt”: nie można otworzyć pliku (brak uprawnień)"))
        << backup.err.toStdString();
    EXPECT_EQ(runCli({"info", archive}).lines().value(1), "Liczba plików: 4");
    // Mode 0700 is restored so the temporary folder's contents can be removed.
    chmod(QFile::encodeName(m_src + "/zamknięty").constData(), 0700);
}

TEST_F(ArchiveCommands, FilesFromAListPackExactlyTheListedPaths)
{
    // These names contain glob characters and a line break; listed paths are taken literally, so
    // gwiazdka1.tmp and pyt1.tmp, which the globs would match, must not be packed.
    const QStringList odd = {m_src + "/gwiazdka*.tmp", m_src + "/pyt?.tmp", m_src + "/nowa\nlinia.txt"};
    for (const QString& name : odd)
        writeFile(name, name.toUtf8());
    writeFile(m_src + "/gwiazdka1.tmp", "not listed");
    writeFile(m_src + "/pyt1.tmp", "not listed");

    // What scan -0 lists, NUL-terminated, on standard input.
    QByteArray list;
    for (const QString& name : odd)
        list += name.toUtf8() + '\0';
    const QString archive = path("lista.backup");
    const CliResult backup = runCli({"backup", "--files-from", "-", "-0", archive}, {}, {}, list);
    ASSERT_EQ(backup.status, 0) << backup.errText().toStdString();
    EXPECT_TRUE(backup.out.contains("Spakowano plików: 3"));
    const CliResult restore = runCli({"restore", "--to", path("odzysk"), archive});
    ASSERT_EQ(restore.status, 0) << restore.errText().toStdString();
    EXPECT_EQ(QDir(path("odzysk")).entryList(QDir::Files).size(), 3);
    EXPECT_EQ(readFile(path("odzysk/nowa\nlinia.txt")), (m_src + "/nowa\nlinia.txt").toUtf8());

    // One path a line, from a file.
    writeFile(path("lista.txt"), (m_src + "/a.txt\n" + m_src + "/pyt?.tmp\n").toUtf8());
    // In the line-by-line list, "pyt?.tmp" is again taken literally: a.txt and that one file make
    // 2.
    const CliResult lines = runCli({"backup", "--files-from", path("lista.txt"), path("wiersze.backup")});
    ASSERT_EQ(lines.status, 0) << lines.errText().toStdString();
    EXPECT_TRUE(lines.out.contains("Spakowano plików: 2"));

    // Files given both by --files-from and as arguments, or -0 without --files-from, are usage
    // errors.
    EXPECT_EQ(runCli({"backup", "--files-from", "-", path("x.backup"), m_src + "/a.txt"}).status, 2);
    EXPECT_EQ(runCli({"backup", "-0", path("x.backup"), m_src + "/a.txt"}).status, 2);
}

// Each listed path that is not packed is named with the reason and the run
// ends with 1; a file that tells the size 0 but has content (/proc) is one.
TEST_F(ArchiveCommands, FilesFromNamesEachListedPathItDoesNotPack)
{
    writeFile(m_src + "/zamknięty/d.txt", "x");
    writeFile(m_src + "/tajny.txt", "x");
    ASSERT_EQ(::symlink("a.txt", QFile::encodeName(m_src + "/dowiązanie").constData()), 0);
    ASSERT_EQ(::mkfifo(QFile::encodeName(m_src + "/potok").constData(), 0600), 0);
    // When the folder cannot be locked, its case is skipped below rather than failing.
    const bool locked = lockFolder(QFile::encodeName(m_src + "/zamknięty"));
    ASSERT_EQ(chmod(QFile::encodeName(m_src + "/tajny.txt").constData(), 0), 0);
    const QString archive = path("lista.backup");
    const struct {
        QString path;
        const char* reason;
    } cases[] = {
        {m_src + "/brak.txt", "nie ma takiego pliku; pominięto go"},
        {m_src + "/tajny.txt", "nie można otworzyć pliku (brak uprawnień); pominięto go"},
        {m_src + "/zamknięty/d.txt", "nie można odczytać pliku (brak uprawnień); pominięto go"},
        {m_src + "/pod", "to jest folder, a lista wskazuje tylko pliki; pominięto go"},
        {m_src + "/potok", "to nie jest zwykły plik; pominięto go"},
        {"/dev/null", "to nie jest zwykły plik; pominięto go"},
        {m_src + "/dowiązanie", "to jest dowiązanie symboliczne; pominięto je"},
        {archive, "to jest sama tworzona kopia zapasowa; pominięto ją"},
        {"/proc/self/status", "plik podaje rozmiar 0, a ma treść (plik systemowy, jak w /proc); pominięto go"},
        {m_src + "/pod/b.txt/", "nazwa kończy się ukośnikiem, a to nie jest folder; pominięto go"},
    };
    // The list opens with a.txt, the only path that can be packed, so exactly one file is packed.
    QByteArray list = (m_src + "/a.txt\n").toUtf8();
    for (const auto& c : cases)
        list += c.path.toUtf8() + '\n';
    const CliResult backup = runCli({"backup", "--files-from", "-", archive}, {}, dropReadOverrideForChild, list);
    EXPECT_EQ(backup.status, 1);
    EXPECT_TRUE(backup.out.contains("Spakowano plików: 1")) << backup.out.toStdString();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path.toStdString());
        if (c.path.contains(u"zamknięty") && !locked)
            continue;
        EXPECT_TRUE(backup.errText().contains("„" + c.path + "”: " + QString::fromUtf8(c.reason)))
            << backup.errText().toStdString();
    }
    EXPECT_EQ(runCli({"info", archive}).lines().value(1), "Liczba plików: 1");

    // Nothing to pack at all: each path is still named.
    const CliResult none = runCli({"backup", "--files-from", "-", path("pusta.backup")}, {}, {},
                                  (m_src + "/brak.txt\n" + m_src + "/pod\n").toUtf8());
    EXPECT_EQ(none.status, 1);
    EXPECT_TRUE(none.errText().contains("„" + m_src + "/brak.txt”: nie ma takiego pliku"))
        << none.errText().toStdString();
    EXPECT_TRUE(none.errText().contains("„" + m_src + "/pod”: to jest folder")) << none.errText().toStdString();
    chmod(QFile::encodeName(m_src + "/zamknięty").constData(), 0700);
}

namespace {

// An archive whose ID list is one line of `chunks` × 16384 bytes: a few
// hundred kilobytes that inflate to hundreds of megabytes.
QByteArray listBomb(int chunks)
{
    // Encodes a 32-bit value as four little-endian bytes, the byte order the archive uses for its
    // numbers.
    const auto le = [](qint32 v) {
        QByteArray b(4, Qt::Uninitialized);
        qToLittleEndian(v, b.data());
        return b;
    };
    // qCompress prefixes its output with a 4-byte length, which mid(4) drops; 16384 equal bytes at
    // level 9 shrink to a few dozen bytes.
    const QByteArray stream = qCompress(QByteArray(16384, 'x'), 9).mid(4);  // a bare zlib stream
    QByteArray bytes = le(1) + "T" + le(0) + le(0) + le(9) + "FILE:LIST" + le(0) + QByteArray("EC2\0", 4);
    // A positive length prefixes a compressed chunk; repeated 15000 times, it inflates to 15000 ×
    // 16384 = 245,760,000 bytes.
    const QByteArray chunk = le(qint32(stream.size())) + stream;
    for (int i = 0; i < chunks; ++i)
        bytes += chunk;
    return bytes + le(0) + le(0);
}

}  // namespace

TEST_F(ArchiveCommands, InfoReadsAHugeListInLittleMemory)
{
    const QString archive = path("bomba.backup");
    writeFile(archive, listBomb(15000));  // 245 MB of list, in 620 KB
    const auto limitMemory = [] {
#if !defined(__SANITIZE_ADDRESS__)
        // (AddressSanitizer reserves terabytes of address space for itself:
        // under it the limit cannot be set, and only the output is checked.)
        const rlimit limit{rlim_t(256) << 20, rlim_t(256) << 20};
        setrlimit(RLIMIT_AS, &limit);
#endif
    };
    const CliResult info = runCli({"info", archive}, {}, limitMemory);
    EXPECT_EQ(info.status, 0) << info.errText().toStdString();
    EXPECT_EQ(info.lines().value(0), "Tytuł: T");
    EXPECT_EQ(info.lines().size(), 4);  // the header and the one line, cut at 64 KiB
}

TEST_F(ArchiveCommands, InfoEntriesShowsWhatIsStoredAndWhereTheListDiffers)
{
    writeFile(m_src + "/duży.txt", QByteArray(60000, 'x'));
    const QString archive = path("kopia.backup");
    ASSERT_EQ(runCli({"backup", archive, m_src + "/a.txt", m_src + "/duży.txt"}).status, 0);
    // Intact, info --entries gives 3 header lines and 2 entries, and no mismatch line.
    const CliResult intact = runCli({"info", "--entries", archive});
    EXPECT_EQ(intact.status, 0) << intact.errText().toStdString();
    EXPECT_EQ(intact.lines().size(), 3 + 2);
    EXPECT_FALSE(intact.out.contains("różni się"));

    // The big file's data damaged, and the stored name of a.txt changed
    // (the list, compressed, still names a.txt).
    QByteArray bytes = readFile(archive);
    const QByteArray big = (m_src + "/duży.txt").toUtf8();
    const qsizetype chunk = bytes.indexOf(big) + big.size() + 8;
    // The same offset arithmetic as above, here damaging byte 10 of the big file's data.
    bytes[chunk + 4 + 10] = char(bytes[chunk + 4 + 10] ^ 0x5A);
    const qsizetype name = bytes.indexOf((m_src + "/a.txt").toUtf8());
    // The first raw occurrence of a.txt's path is its entry name; changing its last byte gives
    // "a.txs" while the compressed list keeps "a.txt".
    bytes[name + (m_src + "/a.txt").toUtf8().size() - 1] = 's';
    writeFile(archive, bytes);

    // Damaged data of an entry: listed, and the status says so.
    const CliResult info = runCli({"info", "--entries", archive});
    EXPECT_EQ(info.status, 1) << info.errText().toStdString();
    EXPECT_TRUE(info.errText().contains("Dane plików w kopii zapasowej są uszkodzone (plików: 1)."))
        << info.errText().toStdString();
    const QList<QByteArray> lines = info.lines();
    ASSERT_EQ(lines.size(), 3 + 2 + 1) << info.out.toStdString();
    // The renamed entry still reports the 9 bytes of "pierwszy\n".
    EXPECT_TRUE(lines[3].startsWith((m_src + "/a.txs z ").toUtf8()) && lines[3].endsWith(", 9 bajtów")) << lines[3].toStdString();
    EXPECT_TRUE(lines[4].startsWith(big + " z ") && lines[4].endsWith(", dane uszkodzone")) << lines[4].toStdString();
    // Both sides count 2 entries, yet the names differ, and this line reports it.
    EXPECT_EQ(lines[5], "Lista plików zapisana w kopii (pozycji: 2) różni się od plików, które kopia naprawdę "
                        "zawiera (pozycji: 2).");
}

// Names with a line break, a TAB or '=' (and escape sequences) forge no line
// of info: the list holds them escaped, info shows their control characters
// escaped, and info --entries gives their exact bytes to a pipe, as scan
// does, and escapes them only for a terminal.
TEST_F(ArchiveCommands, NamesFromOutsideForgeNoLinesAndReachNoTerminalRaw)
{
    const QStringList names = {m_src + "/a\n" + m_src + "/fałszywy\t1=2", m_src + "/x=y\tz",
                               m_src + "/\x1b]0;tytuł\x07\x1b[2J"};
    for (const QString& name : names)
        writeFile(name, "x");
    QByteArray list;
    for (const QString& name : names)
        list += name.toUtf8() + '\0';
    const QString archive = path("nazwy.backup");
    const CliResult backup =
        runCli({"backup", "--title", "T\x1b[2J\nLiczba plików: 99", "--files-from", "-", "-0", archive}, {}, {}, list);
    ASSERT_EQ(backup.status, 0) << backup.errText().toStdString();

    const CliResult info = runCli({"info", archive});
    EXPECT_EQ(info.status, 0) << info.errText().toStdString();
    const QList<QByteArray> lines = info.lines();
    // Each name stays on a single line despite its newline or tab: 3 header lines and 3 entries.
    ASSERT_EQ(lines.size(), 3 + 3) << info.out.toStdString();
    EXPECT_EQ(lines[0], "Tytuł: T\\x1B[2J\\nLiczba plików: 99");
    EXPECT_TRUE(lines[3].startsWith((m_src + "/a\\n" + m_src + "/fałszywy\\t1=2 z ").toUtf8()))
        << lines[3].toStdString();
    EXPECT_TRUE(lines[3].endsWith(", 1 bajtów")) << lines[3].toStdString();
    EXPECT_TRUE(lines[4].startsWith((m_src + "/x=y\\tz z ").toUtf8())) << lines[4].toStdString();
    EXPECT_FALSE(info.out.contains('\x1b') || info.out.contains('\x07'));

    // --entries into a pipe: exact bytes; the list agrees with the entries.
    const CliResult entries = runCli({"info", "--entries", archive});
    EXPECT_EQ(entries.status, 0) << entries.errText().toStdString();
    for (const QString& name : names)
        EXPECT_TRUE(entries.out.contains(name.toUtf8() + " z ")) << entries.out.toStdString();
    EXPECT_FALSE(entries.out.contains("różni się"));

    // To a terminal: no control character reaches it.
    QProcess terminal;
    // script -qec runs the command under a pseudo-terminal and discards its own log to /dev/null;
    // the terminal output returns with CR LF line ends, which the next line turns into LF.
    terminal.start(
        QStringLiteral("script"),
        {"-qec", QStringLiteral("'%1' info --entries '%2'").arg(QStringLiteral(MIOTELNIK_CLI), archive), "/dev/null"});
    ASSERT_TRUE(terminal.waitForFinished(60000));
    const QByteArray shown = terminal.readAllStandardOutput().replace("\r\n", "\n");
    EXPECT_EQ(terminal.exitCode(), 0) << shown.toStdString();
    EXPECT_TRUE(shown.contains((m_src + "/\\x1B]0;tytuł\\x07\\x1B[2J z ").toUtf8())) << shown.toStdString();
    EXPECT_TRUE(shown.contains((m_src + "/a\\n" + m_src + "/fałszywy\\t1=2 z ").toUtf8())) << shown.toStdString();
    EXPECT_FALSE(shown.contains('\x1b') || shown.contains('\x07') || shown.contains('\t'));
}

// An ID list of blank lines lists no entries: info says how many lines
// were not entries instead of printing them.
TEST_F(ArchiveCommands, BlankLinesOfTheListAreNoEntries)
{
    const auto le = [](qint32 v) {
        QByteArray b(4, Qt::Uninitialized);
        qToLittleEndian(v, b.data());
        return b;
    };
    // 200000 bare CRs, an entry line and a lone LF: 200009 bytes, split into 13 chunks of at most
    // 16384 bytes, the last one 3401 bytes long.
    const QByteArray text = QByteArray(200000, '\r') + "/a\t1=2\r\n\n";
    QByteArray bytes = le(1) + "T" + le(0) + le(1) + le(9) + "FILE:LIST" + le(0) + QByteArray("EC2\0", 4);
    for (qsizetype at = 0; at < text.size(); at += 16384) {
        const QByteArray chunk = text.mid(at, 16384);
        // A negative length, as here, carries the chunk's bytes as they are, where listBomb's
        // positive lengths carry zlib streams.
        bytes += le(-qint32(chunk.size())) + chunk;
    }
    bytes += le(0) + le(0);
    const QString archive = path("puste.backup");
    writeFile(archive, bytes);
    const CliResult info = runCli({"info", archive});
    EXPECT_EQ(info.status, 0) << info.errText().toStdString();
    const QList<QByteArray> lines = info.lines();
    ASSERT_EQ(lines.size(), 3 + 2) << info.out.left(500).toStdString();
    EXPECT_TRUE(lines[3].startsWith("/a z ")) << lines[3].toStdString();
    // The 200000 CRs and the final lone LF are the 200001 blank lines, which are counted rather
    // than printed.
    EXPECT_EQ(lines[4], "Wierszy listy plików, które nie są pozycjami (pustych): 200001");
}
