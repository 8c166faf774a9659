// The delete commands of the main window: the single delete (button, Enter,
// pop-up item), the delete-selected loop with its question, the quick
// delete, the normal attribute; the run lists, counters, stored total and
// size texts they keep; files that must be kept.

#include "tests/cleanup/WindowFixture.h"

#include "platform/FileAttributes.h"

#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QTest>

using namespace miotelnik;
using namespace miotelnik::test;

namespace {

// This is the status text a successful single deletion leaves, and several tests check for it.
const QString kDeleted = QStringLiteral("Plik został usunięty !");

class DeletionCommands : public WindowFixture {
protected:
    // The stored deletion count starts at 10 in every test, so deleting n files is expected to
    // leave 10 + n, for example 12 after two.
    DeletionCommands() { storeDeletedCount(QStringLiteral("10")); }

    // The paths in the order of deletion, from the location lines.
    QStringList deletedInOrder() const
    {
        QStringList paths;
        for (const QString& line : form->ListBox4)
            paths << line.mid(QStringLiteral("Lokalizacja: ").size());
        return paths;
    }
};

}  // namespace

TEST_F(DeletionCommands, DeleteSelectedGoesFromTheLastRowUpAndLeavesTheOthers)
{
    const QStringList files = makeFiles(5);
    list(files);
    form->ListBox1->item(1)->setSelected(true);
    form->ListBox1->item(3)->setSelected(true);
    // The focus sits on row 4, which is not selected, so that row must survive a delete of the
    // selection.
    focus(4);
    // Yes is loaded before the trigger because the menu action asks its question synchronously and
    // takes the first queued answer.
    seams.prompts.messageAnswers = {PromptButton::Yes};

    form->Usuwszystko1->trigger();

    ASSERT_EQ(seams.prompts.messages.size(), 1u);
    const MessageRequest& question = seams.prompts.messages[0];
    EXPECT_EQ(question.title, QStringLiteral("Ostrzeżenie"));
    EXPECT_EQ(question.text, QStringLiteral("Czy napewno chcesz usunąć wszystkie zaznaczone obiekty ?\n\n\nTAK = Usuń te "
                                            "pliki teraz,\n\nNIE  = Wykonaj kopię zapasową wszystkich plików przez "
                                            "usunięciem,\n\nAnuluj = Nie wykonuj żadnych czynności"));
    EXPECT_EQ(question.icon, PromptIcon::Warning);
    EXPECT_EQ(question.buttons, PromptButton::Yes | PromptButton::No | PromptButton::Cancel);
    EXPECT_EQ(question.defaultButton, PromptButton::Yes);

    // Rows 1 and 3 were selected, and files[3] comes first, so the loop works from the bottom row
    // upward.
    EXPECT_EQ(deletedInOrder(), (QStringList{files[3], files[1]}));
    EXPECT_EQ(rows(), (QStringList{files[0], files[2], files[4]}));
    for (int i : {0, 2, 4})
        EXPECT_TRUE(QFile::exists(files[i]));
    for (int i : {1, 3})
        EXPECT_FALSE(QFile::exists(files[i]));
    EXPECT_EQ(form->Label12->text(), QStringLiteral("Usunięto zaznaczone pliki"));
    EXPECT_EQ(form->Label24->text(), QStringLiteral("2 plików"));
    EXPECT_EQ(form->Label50->text(), QStringLiteral("3 plików"));
    // Each deleted file adds ten description lines, so two deletions give 20.
    EXPECT_EQ(form->ListBoxPomocniczy.size(), 20);
    EXPECT_EQ(form->ListBoxUsuniete.size(), 2);
    EXPECT_EQ(storedDeletedCount(), QStringLiteral("12"));
}

TEST_F(DeletionCommands, NoRunsTheBackupInsteadAndCancelDoesNothing)
{
    // Both answers must leave the rows, the files and the status as they were, and each pass
    // clears the list at its end so the next pass starts empty.
    for (PromptButton answer : {PromptButton::No, PromptButton::Cancel}) {
        const QStringList files = makeFiles(2);
        list(files);
        form->Zaznaczwszystko1->trigger();
        const QString status = form->Label12->text();
        seams.prompts.messageAnswers = {answer};

        form->Usuwszystko1Click();

        EXPECT_EQ(rows(), files);
        EXPECT_TRUE(QFile::exists(files[0]) && QFile::exists(files[1]));
        EXPECT_TRUE(form->ListBoxUsuniete.isEmpty());
        EXPECT_EQ(form->Label12->text(), status);
        form->Wyczylist1Click();
    }
}

// Counters after a deletion from a stored grand total (ListBox2's first
// entry), 64-bit sizes included.
TEST_F(DeletionCommands, CountersAndSizeTextsAfterTheFirstDeletion)
{
    // storedTotal seeds ListBox2's first entry, and label20 is that total plus the 5000 bytes
    // deleted. label26 shows the total divided by 1024 in Kb and that Kb divided by 1000 in MB,
    // for example 1005000 / 1024 = 981 Kb and 981 / 1000 = 0 MB.
    struct Case {
        const char* storedTotal;
        const char* label20;
        const char* label26;
    };
    const Case cases[] = {
        {"1000000", "1005000", "981 Kb,  0 MB"},
        {"2043000", "2048000", "2000 Kb,  2 MB"},
        {"5368709120", "5368714120", "5242884 Kb,  5242 MB"},  // past 2 GiB
    };
    for (const Case& c : cases) {
        // A fresh form per case keeps counters and lists from the previous case out of the
        // expected texts.
        form = std::make_unique<TSearchForm>(seams.services());
        storeDeletedCount(QStringLiteral("10"));
        form->ListBox2 = {QString::fromLatin1(c.storedTotal)};
        const QString file = makeFile(QStringLiteral("dane.tmp"), 5000);
        list({file});
        focus(0);

        form->btnUsunClick();

        SCOPED_TRACE(c.storedTotal);
        EXPECT_FALSE(QFile::exists(file));
        EXPECT_EQ(form->Label20->text(), QString::fromLatin1(c.label20));
        EXPECT_EQ(form->Label26->text(), QString::fromLatin1(c.label26));
        // The 5000 bytes of the one file divide as 5000 / 1024, which truncates to 4 KB.
        EXPECT_EQ(form->Label18->text(), QStringLiteral("4 KB"));
        EXPECT_EQ(form->Label24->text(), QStringLiteral("1 plików"));
        EXPECT_EQ(form->Label15->text(), QStringLiteral("11"));
        EXPECT_EQ(form->Label12->text(), kDeleted);
        EXPECT_EQ(form->Label11->text(), QStringLiteral("Zostało: "));
        EXPECT_EQ(form->Label50->text(), QStringLiteral("0 plików"));
        EXPECT_EQ(form->ListBox3, QStringList{QStringLiteral("5000")});
        EXPECT_EQ(form->Edit1, QString::fromLatin1(c.label20));
        EXPECT_EQ(form->Edit2, QStringLiteral("5000"));
    }
}

TEST_F(DeletionCommands, EveryDeletionCountsInTheStoredTotalAtOnce)
{
    list(makeFiles(3));
    // Label15 and the stored count move together on every single deletion, not once at the end.
    for (const char* expected : {"11", "12", "13"}) {
        focus(0);
        form->btnUsunClick();
        EXPECT_EQ(form->Label15->text(), QString::fromLatin1(expected));
        EXPECT_EQ(storedDeletedCount(), QString::fromLatin1(expected));
    }
    EXPECT_EQ(form->Label24->text(), QStringLiteral("3 plików"));
}

TEST_F(DeletionCommands, WithoutAStoredTotalTheFileStillGoesButTheCountIsLeft)
{
    // With no stored count, the file is still deleted and its size still added (0 + 2048), but
    // Label15 stays at "0" and Label11 keeps its found-files wording.
    storeDeletedCount(std::nullopt);
    form->ListBox2 = {QStringLiteral("0")};
    const QString file = makeFile(QStringLiteral("a.tmp"), 2048);
    list({file, makeFile(QStringLiteral("b.tmp"))});
    focus(0);

    form->btnUsunClick();

    EXPECT_FALSE(QFile::exists(file));
    EXPECT_EQ(rows().size(), 1);
    EXPECT_EQ(form->ListBoxUsuniete.size(), 1);
    EXPECT_EQ(form->Label24->text(), QStringLiteral("1 plików"));
    EXPECT_EQ(form->Label20->text(), QStringLiteral("2048"));
    EXPECT_EQ(form->Label26->text(), QStringLiteral("2 Kb,  0 MB"));
    EXPECT_EQ(form->Label18->text(), QStringLiteral("2 KB"));
    EXPECT_EQ(form->Label15->text(), QStringLiteral("0"));
    EXPECT_EQ(form->Label11->text(), QStringLiteral("Znalazłem:"));
    EXPECT_EQ(form->Label50->text(), QStringLiteral("0 plików"));
    EXPECT_EQ(form->Label12->text(), QStringLiteral("Zaznaczono plik do usunięcia"));
    // The deletion must not create the key when none existed before.
    EXPECT_FALSE(RegistryHive().keyExists(QStringLiteral("Miotelnik\\Usunieto")));
}

TEST_F(DeletionCommands, TheRecordedTextsDescribeTheDeletedFile)
{
    const QString other = makeFile(QStringLiteral("inny.tmp"), 700'000);
    const QString file = makeFile(QStringLiteral("setup.log"), 0);
    list({other, file});
    form->ListBox1->setCurrentRow(0);
    // Clicking row 0 assesses another file, so the recorded texts must come from the file being
    // deleted, not from the details on show.
    form->ListBox1Click();  // the details describe another file
    focus(1);

    form->btnUsunClick();

    ASSERT_EQ(form->ListBoxPomocniczy.size(), 10);
    EXPECT_EQ(form->ListBoxPomocniczy[1], QStringLiteral("Plik: setup.log"));
    EXPECT_EQ(form->ListBoxPomocniczy[2], QStringLiteral("Lokalizacja: ") + file);
    // A 0-byte file gives 0 in both units, and its risk line reads "Bardzo wysokie".
    EXPECT_EQ(form->ListBoxPomocniczy[4], QStringLiteral("Rozmiar: 0 bajtów,  0 KB"));
    EXPECT_EQ(form->ListBoxPomocniczy[6], QStringLiteral("Ryzyko przy usuwaniu: Bardzo wysokie"));
    EXPECT_EQ(form->ListBox4, QStringList{QStringLiteral("Lokalizacja: ") + file});
    EXPECT_EQ(form->ListBoxPomocniczyHTML.size(), 43);
    EXPECT_EQ(form->ListBox3, QStringList{QStringLiteral("0")});
}

// A file removed outside the program: its row still goes and is counted,
// recorded under its own name, with no size added.
TEST_F(DeletionCommands, AFileAlreadyGoneIsRecordedUnderItsOwnName)
{
    const QString assessed = makeFile(QStringLiteral("inny.tmp"), 10);
    const QString gone = makeFile(QStringLiteral("zniknal.bak"), 10);
    list({assessed, gone});
    form->ListBox1->setCurrentRow(0);
    form->ListBox1Click();
    // The file is removed behind the list's back after the listing, so the deletion finds nothing
    // on disk.
    QFile::remove(gone);
    focus(1);

    form->btnUsunClick();

    EXPECT_EQ(rows(), QStringList{assessed});
    EXPECT_EQ(form->Label12->text(), kDeleted);
    EXPECT_EQ(form->Label24->text(), QStringLiteral("1 plików"));
    // No size is recorded for the missing file, yet its name and extension still fill the
    // description lines.
    EXPECT_TRUE(form->ListBox3.isEmpty());
    ASSERT_EQ(form->ListBoxPomocniczy.size(), 10);
    EXPECT_EQ(form->ListBoxPomocniczy[1], QStringLiteral("Plik: zniknal.bak"));
    EXPECT_EQ(form->ListBoxPomocniczy[3], QStringLiteral("Typ pliku: .bak"));
    EXPECT_EQ(form->ListBoxPomocniczy[4], QStringLiteral("Rozmiar: -"));
}

TEST_F(DeletionCommands, EnterDeletesTheFocusedFileAndEscDoesNot)
{
    const QStringList files = makeFiles(2);
    list(files);
    form->ListBox1->setCurrentRow(1);

    // Escape on the list must leave both the file and its row.
    QTest::keyClick(form->ListBox1, Qt::Key_Escape);
    EXPECT_TRUE(QFile::exists(files[1]));
    EXPECT_EQ(rows(), files);

    // Return deletes the current row only, row 1, and leaves files[0].
    QTest::keyClick(form->ListBox1, Qt::Key_Return);
    EXPECT_FALSE(QFile::exists(files[1]));
    EXPECT_TRUE(QFile::exists(files[0]));
    EXPECT_EQ(rows(), QStringList{files[0]});
    EXPECT_EQ(form->Label12->text(), kDeleted);
}

TEST_F(DeletionCommands, SingleDeleteWithNothingToDelete)
{
    // With an empty list the status says so and no message box appears.
    form->btnUsunClick();
    EXPECT_EQ(form->Label12->text(), QStringLiteral("Brak plików do usunięcia !"));
    EXPECT_TRUE(seams.prompts.messages.empty());

    const QString file = makeFile(QStringLiteral("a.tmp"));
    list({file});  // listed, but no row has the focus
    form->btnUsunClick();
    EXPECT_TRUE(QFile::exists(file));
    EXPECT_EQ(rows().size(), 1);
    EXPECT_EQ(form->Label12->text(), QStringLiteral("Zaznacz plik do usunięcia !"));
    EXPECT_TRUE(form->ListBoxUsuniete.isEmpty());
}

TEST_F(DeletionCommands, DeleteOneFromThePopUpHidesTheAlert)
{
    // The 20 MB size makes the assessment show the high alert, which the deletion from the pop-up
    // is then expected to hide.
    const QString big = makeFile(QStringLiteral("duzy.tmp"), 20'000'000);
    list({big, makeFile(QStringLiteral("b.tmp"))});
    form->ListBox1->setCurrentRow(0);
    form->ListBox1Click();
    EXPECT_FALSE(form->Alert_Wysoki->isHidden());

    form->Usuplik1->trigger();

    EXPECT_FALSE(QFile::exists(big));
    EXPECT_TRUE(form->Alert_Wysoki->isHidden());
    EXPECT_EQ(form->LabelAlerty->text(), QStringLiteral("-"));
}

TEST_F(DeletionCommands, QuickDeleteOnAnEmptyListOnlySaysSo)
{
    const QString status = form->Label12->text();
    // Quick delete on an empty list only shows a message; the status and the deleted-files count
    // stay as they were.
    form->SpeedButton4Click();
    EXPECT_EQ(seams.prompts.messageTexts(),
              QStringList{QStringLiteral("Brak plików na liście przeznaczonych do usunięcia !")});
    EXPECT_EQ(form->Label12->text(), status);
    EXPECT_EQ(form->Label24->text(), QStringLiteral("0 plików"));
}

TEST_F(DeletionCommands, QuickDeleteRemovesEveryRowAndFileWithoutAQuestion)
{
    const QStringList files = makeFiles(4);
    list(files);
    // The missing file's row is removed and counted, but it adds no size, so ListBox3 ends with
    // three entries while the stored count reaches 14.
    QFile::remove(files[2]);  // gone already: its row goes all the same

    form->SpeedButton4Click();

    EXPECT_TRUE(seams.prompts.messages.empty());
    EXPECT_TRUE(rows().isEmpty());
    for (const QString& file : files)
        EXPECT_FALSE(QFile::exists(file));
    EXPECT_EQ(form->Label12->text(), QStringLiteral("Usunięto zaznaczone pliki"));
    EXPECT_EQ(form->Label24->text(), QStringLiteral("4 plików"));
    EXPECT_EQ(form->ListBox3.size(), 3);
    EXPECT_EQ(storedDeletedCount(), QStringLiteral("14"));
}

// Files that must not go: the row stays, nothing is recorded or counted, and
// the status label says why.
TEST_F(DeletionCommands, AFileThatCannotBeDeletedKeepsItsRow)
{
    const QString inUse = makeFile(QStringLiteral("otwarty.tmp"), 10);
    const QString readOnly = makeFile(QStringLiteral("chroniony.tmp"), 10);
    QFile::setPermissions(readOnly, QFile::ReadOwner | QFile::ReadGroup);
    const QString replaced = makeFile(QStringLiteral("folder.tmp"), 10);
    QFile::remove(replaced);
    // After this, a folder stands at the file's path, which gives the third case's failure.
    QDir().mkpath(replaced + QStringLiteral("/w srodku"));  // a folder where the file was: unlink refuses it
    // The holder lives to the end of the test, so inUse stays held through the loop below as well.
    FileHolder holder(inUse);

    const std::pair<QString, QString> cases[] = {
        {inUse, QStringLiteral("Plik jest w użyciu - nie usunięto !")},
        {readOnly, QStringLiteral("Plik tylko do odczytu - nie usunięto !")},
        {replaced, QStringLiteral("Nie można usunąć pliku !")},
    };
    for (const auto& [path, text] : cases) {
        // Clearing the list first leaves exactly one row per case.
        form->Wyczylist1Click();
        list({path});
        focus(0);

        form->btnUsunClick();

        SCOPED_TRACE(path.toStdString());
        EXPECT_TRUE(QFileInfo::exists(path));
        EXPECT_EQ(rows(), QStringList{path});
        EXPECT_EQ(form->Label12->text(), text);
    }
    EXPECT_TRUE(form->ListBoxUsuniete.isEmpty());
    EXPECT_TRUE(form->ListBoxPomocniczy.isEmpty());
    EXPECT_TRUE(form->ListBox4.isEmpty());
    EXPECT_TRUE(form->ListBox3.isEmpty());
    EXPECT_EQ(form->Label24->text(), QStringLiteral("0 plików"));
    EXPECT_EQ(storedDeletedCount(), QStringLiteral("10"));

    // In a loop the kept files stay listed and the others go.
    const QString ordinary = makeFile(QStringLiteral("zwykly.tmp"), 10);
    form->Wyczylist1Click();
    list({inUse, ordinary, readOnly});
    // Quick delete goes on past a file it cannot delete, and the status counts the two kept files
    // while Label24 counts the one deleted.
    form->SpeedButton4Click();
    EXPECT_EQ(rows(), (QStringList{inUse, readOnly}));
    EXPECT_FALSE(QFile::exists(ordinary));
    EXPECT_EQ(form->Label12->text(), QStringLiteral("Nie usunięto: 2 plików"));
    EXPECT_EQ(form->Label24->text(), QStringLiteral("1 plików"));
}

TEST_F(DeletionCommands, NormalAttributeLetsAReadOnlyFileGo)
{
    const QString file = makeFile(QStringLiteral("chroniony.tmp"), 10);
    QFile::setPermissions(file, QFile::ReadOwner);
    list({file});
    form->ListBox1->setCurrentRow(0);
    // The click makes this the last assessed file, and Zmie1 acts on that file.
    form->ListBox1Click();

    form->Zmie1->trigger();
    EXPECT_EQ(form->Label12->text(), QStringLiteral("Ustawiono normalny atrybut..."));
    EXPECT_FALSE(*readAttributes(file) & fa::ReadOnly);

    form->btnUsunClick();
    EXPECT_FALSE(QFile::exists(file));

    // The last assessed file is gone now: nothing to clear.
    form->Zmie1Click();
    EXPECT_EQ(form->Label12->text(), QStringLiteral("Nie można ustawić normalnego atrybutu !"));
}
