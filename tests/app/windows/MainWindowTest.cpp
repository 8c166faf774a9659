// The main window shell: its frame, tabs, left column, pop-up menu, timers,
// and the order of its creation, ending and destruction steps.

#include "results/ui/CheckListBox.h"
#include "platform/ui/FittingLabel.h"
#include "platform/ui/FolderPathField.h"
#include "platform/ui/FolderTree.h"
#include "app/ui/HintDisplayTime.h"
#include "app/ui/ProgramWindows.h"
#include "app/ui/SearchForm.h"
#include "platform/SpecialFolders.h"
#include "backup/ui/BackupController.h"
#include "cleanup/Deletion.h"
#include "cleanup/IgnoreList.h"
#include "cleanup/RiskPolicy.h"
#include "reports/FoundFileList.h"
#include "results/FileLocation.h"
#include "results/RiskAssessment.h"
#include "support/CaptionFit.h"
#include "support/InLanguage.h"
#include "support/Scripted.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFileSystemModel>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QStatusBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>
#include <QToolTip>
#include <memory>

using namespace miotelnik;

namespace {

// Each test gets a fresh form built on scripted services, with every creation and destruction step
// name appended to steps.
class MainWindow : public ::testing::Test {
protected:
    // The scripted services record each message the form shows in prompts.messages and answer with
    // the preset prompts.messageAnswers.
    test::ScriptedServices seams;
    QStringList steps;
    // Members are initialised in declaration order, so seams and steps exist before the form is
    // built. The form's step callback appends to steps during construction.
    std::unique_ptr<TSearchForm> form =
        std::make_unique<TSearchForm>(seams.services(), [this](const QString& step) { steps << step; });

    // Finds a named descendant of the form. A missing one is recorded as a test failure but
    // returns null, so callers that go on must check it.
    template <typename W = QWidget>
    W* child(const char* name)
    {
        W* widget = form->findChild<W*>(QString::fromLatin1(name));
        EXPECT_NE(widget, nullptr) << name;
        return widget;
    }

    int terminations = 0;
    // Connect before the action under test, because terminateRequested emitted earlier would not
    // be counted.
    void countTerminations()
    {
        QObject::connect(form.get(), &TSearchForm::terminateRequested, [this] { ++terminations; });
    }
};

// The design size is the default and the smallest; a larger window gives
// its room to the results list, the tabs and the gauge.
TEST_F(MainWindow, FrameHasTheDesignSizeAndGrows)
{
    EXPECT_EQ(form->windowTitle(), QStringLiteral(" Miotelnik 8.0 Professional") + QString(175, u' '));
    EXPECT_EQ(form->size(), QSize(886, 488));
    EXPECT_EQ(form->minimumSize(), QSize(886, 488));
    EXPECT_TRUE(form->windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
    EXPECT_TRUE(form->windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
    EXPECT_EQ(child<QProgressBar>("EncartaGauge")->size(), QSize(687, 15));

    form->show();
    const QSize list = form->ListBox1->size();
    // The window grows by 400 by 300. The list grows by exactly that, and the gauge's width grows
    // from 687 to 1087 while it keeps its left edge.
    form->resize(1286, 788);
    // Lets the layout apply the new size before the geometries are read.
    QApplication::processEvents();
    EXPECT_EQ(child<QProgressBar>("EncartaGauge")->geometry(), QRect(198, 753, 1087, 15));
    EXPECT_EQ(form->ListBox1->size(), list + QSize(400, 300));
    // Button1 stays anchored 5 pixels from the right edge.
    EXPECT_EQ(form->Button1->geometry().right(), 1286 - 5);
    // The status bar's bottom is 787, the last pixel row of a window 788 high.
    EXPECT_EQ(form->StatusBar1->geometry().bottom(), 787);
    // At start the status line says where the log of the run will go.
    EXPECT_EQ(form->statusLine(), QStringLiteral("Log usunięć zapiszę przy zamknięciu programu w: ") + folders::home());
    form->setStatusLine(QStringLiteral("Gotowe !"));
    EXPECT_EQ(form->statusLine(), QStringLiteral("Gotowe !"));
}

TEST_F(MainWindow, SevenTabsInOrderFirstActive)
{
    const std::pair<const char*, const char*> expected[] = {
        {"TabSheet1", "Skanowanie..."}, {"TabSheet3", "Typy plików"}, {"TabSheet4", "Opisy formatów"},
        {"TabSheet6", "Odzyskiwanie"},  {"TabSheet7", "Ignorowania"}, {"TabSheet2", "Ustawienia"},
        {"TabSheet5", "O programie"},
    };
    // Object names are not in tab order. The page order, not the numbering, is what is checked.
    auto* pages = child<QTabWidget>("PageControl");
    ASSERT_EQ(pages->count(), 7);
    for (int i = 0; i < 7; ++i) {
        EXPECT_EQ(pages->widget(i)->objectName(), QString::fromLatin1(expected[i].first));
        EXPECT_EQ(pages->tabText(i), QString::fromUtf8(expected[i].second));
    }
    EXPECT_EQ(pages->currentWidget(), form->TabSheet1);
    EXPECT_EQ(pages->size(), QSize(690, 453));
    // The tab size is checked on the first tab only.
    EXPECT_EQ(pages->tabBar()->tabRect(0).size(), QSize(84, 37));
}

TEST_F(MainWindow, LeftColumnHasEveryControlWithItsDesignText)
{
    const std::pair<const char*, const char*> labels[] = {
        {"Label12", "Czekam na potwierdzenie..."},
        {"Label11", "Znalazłem:"}, {"Label50", "0 plików"},
        {"Label47", "Zignorowano:"}, {"Label48", "0 plików"},
        {"Label19", "Usunięto teraz:"}, {"Label24", "0 plików"}, {"Label18", "0 KB"},
        {"Label13", "Usunięto plików:"}, {"Label15", "0"},
        {"Label14", "Ilość skanowań:"}, {"Label16", "0"},
        {"Label21", "Usunięto bajtów:"}, {"Label20", "0"},
        {"Label25", "Rozmiar całości:"}, {"Label26", "0"},
        {"Label23", "Ostatnio skanow.:"}, {"Label22", "0"},
        {"Label10", "Alert o typie pliku:"}, {"LabelAlerty", "-"},
        {"Label28", "Data systemowa:"}, {"DataSystemowa", "-"},
        {"Label27", "00:00"},
    };
    // A label missing from the form fails inside child() and is skipped here, so the remaining
    // labels are still checked.
    for (auto [name, text] : labels)
        if (auto* label = child<QLabel>(name)) {
            EXPECT_EQ(label->text(), QString::fromUtf8(text)) << name;
        }
    // Only these labels are checked for bold. The rest are not checked either way.
    for (const char* bold : {"Label12", "Label11", "Label50", "Label47", "Label48", "Label19", "Label24", "Label18",
                             "LabelAlerty"})
        EXPECT_TRUE(child<QLabel>(bold)->font().bold()) << bold;

    // The four start buttons share one caption and are told apart by their object names.
    const std::pair<const char*, const char*> buttons[] = {
        {"Bezpieczny", ">> Rozpocznij skanowanie"}, {"Button9", ">> Rozpocznij skanowanie"},
        {"btnSearch", ">> Rozpocznij skanowanie"},  {"Button11", ">> Rozpocznij skanowanie"},
        {"btnUsun", "Usuń plik !"},                 {"btnStop", "Anuluj skanow."},
        {"Button4", "Pełna lista"},                 {"Button1", "Zamknij program"},
    };
    for (auto [name, text] : buttons)
        if (auto* button = child<QPushButton>(name)) {
            EXPECT_EQ(button->text(), QString::fromUtf8(text)) << name;
        }

    // Design states: only the safe mode's start button shows; no scan runs.
    EXPECT_TRUE(form->Bezpieczny->isVisibleTo(form.get()));
    for (QPushButton* hidden : {form->Button9, form->btnSearch, form->Button11})
        EXPECT_FALSE(hidden->isVisibleTo(form.get()));
    EXPECT_FALSE(form->btnStop->isEnabled());
    EXPECT_FALSE(form->scanRunning());
    // btnUsun is a small button only 13 by 14 pixels.
    EXPECT_EQ(form->btnUsun->size(), QSize(13, 14));
    EXPECT_FALSE(form->Label27->isVisibleTo(form.get()));
    for (const char* image : {"Alert_Niski", "Alert_Sredni", "Alert_Wysoki"}) {
        // The three alert images are hidden at design time and keep their 22 by 22 size.
        EXPECT_FALSE(child(image)->isVisibleTo(form.get())) << image;
        EXPECT_EQ(child(image)->size(), QSize(22, 22));
    }
    EXPECT_EQ(child("Animate1")->size(), QSize(67, 35));
    EXPECT_NE(child<QToolButton>("SpeedButton4"), nullptr);
    EXPECT_TRUE(form->Bezpieczny->toolTip().startsWith(QStringLiteral("Rozpocznij wyszukiwanie.\n\n")));
    EXPECT_EQ(form->btnStop->toolTip(), QStringLiteral("Przerwij dalsze przeszukiwanie dysku."));
}

// Every caption of the fixed layout fits its place: nothing is cut off.
TEST_F(MainWindow, DesignTextsFitTheirControls)
{
    // Empty, word-wrapped and hidden labels are skipped, and so is the status panel.
    for (QLabel* label : form->findChildren<QLabel*>()) {
        if (label->text().isEmpty() || label->wordWrap() || !label->isVisibleTo(form.get()) ||
            label->objectName() == QStringLiteral("StatusPanel"))
            continue;
        const QSize text = QFontMetrics(label->font()).size(0, label->text());
        EXPECT_LE(text.width(), label->width()) << label->objectName().toStdString();
        // One pixel of slack is allowed in height.
        EXPECT_LE(text.height(), label->height() + 1) << label->objectName().toStdString();
        // The left column's captions stay in it; the risk legend sits under the list.
        if (label->parentWidget()->objectName() != QStringLiteral("RiskLegend"))
            EXPECT_LE(label->mapTo(form.get(), QPoint(label->width(), 0)).x(), 196) << label->objectName().toStdString();
    }
    for (QPushButton* button : form->findChildren<QPushButton*>()) {
        // A button must be at least 6 pixels wider than its caption, and a tab 4 pixels wider.
        if (button == form->btnUsun)
            continue;  // draws a glyph only
        const int text = QFontMetrics(button->font()).horizontalAdvance(button->text());
        EXPECT_LE(text + 6, button->width()) << button->objectName().toStdString();
    }
    QTabBar* tabs = form->PageControl->tabBar();
    for (int i = 0; i < tabs->count(); ++i)
        EXPECT_LE(QFontMetrics(tabs->font()).horizontalAdvance(tabs->tabText(i)) + 4, tabs->tabRect(i).width());
    // "Zamknij program" beside the tabs, not over them.
    const QRect lastTab = tabs->tabRect(tabs->count() - 1).translated(tabs->mapTo(form.get(), QPoint()));
    EXPECT_LT(lastTab.right(), form->Button1->geometry().left());
    // 885 is the last pixel column of the 886-wide design window.
    EXPECT_LE(form->Button1->geometry().right(), 885);
}

// The status and total labels of the left column are narrower than many of
// the program's texts: those are drawn smaller, never cut.
TEST_F(MainWindow, LongStatusTextsFitTheLeftColumn)
{
    const QStringList texts = {
        QStringLiteral("Plik tylko do odczytu - nie usunięto !"), QStringLiteral("Plik jest w użyciu - nie usunięto !"),
        QStringLiteral("Dodano plik(i) do listy ignorowań"),     QStringLiteral("Plik podmieniony - nie usunięto !"),
        QStringLiteral("Folder zamieniony - atrybuty bez zmian !"), QStringLiteral("Przerwano - usunięto: 20000 plików"),
        QStringLiteral("Nie można ustawić normalnego atrybutu !"),
    };
    for (const QString& text : texts) {
        form->Label12->setText(text);
        // Label12 must be a FittingLabel. Its fittedFont is the possibly smaller font it draws
        // with, and each text must fit the label's contents rectangle at that font.
        auto* label = qobject_cast<FittingLabel*>(form->Label12);
        ASSERT_NE(label, nullptr);
        EXPECT_LE(QFontMetrics(label->fittedFont()).horizontalAdvance(text), label->contentsRect().width())
            << text.toStdString();
    }
    // A whole-total text of realistic length in Label26, and the longest alert level in
    // LabelAlerty.
    form->Label26->setText(QStringLiteral("38675 Kb,  38 MB"));
    form->LabelAlerty->setText(QStringLiteral("Podwyższony"));  // beside the alert image, not under it
    for (QLabel* value : {form->Label26, form->LabelAlerty}) {
        const auto* fitting = qobject_cast<FittingLabel*>(value);
        ASSERT_NE(fitting, nullptr);
        EXPECT_LE(QFontMetrics(fitting->fittedFont()).horizontalAdvance(value->text()), value->contentsRect().width());
    }
    // The alert text must end before the first alert image starts.
    EXPECT_LT(form->LabelAlerty->geometry().right(), form->Alert_Niski->geometry().left());
}

TEST_F(MainWindow, ResultsListIsACheckListOnBlack)
{
    CheckListBox* list = form->ListBox1;
    EXPECT_EQ(list->objectName(), QStringLiteral("ListBox1"));
    EXPECT_EQ(list->parentWidget(), form->TabSheet1);
    EXPECT_EQ(list->selectionMode(), QAbstractItemView::ExtendedSelection);
    EXPECT_EQ(list->palette().color(QPalette::Base), QColor(Qt::black));
    EXPECT_EQ(list->palette().color(QPalette::Text), QColor(Qt::white));
    EXPECT_TRUE(list->font().bold());
    // A row added through addRow is checkable and starts unchecked.
    list->addRow(QStringLiteral("/home/ala/x.tmp"));
    EXPECT_TRUE(list->model()->flags(list->model()->index(0, 0)).testFlag(Qt::ItemIsUserCheckable));
    EXPECT_EQ(list->checkState(0), Qt::Unchecked);
    EXPECT_EQ(list->sizeHintForRow(0), 19);
    // Right clicks only signal, so the pop-up menu is opened by the form's own handler.
    EXPECT_EQ(list->contextMenuPolicy(), Qt::CustomContextMenu);
}

TEST_F(MainWindow, PopupMenuHasEveryItemInOrder)
{
    // Entries with no text stand for separators. Order and object names are both checked.
    const std::pair<const char*, const char*> expected[] = {
        {"Szczegyobiektu1", "Szczegóły obiektu"},
        {"N5", nullptr},
        {"Zaznaczwszystko1", "Zaznacz wszystkie pliki"},
        {"Usuwszystko1", "Usuń wszystkie zaznaczone pliki"},
        {"N4", nullptr},
        {"Utwrzkopizapasowpliku1", "Zrób kopię tylko wybranego pliku"},
        {"Utwrzkopiwszystkichplikw1", "Utwórz kopię wszystkich plików"},
        {"Odzyskajplikizkopiizapas1", "Odzyskaj pliki z kopii zapasowej"},
        {"N2", nullptr},
        {"Usuplik1", "Usuń tylko jeden zaznaczony plik"},
        {"Usuignorowane1", "Dodaj pliki do listy Ignorowań"},
        {"N3", nullptr},
        {"Zmie1", "Ustaw normalny atrybut"},
        {"Uruchomplik1", "Uruchom zaznaczony plik"},
        {"Iddolokalizacjipliku1", "Idź do lokalizacji pliku..."},
        {"Sortujlist1", "Sortuj alfabetycznie listę "},
        {"N1", nullptr},
        {"RaportHTML", "Exportuj raport do HTMa"},
        {"Zapiszlist1", "Zapisz listę plików"},
        {"Wczytajlist1", "Wczytaj listę plików"},
        {"Wyczylist1", "Czyść listę znalez. plików"},
        {"N6", nullptr},
        {"CofnijOstatnie1", "Cofnij ostatnie czyszczenie"},
        {"CofnijCzyszczenie1", "Cofnij czyszczenie..."},
    };
    const QList<QAction*> actions = form->PopupMenu->actions();
    // The count is checked first so that indexing expected by the actions' positions stays in
    // range.
    ASSERT_EQ(actions.size(), std::size(expected));
    for (size_t i = 0; i < std::size(expected); ++i) {
        EXPECT_EQ(actions[i]->objectName(), QString::fromLatin1(expected[i].first));
        EXPECT_EQ(actions[i]->isSeparator(), expected[i].second == nullptr) << expected[i].first;
        if (expected[i].second) {
            EXPECT_EQ(actions[i]->text(), QString::fromUtf8(expected[i].second));
        }
    }
    EXPECT_EQ(form->PopupMenu->objectName(), QStringLiteral("PopupMenu"));
    // On an empty list no item does anything harmful; only the delete-all
    // command asks its question first.
    // (The undo items open their own window or say there is nothing to
    // undo: their tests are the undo commands'.)
    seams.prompts.messageAnswers = {PromptButton::Cancel};
    // Every item except the undo items is triggered on an empty list.
    for (QAction* action : actions)
        if (!action->objectName().startsWith(QStringLiteral("Cofnij")))
            action->trigger();
    // Exactly one message means no other item showed anything, and the single one is the warning
    // question.
    ASSERT_EQ(seams.prompts.messages.size(), 1u);
    EXPECT_EQ(seams.prompts.messages[0].title, QStringLiteral("Ostrzeżenie"));
}

TEST_F(MainWindow, FolderTreeStartsAtHomeWithTrailingSlash)
{
    // The tree starts at folders::home(), and that text ends with a slash.
    EXPECT_EQ(form->DhCheckFolder1->currentFolder(), folders::home());
    EXPECT_TRUE(form->DhCheckFolder1->currentFolder().endsWith(u'/'));
}

// A chosen folder removed outside the program stays the choice, with no row
// highlighted instead of it, and the scan start says that it is gone.
TEST_F(MainWindow, AChosenFolderThatGoesAwayIsNotSwappedForANeighbour)
{
    FolderTree* tree = form->DhCheckFolder1;
    auto* model = static_cast<QFileSystemModel*>(tree->model());
    const QString home = QDir::homePath();
    // Three sibling folders, so that after b is removed there is a neighbour on each side that
    // could wrongly take its place.
    for (const char* name : {"a", "b", "c"})
        ASSERT_TRUE(QDir(home).mkpath(QString::fromLatin1(name)));
    const QString chosen = home + QStringLiteral("/b");
    form->show();
    // The file system model fills in asynchronously, so the test waits until the entries are there
    // before choosing one.
    QTRY_VERIFY_WITH_TIMEOUT(model->index(home + QStringLiteral("/c")).isValid(), 5000);
    QTRY_VERIFY_WITH_TIMEOUT(model->index(chosen).isValid(), 5000);
    tree->setCurrentIndex(model->index(chosen));
    ASSERT_EQ(tree->currentFolder(), chosen);

    // The chosen folder is deleted behind the model's back. The wait lasts until the model drops
    // the entry, up to ten seconds.
    ASSERT_TRUE(QDir(chosen).removeRecursively());
    QTRY_VERIFY_WITH_TIMEOUT(!model->index(chosen).isValid(), 10000);
    QApplication::processEvents();
    // The choice is still the removed path, and no other row is selected in its place.
    EXPECT_EQ(tree->currentFolder(), chosen);
    EXPECT_TRUE(tree->selectionModel()->selectedIndexes().isEmpty());

    // Starting the safe-mode scan on the removed folder must show one message naming it, and must
    // not start a scan.
    form->scan->BezpiecznyClick();
    ASSERT_EQ(seams.prompts.messages.size(), 1u);
    EXPECT_EQ(seams.prompts.messages[0].text,
              QStringLiteral("Wybrany folder już nie istnieje:\n%1\n\nWybierz w drzewie folder do przeszukania.")
                  .arg(chosen));
    EXPECT_FALSE(form->btnStop->isEnabled());  // no scan started
}

// The field under the tree shows the chosen folder's full path; a typed path
// that names a folder is chosen in the tree at once, one that names none
// changes nothing and the field shows the tree's choice again when left.
TEST_F(MainWindow, FolderPathFieldFollowsTheTreeAndChoosesWhatIsTyped)
{
    FolderTree* tree = form->DhCheckFolder1;
    auto* model = static_cast<QFileSystemModel*>(tree->model());
    const QString home = QDir::homePath();
    for (const char* name : {"a", "b"})
        ASSERT_TRUE(QDir(home).mkpath(QString::fromLatin1(name)));
    form->show();
    // Before any choice the field shows the home folder.
    EXPECT_EQ(form->FolderPath->text(), folders::home());
    QTRY_VERIFY_WITH_TIMEOUT(model->index(home + QStringLiteral("/a")).isValid(), 5000);
    tree->setCurrentIndex(model->index(home + QStringLiteral("/a")));
    EXPECT_EQ(form->FolderPath->text(), home + QStringLiteral("/a"));

    form->FolderPath->setFocus();
    form->FolderPath->selectAll();
    // The path is typed character by character into the selected field. Once it reads home plus
    // "/b", the tree must choose that folder without Return being pressed.
    QTest::keyClicks(form->FolderPath, home + QStringLiteral("/b"));
    EXPECT_EQ(tree->currentFolder(), home + QStringLiteral("/b"));
    EXPECT_EQ(tree->currentIndex(), model->index(home + QStringLiteral("/b")));

    QTest::keyClicks(form->FolderPath, QStringLiteral("rak"));  // ".../brak" names no folder
    EXPECT_EQ(tree->currentFolder(), home + QStringLiteral("/b"));
    // A path that names no folder leaves the tree as it was. The typed path appears in the field's
    // tool tip.
    EXPECT_TRUE(form->FolderPath->toolTip().contains(home + QStringLiteral("/brak")));
    // Return on that path puts the tree's choice back in the field.
    QTest::keyClick(form->FolderPath, Qt::Key_Return);
    EXPECT_EQ(form->FolderPath->text(), home + QStringLiteral("/b"));
}

// Collapsing a folder above the chosen one makes it the choice: a row is
// always highlighted where the scan will search.
TEST_F(MainWindow, CollapsingAFolderAboveTheChoiceChoosesIt)
{
    FolderTree* tree = form->DhCheckFolder1;
    auto* model = static_cast<QFileSystemModel*>(tree->model());
    const QString outer = QDir::homePath() + QStringLiteral("/zewn");
    ASSERT_TRUE(QDir(outer).mkpath(QStringLiteral("wewn")));
    form->show();
    // chooseFolder returns true when the folder exists and is chosen.
    ASSERT_TRUE(tree->chooseFolder(outer + QStringLiteral("/wewn")));
    ASSERT_EQ(tree->currentFolder(), outer + QStringLiteral("/wewn"));
    // Collapsing the parent hides the chosen row. The choice, the selection and the path field
    // must all move to the parent.
    tree->collapse(model->index(outer));
    EXPECT_EQ(tree->currentFolder(), outer);
    EXPECT_EQ(tree->currentIndex(), model->index(outer));
    EXPECT_TRUE(tree->selectionModel()->isSelected(model->index(outer)));
    EXPECT_EQ(form->FolderPath->text(), outer);
}

// Scrolling with the scroll bar is moving around: a folder that changes
// afterwards does not pull the view back to the chosen folder.
TEST_F(MainWindow, TheScrollBarCountsAsBrowsing)
{
    FolderTree* tree = form->DhCheckFolder1;
    auto* model = static_cast<QFileSystemModel*>(tree->model());
    const QString home = QDir::homePath();
    // Thirty folders, so that the tree has something to scroll.
    for (int i = 0; i < 30; ++i)
        ASSERT_TRUE(QDir(home).mkpath(QStringLiteral("folder%1").arg(i)));
    form->show();
    QTRY_VERIFY_WITH_TIMEOUT(model->index(home + QStringLiteral("/folder29")).isValid(), 5000);
    // Gives the view time to lay out the rows before the scroll bar is used.
    QTest::qWait(300);
    QScrollBar* bar = tree->verticalScrollBar();
    bar->triggerAction(QAbstractSlider::SliderToMinimum);
    ASSERT_EQ(bar->value(), 0);
    // A new folder makes the model change after the user has scrolled to the top.
    ASSERT_TRUE(QDir(home).mkpath(QStringLiteral("nowy")));
    QTRY_VERIFY_WITH_TIMEOUT(model->index(home + QStringLiteral("/nowy")).isValid(), 10000);
    // Gives any scroll back to the chosen folder time to happen before the position is checked.
    QTest::qWait(500);
    EXPECT_EQ(bar->value(), 0);
}

TEST_F(MainWindow, NonVisualPartsInTheirDesignStates)
{
    for (ThlcFileSearch* search : {&form->scan->hlcFileSearch0, &form->scan->hlcFileSearch1, &form->scan->hlcFileSearch2,
                                   &form->scan->hlcFileSearch3}) {
        EXPECT_TRUE(search->Recursive);
        EXPECT_FALSE(search->Running());
        EXPECT_TRUE(search->OnFileFound);
        EXPECT_TRUE(search->OnStop);  // the run ends once all four have ended
    }
    // Only the second search has a path-change handler.
    EXPECT_TRUE(form->scan->hlcFileSearch1.OnPathChange);
    EXPECT_FALSE(form->scan->hlcFileSearch0.OnPathChange);

    // Only Timer3 runs from the start. The other timers wait until something starts them.
    EXPECT_EQ(form->scan->Timer1.interval(), 1500);
    EXPECT_FALSE(form->scan->Timer1.isActive());
    EXPECT_EQ(form->scan->Timer2.interval(), 1000);
    EXPECT_FALSE(form->scan->Timer2.isActive());
    EXPECT_EQ(form->scan->Timer3.interval(), 1000);
    EXPECT_TRUE(form->scan->Timer3.isActive());
    EXPECT_EQ(form->results->Timer4.interval(), 5);
    EXPECT_FALSE(form->results->Timer4.isActive());
}

TEST_F(MainWindow, SettingsTabHasModesAndSwitchesInDesignStates)
{
    // RadioButton4 is the safe mode, and it is the only mode selected at design time.
    EXPECT_TRUE(form->settingsTab->RadioButton4->isChecked());
    for (QRadioButton* mode : {form->settingsTab->RadioButton1, form->settingsTab->RadioButton2, form->settingsTab->RadioButton3})
        EXPECT_FALSE(mode->isChecked());
    EXPECT_EQ(form->settingsTab->RadioButton4->text(), QStringLiteral("Bezpieczny") + QString(16, u' ') +
                                              QStringLiteral("(szybki, domyślny)"));
    EXPECT_EQ(form->settingsTab->RadioButton3->text(), QStringLiteral("Zaawansowany") + QString(5, u' ') +
                                              QStringLiteral("(dla doświadczonych)"));
    EXPECT_FALSE(form->settingsTab->CheckBox99->isChecked());
    EXPECT_TRUE(form->settingsTab->CheckBox100->isChecked());
    EXPECT_TRUE(form->settingsTab->CheckBox102->isChecked());
    EXPECT_TRUE(form->settingsTab->cbRecursive->isChecked());
    EXPECT_TRUE(form->settingsTab->CheckBox103->isChecked());
    EXPECT_EQ(form->settingsTab->CheckBox100->text(), QStringLiteral("Zawsze zapisuj logi skanowania"));
}

TEST_F(MainWindow, CreationStepsRunInOrder)
{
    // Settings are loaded before the mask switches are selected, and the ignore list comes last.
    EXPECT_EQ(steps, (QStringList{"readWindowsDirectory", "loadSettings", "selectMaskSwitches",
                                  "fillWorkingControls", "writeAnimationClip", "loadIgnoreList"}));
}

TEST_F(MainWindow, EndingIsRefusedWhileAScanRuns)
{
    countTerminations();
    form->show();
    // Makes the form believe a scan is running, with no real search started.
    form->scan->markRunningForTest(true);

    // Both the button and a window close are refused, and each shows the same message, so two
    // messages are expected.
    form->Button1Click();
    EXPECT_FALSE(form->close());
    EXPECT_TRUE(form->isVisible());
    EXPECT_EQ(terminations, 0);
    ASSERT_EQ(seams.prompts.messages.size(), 2u);
    for (const MessageRequest& shown : seams.prompts.messages) {
        EXPECT_EQ(shown.text, QStringLiteral("Trwa skanowanie dysku !. Jeśli chcesz zamknąć program musisz "
                                             "najpierw anulować dalsze szukanie !"));
        EXPECT_EQ(shown.icon, PromptIcon::None);
        EXPECT_EQ(shown.buttons, PromptButtons(PromptButton::Ok));
    }

    // Once the scan is over (or cancelled) the same request ends the program.
    form->scan->markRunningForTest(false);
    // close() now succeeds and termination is requested once. No third message appears.
    EXPECT_TRUE(form->close());
    EXPECT_EQ(terminations, 1);
    EXPECT_EQ(seams.prompts.messages.size(), 2u);
}

TEST_F(MainWindow, ZamknijProgramEndsWhenIdle)
{
    countTerminations();
    form->show();
    // When idle, the button ends the program at once with no question.
    form->Button1->click();
    EXPECT_FALSE(form->isVisible());
    EXPECT_EQ(terminations, 1);
    EXPECT_TRUE(seams.prompts.messages.empty());
}

TEST_F(MainWindow, DestructionStepsRunInOrderAfterClose)
{
    form->show();
    // The window is closed first so that the destruction steps follow a normal close.
    ASSERT_TRUE(form->close());
    // Dropping the creation steps leaves only what destruction adds.
    steps.clear();
    form.reset();
    // The directory is read again before the statistics and ignore list are saved.
    EXPECT_EQ(steps, (QStringList{"readWindowsDirectory", "saveStatistics", "saveIgnoreList", "emptyLists"}));
}

TEST_F(MainWindow, ShownWindowKeepsHintsUpForFortySeconds)
{
    form->show();
    auto* hintTime = form->findChild<HintDisplayTime*>();
    ASSERT_NE(hintTime, nullptr);
    EXPECT_EQ(hintTime->milliseconds(), 40000);
    const QPoint at = form->btnStop->mapToGlobal(QPoint(5, 5));
    // A tool tip request is sent straight to btnStop. It must be accepted and show the button's
    // own hint.
    QHelpEvent ask(QEvent::ToolTip, QPoint(5, 5), at);
    QApplication::sendEvent(form->btnStop, &ask);
    EXPECT_TRUE(ask.isAccepted());
    EXPECT_EQ(QToolTip::text(), form->btnStop->toolTip());
    // Hides the tip so it does not carry over into the next test.
    QToolTip::hideText();
}

TEST(ProgramWindows, SixWindowsWithTheirCaptions)
{
    test::ScriptedServices seams;
    QStringList steps;
    ProgramWindows windows(seams.services(), [&](const QString& step) { steps << step; });
    // Six is the number of the main window's creation steps, so the main window was fully built as
    // part of ProgramWindows.
    EXPECT_EQ(steps.size(), 6);  // the main window's creation ran as it was made
    EXPECT_TRUE(windows.Form1.windowTitle().startsWith(QStringLiteral("Wszystkie znalezione pliki")));
    EXPECT_EQ(windows.Form8.windowTitle(), QStringLiteral("Szczegóły obiektu"));
    EXPECT_EQ(windows.Form9.windowTitle(), QStringLiteral("Odzyskiwanie plików z kopii zapasowej"));
    EXPECT_EQ(windows.Form5.size(), QSize(386, 78));
    EXPECT_EQ(windows.Form7.size(), QSize(360, 103));
    EXPECT_TRUE(windows.Form5.windowFlags().testFlag(Qt::FramelessWindowHint));
    EXPECT_TRUE(windows.Form7.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    // Only the main window may become visible. The other five windows stay hidden until opened.
    for (QWidget* other : std::initializer_list<QWidget*>{&windows.Form1, &windows.Form5, &windows.Form8,
                                                          &windows.Form7, &windows.Form9})
        EXPECT_FALSE(other->isVisible());
}

}  // namespace

namespace {

void expectNoCaptionCutOnAnyTab(TSearchForm& form)
{
    form.show();
    // Each tab is made current and laid out before its captions are measured. The failure message
    // names the tab.
    for (int tab = 0; tab < form.PageControl->count(); ++tab) {
        form.PageControl->setCurrentIndex(tab);
        QApplication::processEvents();
        EXPECT_EQ(test::cutCaptions(&form), QStringList()) << form.PageControl->tabText(tab).toStdString();
    }
}

// The texts the program puts in the status label of the left column, in
// the language in force, with counts as large as they get.
QStringList statusTexts()
{
    // A six-digit count, so count-bearing texts are measured at their widest.
    constexpr qsizetype many = 123456;
    QStringList texts;
    // Each listed outcome adds both its kept-file text and its cleared-attributes text.
    for (DeleteOutcome outcome : {DeleteOutcome::Deleted, DeleteOutcome::AlreadyGone, DeleteOutcome::InUse,
                                  DeleteOutcome::ReadOnly, DeleteOutcome::Refused, DeleteOutcome::Replaced,
                                  DeleteOutcome::Redirected, DeleteOutcome::Link, DeleteOutcome::NotRegular,
                                  DeleteOutcome::NoTrash, DeleteOutcome::NotRecorded})
        texts << keptFileText(outcome) << clearedAttributesText(outcome);
    // Texts that depend on the trash setting are taken both ways, with zero and with many files.
    for (bool trashed : {false, true})
        texts << deletedFileText(trashed) << deletedSelectionText(0, trashed) << deletedSelectionText(many, trashed)
              << stoppedDeletionText(many, trashed);
    texts << leftForRiskShortText(many) << focusedFileStatusText(currentLanguage());
    for (const char* text : {ignorePassRunningText, scanFinishedText, addedToIgnoreListText, listSavedText,
                             listLoadedText, openingFileText, goingToLocationText})
        texts << translated(text);
    // Texts of the scan's end and of the undo record, as their makers put them.
    for (const char* text : {"Skanuję. Proszę czekać...", "Anulowano dalsze szukanie !", "Lista niepełna: przerwano !",
                             "Kopia zapasowa gotowa...", "CZEKAJ - TWORZĘ KOPIĘ !", "Kopia niepełna !", "Kopii nie utworzono !",
                             "Zapisuję pliki do cofnięcia...", "Trwa Szybkie usuwanie...", "Nic nie usunięto.",
                             "Szukam plików cache...", "Nie zaznaczono żadnej pozycji.", "Poczekaj na koniec skanowania."})
        texts << translated(text);
    // Texts with placeholders are filled with the large count so they are measured at full length.
    texts << translated("Nie odczytano folderów: %1").arg(many)
          << translated("Do cofnięcia: %1 z %2").arg(many).arg(many);
    return texts;
}

// Base classes are built in declaration order, so InEnglish takes effect before the MainWindow
// fixture creates the form. The form is therefore built with English texts.
class MainWindowInEnglish : private test::InEnglish, public MainWindow {};

}  // namespace

// Every status text fits the status label whole, at the label's own font:
// a long outcome is said shortly there and whole in its tool tip.
TEST_F(MainWindow, EveryStatusTextFitsTheColumn)
{
    // cutTexts returns the texts that do not fit Label12 whole, so an empty list means none is
    // cut.
    EXPECT_EQ(test::cutTexts(form->Label12, statusTexts()), QStringList());
}

TEST_F(MainWindowInEnglish, EveryStatusTextFitsTheColumn)
{
    EXPECT_EQ(test::cutTexts(form->Label12, statusTexts()), QStringList());
}

// Every caption of every tab fits its control, in both languages.
TEST_F(MainWindow, NoCaptionIsCutOnAnyTab)
{
    expectNoCaptionCutOnAnyTab(*form);
}

TEST_F(MainWindowInEnglish, NoCaptionIsCutOnAnyTab)
{
    // The English caption shows that the language change reached the form before its captions are
    // measured.
    EXPECT_EQ(form->Button1->text(), "Quit the program");
    expectNoCaptionCutOnAnyTab(*form);
}

// A long one-line hint (the delete button's) is shown broken between words,
// so it stays beside its control; its words are all kept, and a hint of
// short lines is shown as it is.
TEST_F(MainWindowInEnglish, LongHintsAreShownInLinesThatFit)
{
    // Each line of the wrapped hint stays within 70 characters.
    for (QWidget* control : std::initializer_list<QWidget*>{form->btnUsun, form->Button4, form->SpeedButton4}) {
        const QString hint = control->toolTip();
        const QString shown = wrappedHint(hint);
        for (const QString& line : shown.split(u'\n'))
            EXPECT_LE(line.size(), 70) << line.toStdString();
        // With line breaks turned into spaces on both sides, the wrapped hint matches the
        // original, so only breaks were added or moved and no word was lost.
        EXPECT_EQ(QString(shown).replace(u'\n', u' '), QString(hint).replace(u'\n', u' '));
    }
    // SpeedButton4's hint is already made of short lines and comes back unchanged.
    EXPECT_EQ(wrappedHint(form->SpeedButton4->toolTip()), form->SpeedButton4->toolTip());
}
