// miotelnik-cli caches on a home holding every catalogue entry: the list of
// what each entry holds, the cleaning of the default entries and of named
// ones (a running browser's cache and the programs' own files untouched, the
// Trash's records gone with their files), and the usage errors.

#include "CliRunner.h"

#include "support/CacheHome.h"

#include "results/CacheCatalogue.h"

#include <QSet>

using namespace miotelnik::test;

TEST(CachesCommand, ListsWhatEachEntryHolds)
{
    const CacheHome home;
    const CliResult result = runCli({QStringLiteral("caches")});
    EXPECT_EQ(result.status, 0) << result.errText().toStdString();
    QMap<QString, QList<QByteArray>> rows;
    for (const QByteArray& line : result.lines()) {
        const QList<QByteArray> fields = line.split('\t');
        ASSERT_EQ(fields.size(), 4) << line.toStdString();
        rows.insert(QString::fromUtf8(fields[0]), fields);
    }
    // Every entry a user is offered, in the catalogue's order; no root-only one.
    EXPECT_EQ(rows.size(), qsizetype(miotelnik::offeredCacheEntries(::geteuid() == 0).size()));
    EXPECT_EQ(rows.contains(QStringLiteral("apt")), ::geteuid() == 0);
    for (auto it = home.found.cbegin(); it != home.found.cend(); ++it) {
        ASSERT_TRUE(rows.contains(it.key())) << it.key().toStdString();
        EXPECT_EQ(rows[it.key()][1].toInt(), it.value().size()) << it.key().toStdString();
        qint64 bytes = 0;
        for (const QString& path : it.value())
            bytes += QFileInfo(home.at(path)).size();
        EXPECT_EQ(rows[it.key()][2].toLongLong(), bytes) << it.key().toStdString();
    }
    EXPECT_EQ(rows[QStringLiteral("chrome")][3], "Google Chrome");
    // The running browser is named on standard error; listing changes nothing.
    EXPECT_TRUE(result.errText().contains(QStringLiteral("Google Chrome jest uruchomiony"))) << result.errText().toStdString();
    for (auto it = home.found.cbegin(); it != home.found.cend(); ++it)
        for (const QString& path : it.value())
            EXPECT_TRUE(home.exists(path)) << path.toStdString();

    const CliResult two = runCli({QStringLiteral("caches"), QStringLiteral("--list"), QStringLiteral("pip"), QStringLiteral("npm")});
    EXPECT_EQ(two.status, 0);
    ASSERT_EQ(two.lines().size(), 2);
    EXPECT_TRUE(two.lines()[0].startsWith("pip\t2\t"));
    EXPECT_TRUE(two.lines()[1].startsWith("npm\t2\t"));
}

TEST(CachesCommand, CleansTheDefaultEntriesAndThenTheTrash)
{
    const CacheHome home;
    CliResult result = runCli({QStringLiteral("caches"), QStringLiteral("--clean")});
    EXPECT_EQ(result.status, 0) << result.errText().toStdString();
    QSet<QString> listed;
    for (const QByteArray& line : result.lines())
        listed.insert(QString::fromUtf8(line).mid(home.home.size() + 1));
    QSet<QString> expected;
    for (auto it = home.found.cbegin(); it != home.found.cend(); ++it) {
        // The broad cache entry and the Trash are off by default.
        const bool byDefault = it.key() != u"cache" && it.key() != u"trash";
        for (const QString& path : it.value()) {
            EXPECT_EQ(home.exists(path), !byDefault) << path.toStdString();
            if (byDefault)
                expected.insert(path);
        }
    }
    EXPECT_EQ(listed, expected);
    for (const QString& kept : home.kept)
        EXPECT_TRUE(home.exists(kept)) << kept.toStdString();
    EXPECT_TRUE(QFileInfo(home.at(".cache/pip/http-v2/a/b")).isDir());
    EXPECT_TRUE(result.errText().contains(QStringLiteral("Google Chrome jest uruchomiony")));

    // Emptying the Trash: files with their records, nothing moved into the
    // Trash again although --trash asks to.
    result = runCli({QStringLiteral("caches"), QStringLiteral("--clean"), QStringLiteral("--trash"), QStringLiteral("trash")});
    EXPECT_EQ(result.status, 0) << result.errText().toStdString();
    EXPECT_EQ(result.lines().size(), 4);
    for (const QString& path : home.found.value(QStringLiteral("trash")))
        EXPECT_FALSE(home.exists(path)) << path.toStdString();
    EXPECT_FALSE(home.exists(".local/share/Trash/info/notatki.txt.trashinfo"));
    EXPECT_FALSE(home.exists(".local/share/Trash/files/folder"));
    EXPECT_FALSE(home.exists(".local/share/Trash/info/folder.trashinfo"));
    EXPECT_TRUE(home.exists(".local/share/Trash/files/dowiazanie"));
    EXPECT_TRUE(home.exists(".local/share/Trash/info/dowiazanie.trashinfo"));
    EXPECT_TRUE(home.exists("poza/tajne.txt"));
    EXPECT_TRUE(home.exists(".cache/jakis-program/blob.bin"));
}

TEST(CachesCommand, UsageErrors)
{
    const CacheHome home;
    const struct {
        QStringList arguments;
        const char* message;
    } cases[] = {
        {{"caches", "nieznana"}, "nieznana pozycja „nieznana”; dostępne: thumbnails, firefox"},
        {{"caches", "--list", "--clean"}, "opcje „--list” i „--clean” wykluczają się"},
        {{"caches", "--trash"}, "opcja „--trash” działa tylko razem z „--clean”"},
    };
    for (const auto& c : cases) {
        const CliResult result = runCli(c.arguments);
        EXPECT_EQ(result.status, 2) << c.arguments.join(' ').toStdString();
        EXPECT_TRUE(result.errText().contains(QString::fromUtf8(c.message))) << result.errText().toStdString();
    }
    // A root-only entry asked for by a user: refused, nothing done.
    if (::geteuid() != 0) {
        const CliResult result = runCli({QStringLiteral("caches"), QStringLiteral("--clean"), QStringLiteral("apt")});
        EXPECT_EQ(result.status, 1);
        EXPECT_TRUE(result.errText().contains(QStringLiteral("tylko dla administratora")));
    }
}
