// miotelnik-cli scan on a fixture tree: per mode, the found files equal a
// list written by hand from the masks of the catalogue; the ignore list,
// recursion, details and the stored mode.

#include "CliRunner.h"

#include "app/SettingsSchema.h"
#include "platform/RegistryHive.h"
#include "support/Unreadable.h"

#include <QDir>
#include <QFileInfo>
#include <QSet>
#include <QTemporaryDir>

#include <algorithm>
#include <map>

using namespace miotelnik;
using namespace miotelnik::test;

namespace {

// Each fixture file with the narrowest mode that finds it (0 safe .. 3
// advanced), or -1 when no mode does. Worked out from the masks by hand:
// which mask catches a name is written beside it.
const std::map<QString, int>& fixture()
{
    static const std::map<QString, int> files = {
        {"a.tmp", 0},                   // *.tmp
        {"~z.tmp", 0},                  // *.tmp and ~*.*: listed once
        {"Stary.OLD", 0},               // *.old, letter case ignored
        {"x.~ab", 0},                   // *.~*
        {".ukryty.tmp", 0},             // a hidden file is found
        {"stare/raport.bak", 0},        // *.bak in a subfolder
        {"dir.tmp/inside.bak", 0},      // a folder named like a mask is entered, not listed
        {"~doc.txt", 1},                // ~*.*
        {"syslog.txt", 1},              // syslog.txt
        {"stare/a.scb", 1},             // *.scb
        {"game.pk", 2},                 // *.pk
        {"pliki/Żółw ze spacją.gid", 2}, // *.gid
        {"mylog.txt", 3},               // *log.txt
        {"x.prv", 3},                   // *.prv
        {"stare/głęboko/swapfile.sys", 3}, // swapfile.*
        {"notes.txt", -1},
        {"readme.md", -1},
        {"a.tmpx", -1},
        {".cache/h.tmp", -1},           // hidden folders are never entered
    };
    return files;
}

class ScanCommand : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        m_root = m_dir.path() + "/drzewo";
        for (const auto& [name, mode] : fixture())
            writeFile(m_root + '/' + name, QByteArray(7, 'x'));
    }

    // Found paths of the run, after checking that each came once.
    QStringList sortedOnce(const CliResult& result)
    {
        QStringList paths;
        for (const QByteArray& line : result.lines())
            paths.append(QString::fromUtf8(line));
        EXPECT_EQ(QSet<QString>(paths.begin(), paths.end()).size(), paths.size()) << "a path listed twice";
        paths.sort();
        return paths;
    }

    QStringList expected(int mode, bool recursive = true)
    {
        QStringList paths;
        for (const auto& [name, lowest] : fixture())
            if (lowest >= 0 && lowest <= mode && (recursive || !name.contains('/')))
                paths.append(m_root + '/' + name);
        paths.sort();
        return paths;
    }

    QTemporaryDir m_dir;
    QString m_root;
};

}  // namespace

TEST_F(ScanCommand, EachModeFindsItsFilesOnce)
{
    const char* modes[] = {"bezpieczny", "mniej-bezpieczny", "posredni", "zaawansowany"};
    for (int mode = 0; mode < 4; ++mode) {
        const CliResult result = runCli({"scan", "--mode", modes[mode], m_root});
        EXPECT_EQ(result.status, 0) << result.errText().toStdString();
        EXPECT_EQ(sortedOnce(result), expected(mode)) << modes[mode];
        EXPECT_TRUE(result.err.isEmpty()) << "no progress into a pipe: " << result.err.toStdString();
    }
    const CliResult flat = runCli({"scan", "--mode", "zaawansowany", "--no-recursive", m_root});
    EXPECT_EQ(sortedOnce(flat), expected(3, false));
}

TEST_F(ScanCommand, PathsAreTheFileSystemsBytesAndRelativeFoldersAreMadeFull)
{
    const CliResult result = runCli({"scan", "--mode", "posredni", "drzewo"}, m_dir.path());
    ASSERT_EQ(result.status, 0);
    const QByteArray polish = (m_root + "/pliki/Żółw ze spacją.gid").toUtf8();
    EXPECT_TRUE(result.lines().contains(polish)) << result.out.toStdString();

    const CliResult nul = runCli({"scan", "-0", "--mode", "bezpieczny", m_root});
    EXPECT_EQ(nul.out.count('\0'), expected(0).size());
    EXPECT_EQ(nul.out.count('\n'), 0);
}

TEST_F(ScanCommand, TheIgnoreListOfTheProgramIsApplied)
{
    const QString listed = m_root + "/a.tmp";
    writeFile(qEnvironmentVariable("XDG_DATA_HOME") + "/miotelnik/ignoral.dat",
              (listed + "\r\n/nie/ma/takiego.tmp\r\n").toUtf8());

    QStringList withoutIgnored = expected(0);
    withoutIgnored.removeAll(listed);
    EXPECT_EQ(sortedOnce(runCli({"scan", "--mode", "bezpieczny", m_root})), withoutIgnored);
    EXPECT_EQ(sortedOnce(runCli({"scan", "--mode", "bezpieczny", "--no-ignore", m_root})), expected(0));
}

TEST_F(ScanCommand, DetailsGiveSizeRiskLevelAndComment)
{
    writeFile(m_root + "/duzy.bak", QByteArray(123456, 'b'));
    const CliResult result = runCli({"scan", "--mode", "bezpieczny", "--details", m_root});
    ASSERT_EQ(result.status, 0);
    ASSERT_EQ(result.lines().size(), expected(0).size() + 1);
    const QStringList levels = {"Niskie", "Średnie", "Podwyższone", "Wysokie", "Bardzo wysokie"};
    bool sawBig = false;
    for (const QByteArray& line : result.lines()) {
        const QList<QByteArray> fields = line.split('\t');
        ASSERT_EQ(fields.size(), 4) << line.toStdString();
        const QString path = QString::fromUtf8(fields[0]);
        EXPECT_EQ(fields[1].toLongLong(), QFileInfo(path).size()) << line.toStdString();
        EXPECT_TRUE(levels.contains(QString::fromUtf8(fields[2]))) << line.toStdString();
        EXPECT_FALSE(fields[3].isEmpty()) << line.toStdString();
        sawBig = sawBig || (path.endsWith("/duzy.bak") && fields[1] == "123456");
    }
    EXPECT_TRUE(sawBig);
}

TEST_F(ScanCommand, WithoutModeTheStoredModeIsUsedAndSafeWhenNone)
{
    EXPECT_EQ(sortedOnce(runCli({"scan", m_root})), expected(0));

    RegistryHive hive;
    ASSERT_EQ(hive.openKey(settings::kSwitchKey, true), RegistryStatus::Ok);
    for (const auto& [name, value] : {std::pair{"Bezpieczny", "0"}, {"Mniej_bezp", "0"}, {"Posredni", "1"},
                                      {"Zaawansowany", "0"}})
        ASSERT_EQ(hive.writeString(settings::kSwitchKey, name, value), RegistryStatus::Ok);
    EXPECT_EQ(sortedOnce(runCli({"scan", m_root})), expected(2));
}

// The Linux group: searched as the window's switch says (on when nothing is
// stored), --no-linux and --linux decide for one run.
TEST_F(ScanCommand, LinuxLeftoversFollowTheSwitch)
{
    const QStringList leftovers = {m_root + "/notatki.txt~", m_root + "/stare/main.c.orig",
                                   m_root + "/Pobrane/obraz.iso.part"};
    for (const QString& path : leftovers)
        writeFile(path, "x");
    writeFile(m_root + "/src/core.c", "x");
    writeFile(m_root + "/corefile.txt", "x");
    QStringList withGroup = expected(2) + leftovers;
    withGroup.sort();
    const QStringList args = {"scan", "--mode", "posredni"};
    EXPECT_EQ(sortedOnce(runCli(args + QStringList{m_root})), withGroup);
    EXPECT_EQ(sortedOnce(runCli(args + QStringList{"--no-linux", m_root})), expected(2));

    RegistryHive hive;
    ASSERT_EQ(hive.openKey(settings::kSwitchKey, true), RegistryStatus::Ok);
    ASSERT_EQ(hive.writeString(settings::kSwitchKey, "PozostalosciLinuksa", "0"), RegistryStatus::Ok);
    EXPECT_EQ(sortedOnce(runCli(args + QStringList{m_root})), expected(2));
    EXPECT_EQ(sortedOnce(runCli(args + QStringList{"--linux", m_root})), withGroup);
    ASSERT_EQ(hive.writeString(settings::kSwitchKey, "PozostalosciLinuksa", "1"), RegistryStatus::Ok);
}

// --details rates as the window does: protected names and the program's own
// archives at least "Wysokie" with the reason, lock files by the design.
TEST_F(ScanCommand, DetailsProtectWhatCannotBeGotBack)
{
    writeFile(m_root + "/klucze/id_rsa.bak", "-----BEGIN OPENSSH PRIVATE KEY-----\n");
    writeFile(m_root + "/budzet.kdbx.old", QByteArray(20000, 'k'));
    writeFile(m_root + "/umowa.odt~", QByteArray(900, 'u'));
    writeFile(m_root + "/~$budzet.xlsx", QByteArray(162, 'l'));
    writeFile(m_root + "/dane.txt", "dane do kopii\n");
    ASSERT_TRUE(QDir().mkpath(m_root + "/kopie"));
    const CliResult packed = runCli({"backup", m_root + "/kopie/FileBAK_x.backup", m_root + "/dane.txt"});
    ASSERT_EQ(packed.status, 0) << packed.errText().toStdString();

    const CliResult result = runCli({"scan", "--mode", "mniej-bezpieczny", "--details", m_root});
    ASSERT_EQ(result.status, 0);
    std::map<QString, QList<QByteArray>> byName;
    for (const QByteArray& line : result.lines()) {
        const QList<QByteArray> fields = line.split('\t');
        ASSERT_EQ(fields.size(), 4) << line.toStdString();
        byName[QFileInfo(QString::fromUtf8(fields[0])).fileName()] = fields;
    }
    const std::pair<const char*, const char*> high[] = {
        {"id_rsa.bak", "Kopia pliku „id_rsa”: klucz prywatny"},
        {"budzet.kdbx.old", "Kopia pliku „budzet.kdbx”: baza haseł"},
        {"umowa.odt~", "Kopia pliku „umowa.odt”: dokument"},
        {"FileBAK_x.backup", "Kopia zapasowa utworzona przez program Miotelnik"},
    };
    for (const auto& [name, comment] : high) {
        ASSERT_EQ(byName.count(name), 1u) << name;
        EXPECT_EQ(QString::fromUtf8(byName[name][2]), "Wysokie") << name;
        EXPECT_TRUE(QString::fromUtf8(byName[name][3]).startsWith(QString::fromUtf8(comment))) << name;
    }
    ASSERT_EQ(byName.count("~$budzet.xlsx"), 1u);
    EXPECT_EQ(QString::fromUtf8(byName["~$budzet.xlsx"][2]), "Niskie");
}

TEST_F(ScanCommand, AFolderThatIsNotThereFails)
{
    const CliResult missing = runCli({"scan", m_root + "/nie-ma"});
    EXPECT_EQ(missing.status, 1);
    EXPECT_TRUE(missing.out.isEmpty());
    EXPECT_TRUE(missing.errText().contains("nie istnieje")) << missing.err.toStdString();

    const CliResult file = runCli({"scan", m_root + "/a.tmp"});
    EXPECT_EQ(file.status, 1);
}

// Names that are not UTF-8 come out as the exact bytes of the file system.
TEST_F(ScanCommand, NamesThatAreNotUtf8ArePrintedAsTheirBytes)
{
    const QByteArray top = QFile::encodeName(m_root);
    const QByteArray latin = top + "/caf\xe9.tmp";
    const QByteArray inFolder = top + "/dir\xff/x.tmp";
    ASSERT_EQ(mkdir((top + "/dir\xff").constData(), 0700), 0);
    for (const QByteArray& path : {latin, inFolder}) {
        const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
        ASSERT_GE(fd, 0);
        ::close(fd);
    }
    const CliResult result = runCli({"scan", "--mode", "bezpieczny", m_root});
    EXPECT_EQ(result.status, 0) << result.err.toStdString();
    EXPECT_TRUE(result.lines().contains(latin)) << result.out.toStdString();
    EXPECT_TRUE(result.lines().contains(inFolder)) << result.out.toStdString();
    const CliResult details = runCli({"scan", "--mode", "bezpieczny", "--details", m_root});
    EXPECT_TRUE(details.out.contains(latin + '\t' + '0' + '\t')) << details.out.toStdString();
    ::unlink(latin.constData());
    ::unlink(inFolder.constData());
    rmdir((top + "/dir\xff").constData());
}

// A folder that cannot be read is named on standard error, everything else
// is still listed, and the exit status is 1.
TEST_F(ScanCommand, AnUnreadableFolderIsNamedAndTheStatusIsOne)
{
    const QByteArray locked = QFile::encodeName(m_root + "/stare");
    if (!lockFolder(locked)) {
        chmod(locked.constData(), 0700);
        GTEST_SKIP() << "this system lets the test read a folder of mode 0";
    }
    const CliResult result = runCli({"scan", "--mode", "bezpieczny", m_root}, {}, dropReadOverrideForChild);
    chmod(locked.constData(), 0700);
    EXPECT_EQ(result.status, 1);
    EXPECT_EQ(result.errText().count("Nie można odczytać folderu"), 1) << result.err.toStdString();
    EXPECT_TRUE(result.errText().contains(QString::fromUtf8("„") + m_root + "/stare”: brak uprawnień"))
        << result.err.toStdString();
    QStringList outside = expected(0);
    outside.removeAll(m_root + "/stare/raport.bak");
    EXPECT_EQ(sortedOnce(result), outside);
}
