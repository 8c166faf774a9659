// A scan of the risk table's files finds exactly the files the table rates
// (core dumps only when they are core dumps), and each is rated as the
// table says, by the row's rating and by a click's assessment alike.

#include "results/FileLookup.h"
#include "results/RiskAssessment.h"
#include "results/RiskLevelWorker.h"
#include "scan/ScanSession.h"
#include "support/RiskTable.h"

#include <gtest/gtest.h>

#include <QDir>

#include <algorithm>

using namespace miotelnik;
using namespace miotelnik::test;

TEST_F(RiskTableTest, EveryFileHasTheLevelOfTheTableAndTheScanFindsOnlyWhatTheTableLists)
{
    QStringList found;
    for (const QString& folder : riskTableFolders(home())) {
        HeadlessScan scan;
        const HeadlessScan::Outcome outcome = scan.run(ScanMode::Advanced, folder, true, true);
        ASSERT_FALSE(outcome.error);
        found += outcome.paths;
    }
    for (const RiskCase& c : riskTable()) {
        const QString path = home() + u'/' + QString::fromUtf8(c.path);
        EXPECT_EQ(found.contains(path), c.level.has_value()) << c.path;
        if (!c.level)
            continue;
        const std::optional<RiskLevel> level = lookUpRiskLevel(path);
        ASSERT_TRUE(level) << c.path;
        EXPECT_EQ(int(*level), int(*c.level)) << c.path;
        // The click's assessment says the same.
        EXPECT_EQ(int(assessRisk(lookUpFile(path).value()).level), int(*c.level)) << c.path;
    }
    EXPECT_EQ(found.size(), qsizetype(std::count_if(riskTable().begin(), riskTable().end(),
                                                    [](const RiskCase& c) { return c.level.has_value(); })))
        << found.join(u'\n').toStdString();
}
