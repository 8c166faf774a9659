// The cache catalogue as data (every entry complete, words unique) and as
// the risk assessment reads it: a file is rated by the location that holds
// it, whatever its name, while the protected names keep their level.

#include "support/CacheHome.h"

#include "results/CacheCatalogue.h"
#include "results/FileLookup.h"
#include "results/RiskAssessment.h"

#include <QSet>

using namespace miotelnik;
using namespace miotelnik::test;

TEST(CacheCatalogue, EveryEntryIsComplete)
{
    QSet<QString> ids;
    for (const CacheEntry& entry : cacheEntries()) {
        SCOPED_TRACE(entry.id);
        EXPECT_FALSE(ids.contains(entry.idText()));
        ids.insert(entry.idText());
        EXPECT_TRUE(entry.folders[0]);
        EXPECT_TRUE(entry.names[0]);
        EXPECT_FALSE(entry.applicationText().isEmpty());
        EXPECT_FALSE(entry.commentText().isEmpty());
        EXPECT_FALSE(entry.descriptionText().isEmpty());
        EXPECT_EQ(cacheEntryById(entry.idText()), &entry);
        // Root-only locations are never on by default; browsers have a lock.
        EXPECT_FALSE(entry.rootOnly && entry.onByDefault);
        EXPECT_EQ(entry.locks[0] != nullptr, entry.kind == CacheKind::Firefox || entry.kind == CacheKind::Chromium);
    }
    EXPECT_EQ(cacheEntryById(QStringLiteral("brak")), nullptr);
}

TEST(CacheCatalogue, APathBelongsToTheEntryOfItsPlace)
{
    const CacheHome home;
    const CacheBases bases = CacheBases::fromEnvironment();
    const struct {
        const char* path;
        const char* entry;  // nullptr: no entry
    } cases[] = {
        {".cache/thumbnails/normal/a.png", "thumbnails"},
        {".cache/thumbnails", nullptr},  // a folder of the catalogue itself is no file of it
        {".cache/mozilla/firefox/x.default/cache2/entries/E", "firefox"},
        {".cache/mozilla/firefox/x.default/safebrowsing/a.vlpset", nullptr},
        {".mozilla/firefox/x.default/places.sqlite", nullptr},
        {".config/BraveSoftware/Brave-Browser/Profile 2/Code Cache/js/i", "brave"},
        {".config/chromium/Default/Preferences", nullptr},
        {".cache/pip/http-v2/a.body", "pip"},
        {".cache/fontconfig/x-le64.cache-9", "fontconfig"},
        {".cache/fontconfig/CACHEDIR.TAG", nullptr},
        {".cache/inny/plik", "cache"},
        {".cache/plik-wprost", "cache"},
        {".cache/yarn/v6/x", "yarn"},
        {".local/share/Trash/files/a/b.txt", "trash"},
        {".local/share/Trash/info/a.trashinfo", "trash"},
        {".local/share/Trash/info/a.txt", nullptr},
        {".local/share/Trash/directorysizes", nullptr},
        {"Dokumenty/.cache/pip/x", nullptr},
    };
    for (const auto& c : cases) {
        const CacheEntry* entry = cacheEntryForPath(home.at(QString::fromUtf8(c.path)), bases);
        EXPECT_EQ(entry ? entry->id : "-", std::string(c.entry ? c.entry : "-")) << c.path;
    }
    EXPECT_EQ(cacheEntryForPath(QStringLiteral("/var/cache/apt/archives/x_1.0_amd64.deb"), bases), cacheEntryById("apt"));
    EXPECT_EQ(cacheEntryForPath(QStringLiteral("/var/cache/apt/archives/lock"), bases), nullptr);
    EXPECT_EQ(cacheEntryForPath(QStringLiteral("/var/log/journal/m/system@0001-0002.journal"), bases), cacheEntryById("journal"));
    EXPECT_EQ(cacheEntryForPath(QStringLiteral("/var/log/journal/m/system.journal"), bases), nullptr);
}

TEST(CacheCatalogue, TheAssessmentRatesACacheFileByItsPlace)
{
    const CacheHome home;
    const struct {
        const char* path;
        RiskLevel level;
        const char* commentStart;
    } cases[] = {
        // A Windows name means nothing in a cache; the place decides.
        {".cache/pip/http-v2/setup.exe", RiskLevel::Niskie, "Pamięć podręczna menedżera pakietów"},
        {".cache/thumbnails/normal/a1.png", RiskLevel::Niskie, "Miniatura obrazu"},
        {".cache/jakis-program/blob.bin", RiskLevel::Srednie, "Pamięć podręczna programu"},
        {".local/share/Trash/files/notatki.txt", RiskLevel::Podwyzszone, "Plik przeniesiony do Kosza"},
        // What cannot be got back keeps its protection, in a cache or in the Trash.
        {".cache/jakis-program/sub/x.db", RiskLevel::Wysokie, nullptr},
        {".local/share/Trash/files/umowa.pdf", RiskLevel::Wysokie, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        const QString path = home.at(QString::fromUtf8(c.path));
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("zawartość");
        file.close();
        const std::optional<FileFacts> facts = lookUpFile(path);
        ASSERT_TRUE(facts);
        const Assessment a = assessRisk(*facts);
        EXPECT_EQ(a.level, c.level);
        if (c.commentStart) {
            EXPECT_TRUE(a.comment.startsWith(QString::fromUtf8(c.commentStart))) << a.comment.toStdString();
        }
    }
}
