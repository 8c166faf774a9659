// The bulk delete commands of the window against the risk table: the quick
// delete leaves what is rated "Wysokie" and above (unless switched off), the
// delete-selected question names how many such files are selected, and the
// results list shows every row's level without a click.

#include "WindowFixture.h"
#include "app/ui/SettingsController.h"
#include "cleanup/ui/DeletionController.h"
#include "results/FileLookup.h"
#include "results/ui/ResultsController.h"
#include "results/ui/RiskMarks.h"
#include "scan/ScanSession.h"
#include "support/RiskTable.h"

#include <QCheckBox>
#include <QFileInfo>
#include <QTest>

using namespace miotelnik;
using namespace miotelnik::test;

namespace {

// The constructor builds the risk table's files under HOME, scans each table folder in Advanced
// mode and puts every path found into the results list.
class RiskTableWindow : public WindowFixture {
protected:
    RiskTableWindow()
    {
        // The table is removed before it is built, so leftovers from an interrupted run add no
        // rows.
        removeTable();
        makeRiskTable(home());
        for (const QString& folder : riskTableFolders(home())) {
            HeadlessScan scan;
            found += scan.run(ScanMode::Advanced, folder, true, true).paths;
        }
        list(found);
    }
    ~RiskTableWindow() override { removeTable(); }

    static QString home() { return QDir::cleanPath(qEnvironmentVariable("HOME")); }
    static QString path(const RiskCase& c) { return home() + u'/' + QString::fromUtf8(c.path); }
    static void removeTable()
    {
        for (const char* folder : {"/.ssh", "/dane", "/projekt"})
            QDir(home() + QString::fromLatin1(folder)).removeRecursively();
    }
    // Counts the table cases whose level is "Wysokie" or higher; cases with no level are skipped.
    // The status label and the delete-selected question must both report this number.
    static qsizetype highRiskCount()
    {
        return std::count_if(riskTable().begin(), riskTable().end(),
                             [](const RiskCase& c) { return c.level && *c.level >= RiskLevel::Wysokie; });
    }

    QStringList found;
};

}  // namespace

TEST_F(RiskTableWindow, QuickDeleteLeavesTheFilesOfHighRiskAndSaysSo)
{
    ASSERT_TRUE(form->settingsTab->CheckBoxRyzyko->isChecked());
    form->deletion->SpeedButton4Click();

    QStringList left;
    for (const RiskCase& c : riskTable()) {
        // A case with a level and the quickDelete flag must be gone and every other case must
        // remain; the rows left in the list must be exactly the kept cases with a level, and
        // sorting both lists compares them as sets.
        EXPECT_EQ(QFileInfo::exists(path(c)), !(c.level && c.quickDelete)) << c.path;
        if (c.level && !c.quickDelete)
            left << path(c);
    }
    QStringList listed = rows();
    listed.sort();
    left.sort();
    EXPECT_EQ(listed, left);
    EXPECT_EQ(form->Label12->text(), QStringLiteral("Pominięto ryzykownych: %1").arg(highRiskCount()));
}

TEST_F(RiskTableWindow, WithTheSettingOffQuickDeleteTakesEveryRowAsBefore)
{
    // With the switch off, every case flagged quickDeleteAll goes and the list ends empty.
    form->settingsTab->CheckBoxRyzyko->setChecked(false);
    form->deletion->SpeedButton4Click();

    for (const RiskCase& c : riskTable())
        EXPECT_EQ(QFileInfo::exists(path(c)), !(c.level && c.quickDeleteAll)) << c.path;
    EXPECT_TRUE(rows().isEmpty());
    EXPECT_EQ(form->Label12->text(), QStringLiteral("Usunięto zaznaczone pliki"));
}

TEST_F(RiskTableWindow, DeleteSelectedSaysHowManyAreHighRiskAndNamesTheFirst)
{
    form->ListBox1->selectAll();
    QString first;
    for (const QString& row : rows()) {
        // The question must name the first high-risk row in list order, so the loop stops at the
        // first match.
        if (lookUpRiskLevel(row) >= RiskLevel::Wysokie) {
            first = row;
            break;
        }
    }
    // One Yes answers the one confirmation that deleting the selected files asks.
    seams.prompts.messageAnswers = {PromptButton::Yes};
    form->Usuwszystko1->trigger();

    ASSERT_EQ(seams.prompts.messages.size(), 1u);
    EXPECT_TRUE(seams.prompts.messages[0].text.endsWith(
        QStringLiteral("\n\nUWAGA: ryzyko „Wysokie” lub wyższe ma %1 z zaznaczonych plików, pierwszy z nich:\n%2")
            .arg(highRiskCount())
            .arg(first)))
        << seams.prompts.messages[0].text.toStdString();
    // Answered Tak: the user was told, and every selected file goes.
    for (const RiskCase& c : riskTable())
        EXPECT_EQ(QFileInfo::exists(path(c)), !(c.level && c.deleteSelected)) << c.path;
}

TEST_F(RiskTableWindow, EveryRowShowsItsLevelWithoutAClick)
{
    const ResultsModel& model = form->ListBox1->rowsModel();
    // The levels are rated without a click; the wait lasts up to 10 s, until ratingRows() reports
    // no rows still being rated.
    QTRY_VERIFY_WITH_TIMEOUT(!form->results->ratingRows(), 10000);
    for (const RiskCase& c : riskTable()) {
        if (!c.level)
            continue;
        // Every case with a level must be in the list, so a missing row (-1) fails at once rather
        // than building a bad index.
        const int row = int(rows().indexOf(path(c)));
        ASSERT_GE(row, 0) << c.path;
        EXPECT_EQ(model.data(model.index(row), ResultsModel::RiskLevelRole).toInt(), int(*c.level)) << c.path;
        EXPECT_EQ(model.data(model.index(row), Qt::ToolTipRole).toString(),
                  QString::fromUtf8(riskLevelLook(*c.level).text))
            << c.path;
    }
    // Nothing was assessed by a click: the details fields are untouched.
    EXPECT_EQ(details->Label14->text(), QStringLiteral("-"));

    // The legend under the list names the five levels.
    const auto* legend = form->findChild<RiskLegend*>(QStringLiteral("RiskLegend"));
    // The legend is found by object name, and its label "RiskLegend_4" must read "Bardzo wysokie".
    ASSERT_TRUE(legend);
    EXPECT_EQ(legend->findChild<QLabel*>(QStringLiteral("RiskLegend_4"))->text(), QStringLiteral("Bardzo wysokie"));
}
