#pragma once
// The main window with the details window attached and scripted seams, a
// folder of files to list in its results list, and the stored deleted-files
// total. Modal windows are recorded, never shown.

#include "results/ui/CheckListBox.h"
#include "app/ui/SearchForm.h"
#include "platform/RegistryHive.h"
#include "results/ui/DetailsForm.h"
#include "support/Scripted.h"
#include "tests/cleanup/FileHolder.h"

#include <gtest/gtest.h>

#include <QDialog>
#include <QFile>
#include <QLabel>
#include <QTemporaryDir>

#include <memory>
#include <vector>

namespace miotelnik::test {

class WindowFixture : public ::testing::Test {
protected:
    WindowFixture()
    {
        form->attachWindows({.form8 = details.get()});
        form->runModal = [this](QDialog& window) {
            modalWindows.push_back(&window);
            return 0;
        };
    }

    // A file of `size` bytes in the fixture's folder (sparse: big sizes cost
    // nothing).
    QString makeFile(const QString& name, qint64 size = 0)
    {
        const QString path = folder.filePath(name);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
        EXPECT_TRUE(file.resize(size));
        return path;
    }

    QStringList makeFiles(int count, qint64 size = 10)
    {
        QStringList paths;
        for (int i = 1; i <= count; ++i)
            paths << makeFile(QStringLiteral("plik%1.tmp").arg(i), size);
        return paths;
    }

    void list(const QStringList& paths)
    {
        for (const QString& path : paths)
            form->results->addResultRow(path);
    }

    // Puts the focus on a row without touching the selection.
    void focus(int row)
    {
        form->ListBox1->selectionModel()->setCurrentIndex(form->ListBox1->model()->index(row, 0),
                                                          QItemSelectionModel::NoUpdate);
    }

    QStringList rows() const { return form->ListBox1->rows(); }

    // The stored deleted-files total; nothing removes the key.
    static void storeDeletedCount(const std::optional<QString>& value)
    {
        RegistryHive hive;
        const QString key = QStringLiteral("Miotelnik\\Usunieto");
        if (!value) {
            hive.deleteKey(key);
            return;
        }
        ASSERT_EQ(hive.openKey(key, true), RegistryStatus::Ok);
        ASSERT_EQ(hive.writeString(key, QStringLiteral("Listbox"), *value), RegistryStatus::Ok);
    }

    static QString storedDeletedCount()
    {
        return RegistryHive().readString(QStringLiteral("Miotelnik\\Usunieto"), QStringLiteral("Listbox")).value;
    }

    QTemporaryDir folder;
    ScriptedServices seams;
    std::unique_ptr<TForm8> details = std::make_unique<TForm8>(seams.services());
    std::unique_ptr<TSearchForm> form = std::make_unique<TSearchForm>(seams.services());
    std::vector<QDialog*> modalWindows;
};

}  // namespace miotelnik::test
