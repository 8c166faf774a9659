// The walk of the cache catalogue over a home holding every entry: what each
// entry finds, what it passes over (a running browser, a link out of a
// cache, the programs' own files) and what the deletion of its finds leaves,
// the Trash's records going with their files.

#include "support/CacheHome.h"

#include "cleanup/CacheScan.h"
#include "cleanup/Deletion.h"
#include "platform/OpenFiles.h"

#include <QSet>

using namespace miotelnik;
using namespace miotelnik::test;

namespace {

QSet<QString> relativeFiles(const CacheEntryScan& scan, const QString& home)
{
    QSet<QString> files;
    for (const CacheFile& file : scan.files)
        files.insert(file.path.mid(home.size() + 1));
    return files;
}

std::vector<const CacheEntry*> userEntries()
{
    return offeredCacheEntries(false);
}

}  // namespace

TEST(CacheScan, EachEntryFindsItsOwnFilesAndNothingElse)
{
    const CacheHome home;
    const std::vector<CacheEntryScan> scans = scanCaches(userEntries(), CacheBases::fromEnvironment());
    ASSERT_EQ(scans.size(), userEntries().size());
    QSet<QString> everything;
    for (const CacheEntryScan& scan : scans) {
        SCOPED_TRACE(scan.entry->id);
        const QStringList expected = home.found.value(scan.entry->idText());
        EXPECT_EQ(relativeFiles(scan, home.home), QSet<QString>(expected.begin(), expected.end()));
        qint64 bytes = 0;
        for (const CacheFile& file : scan.files) {
            bytes += file.size;
            EXPECT_TRUE(file.identity.known());
            EXPECT_TRUE(file.path.startsWith(file.anchor + '/'));
        }
        EXPECT_EQ(scan.bytes, bytes);
        EXPECT_TRUE(scan.unreadable.isEmpty()) << scan.unreadable.join('\n').toStdString();
        everything += relativeFiles(scan, home.home);
    }
    for (const QString& kept : home.kept)
        EXPECT_FALSE(everything.contains(kept)) << kept.toStdString();
    EXPECT_FALSE(everything.contains(QStringLiteral("poza/tajne.txt")));
}

TEST(CacheScan, ARunningBrowsersCacheIsSkippedWithAText)
{
    const CacheHome home;
    const std::vector<CacheEntryScan> scans =
        scanCaches({cacheEntryById("chrome"), cacheEntryById("firefox")}, CacheBases::fromEnvironment());
    ASSERT_EQ(scans.size(), 2u);
    // Chrome's lock names this host and this process: every profile folder
    // of it is passed over, each with a text naming the lock's owner.
    EXPECT_TRUE(scans[0].files.empty());
    ASSERT_FALSE(scans[0].skipped.isEmpty());
    for (const QString& text : scans[0].skipped) {
        EXPECT_TRUE(text.contains(QStringLiteral("Google Chrome jest uruchomiony"))) << text.toStdString();
        EXPECT_TRUE(text.contains(CacheHome::hostName() + '-' + QString::number(::getpid()))) << text.toStdString();
    }
    // Firefox: the profile in use is skipped, the one with a stale lock is
    // not.
    ASSERT_EQ(scans[1].skipped.size(), 2);
    for (const QString& text : scans[1].skipped)
        EXPECT_TRUE(text.contains(QStringLiteral("run.default"))) << text.toStdString();
    EXPECT_EQ(scans[1].files.size(), 3u);
}

TEST(CacheScan, TheDefaultEntriesLeaveTheBroadCacheAndTheTrashAlone)
{
    std::vector<QString> ids;
    for (const CacheEntry* entry : defaultCacheEntries(false))
        ids.push_back(entry->idText());
    EXPECT_EQ(std::count(ids.begin(), ids.end(), QStringLiteral("trash")), 0);
    EXPECT_EQ(std::count(ids.begin(), ids.end(), QStringLiteral("cache")), 0);
    EXPECT_EQ(std::count(ids.begin(), ids.end(), QStringLiteral("thumbnails")), 1);
    // Root-only entries: offered to root only, never on by default.
    for (const CacheEntry* entry : defaultCacheEntries(true))
        EXPECT_FALSE(entry->rootOnly) << entry->id;
    for (const CacheEntry* entry : offeredCacheEntries(false))
        EXPECT_FALSE(entry->rootOnly) << entry->id;
    EXPECT_EQ(offeredCacheEntries(true).size(), cacheEntries().size());
}

TEST(CacheScan, DeletingTheFindsKeepsTheFoldersAndEmptiesTheTrashWhole)
{
    const CacheHome home;
    const std::vector<CacheEntryScan> scans = scanCaches(userEntries(), CacheBases::fromEnvironment());
    FoundFiles files;
    const OpenFiles none;
    for (const CacheEntryScan& scan : scans)
        for (const CacheFile& file : scan.files) {
            const FoundFileOrigin origin{file.anchor, file.identity};
            EXPECT_EQ(files.remove(file.path, &origin, none).outcome, DeleteOutcome::Deleted) << file.path.toStdString();
        }
    for (auto it = home.found.cbegin(); it != home.found.cend(); ++it)
        for (const QString& path : it.value())
            EXPECT_FALSE(home.exists(path)) << path.toStdString();
    // Folders stay, but for a trashed folder: it is the Trash's entry, and
    // goes with its record once it holds no file.
    EXPECT_TRUE(QFileInfo(home.at(".cache/thumbnails/normal")).isDir());
    EXPECT_TRUE(QFileInfo(home.at(".npm/_cacache/content-v2/sha512/ab")).isDir());
    EXPECT_FALSE(home.exists(".local/share/Trash/files/folder"));
    EXPECT_FALSE(home.exists(".local/share/Trash/info/folder.trashinfo"));
    EXPECT_FALSE(home.exists(".local/share/Trash/info/notatki.txt.trashinfo"));
    // A trashed link is no file: it stays, and so does its record; what it
    // points at was never touched.
    EXPECT_TRUE(home.exists(".local/share/Trash/files/dowiazanie"));
    EXPECT_TRUE(home.exists(".local/share/Trash/info/dowiazanie.trashinfo"));
    for (const QString& kept : home.kept) {
        if (!kept.contains(QStringLiteral("Trash/info/notatki")) && !kept.contains(QStringLiteral("Trash/info/folder"))) {
            EXPECT_TRUE(home.exists(kept)) << kept.toStdString();
        }
    }
}

TEST(CacheScan, ATrashedFileThatStaysKeepsItsRecord)
{
    const CacheHome home;
    const std::vector<CacheEntryScan> scans = scanCaches({cacheEntryById("trash")}, CacheBases::fromEnvironment());
    ASSERT_EQ(scans.size(), 1u);
    // One file of the trashed folder is read-only and stays: the folder and
    // its record stay with it; the other files go.
    const QString stays = home.at(".local/share/Trash/files/folder/pod/b.txt");
    ASSERT_TRUE(QFile::setPermissions(stays, QFile::ReadOwner));
    FoundFiles files(FoundFiles::Mode::Trash);  // files in the Trash are deleted, never trashed again
    const OpenFiles none;
    for (const CacheFile& file : scans[0].files) {
        const FoundFileOrigin origin{file.anchor, file.identity};
        const DeleteOutcome outcome = files.remove(file.path, &origin, none).outcome;
        EXPECT_EQ(outcome, file.path == stays ? DeleteOutcome::ReadOnly : DeleteOutcome::Deleted) << file.path.toStdString();
    }
    EXPECT_TRUE(home.exists(".local/share/Trash/files/folder/pod/b.txt"));
    EXPECT_TRUE(home.exists(".local/share/Trash/info/folder.trashinfo"));
    EXPECT_FALSE(home.exists(".local/share/Trash/files/folder/a.txt"));
    EXPECT_FALSE(home.exists(".local/share/Trash/files/notatki.txt"));
    EXPECT_FALSE(home.exists(".local/share/Trash/info/notatki.txt.trashinfo"));
    // Nothing went into the Trash a second time.
    EXPECT_FALSE(home.exists(".local/share/Trash/files/notatki.txt.2"));
    EXPECT_EQ(QDir(home.at(".local/share/Trash/info")).entryList(QDir::Files).size(), 2);
}
