// The listing cache hands out a listing again only for the same folder in
// the same state: a folder that gained, lost or renamed an entry is read anew.

#include "scan/FolderListingCache.h"
#include "tests/scan/SearchFixture.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

using namespace miotelnik;

TEST(FolderListingCache, SameStateSharedChangedStateReadAgain)
{
    QTemporaryDir tmp;
    ASSERT_TRUE(tmp.isValid());
    const QString dir = tmp.path() + "/folder";
    test::makeFile(dir + "/a.tmp");

    const auto cache = FolderListingCache::forRunningWalks();
    EXPECT_EQ(FolderListingCache::forRunningWalks(), cache);  // one cache while in use
    int reads = 0;
    auto listingOf = [&] {
        const FolderHandle handle = FolderHandle::open(dir);
        return cache->listing(handle.identity(), [&](FolderEntries& out) {
            ++reads;
            return handle.read(out);
        });
    };
    EXPECT_EQ(listingOf()->size(), 1);
    EXPECT_EQ(listingOf()->size(), 1);
    EXPECT_EQ(reads, 1);

    test::makeFile(dir + "/b.tmp");
    EXPECT_EQ(listingOf()->size(), 2);
    EXPECT_EQ(reads, 2);

    ASSERT_TRUE(QFile::rename(dir + "/a.tmp", dir + "/c.tmp"));
    const auto renamed = listingOf();
    EXPECT_EQ(reads, 3);
    ASSERT_EQ(renamed->size(), 2);
    EXPECT_TRUE(renamed->nameView(0) == "c.tmp" || renamed->nameView(1) == "c.tmp");

    // A listing that could not be read completely is not kept.
    test::makeFile(dir + "/d.tmp");
    const FolderHandle handle = FolderHandle::open(dir);
    cache->listing(handle.identity(), [&](FolderEntries&) { ++reads; return false; });
    cache->listing(handle.identity(), [&](FolderEntries&) { ++reads; return true; });
    EXPECT_EQ(reads, 5);
}
