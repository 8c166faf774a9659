// Where stored names land, and which entries a restore refuses.

#include "backup/RestorePath.h"

#include <gtest/gtest.h>

using namespace miotelnik;

// Each stored name goes through restoreTarget three ways: into its stored place (empty
// DestFolder), into /d/ by file-name part, and into /d/ with its folder path; nullptr means no
// value may come back. Drive and UNC names get no stored place here, "." segments and doubled
// slashes drop out of full paths, and every name with a ".." segment, ending in "/" or ".", or
// empty is refused in all three modes.
TEST(RestorePath, TargetsAndHostileNames)
{
    const QString dest = QStringLiteral("/d/");
    struct Case {
        const char* stored;
        const char* toStored;     // DestFolder empty; nullptr: skipped
        const char* toDest;       // into /d/, file-name part only
        const char* toDestFull;   // into /d/ with RestoreFullPath
    };
    const std::vector<Case> cases = {
        {"/home/u/a.tmp", "/home/u/a.tmp", "/d/a.tmp", "/d/home/u/a.tmp"},
        {"/home/u/zażółć gęślą.txt", "/home/u/zażółć gęślą.txt", "/d/zażółć gęślą.txt",
         "/d/home/u/zażółć gęślą.txt"},
        {"/srv/a=b c.txt", "/srv/a=b c.txt", "/d/a=b c.txt", "/d/srv/a=b c.txt"},
        {"/home/u/x:y\\z.txt", "/home/u/x:y\\z.txt", "/d/x:y\\z.txt", "/d/home/u/x:y\\z.txt"},
        {"/home/./u//a", "/home/./u//a", "/d/a", "/d/home/u/a"},
        // Written on Windows: restored by file-name part, never in place.
        {"c:\\a.txt", nullptr, "/d/a.txt", "/d/a.txt"},
        {"C:\\Dir\\Sub\\B.TMP", nullptr, "/d/B.TMP", "/d/Dir/Sub/B.TMP"},
        {"c:/dir/a.txt", nullptr, "/d/a.txt", "/d/dir/a.txt"},
        {"\\\\server\\share\\a.doc", nullptr, "/d/a.doc", "/d/server/share/a.doc"},
        // Hostile.
        {"/home/u/../../etc/passwd", nullptr, nullptr, nullptr},
        {"/..", nullptr, nullptr, nullptr},
        {"..", nullptr, nullptr, nullptr},
        {"/home/u/.", nullptr, nullptr, nullptr},
        {"/home/u/", nullptr, nullptr, nullptr},
        {"", nullptr, nullptr, nullptr},
        {"a.txt", nullptr, "/d/a.txt", "/d/a.txt"},
        {"sub/a.txt", nullptr, "/d/a.txt", "/d/sub/a.txt"},
        {"c:\\..\\..\\etc\\passwd", nullptr, nullptr, nullptr},
        {"c:\\dir/../../x", nullptr, nullptr, nullptr},
        {"c:\\x/..", nullptr, nullptr, nullptr},
        {"\\\\..\\x", nullptr, nullptr, nullptr},
        {"c:..\\x", nullptr, "/d/c:..\\x", "/d/c:..\\x"},  // not a drive path: one odd Linux name
    };
    for (const Case& c : cases) {
        const QString stored = QString::fromUtf8(c.stored);
        // gtest streams the message after EXPECT_FALSE only when the check fails, that is when
        // target holds a value, so the dereference there always has a string to read.
        auto expect = [&](const char* expected, const QString& destFolder, bool full, const char* mode) {
            const auto target = restoreTarget(stored, destFolder, full);
            if (!expected)
                EXPECT_FALSE(target.has_value()) << mode << ": " << c.stored << " -> " << target->toStdString();
            else
                EXPECT_EQ(target.value_or(QStringLiteral("<skipped>")), QString::fromUtf8(expected))
                    << mode << ": " << c.stored;
        };
        expect(c.toStored, QString(), false, "stored location");
        expect(c.toDest, dest, false, "destination");
        expect(c.toDestFull, dest, true, "full path");
    }
    // A NUL inside the name makes the target refused as well, here in destination mode.
    EXPECT_FALSE(restoreTarget(QStringLiteral("/a/b") + QChar(0) + QStringLiteral("/c"), dest, false));
}

// restoreDecision takes the mode, whether the target exists, the target's date and the stored
// date; each row gives the verdict for an absent, older, same-dated and newer target.
TEST(RestorePath, DecisionTable)
{
    // Dates are compared as whole integers, so stored - 2 plays an older target and stored + 2 a
    // newer one.
    const qint32 stored = 0x5A2B1000;
    struct Case {
        TRestoreMode mode;
        bool missing, older, same, newer;  // the target: absent, older, same date, newer
    };
    for (const Case& c : std::vector<Case>{{rmAll, true, true, true, true},
                                           {rmNoOverwrite, true, false, false, false},
                                           {rmNewer, true, true, false, false},
                                           {rmExisting, false, true, true, true},
                                           {rmExistingNewer, false, true, false, false}}) {
        // For an absent target the date passed is 0; rmAll, rmNoOverwrite and rmNewer restore it,
        // the two rmExisting modes do not.
        EXPECT_EQ(restoreDecision(c.mode, false, 0, stored), c.missing) << c.mode;
        EXPECT_EQ(restoreDecision(c.mode, true, stored - 2, stored), c.older) << c.mode;
        EXPECT_EQ(restoreDecision(c.mode, true, stored, stored), c.same) << c.mode;
        EXPECT_EQ(restoreDecision(c.mode, true, stored + 2, stored), c.newer) << c.mode;
    }
    // Signed comparison: an unreadable date (-1) is older than any real one.
    EXPECT_TRUE(restoreDecision(rmExistingNewer, true, -1, stored));
}
