// The listing cache hands out a listing again only for the same folder in
// the same state: a folder that gained, lost or renamed an entry is read anew.

#include "scan/FolderListingCache.h"
#include "tests/scan/SearchFixture.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include <fcntl.h>
#include <sys/stat.h>

using namespace miotelnik;

namespace {
// File times have the kernel's tick resolution; give each change its own
// modification time so that the test never depends on the clock.
void stamp(const QString& dir, int second)
{
    const timespec times[2] = {{second, 0}, {second, 0}};
    ASSERT_EQ(utimensat(AT_FDCWD, QFile::encodeName(dir).constData(), times, 0), 0);
}
}  // namespace

TEST(FolderListingCache, SameStateSharedChangedStateReadAgain)
{
    QTemporaryDir tmp;
    ASSERT_TRUE(tmp.isValid());
    const QString dir = tmp.path() + "/folder";
    test::makeFile(dir + "/a.tmp");
    stamp(dir, 1000);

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
    stamp(dir, 2000);
    EXPECT_EQ(listingOf()->size(), 2);
    EXPECT_EQ(reads, 2);

    ASSERT_TRUE(QFile::rename(dir + "/a.tmp", dir + "/c.tmp"));
    stamp(dir, 3000);
    const auto renamed = listingOf();
    EXPECT_EQ(reads, 3);
    ASSERT_EQ(renamed->size(), 2);
    EXPECT_TRUE(renamed->nameView(0) == "c.tmp" || renamed->nameView(1) == "c.tmp");

    // A listing that could not be read completely is not kept.
    test::makeFile(dir + "/d.tmp");
    stamp(dir, 4000);
    const FolderHandle handle = FolderHandle::open(dir);
    cache->listing(handle.identity(), [&](FolderEntries&) { ++reads; return false; });
    cache->listing(handle.identity(), [&](FolderEntries&) { ++reads; return true; });
    EXPECT_EQ(reads, 5);
}
