// --max-risk of scan and clean, and what clean keeps by default: the files
// of the risk table, each held to its row.

#include "CliRunner.h"
#include "platform/NativeName.h"
#include "support/RiskTable.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>

using namespace miotelnik;
using namespace miotelnik::test;

namespace {

class MaxRisk : public ::testing::Test {
protected:
    void SetUp() override
    {
        removeTable();
        makeRiskTable(home());
    }
    void TearDown() override { removeTable(); }

    static QString home() { return QDir::cleanPath(qEnvironmentVariable("HOME")); }
    static QString path(const char* relative) { return home() + u'/' + QString::fromUtf8(relative); }
    static void removeTable()
    {
        for (const char* folder : {"/.ssh", "/dane", "/projekt"})
            QDir(home() + QString::fromLatin1(folder)).removeRecursively();
    }

    // clean over every folder of the table; standard error of all runs.
    QString cleanAll(const QStringList& options)
    {
        QString errors;
        for (const QString& folder : riskTableFolders(home())) {
            const CliResult result = runCli(QStringList{"clean", "--mode", "zaawansowany"} + options + QStringList{folder});
            EXPECT_EQ(result.status, 0) << folder.toStdString() << result.errText().toStdString();
            errors += result.errText();
        }
        return errors;
    }
};

}  // namespace

TEST_F(MaxRisk, CleanKeepsTheFilesRatedWysokieAndNamesEachOne)
{
    const QString errors = cleanAll({});
    for (const RiskCase& c : riskTable()) {
        const bool removed = c.level && c.clean;
        EXPECT_EQ(QFileInfo::exists(path(c.path)), !removed) << c.path;
        const bool namedAsKept = errors.contains(QStringLiteral("Pozostawiono „%1”: ryzyko").arg(path(c.path)));
        EXPECT_EQ(namedAsKept, c.level && !c.clean) << c.path << "\n" << errors.toStdString();
    }
    EXPECT_TRUE(errors.contains(QStringLiteral("Pozostawiono „%1”: ryzyko „Wysokie” jest wyższe niż „Podwyższone” "
                                               "(--max-risk).").arg(path("dane/id_rsa.bak"))))
        << errors.toStdString();
}

// The highest ceiling is the command as it was: every found file goes.
TEST_F(MaxRisk, CleanWithTheHighestCeilingDeletesEveryFoundFile)
{
    EXPECT_EQ(cleanAll({"--max-risk", "bardzo-wysokie"}), QString());
    for (const RiskCase& c : riskTable())
        EXPECT_EQ(QFileInfo::exists(path(c.path)), !c.level) << c.path;
}

TEST_F(MaxRisk, ScanListsOnlyWhatIsNotAboveTheCeilingInEitherLanguage)
{
    const auto listed = [](const QStringList& options) {
        const CliResult result = runCli(QStringList{"scan", "--mode", "zaawansowany"} + options + QStringList{path("dane")});
        EXPECT_EQ(result.status, 0) << result.errText().toStdString();
        QStringList names;
        for (const QByteArray& line : result.lines())
            names << QFileInfo(QString::fromUtf8(line.split('\t').first())).fileName();
        names.sort();
        return names;
    };
    const QStringList all{"core", "core.4711", "id_rsa.bak", "klucz_serwera.bak", "kopia.002.old", "raport.tmp"};
    EXPECT_EQ(listed({}), all);
    EXPECT_EQ(listed({"--max-risk", "srednie"}), QStringList{"raport.tmp"});
    EXPECT_EQ(listed({"--max-risk=Średnie"}), QStringList{"raport.tmp"});
    EXPECT_EQ(listed({"--max-risk", "elevated"}), (QStringList{"core", "core.4711", "raport.tmp"}));
    EXPECT_EQ(listed({"--details", "--max-risk", "podwyższone"}), (QStringList{"core", "core.4711", "raport.tmp"}));
    EXPECT_EQ(listed({"--max-risk", "HIGH"}), all);

    const CliResult wrong = runCli({"scan", "--max-risk", "duże", path("dane")});
    EXPECT_EQ(wrong.status, 2);
    EXPECT_TRUE(wrong.errText().contains("nieprawidłowa wartość „duże” opcji „--max-risk”; dozwolone: niskie, srednie, "
                                         "podwyzszone, wysokie, bardzo-wysokie, low, medium, elevated, high, very-high"))
        << wrong.errText().toStdString();
    EXPECT_TRUE(QFileInfo::exists(path("dane/raport.tmp")));
}
