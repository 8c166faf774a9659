// The delete commands of the main window: the single delete (button, Enter,
// pop-up item), the delete-selected loop with its question, the quick
// delete, the normal attribute; the run lists, counters, stored total and
// size texts they keep; files that must be kept.

#include "tests/cleanup/windows/WindowFixture.h"

#include "platform/FileAttributes.h"
#include "platform/ui/FolderTree.h"
#include "platform/FolderReader.h"
#include "cleanup/ui/IgnoreListController.h"
#include "results/ui/CheckListBox.h"
#include "scan/SearchRec.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QLabel>
#include <QListWidget>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QProgressBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

using namespace miotelnik;
using namespace miotelnik::test;

namespace {

const QString kDeleted = QStringLiteral("Plik został usunięty !");

class DeletionCommands : public WindowFixture {
protected:
    DeletionCommands() { storeDeletedCount(QStringLiteral("10")); }

    // The paths in the order of deletion, from the location lines.
    QStringList deletedInOrder() const
    {
        QStringList paths;
        for (const QString& line : locations(form->run.lists))
            paths << line.mid(QStringLiteral("Lokalizacja: ").size());
        return paths;
    }
};

}  // namespace

TEST_F(DeletionCommands, DeleteSelectedGoesFromTheLastRowUpAndLeavesTheOthers)
{
    const QStringList files = makeFiles(5);
    list(files);
    form->ListBox1->setRowSelected(1, true);
    form->ListBox1->setRowSelected(3, true);
    focus(4);
    seams.prompts.messageAnswers = {PromptButton::Yes};

    form->Usuwszystko1->trigger();

    ASSERT_EQ(seams.prompts.messages.size(), 1u);
    const MessageRequest& question = seams.prompts.messages[0];
    EXPECT_EQ(question.title, QStringLiteral("Ostrzeżenie"));
    EXPECT_EQ(question.text, QStringLiteral("Czy napewno chcesz usunąć wszystkie zaznaczone obiekty ?\n\n\nTAK = Usuń te "
                                            "pliki teraz,\n\nNIE  = Wykonaj kopię zapasową wszystkich plików przez "
                                            "usunięciem,\n\nAnuluj = Nie wykonuj żadnych czynności\n\n"
                                            "Zaznaczone do usunięcia: 2 plików, razem 20 bajtów\n")
                                 + files[1] + u'\n' + files[3]
                                 + QStringLiteral("\n\nŻaden z zaznaczonych plików nie ma ryzyka „Wysokie” ani wyższego."));
    EXPECT_EQ(question.icon, PromptIcon::Warning);
    EXPECT_EQ(question.buttons, PromptButton::Yes | PromptButton::No | PromptButton::Cancel);
    EXPECT_EQ(question.defaultButton, PromptButton::Yes);

    EXPECT_EQ(deletedInOrder(), (QStringList{files[3], files[1]}));
    EXPECT_EQ(rows(), (QStringList{files[0], files[2], files[4]}));
    for (int i : {0, 2, 4})
        EXPECT_TRUE(QFile::exists(files[i]));
    for (int i : {1, 3})
        EXPECT_FALSE(QFile::exists(files[i]));
    EXPECT_EQ(form->Label12->text(), QStringLiteral("Usunięto zaznaczone pliki"));
    EXPECT_EQ(form->Label24->text(), QStringLiteral("2 plików"));
    EXPECT_EQ(form->Label50->text(), QStringLiteral("3 plików"));
    EXPECT_EQ(logBlocks(form->run.lists).size(), 20);
    EXPECT_EQ(deletedList(form->run.lists).size(), 2);
    EXPECT_EQ(storedDeletedCount(), QStringLiteral("12"));
}

TEST_F(DeletionCommands, NoRunsTheBackupInsteadAndCancelDoesNothing)
{
    for (PromptButton answer : {PromptButton::No, PromptButton::Cancel}) {
        const QStringList files = makeFiles(2);
        list(files);
        form->Zaznaczwszystko1->trigger();
        const QString status = form->Label12->text();
        seams.prompts.messageAnswers = {answer};

        form->deletion->Usuwszystko1Click();

        EXPECT_EQ(rows(), files);
        EXPECT_TRUE(QFile::exists(files[0]) && QFile::exists(files[1]));
        EXPECT_TRUE(deletedList(form->run.lists).isEmpty());
        EXPECT_EQ(form->Label12->text(), status);
        form->results->Wyczylist1Click();
    }
}

// Counters after a deletion from a stored grand total (ListBox2's first
// entry), 64-bit sizes included.
TEST_F(DeletionCommands, CountersAndSizeTextsAfterTheFirstDeletion)
{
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
        form = std::make_unique<TSearchForm>(seams.services());
        storeDeletedCount(QStringLiteral("10"));
        form->ListBox2 = {QString::fromLatin1(c.storedTotal)};
        const QString file = makeFile(QStringLiteral("dane.tmp"), 5000);
        list({file});
        focus(0);

        form->deletion->btnUsunClick();

        SCOPED_TRACE(c.storedTotal);
        EXPECT_FALSE(QFile::exists(file));
        EXPECT_EQ(form->Label20->text(), QString::fromLatin1(c.label20));
        EXPECT_EQ(form->Label26->text(), QString::fromLatin1(c.label26));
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
    for (const char* expected : {"11", "12", "13"}) {
        focus(0);
        form->deletion->btnUsunClick();
        EXPECT_EQ(form->Label15->text(), QString::fromLatin1(expected));
        EXPECT_EQ(storedDeletedCount(), QString::fromLatin1(expected));
    }
    EXPECT_EQ(form->Label24->text(), QStringLiteral("3 plików"));
}

TEST_F(DeletionCommands, WithoutAStoredTotalTheFileStillGoesButTheCountIsLeft)
{
    storeDeletedCount(std::nullopt);
    form->ListBox2 = {QStringLiteral("0")};
    const QString file = makeFile(QStringLiteral("a.tmp"), 2048);
    list({file, makeFile(QStringLiteral("b.tmp"))});
    focus(0);

    form->deletion->btnUsunClick();

    EXPECT_FALSE(QFile::exists(file));
    EXPECT_EQ(rows().size(), 1);
    EXPECT_EQ(deletedList(form->run.lists).size(), 1);
    EXPECT_EQ(form->Label24->text(), QStringLiteral("1 plików"));
    EXPECT_EQ(form->Label20->text(), QStringLiteral("2048"));
    EXPECT_EQ(form->Label26->text(), QStringLiteral("2 Kb,  0 MB"));
    EXPECT_EQ(form->Label18->text(), QStringLiteral("2 KB"));
    EXPECT_EQ(form->Label15->text(), QStringLiteral("0"));
    EXPECT_EQ(form->Label11->text(), QStringLiteral("Znalazłem:"));
    EXPECT_EQ(form->Label50->text(), QStringLiteral("0 plików"));
    EXPECT_EQ(form->Label12->text(), QStringLiteral("Zaznaczono plik do usunięcia"));
    EXPECT_FALSE(RegistryHive().keyExists(QStringLiteral("Miotelnik\\Usunieto")));
}

TEST_F(DeletionCommands, TheRecordedTextsDescribeTheDeletedFile)
{
    const QString other = makeFile(QStringLiteral("inny.tmp"), 700'000);
    const QString file = makeFile(QStringLiteral("setup.log"), 0);
    list({other, file});
    form->ListBox1->setCurrentRow(0);
    form->results->ListBox1Click();  // the details describe another file
    focus(1);

    form->deletion->btnUsunClick();

    ASSERT_EQ(logBlocks(form->run.lists).size(), 10);
    EXPECT_EQ(logBlocks(form->run.lists)[1], QStringLiteral("Plik: setup.log"));
    EXPECT_EQ(logBlocks(form->run.lists)[2], QStringLiteral("Lokalizacja: ") + file);
    EXPECT_EQ(logBlocks(form->run.lists)[4], QStringLiteral("Rozmiar: 0 bajtów,  0 KB"));
    EXPECT_EQ(logBlocks(form->run.lists)[6], QStringLiteral("Ryzyko przy usuwaniu: Bardzo wysokie"));
    EXPECT_EQ(locations(form->run.lists), QStringList{QStringLiteral("Lokalizacja: ") + file});
    EXPECT_EQ(htmlBlocks(form->run.lists).size(), 43);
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
    form->results->ListBox1Click();
    QFile::remove(gone);
    focus(1);

    form->deletion->btnUsunClick();

    EXPECT_EQ(rows(), QStringList{assessed});
    EXPECT_EQ(form->Label12->text(), kDeleted);
    EXPECT_EQ(form->Label24->text(), QStringLiteral("1 plików"));
    EXPECT_TRUE(form->ListBox3.isEmpty());
    ASSERT_EQ(logBlocks(form->run.lists).size(), 10);
    EXPECT_EQ(logBlocks(form->run.lists)[1], QStringLiteral("Plik: zniknal.bak"));
    EXPECT_EQ(logBlocks(form->run.lists)[3], QStringLiteral("Typ pliku: .bak"));
    EXPECT_EQ(logBlocks(form->run.lists)[4], QStringLiteral("Rozmiar: -"));
}

TEST_F(DeletionCommands, EnterDeletesTheFocusedFileAndEscDoesNot)
{
    const QStringList files = makeFiles(2);
    list(files);
    form->ListBox1->setCurrentRow(1);

    QTest::keyClick(form->ListBox1, Qt::Key_Escape);
    EXPECT_TRUE(QFile::exists(files[1]));
    EXPECT_EQ(rows(), files);

    QTest::keyClick(form->ListBox1, Qt::Key_Return);
    EXPECT_FALSE(QFile::exists(files[1]));
    EXPECT_TRUE(QFile::exists(files[0]));
    EXPECT_EQ(rows(), QStringList{files[0]});
    EXPECT_EQ(form->Label12->text(), kDeleted);

    form->btnUsun->setEnabled(false);  // during a scan
    QTest::keyClick(form->ListBox1, Qt::Key_Return);
    EXPECT_TRUE(QFile::exists(files[0]));
}

// Enter deletes only on the results list and on the delete button; in any
// other control it does that control's own work.
TEST_F(DeletionCommands, EnterElsewhereDeletesNothing)
{
    struct Case {
        const char* owner;
        QWidget* (*widget)(TSearchForm&);
        bool deletes;
    };
    const Case cases[] = {
        {"ListBox1", [](TSearchForm& f) -> QWidget* { return f.ListBox1; }, true},
        {"btnUsun", [](TSearchForm& f) -> QWidget* { return f.btnUsun; }, true},
        {"Edit6", [](TSearchForm& f) -> QWidget* { return f.ignoreList->Edit6; }, false},
        {"DhCheckFolder1", [](TSearchForm& f) -> QWidget* { return f.DhCheckFolder1; }, false},
        {"ListaIgnorowania", [](TSearchForm& f) -> QWidget* { return f.ignoreList->ListaIgnorowania; }, false},
        {"Button5", [](TSearchForm& f) -> QWidget* { return f.ignoreList->Button5; }, false},
        {"Button9", [](TSearchForm& f) -> QWidget* { return f.Button9; }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.owner);
        const QString file = makeFile(QStringLiteral("cel.tmp"), 1);
        form->ListBox1->clear();
        list({file});
        form->ListBox1->setCurrentRow(0);
        form->ignoreList->ListaIgnorowania->clear();
        form->ignoreList->ListaIgnorowania->addRow(QStringLiteral("/wpis"));
        form->ignoreList->ListaIgnorowania->setCurrentRow(0);
        form->ignoreList->Edit6->setText(QStringLiteral("*.nowy"));

        QTest::keyClick(c.widget(*form), Qt::Key_Return);
        QTest::keyClick(c.widget(*form), Qt::Key_Enter);  // the keypad's
        EXPECT_EQ(QFile::exists(file), !c.deletes);
        EXPECT_EQ(form->ignoreList->ListaIgnorowania->rows().contains(QStringLiteral("*.nowy")), std::string(c.owner) == "Edit6");
    }
}

// The row Enter and "Usuń plik !" act on wears a frame of its own, whether
// or not it is selected and without the window having the keyboard focus.
TEST_F(DeletionCommands, TheFocusedRowIsAlwaysDrawnAsSuch)
{
    list(makeFiles(3));
    form->show();
    form->ListBox1->setRowSelected(0, true);
    focus(2);
    const QImage image = form->ListBox1->viewport()->grab().toImage();
    auto framePixels = [&](int row) {
        const QRect rect = form->ListBox1->rowRect(row);
        int lit = 0;
        for (int x = rect.left() + 30; x < rect.right() - 30; ++x)  // the top edge, clear of the check box
            lit += qGray(image.pixel(x, rect.top())) > 128;
        return lit;
    };
    EXPECT_GT(framePixels(2), 20);
    EXPECT_EQ(framePixels(1), 0);

    focus(0);  // the selected row, focused too
    const QImage again = form->ListBox1->viewport()->grab().toImage();
    const QRect selected = form->ListBox1->rowRect(0);
    const QRgb inside = again.pixel(selected.center().x() + 100, selected.center().y());
    int frame = 0;
    for (int x = selected.left() + 30; x < selected.right() - 30; ++x)
        frame += again.pixel(x, selected.top()) != inside;
    EXPECT_GT(frame, 20);
}

// A right-click moves the focus; the pop-up's commands then act on that row,
// assessed, not on the file assessed before.
TEST_F(DeletionCommands, PopUpCommandsActOnTheRightClickedRow)
{
    const QStringList files = makeFiles(2);
    for (const QString& file : files)
        QFile::setPermissions(file, QFile::ReadOwner);
    list(files);
    form->show();
    form->ListBox1->setCurrentRow(0);
    form->results->ListBox1Click();
    ASSERT_EQ(form->Edit3, files[0]);

    const QPoint second = form->ListBox1->rowRect(1).center();
    QTest::mouseClick(form->ListBox1->viewport(), Qt::RightButton, {}, second);
    emit form->ListBox1->customContextMenuRequested(second);
    form->PopupMenu->hide();
    EXPECT_EQ(form->ListBox1->currentRow(), 1);
    EXPECT_EQ(form->Edit3, files[1]);

    form->Zmie1->trigger();
    EXPECT_TRUE(QFileInfo(files[1]).permissions() & QFile::WriteOwner);
    EXPECT_FALSE(QFileInfo(files[0]).permissions() & QFile::WriteOwner);

    // Moved by the program without an assessment: the command assesses first.
    focus(0);
    form->Szczegyobiektu1->trigger();
    EXPECT_EQ(form->Edit3, files[0]);
}

// After a scan, the found file's folder is swapped for a link to another
// folder holding a file of the same name: nothing is deleted.
TEST_F(DeletionCommands, ASwappedFolderDoesNotRedirectTheDeletion)
{
    QDir top(folder.path());
    ASSERT_TRUE(top.mkpath(QStringLiteral("skan/stare")));
    ASSERT_TRUE(top.mkpath(QStringLiteral("inne")));
    const QString found = makeFile(QStringLiteral("skan/stare/a.tmp"), 10);
    const QString twin = makeFile(QStringLiteral("inne/a.tmp"), 4096);
    SearchRec rec;
    ASSERT_TRUE(factsAt(found, rec.Facts));
    bool goOn = true;
    form->scan->hlcFileSearch0FileFound(nullptr, found, rec, goOn);
    ASSERT_TRUE(QTest::qWaitFor([&] { return form->ListBox1->count() == 1; }));  // the find became a row
    storeDeletedCount(QStringLiteral("10"));

    ASSERT_TRUE(QDir(top.filePath(QStringLiteral("skan/stare"))).removeRecursively());
    ASSERT_TRUE(QFile::link(top.filePath(QStringLiteral("inne")), top.filePath(QStringLiteral("skan/stare"))));
    form->ListBox1->setCurrentRow(0);
    form->deletion->btnUsunClick();

    EXPECT_TRUE(QFile::exists(twin));
    EXPECT_EQ(rows(), QStringList{found});
    // No scan ran here, so the row is reached below its own folder (now the
    // link): the file there is not the one the walk saw.
    EXPECT_EQ(form->Label12->text(), QStringLiteral("Plik podmieniony - nie usunięto !"));
    EXPECT_EQ(form->statusLine(),
              QStringLiteral("Nie usunięto %1: pod tą nazwą jest teraz inny plik niż ten, który znaleziono.").arg(found));
    EXPECT_EQ(storedDeletedCount(), QStringLiteral("10"));
    EXPECT_TRUE(deletedList(form->run.lists).isEmpty());
}

TEST_F(DeletionCommands, SingleDeleteWithNothingToDelete)
{
    form->deletion->btnUsunClick();
    EXPECT_EQ(form->Label12->text(), QStringLiteral("Brak plików do usunięcia !"));
    EXPECT_TRUE(seams.prompts.messages.empty());

    const QString file = makeFile(QStringLiteral("a.tmp"));
    list({file});  // listed, but no row has the focus
    form->deletion->btnUsunClick();
    EXPECT_TRUE(QFile::exists(file));
    EXPECT_EQ(rows().size(), 1);
    EXPECT_EQ(form->Label12->text(), QStringLiteral("Zaznacz plik do usunięcia !"));
    EXPECT_TRUE(deletedList(form->run.lists).isEmpty());
}

TEST_F(DeletionCommands, DeleteOneFromThePopUpHidesTheAlert)
{
    const QString big = makeFile(QStringLiteral("duzy.tmp"), 20'000'000);
    list({big, makeFile(QStringLiteral("b.tmp"))});
    form->ListBox1->setCurrentRow(0);
    form->results->ListBox1Click();
    EXPECT_FALSE(form->Alert_Wysoki->isHidden());

    form->Usuplik1->trigger();

    EXPECT_FALSE(QFile::exists(big));
    EXPECT_TRUE(form->Alert_Wysoki->isHidden());
    EXPECT_EQ(form->LabelAlerty->text(), QStringLiteral("-"));
}

TEST_F(DeletionCommands, QuickDeleteOnAnEmptyListOnlySaysSo)
{
    const QString status = form->Label12->text();
    form->deletion->SpeedButton4Click();
    EXPECT_EQ(seams.prompts.messageTexts(),
              QStringList{QStringLiteral("Brak plików na liście przeznaczonych do usunięcia !")});
    EXPECT_EQ(form->Label12->text(), status);
    EXPECT_EQ(form->Label24->text(), QStringLiteral("0 plików"));
}

TEST_F(DeletionCommands, QuickDeleteRemovesEveryRowAndFileWithoutAQuestion)
{
    const QStringList files = makeFiles(4);
    list(files);
    QFile::remove(files[2]);  // gone already: its row goes all the same

    form->deletion->SpeedButton4Click();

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
// A long quick delete keeps the window turning: the close is refused with a
// word of why, other controls take no command, and Esc stops the loop after
// the file it is at, leaving the list, run lists and stored total in step
// with what was deleted.
TEST_F(DeletionCommands, ALongDeleteLoopCanBeStoppedAndNotClosed)
{
    const int count = 3000;
    const QStringList files = makeFiles(count, 0);
    list(files);
    form->show();
    // At the loop's turns, once the gauge has moved: close, two clicks, Esc.
    QTimer turns;
    QObject::connect(&turns, &QTimer::timeout, form.get(), [&] {
        if (form->EncartaGauge->value() == 0)
            return;
        turns.stop();
        EXPECT_FALSE(form->close());
        QTest::mouseClick(form->Button1, Qt::LeftButton);  // "Zamknij program": swallowed
        QTest::mouseClick(form->Bezpieczny, Qt::LeftButton);  // a scan start: swallowed
        QTest::keyClick(form->ListBox1, Qt::Key_Escape);
    });
    turns.start(0);

    form->deletion->SpeedButton4Click();

    EXPECT_FALSE(turns.isActive());
    EXPECT_TRUE(form->isVisible());
    ASSERT_EQ(seams.prompts.messages.size(), 1u);
    EXPECT_EQ(seams.prompts.messages[0].text, TSearchForm::kDeletionRunningText);
    const qsizetype deleted = form->run.lists.deletedCount();
    const qsizetype left = rows().size();
    EXPECT_GT(deleted, 0);
    EXPECT_GT(left, 0);
    EXPECT_EQ(deleted + left, count);
    EXPECT_EQ(deletedList(form->run.lists).size(), deleted);
    EXPECT_EQ(storedDeletedCount(), QString::number(10 + deleted));
    EXPECT_EQ(form->Label15->text(), QString::number(10 + deleted));
    for (int i = 0; i < count; ++i)
        EXPECT_EQ(QFile::exists(files[i]), i < left) << i;
    EXPECT_EQ(form->Label12->text(), QStringLiteral("Przerwano, usunięto: %1").arg(deleted));
    EXPECT_EQ(form->Label50->text(), QStringLiteral("%1 plików").arg(left));
    EXPECT_FALSE(form->btnStop->isEnabled());
    EXPECT_TRUE(form->close());  // over: the window may go
}

TEST_F(DeletionCommands, AFileThatCannotBeDeletedKeepsItsRow)
{
    const QString inUse = makeFile(QStringLiteral("otwarty.tmp"), 10);
    const QString readOnly = makeFile(QStringLiteral("chroniony.tmp"), 10);
    QFile::setPermissions(readOnly, QFile::ReadOwner | QFile::ReadGroup);
    const QString replaced = makeFile(QStringLiteral("folder.tmp"), 10);
    QFile::remove(replaced);
    QDir().mkpath(replaced + QStringLiteral("/w srodku"));  // a folder where the file was: unlink refuses it
    FileHolder holder(inUse);

    const std::pair<QString, QString> cases[] = {
        {inUse, QStringLiteral("Plik jest w użyciu - nie usunięto !")},
        {readOnly, QStringLiteral("Tylko do odczytu - pominięto !")},
        {replaced, QStringLiteral("Nie można usunąć pliku !")},
    };
    for (const auto& [path, text] : cases) {
        form->results->Wyczylist1Click();
        list({path});
        focus(0);

        form->deletion->btnUsunClick();

        SCOPED_TRACE(path.toStdString());
        EXPECT_TRUE(QFileInfo::exists(path));
        EXPECT_EQ(rows(), QStringList{path});
        EXPECT_EQ(form->Label12->text(), text);
    }
    EXPECT_TRUE(deletedList(form->run.lists).isEmpty());
    EXPECT_TRUE(logBlocks(form->run.lists).isEmpty());
    EXPECT_TRUE(locations(form->run.lists).isEmpty());
    EXPECT_TRUE(form->ListBox3.isEmpty());
    EXPECT_EQ(form->Label24->text(), QStringLiteral("0 plików"));
    EXPECT_EQ(storedDeletedCount(), QStringLiteral("10"));

    // In a loop the kept files stay listed and the others go.
    const QString ordinary = makeFile(QStringLiteral("zwykly.tmp"), 10);
    form->results->Wyczylist1Click();
    list({inUse, ordinary, readOnly});
    form->deletion->SpeedButton4Click();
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
    form->results->ListBox1Click();

    form->Zmie1->trigger();
    EXPECT_EQ(form->Label12->text(), QStringLiteral("Ustawiono normalny atrybut..."));
    EXPECT_FALSE(*readAttributes(file) & fa::ReadOnly);

    form->deletion->btnUsunClick();
    EXPECT_FALSE(QFile::exists(file));

    // The last assessed file is gone now: nothing to clear.
    form->deletion->Zmie1Click();
    EXPECT_EQ(form->Label12->text(), QStringLiteral("Atrybutu nie zmieniono !"));
}

// A scan may end while a delete loop runs (the loop lets the window turn):
// the end of the run (finds made rows, the ignore pass) waits for the loop,
// so the loop deletes exactly the rows it was given, the finds of the run
// are listed, and the scan's own state ends with the scan.
TEST_F(DeletionCommands, ADeleteLoopAcrossTheEndOfAScanDeletesOnlyTheSelectedFiles)
{
    const int count = 3000;
    const QStringList files = makeFiles(count, 0);
    list(files);
    // The end of the run takes the first row away (ignored), which shifts
    // every row below it.
    form->ignoreList->ListaIgnorowania->addRow(files[0]);
    QTemporaryDir scanned;
    const QString found = scanned.filePath(QStringLiteral("nowy.tmp"));
    QFile(found).open(QIODevice::WriteOnly);
    auto* model = qobject_cast<QFileSystemModel*>(form->DhCheckFolder1->model());
    ASSERT_NE(model, nullptr);
    form->DhCheckFolder1->setCurrentIndex(model->index(scanned.path()));
    ASSERT_EQ(form->DhCheckFolder1->currentFolder(), scanned.path());

    form->Bezpieczny->click();
    ASSERT_TRUE(form->scanRunning());
    for (int row = 1; row < count; row += 2)
        form->ListBox1->setRowSelected(row, true);
    seams.prompts.messageAnswers = {PromptButton::Yes};
    form->deletion->Usuwszystko1Click();

    for (int i = 0; i < count; ++i)
        ASSERT_EQ(QFile::exists(files[i]), i % 2 == 0) << i;
    QDeadlineTimer deadline(60'000);
    while (form->scanRunning() || form->btnStop->isEnabled() || !rows().contains(found)) {
        ASSERT_FALSE(deadline.hasExpired());
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    QStringList expected;
    for (int i = 2; i < count; i += 2)
        expected << files[i];
    expected << found;
    EXPECT_EQ(rows(), expected);
    EXPECT_EQ(form->run.lists.deletedCount(), count / 2);
    EXPECT_TRUE(form->close());
}

// After a single delete the row that took the focus is assessed at once, so
// its risk shows before the next Enter; a row whose file is gone says so
// instead of showing the deleted file's details. Keypad Enter is Enter.
TEST_F(DeletionCommands, AfterADeletionTheNewlyFocusedRowIsAssessed)
{
    const QStringList files = makeFiles(3);
    list(files);
    QFile::remove(files[1]);
    form->ListBox1->setCurrentRow(0);
    form->results->ListBox1Click();
    ASSERT_EQ(form->run.lastAssessedPath, files[0]);

    QTest::keyClick(form->ListBox1, Qt::Key_Return);
    EXPECT_FALSE(QFile::exists(files[0]));
    EXPECT_EQ(form->Label12->text(), kDeleted);
    EXPECT_EQ(form->run.lastAssessedPath, files[1]);
    EXPECT_EQ(form->LabelAlerty->text(), QStringLiteral("Brak pliku"));
    EXPECT_EQ(form->statusLine(), QStringLiteral("Plik już nie istnieje: ") + files[1]);

    QTest::keyClick(form->ListBox1, Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_EQ(rows(), QStringList{files[2]});
    EXPECT_EQ(form->Label12->text(), kDeleted);
    EXPECT_EQ(form->run.lastAssessedPath, files[2]);
    EXPECT_TRUE(form->statusLine().startsWith(QStringLiteral("Plik: plik3.tmp"))) << form->statusLine().toStdString();
    EXPECT_EQ(form->LabelAlerty->text(), form->results->lastAssessment()->shortText);
}
