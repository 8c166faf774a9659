// The stored deleted-files total during runs of deletions: written at once
// outside a run, gathered within one and written at most every interval and
// at its end, and never counted when the stored total is missing.

#include "app/DeletedTotal.h"
#include "platform/RegistryHive.h"

#include <gtest/gtest.h>

using namespace miotelnik;

namespace {

const QString kKey = QStringLiteral("Miotelnik\\Usunieto");

void storeTotal(const QString& value)
{
    RegistryHive hive;
    ASSERT_EQ(hive.openKey(kKey, true), RegistryStatus::Ok);
    ASSERT_EQ(hive.writeString(kKey, QStringLiteral("Listbox"), value), RegistryStatus::Ok);
}

QString storedTotal()
{
    return RegistryHive().readString(kKey, QStringLiteral("Listbox")).value;
}

}  // namespace

TEST(DeletedTotal, GatheredWithinARunAndWrittenByIntervalAndAtItsEnd)
{
    storeTotal(QStringLiteral("10"));
    qint64 now = 1000;
    DeletedTotal total([&now] { return now; });
    settings::StatisticsBaseline baseline;

    EXPECT_EQ(total.count(baseline), QStringLiteral("11"));  // outside a run: at once
    EXPECT_EQ(storedTotal(), QStringLiteral("11"));

    total.beginRun();
    EXPECT_EQ(total.count(baseline), QStringLiteral("12"));  // the run's first: at once
    EXPECT_EQ(storedTotal(), QStringLiteral("12"));
    for (int i = 13; i <= 15; ++i) {
        now += 10;
        EXPECT_EQ(total.count(baseline), QString::number(i));
    }
    EXPECT_EQ(storedTotal(), QStringLiteral("12"));
    now += DeletedTotal::kIntervalMs;
    EXPECT_EQ(total.count(baseline), QStringLiteral("16"));  // the interval is up: all of it
    EXPECT_EQ(storedTotal(), QStringLiteral("16"));
    now += 1;
    EXPECT_EQ(total.count(baseline), QStringLiteral("17"));
    EXPECT_TRUE(total.endRun(baseline));
    EXPECT_EQ(storedTotal(), QStringLiteral("17"));
    EXPECT_EQ(baseline.deletedFiles, 17);

    // Another program counted meanwhile: its counts are kept.
    storeTotal(QStringLiteral("100"));
    EXPECT_EQ(total.count(baseline), QStringLiteral("101"));
}

TEST(DeletedTotal, AMissingTotalCountsNothingInOrOutOfARun)
{
    qint64 now = 0;
    DeletedTotal total([&now] { return now; });
    settings::StatisticsBaseline baseline;
    EXPECT_FALSE(total.count(baseline));
    total.beginRun();
    for (int i = 0; i < 3; ++i) {
        now += 1;
        EXPECT_FALSE(total.count(baseline));
    }
    EXPECT_TRUE(total.endRun(baseline));
    EXPECT_FALSE(RegistryHive().keyExists(kKey));
}
