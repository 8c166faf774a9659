// The reports controller built without the main window, on parts made for
// the test: the deletion log it writes at the end holds the files the run
// recorded, with the counters it is given.

#include "reports/ui/ReportsController.h"
#include "results/ui/ResultsController.h"
#include "support/ControllerParts.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>

using namespace miotelnik;

TEST(ControllersWithoutTheWindow, ReportsControllerWritesTheLogOfTheRecordedDeletions)
{
    test::ControllerParts parts;
    ResultsController results(parts.parts(),
                              {parts.label(), parts.label(), parts.label(), parts.label(), parts.label<QPushButton>()},
                              nullptr);
    ReportsController reports(
        parts.parts(), results,
        [] {
            RunCounters counters;
            counters.scanTime = QStringLiteral("00:07");
            return counters;
        },
        [] { return ReportsController::LogSwitches{true, true}; }, nullptr);
    QTemporaryDir logs;
    parts.run.logFolder = logs.path() + u'/';
    DeletedFile file;
    file.name = QStringLiteral("setup.log");
    file.path = QStringLiteral("/tmp/setup.log");
    reports.recordDeletion(file);
    EXPECT_EQ(parts.run.lists.deletedCount(), 1);

    ASSERT_TRUE(reports.writeDeletionLog());
    const QStringList written = QDir(logs.path()).entryList(QDir::Files);
    ASSERT_EQ(written.size(), 1);
    QFile log(logs.filePath(written[0]));
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(log.readAll());
    EXPECT_TRUE(text.contains(QStringLiteral("Plik: setup.log"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("Lokalizacja: /tmp/setup.log"))) << text.toStdString();
    EXPECT_TRUE(parts.seams.prompts.messages.empty());
}
