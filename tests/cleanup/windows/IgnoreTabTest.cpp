// The "Ignorowania" tab and the ignore pass on the main window, with the
// list's file read at creation and written at destruction.

#include "results/ui/CheckListBox.h"
#include "app/ui/SearchForm.h"
#include "cleanup/IgnoreList.h"
#include "platform/SpecialFolders.h"
#include "support/Scripted.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <memory>

using namespace miotelnik;

namespace {

class IgnoreTab : public ::testing::Test {
protected:
    // The window reads this same file when it is created and writes it back when it is destroyed,
    // so tests call writeList before open() and storedList after close().
    const QString path = ignoreListPath(folders::programData());
    test::ScriptedServices seams;
    std::unique_ptr<TSearchForm> form;

    // Removing the file first makes "no list yet" the starting state of every test; a test that
    // needs content writes it before opening the window.
    void SetUp() override { QFile::remove(path); }
    void TearDown() override
    {
        // The form goes first because destroying it writes the list; removing the file before that
        // would let the window recreate it after the test.
        form.reset();
        QFile::remove(path);
    }

    void writeList(const QByteArray& bytes)
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    QByteArray storedList() const
    {
        QFile file(path);
        // The "<missing>" marker keeps an absent file apart from an existing empty one, which the
        // tests compare with an empty QByteArray.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
    }
    void open() { form = std::make_unique<TSearchForm>(seams.services()); }
    void close() { form.reset(); }

    // Rebuilds the results list from nothing; checked holds row indexes, so {0, 2} checks the
    // first and third rows.
    void setResults(const QStringList& rows, const QList<int>& checked = {})
    {
        form->ListBox1->clear();
        for (const QString& row : rows)
            form->ListBox1->addRow(row);
        for (int row : checked)
            form->ListBox1->setCheckState(row, Qt::Checked);
    }
    QStringList entries() const { return form->ignoreList->ListaIgnorowania->rows(); }
    QString count() const { return form->ignoreList->Label_Ignorowan->text(); }
};

}  // namespace

TEST_F(IgnoreTab, MissingFileIsCreatedEmptyAndTheTabIsLaidOut)
{
    // With no file present, opening creates it empty, shows no message and sets the count label to
    // "0".
    open();
    EXPECT_EQ(storedList(), QByteArray());
    EXPECT_TRUE(entries().isEmpty());
    EXPECT_EQ(count(), "0");
    EXPECT_TRUE(seams.prompts.messages.empty());
    EXPECT_EQ(form->ignoreList->Button5->text(), "Dodaj własny wpis");
    EXPECT_EQ(form->ignoreList->Button5->toolTip(), "Umożliwia dodanie własnego wpisu");
    EXPECT_EQ(form->ignoreList->Button10->text(), "Usuń");
    EXPECT_EQ(form->ignoreList->Button14->text(), "Czyść listę");
    EXPECT_EQ(form->ignoreList->Button14->toolTip(), "Usuwa wszystkie wpisy plików ignorowanych");
    EXPECT_EQ(form->ignoreList->Label45->text(), "Aktualnie ignorowanych na liście jest:");
    EXPECT_EQ(form->ignoreList->Label46->text(), "plików");
    EXPECT_TRUE(form->ignoreList->Label1->text().startsWith("Lista ta udostępnia nazwy plików (wraz z pełną ścieżką)"));
    EXPECT_EQ(form->ignoreList->ListaIgnorowania->palette().color(QPalette::Text), QColor(128, 255, 0));
    EXPECT_EQ(form->ignoreList->ListaIgnorowania->selectionMode(), QAbstractItemView::ExtendedSelection);
}

TEST_F(IgnoreTab, LfOnlyAndWindowsFilesAreReadLineByLine)
{
    // Lines split by a bare LF, with one empty line among them, become four entries; the empty
    // line counts too, so the label reads "4".
    writeList("/home/ania/a.tmp\n/home/ania/b.tmp\n\nC:\\Temp\\za\xbf\xf3\xb3\xe6.tmp");
    open();
    EXPECT_EQ(entries(), (QStringList{"/home/ania/a.tmp", "/home/ania/b.tmp", "", "C:\\Temp\\zażółć.tmp"}));
    EXPECT_EQ(count(), "4");
    // Closing is what writes the file.
    close();
    // Written back whole, CR LF after every line; the windows-1250 line the
    // window did not change keeps its own bytes.
    EXPECT_EQ(storedList(), "/home/ania/a.tmp\r\n/home/ania/b.tmp\r\n\r\nC:\\Temp\\za\xbf\xf3\xb3\xe6.tmp\r\n");
}

TEST_F(IgnoreTab, CheckedRowsOneAndThreeJoinTheList)
{
    open();
    setResults({"/r/1.tmp", "/r/2.tmp", "/r/3.tmp"}, {0, 2});
    form->ListBox1->setRowSelected(1, true);  // the selection plays no part
    // Only checked rows move from the results into the ignore list, each added in front, so rows 0
    // and 2 come out as "/r/3.tmp" then "/r/1.tmp"; one row is left, hence "1 plików".
    form->ignoreList->Usuignorowane1Click();
    EXPECT_EQ(form->ListBox1->rows(), QStringList{"/r/2.tmp"});
    EXPECT_EQ(form->ListBox1->checkState(0), Qt::Unchecked);
    EXPECT_EQ(entries(), (QStringList{"/r/3.tmp", "/r/1.tmp"}));
    EXPECT_EQ(form->Label11->text(), "Zostało: ");
    EXPECT_EQ(form->Label50->text(), "1 plików");
    EXPECT_EQ(form->Label12->text(), "Dodano plik(i) do listy ignorowań");
    EXPECT_EQ(count(), "2");

    // Nothing checked: nothing added, the texts are set all the same.
    form->Label12->setText("x");
    // Setting Label12 to "x" first shows that the pass resets the texts even when nothing is
    // checked.
    form->ignoreList->Usuignorowane1Click();
    EXPECT_EQ(entries().size(), 2);
    EXPECT_EQ(form->Label12->text(), "Dodano plik(i) do listy ignorowań");
    close();
    // The stored order is the list's order, each line ending in CR LF.
    EXPECT_EQ(storedList(), "/r/3.tmp\r\n/r/1.tmp\r\n");
}

TEST_F(IgnoreTab, OwnEntries)
{
    open();
    // An empty Edit6 gives exactly one message and adds nothing; the count of messages stays at
    // one through the rest of the test.
    form->ignoreList->Button5Click();  // empty field
    EXPECT_EQ(seams.prompts.messageTexts(), QStringList{"Nie podano ścieżki do żadnego pliku !"});
    EXPECT_TRUE(entries().isEmpty());

    form->ignoreList->Edit6->setText("/home/ania/Pobrane/plik.tmp");
    form->ignoreList->Button5->click();
    form->ignoreList->Button5->click();  // the same text again: nothing added, nothing said
    EXPECT_EQ(entries(), QStringList{"/home/ania/Pobrane/plik.tmp"});
    // Entries are compared case-sensitively, so a path differing only in case is added as a second
    // entry.
    form->ignoreList->Edit6->setText("/home/ania/Pobrane/PLIK.tmp");  // another file on Linux
    form->ignoreList->Button5->click();
    EXPECT_EQ(entries().size(), 2);
    EXPECT_EQ(form->ignoreList->Edit6->text(), "/home/ania/Pobrane/PLIK.tmp");  // the field keeps its text
    EXPECT_EQ(count(), "2");
    EXPECT_EQ(seams.prompts.messages.size(), 1u);

    // "Usuń" takes the focused entry only.
    form->ignoreList->ListaIgnorowania->setCurrentRow(0);
    form->ignoreList->ListaIgnorowania->setRowSelected(1, true);
    form->ignoreList->Button10->click();
    EXPECT_EQ(entries(), QStringList{"/home/ania/Pobrane/PLIK.tmp"});
    EXPECT_EQ(count(), "1");
}

TEST_F(IgnoreTab, ClearAnsweredNoKeepsEveryEntry)
{
    writeList("/a\r\n/b\r\n");
    open();
    // The scripted No answers the one warning prompt that Button14 raises.
    seams.prompts.messageAnswers = {PromptButton::No};
    form->ignoreList->Button14->click();
    ASSERT_EQ(seams.prompts.messages.size(), 1u);
    const MessageRequest& asked = seams.prompts.messages.front();
    EXPECT_EQ(asked.text, "Czy napewno chcesz usunąć całą listę ignorowanych plików ?");
    EXPECT_EQ(asked.icon, PromptIcon::Warning);
    EXPECT_EQ(entries(), (QStringList{"/a", "/b"}));
    EXPECT_EQ(count(), "2");
    close();
    EXPECT_EQ(storedList(), "/a\r\n/b\r\n");
}

TEST_F(IgnoreTab, ClearAnsweredYesEmptiesTheFileAtExit)
{
    writeList("/a\r\n/b\r\n");
    open();
    seams.prompts.messageAnswers = {PromptButton::Yes};
    form->ignoreList->Button14->click();
    EXPECT_TRUE(entries().isEmpty());
    EXPECT_EQ(count(), "0");
    // Clearing changes only the list in memory; the file is rewritten at close, ending empty but
    // still present.
    EXPECT_EQ(storedList(), "/a\r\n/b\r\n");  // not touched until the exit
    close();
    EXPECT_EQ(storedList(), QByteArray());
    EXPECT_TRUE(QFile::exists(path));
}

TEST_F(IgnoreTab, IgnorePassAfterAScan)
{
    writeList("/tmp/a.tmp\r\n/tmp/c.tmp\r\n/tmp/c.tmp\r\n");
    open();
    // The list holds a.tmp once and c.tmp twice; the check marks on rows 1 and 2 must not affect
    // the pass.
    setResults({"/tmp/a.tmp", "/tmp/A.TMP", "/tmp/b.tmp", "/tmp/a.tmp", "/tmp/c.tmp", "/tmp/c.tmp"}, {1, 2});
    // Each list entry removes one equal row, the first match: a.tmp takes row 0 but not row 3, the
    // two c.tmp entries take both c.tmp rows, and A.TMP stays since matching is case-sensitive; 3
    // rows go and 3 remain.
    form->ignoreList->Button15Click();
    EXPECT_EQ(form->ListBox1->rows(), (QStringList{"/tmp/A.TMP", "/tmp/b.tmp", "/tmp/a.tmp"}));
    for (int i = 0; i < form->ListBox1->count(); ++i)
        EXPECT_EQ(form->ListBox1->checkState(i), Qt::Unchecked) << i;
    EXPECT_EQ(form->Label48->text(), "3 plików");
    EXPECT_EQ(form->Label50->text(), "3 plików");
    EXPECT_EQ(form->Label12->text(), "Przeszukiwanie gotowe !");
    EXPECT_EQ(form->statusLine(), "Gotowe !");
    EXPECT_TRUE(form->ignoreList->ListaPorownana.isEmpty());
    EXPECT_EQ(entries().size(), 3);  // the list itself is not changed

    form->ignoreList->Button15Click();  // a single entry drops only one of two equal rows, once per pass
    // On the second pass the a.tmp entry finds the remaining a.tmp row, and the c.tmp entries
    // match nothing, so Label48 reports 1.
    EXPECT_EQ(form->ListBox1->rows(), (QStringList{"/tmp/A.TMP", "/tmp/b.tmp"}));
    EXPECT_EQ(form->Label48->text(), "1 plików");
}

// Nothing to ignore: the rows stay in their order, left as a refill would
// leave them (unchecked, none selected or focused).
TEST_F(IgnoreTab, IgnorePassWithNothingToIgnore)
{
    writeList("/tmp/x.tmp\r\n");
    open();
    setResults({"/tmp/b.tmp", "/tmp/a.tmp"}, {0, 1});
    form->ListBox1->setCurrentRow(1);
    // No row matches, so Label48 counts 0 and Label50 the 2 rows; the check marks, the selection
    // and the focus are all cleared.
    form->ignoreList->Button15Click();
    EXPECT_EQ(form->ListBox1->rows(), (QStringList{"/tmp/b.tmp", "/tmp/a.tmp"}));
    for (int i = 0; i < form->ListBox1->count(); ++i) {
        EXPECT_EQ(form->ListBox1->checkState(i), Qt::Unchecked) << i;
        EXPECT_FALSE(form->ListBox1->isRowSelected(i)) << i;
    }
    EXPECT_EQ(form->ListBox1->currentRow(), -1);
    EXPECT_EQ(form->Label48->text(), "0 plików");
    EXPECT_EQ(form->Label50->text(), "2 plików");
    EXPECT_EQ(form->Label12->text(), "Przeszukiwanie gotowe !");
}

TEST_F(IgnoreTab, AListThatCannotBeReadIsReportedOnceAndNeverOverwritten)
{
    // A folder at the list's path makes reading fail: one message naming the file, and at close no
    // write replaces the folder and no second message appears.
    ASSERT_TRUE(QDir().mkpath(path));  // a folder where the file should be
    open();
    ASSERT_EQ(seams.prompts.messages.size(), 1u);
    EXPECT_TRUE(seams.prompts.messages.front().text.contains("ignoral.dat"));
    EXPECT_EQ(count(), "0");
    form->ignoreList->Edit6->setText("/a");
    form->ignoreList->Button5->click();
    close();
    EXPECT_EQ(seams.prompts.messages.size(), 1u);
    EXPECT_TRUE(QFileInfo(path).isDir());
    // The folder is removed here because TearDown removes the path only as a file.
    QDir(path).removeRecursively();
}
