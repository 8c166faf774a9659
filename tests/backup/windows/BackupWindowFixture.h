#pragma once
// The main window with the restore and progress windows attached and
// scripted seams; a folder of files to back up and a backup folder. Modal
// windows are recorded, never shown: the progress window only chooses its
// speed and starts its animation, which is stopped at once.

#include "results/ui/CheckListBox.h"
#include "app/ui/SearchForm.h"
#include "backup/BackupFile.h"
#include "backup/ui/FileBrowsers.h"
#include "backup/ui/ProgressForm.h"
#include "backup/ui/RestoreForm.h"
#include "support/Scripted.h"

#include <gtest/gtest.h>

#include <QDialog>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <memory>
#include <vector>

namespace miotelnik::test {

class BackupWindowFixture : public ::testing::Test {
protected:
    BackupWindowFixture()
    {
        QDir(root.path()).mkpath(QStringLiteral("files"));
        QDir(root.path()).mkpath(QStringLiteral("kopie"));
        QDir(root.path()).mkpath(QStringLiteral("cel"));
        form->attachWindows({.form7 = progress.get(), .form9 = restore.get()});
        form->runModal = [this](QDialog& window) {
            modalWindows.push_back(&window);
            if (&window == progress.get()) {
                progress->FormShow();
                intervals.push_back(progress->Timer1.interval());
                progress->Timer1.stop();
            }
            return 0;
        };
        // The backup folder in force, as if loaded at start.
        form->LabelBAK_Katalog = backupFolder();
        form->backup->FileListBox1->setDirectory(backupFolder());
    }

    QString backupFolder() const { return root.filePath(QStringLiteral("kopie")) + QLatin1Char('/'); }
    QString filesFolder() const { return root.filePath(QStringLiteral("files")); }
    QString destFolder() const { return root.filePath(QStringLiteral("cel")); }

    QString makeFile(const QString& name, const QByteArray& bytes)
    {
        const QString path = filesFolder() + QLatin1Char('/') + name;
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
        file.write(bytes);
        return path;
    }

    QStringList makeFiles(int count)
    {
        QStringList paths;
        for (int i = 1; i <= count; ++i)
            paths << makeFile(QStringLiteral("plik%1.tmp").arg(i), QByteArray(100 * i, char('a' + i)));
        return paths;
    }

    void list(const QStringList& paths)
    {
        for (const QString& path : paths)
            form->results->addResultRow(path);
    }

    // The archives the backup folder holds.
    QStringList archives() const
    {
        return QDir(backupFolder()).entryList({QStringLiteral("FileBAK*.backup")}, QDir::Files, QDir::Name);
    }

    // Title, counts and ID list of an archive, read by a component of our own.
    struct Info {
        QString title;
        qint32 fileCount = 0;
        QStringList idList;
    };
    Info readArchive(const QString& path)
    {
        TBackupFile reader(&seams.prompts);
        Info info;
        reader.ReadInfo(path, &info.idList, info.title);
        info.fileCount = reader.FileCount();
        return info;
    }

    // The paths in an ID list.
    static QStringList idPaths(const QStringList& idList)
    {
        QStringList paths;
        for (const QString& line : idList)
            paths << line.section(QLatin1Char('\t'), 0, 0);
        return paths;
    }

    QTemporaryDir root;
    ScriptedServices seams;
    std::unique_ptr<TForm7> progress = std::make_unique<TForm7>(seams.services());
    std::unique_ptr<TForm9> restore = std::make_unique<TForm9>(seams.services());
    std::unique_ptr<TSearchForm> form = std::make_unique<TSearchForm>(seams.services());
    std::vector<QDialog*> modalWindows;
    std::vector<int> intervals;
};

}  // namespace miotelnik::test
