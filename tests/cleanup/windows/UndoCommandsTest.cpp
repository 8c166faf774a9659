// Undo on the main window: what "Usuń wszystkie zaznaczone pliki" removed
// comes back with "Cofnij ostatnie czyszczenie" and leaves the list of past
// cleanings; a cleaning that would not fit asks whether to go on without
// undo, and "Nie" removes nothing.

#include "tests/cleanup/windows/WindowFixture.h"

#include "app/ui/UndoWindow.h"

#include <QFile>
#include <QPushButton>
#include <QTreeWidget>

using namespace miotelnik;
using namespace miotelnik::test;

namespace {

class UndoCommands : public WindowFixture {
protected:
    // Lists the files, selects them all, queues one Yes for the confirmation and runs the command;
    // the rows still listed afterwards are returned.
    QStringList deleteAll(const QStringList& files)
    {
        list(files);
        form->ListBox1->selectAll();
        seams.prompts.messageAnswers.push_back(PromptButton::Yes);
        form->Usuwszystko1->trigger();
        return rows();
    }
};

}  // namespace

TEST_F(UndoCommands, TheLastCleaningComesBackAndLeavesTheList)
{
    const QStringList files = makeFiles(3, 100);
    EXPECT_TRUE(deleteAll(files).isEmpty());
    for (const QString& file : files)
        EXPECT_FALSE(QFile::exists(file));

    // A window built after the deletion shows the stored cleanings: one row, with the file count
    // in column 2 and the command's name in column 4.
    UndoWindow window(seams.prompts);
    ASSERT_EQ(window.ListaCofniec->topLevelItemCount(), 1);
    const QTreeWidgetItem* row = window.ListaCofniec->topLevelItem(0);
    EXPECT_EQ(row->text(2), QStringLiteral("3"));
    EXPECT_EQ(row->text(4), QStringLiteral("Usuń wszystkie zaznaczone pliki"));

    // Counting the messages first means undo must add exactly one, the summary of what came back.
    const std::size_t asked = seams.prompts.messages.size();
    form->CofnijOstatnie1->trigger();
    ASSERT_EQ(seams.prompts.messages.size(), asked + 1);
    EXPECT_TRUE(seams.prompts.messages.back().text.startsWith(QStringLiteral("Przywrócono plików: 3.")))
        << seams.prompts.messages.back().text.toStdString();
    for (const QString& file : files) {
        EXPECT_TRUE(QFile::exists(file));
        EXPECT_EQ(QFileInfo(file).size(), 100);
    }
    // Rereading the store shows the undone cleaning gone and CofnijOstatnie disabled.
    window.refresh();
    EXPECT_EQ(window.ListaCofniec->topLevelItemCount(), 0);
    EXPECT_FALSE(window.CofnijOstatnie->isEnabled());
}

TEST_F(UndoCommands, ACleaningThatWouldNotFitAsksFirst)
{
    // A 10-byte limit against two 100-byte files (200 bytes) means the cleaning cannot be kept for
    // undo, so a second question is asked.
    form->deletion->setUndoLimits([] {
        UndoLimits limits;
        limits.maxBytes = 10;
        return limits;
    });
    const QStringList files = makeFiles(2, 100);
    // The first answer confirms the deletion and the second, No, refuses to go on without undo.
    seams.prompts.messageAnswers = {PromptButton::Yes, PromptButton::No};
    list(files);
    form->ListBox1->selectAll();
    form->Usuwszystko1->trigger();
    ASSERT_EQ(seams.prompts.messages.size(), 2u);
    EXPECT_EQ(seams.prompts.messages[1].buttons, PromptButton::Yes | PromptButton::No);
    EXPECT_TRUE(seams.prompts.messages[1].text.contains(QStringLiteral("bez możliwości cofnięcia")));
    EXPECT_EQ(rows(), files) << "answered No: nothing goes";
    for (const QString& file : files)
        EXPECT_TRUE(QFile::exists(file));

    seams.prompts.messageAnswers = {PromptButton::Yes, PromptButton::Yes};
    form->ListBox1->selectAll();
    form->Usuwszystko1->trigger();
    EXPECT_TRUE(rows().isEmpty()) << "answered Yes: removed without undo";
    // Answered Yes, the files go and nothing is kept for undo.
    EXPECT_TRUE(UndoStore().list().isEmpty());
}
