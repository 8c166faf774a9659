// Levels that look past the name: secrets by the folder they lie in and by
// their first bytes, continuation volumes of the program's archives under any
// name, files a git repository tracks, and core dumps (that a scan finds only
// them is tested with the scan); the results model carrying each row's level, rated off the
// window thread.

#include "platform/NativeName.h"
#include "results/FileLookup.h"
#include "results/GitTracked.h"
#include "results/LinuxLeftovers.h"
#include "results/ResultsModel.h"
#include "results/RiskLevelWorker.h"
#include "results/Secrets.h"
#include "support/RiskTable.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <thread>

using namespace miotelnik;
using namespace miotelnik::test;

namespace {

QString home()
{
    return QDir::cleanPath(qEnvironmentVariable("HOME"));
}

}  // namespace

TEST_F(RiskTableTest, EachRuleSaysWhyInItsComment)
{
    const auto comment = [](const char* path) {
        return assessRisk(lookUpFile(home() + u'/' + QString::fromUtf8(path)).value()).comment;
    };
    EXPECT_EQ(comment(".ssh/deploy_key.old"), secretFolderComment(home() + "/.ssh"));
    EXPECT_EQ(comment("dane/klucz_serwera.bak"), privateKeyContentComment());
    EXPECT_TRUE(comment("projekt/Makefile.orig").contains("repozytorium git")) << comment("projekt/Makefile.orig").toStdString();
    EXPECT_TRUE(comment("projekt/Makefile.orig").contains(home() + "/projekt"));
    EXPECT_EQ(comment("dane/core.4711"), linuxLeftoverFor("core.4711")->commentText());
    // A text named "core" that a loaded list brings is still someone's file.
    EXPECT_EQ(assessRisk(lookUpFile(home() + "/dane/core").value()).level, RiskLevel::Wysokie);
    EXPECT_EQ(assessRisk(lookUpFile(home() + "/dane/core.c").value()).level, RiskLevel::Niskie);
}

TEST(Secrets, PrivateKeyHeaders)
{
    const std::pair<const char*, bool> cases[] = {
        {"-----BEGIN OPENSSH PRIVATE KEY-----\nb3Blbn", true},
        {"-----BEGIN RSA PRIVATE KEY-----\n", true},
        {"-----BEGIN PRIVATE KEY-----\n", true},
        {"-----BEGIN ENCRYPTED PRIVATE KEY-----\n", true},
        {"-----BEGIN EC PRIVATE KEY-----\n", true},
        {"-----BEGIN PGP PRIVATE KEY BLOCK-----\n", true},
        {"\xef\xbb\xbf\n\n  -----BEGIN RSA PRIVATE KEY-----\n", true},
        {"PuTTY-User-Key-File-3: ssh-ed25519\n", true},
        {"-----BEGIN PUBLIC KEY-----\n", false},
        {"-----BEGIN CERTIFICATE-----\n", false},
        {"-----BEGIN PGP PUBLIC KEY BLOCK-----\n", false},
        {"ssh-ed25519 AAAAC3NzaC1lZDI1NTE5 jan@laptop\n", false},
        {"Notatka: -----BEGIN RSA PRIVATE KEY-----\n", false},
        {"-----BEGIN RSA PRIVATE KEY", false},
        {"", false},
    };
    for (const auto& [head, key] : cases)
        EXPECT_EQ(startsWithPrivateKey(QByteArrayView(head)), key) << head;
}

TEST(Secrets, FoldersOfKeysAndPasswordsAtAnyDepth)
{
    const QString h = home();
    EXPECT_EQ(secretFolderOf(h + "/.ssh/id_ed25519.pub.old"), h + "/.ssh");
    EXPECT_EQ(secretFolderOf(h + "/.gnupg/private-keys-v1.d/ABC.key~"), h + "/.gnupg");
    EXPECT_EQ(secretFolderOf(h + "/.password-store/bank/konto.gpg.bak"), h + "/.password-store");
    EXPECT_EQ(secretFolderOf(h + "/.local/share/keyrings/login.keyring.old"), h + "/.local/share/keyrings");
    EXPECT_EQ(secretFolderOf(h + "/.sshx/a.bak"), QString());
    EXPECT_EQ(secretFolderOf(h + "/.ssh"), QString());
    EXPECT_EQ(secretFolderOf(h + "/dane/.ssh/a.bak"), QString());
    qputenv("PASSWORD_STORE_DIR", QFile::encodeName(h + "/hasla"));
    EXPECT_EQ(secretFolderOf(h + "/hasla/poczta.gpg~"), h + "/hasla");
    qunsetenv("PASSWORD_STORE_DIR");
    EXPECT_EQ(secretFolderOf(h + "/hasla/poczta.gpg~"), QString());
}

// Untracked and ignored files are rated as before; the index is read again
// once it has changed.
TEST(GitTracked, TheIndexDecidesAndIsReadAgainWhenItChanges)
{
    QTemporaryDir dir;
    const QString tree = dir.path() + "/repo";
    writeTableFile(tree + "/src/main.c.orig", "a");
    writeTableFile(tree + "/src/nowy.orig", "b");
    writeTableFile(tree + "/build/wynik.orig", "c");
    writeTableFile(tree + "/.gitignore", "build/\n");
    writeTableFile(tree + "/moduł ż/opis.rej", "d");
    makeGitWorkTree(tree, {"src/main.c.orig", ".gitignore", "moduł ż/opis.rej"});

    EXPECT_EQ(gitWorkTreeTracking(tree + "/src/main.c.orig"), tree);
    EXPECT_EQ(gitWorkTreeTracking(tree + "/moduł ż/opis.rej"), tree);
    EXPECT_EQ(gitWorkTreeTracking(tree + "/src/nowy.orig"), QString());
    EXPECT_EQ(gitWorkTreeTracking(tree + "/build/wynik.orig"), QString());
    EXPECT_EQ(gitWorkTreeTracking(tree + "/.git/HEAD"), QString());
    EXPECT_EQ(gitWorkTreeTracking(dir.path() + "/poza.orig"), QString());
    EXPECT_EQ(lookUpRiskLevel(tree + "/src/main.c.orig"), RiskLevel::Wysokie);
    EXPECT_EQ(lookUpRiskLevel(tree + "/src/nowy.orig"), RiskLevel::Podwyzszone);

    // Added to the index later: seen once the index is looked at again.
    std::this_thread::sleep_for(std::chrono::milliseconds(1100));
    makeGitWorkTree(tree, {"src/main.c.orig", "src/nowy.orig"});
    QTRY_COMPARE_WITH_TIMEOUT(gitWorkTreeTracking(tree + "/src/nowy.orig"), tree, 3000);
}

TEST(ContinuationVolumes, KnownByTheirContentUnderAnyName)
{
    QTemporaryDir dir;
    const auto archive = [&](const char* name, const QByteArray& bytes) {
        writeTableFile(dir.path() + "/" + name, bytes);
        return lookUpFile(dir.path() + "/" + name).value().content.programArchive;
    };
    EXPECT_TRUE(archive("kopia.002.old", continuationVolume()));
    EXPECT_TRUE(archive("cokolwiek", continuationVolume()));
    // A compressed first chunk: a zlib header.
    EXPECT_TRUE(archive("kopia.003~", QByteArray("EC2\0", 4) + QByteArray::fromHex("0a000000" "789c") + QByteArray(8, 'x')));
    // Not a whole chunk, or no chunk at all, without the volume's name.
    EXPECT_FALSE(archive("urwana.old", QByteArray("EC2\0", 4) + QByteArray::fromHex("00010000") + "abc"));
    EXPECT_FALSE(archive("zla.old", QByteArray("EC2\0", 4) + QByteArray::fromHex("0a000000" "4142") + QByteArray(8, 'x')));
    EXPECT_FALSE(archive("pusta.old", QByteArray("EC2\0\0\0\0\0", 8)));
    EXPECT_TRUE(archive("kopia.004", QByteArray("EC2\0\0\0\0\0", 8)));
}

// Rows announce themselves for rating; the worker's answers come back to
// the model's thread and become the rows' levels and tool tips.
TEST(RiskLevelsOfRows, RatedOffTheWindowThreadAsRowsComeIn)
{
    QTemporaryDir dir;
    writeTableFile(dir.path() + "/a.tmp", "a");
    writeTableFile(dir.path() + "/id_rsa.bak", "b");
    ResultsModel model;
    RiskLevelWorker worker;
    std::thread::id ratedOn;
    QObject::connect(&model, &ResultsModel::rowsNeedLevels, &worker, &RiskLevelWorker::rate);
    QObject::connect(&model, &ResultsModel::levelsForgotten, &worker, &RiskLevelWorker::forget);
    worker.OnRated = [&](const RatedLevels& levels) {
        ratedOn = std::this_thread::get_id();
        model.setLevels(levels);
    };
    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);

    model.addFound(dir.path() + "/a.tmp");
    model.addFound(dir.path() + "/id_rsa.bak");
    model.addFound(dir.path() + "/zniknal.tmp");
    model.flushFound();
    EXPECT_FALSE(model.levelOfRow(0));
    EXPECT_FALSE(model.data(model.index(0), ResultsModel::RiskLevelRole).isValid());
    QTRY_VERIFY_WITH_TIMEOUT(worker.idle() && model.levelOfRow(1), 5000);
    EXPECT_EQ(ratedOn, std::this_thread::get_id());
    EXPECT_GE(changed.size(), 1);
    EXPECT_EQ(model.levelOfRow(0), RiskLevel::Niskie);
    EXPECT_EQ(model.levelOfRow(1), RiskLevel::Wysokie);
    EXPECT_FALSE(model.levelOfRow(2));  // no file to rate
    EXPECT_EQ(model.data(model.index(1), ResultsModel::RiskLevelRole).toInt(), int(RiskLevel::Wysokie));
    EXPECT_EQ(model.data(model.index(1), Qt::ToolTipRole).toString(), QStringLiteral("Wysokie"));

    // Levels go with the rows: a sort keeps them, clearing forgets them.
    model.sort();
    EXPECT_EQ(model.levelOf(dir.path() + "/id_rsa.bak"), RiskLevel::Wysokie);
    model.clear();
    model.addRow(dir.path() + "/a.tmp");
    EXPECT_FALSE(model.levelOfRow(0));
    QTRY_VERIFY_WITH_TIMEOUT(model.levelOfRow(0).has_value(), 5000);
}
