// The deletion log written at close, compared byte for byte with expected
// files written by hand.

#include "ReportsSamples.h"

#include "reports/DeletionLog.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace miotelnik;
using namespace miotelnik::test;
using Outcome = DeletionLogResult::Outcome;

namespace {

// Answers the given stamps in turn, the last one from then on.
std::function<QString()> stamps(QStringList texts)
{
    // The lambda is not mutable, so it cannot change a captured count. The counter is changed
    // through the shared pointer instead, and every copy of the returned function moves the same
    // position. With {firstStamp, secondStamp} the calls answer first, second, second, and so on.
    auto next = std::make_shared<qsizetype>(0);
    return [texts, next] { return texts.at(std::min(texts.size() - 1, (*next)++)); };
}

// Every test starts from a run whose log is wanted. A test that needs the setting off or the
// details chosen changes the returned run itself.
DeletionLogRun logRun(const QString& folder, RunRecord record)
{
    DeletionLogRun run;
    run.wanted = true;
    run.logFolder = folder;
    run.record = std::move(record);
    return run;
}

}  // namespace

TEST(DeletionLog, WrittenLayoutsMatchTheExpectedFiles)
{
    struct Case {
        const char* fixture;
        RunRecord record;
        bool details;
    };
    // The two-deletion record is written twice, with and without details, and each layout has its
    // own expected file.
    const Case cases[] = {
        {"log-no-deletion.mtk", runWithoutDeletion(), true},
        {"log-two-deletions.mtk", runWithTwoDeletions(), true},
        {"log-two-deletions-no-details.mtk", runWithTwoDeletions(), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fixture);
        QTemporaryDir dir;
        // The folder is given with its trailing '/', and the expected path below shows it joined
        // with a single '/'.
        DeletionLogRun run = logRun(dir.path() + '/', c.record);
        run.details = c.details;
        const DeletionLogResult result = writeDeletionLog(run, stamps({firstStamp}));
        EXPECT_EQ(result.outcome, Outcome::Written);
        EXPECT_TRUE(result.mayEnd());
        // The name is "Miotelnik-log ", then the stamp, then ".mtk", here with firstStamp.
        EXPECT_EQ(result.path, dir.path() + "/Miotelnik-log 14-09-2026 09-25-44.mtk");
        expectSameBytes(fileBytes(result.path), fixtureBytes(c.fixture));
    }
}

TEST(DeletionLog, ExistingFileIsReplaced)
{
    QTemporaryDir dir;
    // logFilePath gives the same name the writer builds from firstStamp, so the old file stands
    // exactly where the log goes.
    const QString path = logFilePath(dir.path() + '/', firstStamp);
    QFile old(path);
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write(QByteArray(5000, 'x'));
    old.close();
    const DeletionLogResult result =
        writeDeletionLog(logRun(dir.path() + '/', runWithoutDeletion()), stamps({firstStamp}));
    EXPECT_EQ(result.outcome, Outcome::Written);
    // The whole file is compared, so old bytes left past the new end would show as a difference.
    expectSameBytes(fileBytes(path), fixtureBytes("log-no-deletion.mtk"));
}

// The normal log cannot be saved (a folder stands under its name); the error
// log goes under the name built from the stamp read anew.
TEST(DeletionLog, FailedNormalLogGivesTheErrorLog)
{
    QTemporaryDir dir;
    // A folder under the normal log's exact name makes writing that file fail while the log folder
    // itself exists.
    ASSERT_TRUE(QDir(dir.path()).mkdir("Miotelnik-log " + firstStamp + ".mtk"));
    const DeletionLogRun run = logRun(dir.path() + '/', runWithTwoDeletions());
    // The second stamp is one second later, so the error log gets a name other than the blocked
    // one, as the expected path below shows.
    const DeletionLogResult result = writeDeletionLog(run, stamps({firstStamp, secondStamp}));
    EXPECT_EQ(result.outcome, Outcome::ErrorWritten);
    EXPECT_TRUE(result.mayEnd());
    ASSERT_TRUE(result.normalError);
    EXPECT_TRUE(result.normalError->message.contains(QString::fromUtf8("Nie można zapisać pliku")));
    EXPECT_EQ(result.path, dir.path() + "/Miotelnik-log 14-09-2026 09-25-45.mtk");
    expectSameBytes(fileBytes(result.path), fixtureBytes("error-log-two-deletions.mtk"));
    // The run lists are left whole for a later attempt.
    EXPECT_EQ(logBlocks(run.record.lists).size(), 20);
}

TEST(DeletionLog, MissingFolderFailsBothAndTheProgramStaysOpen)
{
    QTemporaryDir dir;
    // This subfolder is never made, so the normal log and the error log both fail.
    const QString folder = dir.path() + "/nie ma/";
    DeletionLogRun run = logRun(folder, runWithTwoDeletions());
    const DeletionLogResult result = writeDeletionLog(run, stamps({firstStamp, secondStamp}));
    EXPECT_EQ(result.outcome, Outcome::Failed);
    EXPECT_FALSE(result.mayEnd());
    ASSERT_TRUE(result.error);
    EXPECT_TRUE(result.error->message.contains(QString::fromUtf8("nie istnieje")))
        << result.error->message.toStdString();
    // Nothing was made in the parent folder: the writer does not create the missing folder.
    EXPECT_TRUE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot).isEmpty());

    // A second try fails the same way; unchecking the setting lets it end.
    EXPECT_EQ(writeDeletionLog(run, stamps({firstStamp})).outcome, Outcome::Failed);
    // With the setting unchecked, the same run gives NotWanted, which lets the program end.
    run.wanted = false;
    const DeletionLogResult unchecked = writeDeletionLog(run, stamps({firstStamp}));
    EXPECT_EQ(unchecked.outcome, Outcome::NotWanted);
    EXPECT_TRUE(unchecked.mayEnd());
    EXPECT_FALSE(QFileInfo::exists(folder));
}

TEST(DeletionLog, UncheckedSettingTouchesNoFile)
{
    QTemporaryDir dir;
    DeletionLogRun run = logRun(dir.path() + '/', runWithTwoDeletions());
    run.wanted = false;
    // The flag shows that an unwanted log does not even read the clock.
    bool stampRead = false;
    const DeletionLogResult result = writeDeletionLog(run, [&] {
        stampRead = true;
        return firstStamp;
    });
    EXPECT_EQ(result.outcome, Outcome::NotWanted);
    EXPECT_FALSE(stampRead);
    EXPECT_TRUE(QDir(dir.path()).isEmpty());
}

TEST(DeletionLog, FileNameInTheLogFolder)
{
    EXPECT_EQ(logFilePath("/home/ola/logi/", "14-12-2026 09-25-44"),
              "/home/ola/logi/Miotelnik-log 14-12-2026 09-25-44.mtk");
    // A stored folder without its trailing '/' still names a file inside it.
    EXPECT_EQ(logFilePath("/home/ola/logi", "x"), "/home/ola/logi/Miotelnik-log x.mtk");
    // An empty folder is the process's current folder.
    EXPECT_EQ(logFilePath("", "x"), QDir::currentPath() + "/Miotelnik-log x.mtk");

    // An empty folder writes into the current folder. The file is removed afterwards so the
    // working folder is left as it was found.
    const DeletionLogResult result =
        writeDeletionLog(logRun("", runWithoutDeletion()), stamps({firstStamp}));
    EXPECT_EQ(result.outcome, Outcome::Written);
    EXPECT_TRUE(QFileInfo::exists(QDir::current().filePath("Miotelnik-log " + firstStamp + ".mtk")));
    QFile::remove(result.path);
}
