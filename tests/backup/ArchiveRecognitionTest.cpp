// The file lookup of the risk assessment knows the archives this component
// writes, first volume and continuation volumes alike.

#include "backup/BackupFile.h"
#include "results/FileLookup.h"
#include "results/RiskAssessment.h"
#include "support/Scripted.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>

using namespace miotelnik;

// An archive as the program writes it is recognised, and so are its volumes.
TEST(ProgramArchives, ArchivesOfTheComponent)
{
    QTemporaryDir dir;
    const QString root = dir.path();
    QFile data(root + "/dane.txt");
    ASSERT_TRUE(data.open(QIODevice::WriteOnly));
    QRandomGenerator random(18);
    for (int i = 0; i < 50000; ++i) {
        const quint32 word = random.generate();
        data.write(reinterpret_cast<const char*>(&word), sizeof word);
    }
    data.close();

    test::ScriptedPrompts prompts;
    TBackupFile backup(&prompts);
    backup.setBackupTitle("Kopia");
    backup.setMaxSize(65536);
    backup.OnNeedDisk = [](TBackupFile&, quint16, bool&) {};
    ASSERT_TRUE(backup.Backup(QStringList{data.fileName()}, root + "/FileBAK_t.backup"));
    const QStringList volumes = QDir(root).entryList({"FileBAK_t.*"}, QDir::Files, QDir::Name);
    ASSERT_GE(volumes.size(), 2) << volumes.join(' ').toStdString();
    for (const QString& volume : volumes) {
        const std::optional<FileFacts> facts = lookUpFile(root + "/" + volume);
        ASSERT_TRUE(facts);
        EXPECT_TRUE(facts->content.programArchive) << volume.toStdString();
        EXPECT_EQ(assessRisk(*facts).levelText, "Wysokie") << volume.toStdString();
    }
    EXPECT_FALSE(lookUpFile(data.fileName())->content.programArchive);
}
