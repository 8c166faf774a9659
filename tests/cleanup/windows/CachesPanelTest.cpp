// The cache catalogue on "Typy plików" of the main window: its entries with
// check boxes, a search that fills in what each would free and puts the found
// files into the results list, where the usual delete command removes them
// with the log's records (a Trash file with its record in info/).

#include "tests/cleanup/windows/WindowFixture.h"

#include "support/CacheHome.h"

#include <QGroupBox>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QGroupBox>
#include <QPushButton>
#include <QSet>
#include <QThread>
#include <QTreeWidget>

using namespace miotelnik;
using namespace miotelnik::test;

namespace {

class CachesPanelTest : public WindowFixture {
protected:
    // Returns the first top-level entry whose first column equals the given text exactly, or
    // nullptr when none does; the test asserts on "Kosz" before using it.
    QTreeWidgetItem* row(const char* application) const
    {
        const QList<QTreeWidgetItem*> items =
            form->caches->ListViewCache->findItems(QString::fromUtf8(application), Qt::MatchExactly, 0);
        return items.isEmpty() ? nullptr : items.first();
    }

    // Clicks the search button, then turns the event loop in 20 ms slices with 5 ms pauses until
    // the panel reports no running search or 30 seconds pass. If it is still running after that,
    // the ASSERT fails the test.
    void search()
    {
        form->caches->ButtonCacheScan->click();
        QElapsedTimer waited;
        waited.start();
        while (form->caches->searchRunning() && waited.elapsed() < 30000) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
            QThread::msleep(5);
        }
        ASSERT_FALSE(form->caches->searchRunning());
    }

    // Built with the fixture for each test. It supplies the files the search should find (`found`,
    // grouped by key), the paths that must survive (`kept`), and the `at`/`exists` helpers used
    // below.
    CacheHome home;
};

}  // namespace

TEST_F(CachesPanelTest, SearchesTheCheckedEntriesAndTheListDeletesWhatItFound)
{
    EXPECT_TRUE(form->TabSheet3->isAncestorOf(form->caches->GroupBoxCache));
    ASSERT_NE(row("Kosz"), nullptr);
    // Kosz starts unchecked and Miniatury obrazów starts checked. Checking Kosz adds the Trash to
    // this search.
    EXPECT_EQ(row("Kosz")->checkState(0), Qt::Unchecked);
    EXPECT_EQ(row("Miniatury obrazów")->checkState(0), Qt::Checked);
    row("Kosz")->setCheckState(0, Qt::Checked);

    search();

    // Collects every found path except those under the "cache" key, whose entry stays unchecked. A
    // path appears once, however many keys list it.
    QSet<QString> expected;
    for (auto it = home.found.cbegin(); it != home.found.cend(); ++it)
        if (it.key() != u"cache")
            for (const QString& path : it.value())
                expected.insert(home.at(path));
    const QStringList listed = rows();
    // Compared as sets, so the order in which the search lists rows does not matter.
    EXPECT_EQ(QSet<QString>(listed.begin(), listed.end()), expected);
    EXPECT_EQ(form->Label50->text(), QString::number(expected.size()) + QStringLiteral(" plików"));
    // The status must begin with the plural-aware translated count followed by " (".
    EXPECT_TRUE(form->Label12->text().startsWith(QCoreApplication::translate("Miotelnik", "Znaleziono %n plików cache", nullptr, int(expected.size())) + QStringLiteral(" (")))
        << form->Label12->text().toStdString();
    EXPECT_EQ(row("Miniatury obrazów")->text(1), QStringLiteral("3"));
    EXPECT_FALSE(row("Miniatury obrazów")->text(2).isEmpty());
    // Chrome is counted as 0 and marked as skipped. Its tooltip names either the lock file or this
    // host.
    EXPECT_EQ(row("Google Chrome")->text(1), QStringLiteral("0"));
    EXPECT_EQ(row("Google Chrome")->text(3), QStringLiteral("Pominięto: program jest uruchomiony"));
    EXPECT_TRUE(row("Google Chrome")->toolTip(3).contains(QStringLiteral("SingletonLock")) ||
                row("Google Chrome")->toolTip(3).contains(CacheHome::hostName()));
    // An empty count column means the entry was not searched at all, unlike Chrome's "0".
    EXPECT_TRUE(row("Inne programy (~/.cache)")->text(1).isEmpty());  // not searched

    // The usual quick delete takes them: every file gone, each recorded.
    form->deletion->SpeedButton4Click();
    EXPECT_TRUE(rows().isEmpty());
    for (const QString& path : expected)
        EXPECT_FALSE(QFileInfo::exists(path)) << path.toStdString();
    EXPECT_EQ(locations(form->run.lists).size(), expected.size());
    // Deleting a Trash file also takes its record in info/, and the folder kept in files/ goes as
    // well.
    EXPECT_FALSE(home.exists(".local/share/Trash/info/notatki.txt.trashinfo"));
    EXPECT_FALSE(home.exists(".local/share/Trash/files/folder"));
    for (const QString& kept : home.kept) {
        // These two info records are skipped because they go with the deleted Trash entries; every
        // other kept path must still exist.
        if (!kept.contains(QStringLiteral("Trash/info/notatki")) && !kept.contains(QStringLiteral("Trash/info/folder"))) {
            EXPECT_TRUE(home.exists(kept)) << kept.toStdString();
        }
    }
}

TEST_F(CachesPanelTest, NothingCheckedSaysSo)
{
    for (int i = 0; i < form->caches->ListViewCache->topLevelItemCount(); ++i)
        form->caches->ListViewCache->topLevelItem(i)->setCheckState(0, Qt::Unchecked);
    // With no entry checked, the click answers at once, starts no search and lists nothing.
    form->caches->ButtonCacheScan->click();
    EXPECT_FALSE(form->caches->searchRunning());
    EXPECT_EQ(form->Label12->text(), QStringLiteral("Nie zaznaczono żadnej pozycji."));
    EXPECT_TRUE(rows().isEmpty());
}
