#pragma once
// The files of a home that a user would not want a bulk command to take: key
// backups in ~/.ssh, a private key under an innocent name, a continuation
// volume of the program's own archive, a tracked and an untracked ".orig" in
// a git work tree, a text "core" and real core dumps. Each with the level the
// assessment gives it and what every bulk command and `clean` does with it;
// the window and the command-line tests make the same files and hold their
// commands to the same table. Header only: the test binaries of every layer
// that deletes include it.

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>

#include <git2.h>
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "results/RiskAssessment.h"

namespace miotelnik::test {

struct RiskCase {
    const char* path;                 // below the home
    std::optional<RiskLevel> level;   // nothing: no scan finds it
    bool quickDelete;                 // "Szybkie usuwanie", high risk left (the default)
    bool quickDeleteAll;              // the same with the setting off
    bool deleteSelected;              // "Usuń wszystkie zaznaczone pliki", answered Tak
    bool clean;                       // miotelnik-cli clean, default --max-risk
};

inline const std::vector<RiskCase>& riskTable()
{
    using L = RiskLevel;
    static const std::vector<RiskCase> table{
        // path                          level             quick  all    sel.   clean
        {".ssh/deploy_key.old",          L::Wysokie,       false, true,  true,  false},
        {".ssh/authorized_keys.bak",     L::Wysokie,       false, true,  true,  false},
        {"dane/klucz_serwera.bak",       L::Wysokie,       false, true,  true,  false},
        {"dane/id_rsa.bak",              L::Wysokie,       false, true,  true,  false},
        {"dane/kopia.002.old",           L::Wysokie,       false, true,  true,  false},
        {"dane/raport.tmp",              L::Niskie,        true,  true,  true,  true},
        {"dane/core",                    std::nullopt,     false, false, false, false},
        {"dane/core.c",                  std::nullopt,     false, false, false, false},
        {"dane/zrzut/core",              L::Podwyzszone,   true,  true,  true,  true},
        {"dane/core.4711",               L::Podwyzszone,   true,  true,  true,  true},
        {"projekt/Makefile.orig",        L::Wysokie,       false, true,  true,  false},
        {"projekt/notatki.orig",         L::Podwyzszone,   true,  true,  true,  true},
    };
    return table;
}

// The folders a scan starts from to find every file of the table: a scan of
// the home does not enter hidden folders.
inline QStringList riskTableFolders(const QString& home)
{
    return {home + QStringLiteral("/.ssh"), home + QStringLiteral("/dane"), home + QStringLiteral("/projekt")};
}

inline QByteArray elfCore()
{
    QByteArray elf(64, '\0');
    elf.replace(0, 4, "\x7f" "ELF");
    elf[4] = 2;   // 64-bit
    elf[5] = 1;   // little endian
    elf[16] = 4;  // ET_CORE
    return elf;
}

// A continuation volume: a data segment with one raw chunk of 5 bytes.
inline QByteArray continuationVolume()
{
    return QByteArray("EC2\0", 4) + QByteArray::fromHex("fbffffff") + "abcde" + QByteArray(4, '\0');
}

inline void writeTableFile(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(path.left(path.lastIndexOf(u'/')));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
    file.write(bytes);
}

// Files of `paths` (below `workTree`) put into a new repository's index.
inline void makeGitWorkTree(const QString& workTree, const QStringList& tracked)
{
    git_libgit2_init();
    git_repository* repository = nullptr;
    ASSERT_EQ(git_repository_init(&repository, QFile::encodeName(workTree).constData(), 0), 0);
    git_index* index = nullptr;
    ASSERT_EQ(git_repository_index(&index, repository), 0);
    for (const QString& path : tracked)
        EXPECT_EQ(git_index_add_bypath(index, path.toUtf8().constData()), 0) << path.toStdString();
    EXPECT_EQ(git_index_write(index), 0);
    git_index_free(index);
    git_repository_free(repository);
    git_libgit2_shutdown();
}

// Makes every file of the table below `home`.
inline void makeRiskTable(const QString& home)
{
    const QString h = home + u'/';
    writeTableFile(h + ".ssh/deploy_key.old", "ssh-ed25519 AAAAC3NzaC1lZDI1NTE5AAAAIKx deploy@serwer\n");
    writeTableFile(h + ".ssh/authorized_keys.bak", "ssh-rsa AAAAB3NzaC1yc2EAAAADAQABAAABAQC7 jan@laptop\n");
    writeTableFile(h + "dane/klucz_serwera.bak",
              "-----BEGIN OPENSSH PRIVATE KEY-----\nb3BlbnNzaC1rZXktdjEAAAAABG5vbmU=\n-----END OPENSSH PRIVATE KEY-----\n");
    writeTableFile(h + "dane/id_rsa.bak", "stary klucz\n");
    writeTableFile(h + "dane/kopia.002.old", continuationVolume());
    writeTableFile(h + "dane/raport.tmp", "tymczasowy raport\n");
    writeTableFile(h + "dane/core", "#!/bin/sh\necho mój skrypt\n");
    writeTableFile(h + "dane/core.c", "int main(void) { return 0; }\n");
    writeTableFile(h + "dane/zrzut/core", elfCore());
    writeTableFile(h + "dane/core.4711", elfCore());
    writeTableFile(h + "projekt/Makefile.orig", "all:\n\tcc -o app app.c\n");
    writeTableFile(h + "projekt/notatki.orig", "notatki\n");
    makeGitWorkTree(h + "projekt", {QStringLiteral("Makefile.orig")});
}

// The table's files, made once per test suite in the test home.
class RiskTableTest : public ::testing::Test {
protected:
    static QString home() { return QDir::cleanPath(qEnvironmentVariable("HOME")); }
    static void SetUpTestSuite() { makeRiskTable(home()); }
    static void TearDownTestSuite()
    {
        for (const char* folder : {"/.ssh", "/dane", "/projekt"})
            QDir(home() + QString::fromLatin1(folder)).removeRecursively();
    }
};

}  // namespace miotelnik::test
