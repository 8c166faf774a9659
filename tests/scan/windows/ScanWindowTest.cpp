// The scan on the main window, offscreen: the "Typy plików" tab, the mode
// handlers, the starters and the scan run over a small fixture tree.
//
// The expected rows are written out by hand from the fixture below, not
// taken from the program's catalogue.

#include "results/ui/CheckListBox.h"
#include "platform/ui/FolderTree.h"
#include "app/ui/SearchForm.h"
#include "platform/RegistryHive.h"
#include "platform/SpecialFolders.h"
#include "results/ui/FullListForm.h"
#include "results/ResultsOrder.h"
#include "scan/MaskCatalogue.h"
#include "scan/ui/AnimatePlayer.h"
#include "platform/NativeName.h"
#include "support/Scripted.h"
#include "support/Unreadable.h"
#include "tests/scan/SearchFixture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QAbstractFileIconProvider>
#include <QFileSystemModel>
#include <QGroupBox>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QStyledItemDelegate>
#include <QTimer>

#include <algorithm>
#include <memory>

using namespace miotelnik;
using test::makeFile;
using test::makeFolder;
using test::pumpUntil;

namespace {

// Files every mode finds, then what each wider mode adds, relative to the
// fixture's root. "~draft.tmp" matches two masks of the wider modes ("*.tmp"
// and "~*.*"); "B.TMP" and "b.tmp" are two files.
const QStringList safeRows = {"a.tmp",       "B.TMP",     "b.tmp",    "~draft.tmp",
                              "file123._dd", "file._dd",  "photo[1].js", "a[1].vbs",
                              "folder.tmp/inner.old", "sub/x.bak", "sub/Thumbs.db"};
const QStringList lessSafeAdds = {"sub/report.err", "sub/error5.log", "sub/LogEntries"};
const QStringList intermediateAdds = {"Histor1.txt", "copying.txt", "ab.sud", "sub/deep/core.pk",
                                      "sub/deep/build.ilk"};
const QStringList advancedAdds = {"sub/deep/setuplog.txt", "sub/deep/data.prv"};
// Found by no mode: no mask matches, or the folder is hidden.
const QStringList neverFound = {"notes.txt", "plain.doc", "folder.tmp/keep.txt", ".hidden/z.tmp"};

QStringList expectedRows(ScanMode mode)
{
    QStringList rows = safeRows;
    if (mode >= ScanMode::LessSafe)
        rows << lessSafeAdds;
    if (mode >= ScanMode::Intermediate)
        rows << intermediateAdds;
    if (mode >= ScanMode::Advanced)
        rows << advancedAdds;
    return rows;
}

QStringList sorted(QStringList list)
{
    list.sort();
    return list;
}

// A sound seam that lets a test look at the window when a sound is played.
class WatchedSound : public Sound {
public:
    std::vector<SoundId> played;
    std::function<void(SoundId)> onPlay;
    void play(SoundId id) override
    {
        played.push_back(id);
        if (onPlay)
            onPlay(id);
    }
    int count(SoundId id) const { return int(std::count(played.begin(), played.end(), id)); }
};

class ScanWindow : public ::testing::Test {
protected:
    test::ScriptedPrompts prompts;
    WatchedSound sound;
    test::RecordingShell shell;
    Services services{prompts, sound, shell};
    QTemporaryDir tree;
    QString root = tree.path();
    std::unique_ptr<TForm1> form1 = std::make_unique<TForm1>(services);
    std::unique_ptr<TSearchForm> form;

    void SetUp() override
    {
        makeTree();
        form = std::make_unique<TSearchForm>(services);
        form->attachWindows({form1.get()});
        chooseFolder(root);
    }
    void TearDown() override { form.reset(); }

    void makeTree()
    {
        for (const QStringList& group : {safeRows, lessSafeAdds, intermediateAdds, advancedAdds, neverFound})
            for (const QString& name : group)
                makeFile(root + "/" + name, "x");
        makeFolder(root + "/empty folder.bak");  // a folder the mask matches: never a row
    }

    void chooseFolder(const QString& path)
    {
        auto* model = qobject_cast<QFileSystemModel*>(form->DhCheckFolder1->model());
        ASSERT_NE(model, nullptr);
        const QModelIndex index = model->index(path);
        ASSERT_TRUE(index.isValid());
        form->DhCheckFolder1->setCurrentIndex(index);
        ASSERT_EQ(form->DhCheckFolder1->currentFolder(), path);
    }

    QRadioButton* modeButton(ScanMode mode)
    {
        QRadioButton* const buttons[] = {form->settingsTab->RadioButton4, form->settingsTab->RadioButton1, form->settingsTab->RadioButton2,
                                         form->settingsTab->RadioButton3};
        return buttons[static_cast<int>(mode)];
    }
    QPushButton* startButton(ScanMode mode)
    {
        QPushButton* const buttons[] = {form->Bezpieczny, form->Button9, form->btnSearch, form->Button11};
        return buttons[static_cast<int>(mode)];
    }

    void selectMode(ScanMode mode)
    {
        modeButton(mode)->setChecked(true);
    }

    bool runEnded(int endsBefore) const { return sound.count(SoundId::Gotowe) > endsBefore; }

    // Presses the mode's start button and runs the event loop to the end of
    // the run.
    void scan(ScanMode mode)
    {
        selectMode(mode);
        const int ends = sound.count(SoundId::Gotowe);
        startButton(mode)->click();
        ASSERT_TRUE(pumpUntil([&] { return runEnded(ends); }));
    }

    QStringList rows() const
    {
        QStringList relative;
        for (const QString& row : form->ListBox1->rows()) {
            EXPECT_TRUE(row.startsWith(root + "/")) << row.toStdString();
            relative << row.mid(root.size() + 1);
        }
        return relative;
    }

    int checkedBoxes() const
    {
        return int(std::count_if(form->scan->maskCheckBoxes().begin(), form->scan->maskCheckBoxes().end(),
                                 [](QCheckBox* b) { return b->isChecked(); }));
    }
    QCheckBox* box(int n) { return form->findChild<QCheckBox*>(QStringLiteral("CheckBox%1").arg(n)); }
};

// ---- "Typy plików" and the mode handlers -----------------------------------

TEST_F(ScanWindow, MaskTabShowsTheCatalogueInItsGroupBox)
{
    auto* group = form->TabSheet3->findChild<QGroupBox*>("GroupBoxTypy");
    ASSERT_NE(group, nullptr);
    EXPECT_EQ(group->title(), QString::fromUtf8("Typy plików rozpoznawane przez program  (więcej informacji o "
                                                "formacie pliku w: \"Opisy formatów\")"));
    EXPECT_EQ(group->findChildren<QCheckBox*>().size(), 118);
    QStringList headings;
    for (QLabel* label : group->findChildren<QLabel*>())
        headings << label->text();
    EXPECT_EQ(headings.size(), 9);
    EXPECT_TRUE(headings.contains("Backup Systemu  (kopie zapasowe)"));

    struct Expected {
        int checkBox;
        const char* shown;  // as the user reads it
        QPoint place;
        QColor colour;
        bool checked;
    };
    const QColor green(0, 145, 0), orange(174, 87, 0), purple(138, 4, 189), pink(255, 0, 128);
    const Expected table[] = {
        {0, "*.tmp", {8, 32}, green, true},
        {62, "*.------", {450, 288}, pink, false},
        {27, "*&*=*[*", {330, 360}, {}, true},
        {2, "~*.*", {8, 64}, orange, false},
        {38, " *_BAK_*", {562, 344}, purple, false},
        {121, "*[?].vb?", {8, 328}, {}, true},
        {92, "~~nml.bak.???", {330, 240}, {}, true},
    };
    for (const Expected& e : table) {
        QCheckBox* b = box(e.checkBox);
        ASSERT_NE(b, nullptr) << e.checkBox;
        QString shown = b->text();
        shown.replace("&&", "&");
        EXPECT_EQ(shown, QString::fromUtf8(e.shown)) << e.checkBox;
        EXPECT_EQ(b->pos(), e.place) << e.checkBox;
        EXPECT_EQ(b->height(), 17);
        EXPECT_GE(b->width(), 81);
        EXPECT_LE(b->width(), 113);
        if (e.colour.isValid()) {
            EXPECT_EQ(b->palette().color(QPalette::WindowText), e.colour) << e.checkBox;
        }
        EXPECT_EQ(b->isChecked(), e.checked) << e.checkBox;
    }
    // Safe entries other than 0, 1, 4, 7 and 14 are blue.
    EXPECT_EQ(box(121)->palette().color(QPalette::WindowText).blue(), 255);
    EXPECT_EQ(box(121)->palette().color(QPalette::WindowText).red(), 0);
    EXPECT_EQ(box(92)->toolTip(), "Pełna nazwa filtra: collection.nml.bak.???");
    EXPECT_EQ(checkedBoxes(), 32);
}

// The Linux group sits in a group box of its own below the design's, on the
// same scrolled page; every caption fits its box and no box overlaps another.
TEST_F(ScanWindow, LinuxGroupHasItsOwnGroupBoxWhereEveryCaptionFits)
{
    QGroupBox* linuxGroup = form->scan->GroupBoxLinux;
    ASSERT_NE(linuxGroup, nullptr);
    auto* design = form->TabSheet3->findChild<QGroupBox*>("GroupBoxTypy");
    ASSERT_NE(design, nullptr);
    EXPECT_TRUE(form->TabSheet3->isAncestorOf(linuxGroup));
    EXPECT_GE(linuxGroup->y(), design->geometry().bottom());
    EXPECT_EQ(linuxGroup->title(), linuxGroupBoxCaption());
    EXPECT_EQ(linuxGroup->findChildren<QCheckBox*>().size(), 17);
    EXPECT_EQ(linuxGroup->findChildren<QLabel*>().size(), 6);
    ASSERT_EQ(form->scan->linuxCheckBoxes().size(), 17);
    EXPECT_EQ(form->scan->linuxCheckBoxes()[0]->objectName(), "CheckBoxLinux0");
    EXPECT_EQ(form->scan->linuxCheckBoxes()[0]->text(), "*~");
    EXPECT_EQ(form->scan->linuxCheckBoxes()[13]->text(), "core.*");

    for (QGroupBox* group : {design, linuxGroup}) {
        const QFontMetrics titleMetrics(group->font());
        EXPECT_LE(titleMetrics.horizontalAdvance(group->title()) + 16, group->width()) << group->title().toStdString();
        QList<QRect> taken;
        for (QCheckBox* box : group->findChildren<QCheckBox*>()) {
            const QString name = box->objectName();
            EXPECT_LE(box->sizeHint().width(), box->width()) << name.toStdString();
            EXPECT_TRUE(group->rect().contains(box->geometry())) << name.toStdString();
            // The design's rows lie 16 pixels apart and its boxes are 17 high:
            // a box's bottom line may touch the next one's top line.
            const QRect area = box->geometry().adjusted(0, 0, 0, -1);
            for (const QRect& other : taken)
                EXPECT_FALSE(other.intersects(area)) << name.toStdString();
            taken << area;
        }
        for (QLabel* heading : group->findChildren<QLabel*>()) {
            EXPECT_LE(heading->sizeHint().width(), heading->width()) << heading->text().toStdString();
            EXPECT_TRUE(group->rect().contains(heading->geometry())) << heading->text().toStdString();
        }
    }
}

// The modes check the Linux boxes as they check the others, while the
// switch on "Ustawienia" is on; off, the group is greyed out and unchecked,
// and a scan finds only what the design's catalogue finds.
TEST_F(ScanWindow, LinuxSwitchDecidesWhetherScansSearchTheGroup)
{
    const auto checkedLinux = [this] {
        return int(std::count_if(form->scan->linuxCheckBoxes().begin(), form->scan->linuxCheckBoxes().end(),
                                 [](QCheckBox* b) { return b->isChecked(); }));
    };
    ASSERT_TRUE(form->settingsTab->CheckBoxLinux->isChecked());
    EXPECT_EQ(checkedLinux(), 3);  // the safe mode's at design time
    const std::pair<ScanMode, int> modes[] = {
        {ScanMode::LessSafe, 13}, {ScanMode::Intermediate, 17}, {ScanMode::Advanced, 17}, {ScanMode::Safe, 3}};
    for (const auto& [mode, count] : modes) {
        selectMode(mode);
        EXPECT_EQ(checkedLinux(), count) << int(mode);
    }
    selectMode(ScanMode::Intermediate);
    form->settingsTab->CheckBoxLinux->setChecked(false);
    EXPECT_EQ(checkedLinux(), 0);
    EXPECT_FALSE(form->scan->GroupBoxLinux->isEnabled());
    EXPECT_EQ(checkedBoxes(), 113);  // the design's boxes keep showing the mode

    makeFile(root + "/notatki.txt~", "x");
    makeFile(root + "/sub/.DS_Store", "x");
    makeFile(root + "/core.c", "x");
    scan(ScanMode::Safe);
    EXPECT_EQ(sorted(rows()), sorted(expectedRows(ScanMode::Safe)));

    form->settingsTab->CheckBoxLinux->setChecked(true);
    EXPECT_TRUE(form->scan->GroupBoxLinux->isEnabled());
    EXPECT_EQ(checkedLinux(), 3);
    scan(ScanMode::Safe);
    EXPECT_EQ(sorted(rows()), sorted(expectedRows(ScanMode::Safe) << "notatki.txt~" << "sub/.DS_Store"));
}

TEST_F(ScanWindow, EachModeChecksItsEntriesAndShowsOnlyItsStartButton)
{
    struct Case {
        ScanMode mode;
        int checked;
        // CheckBox2 "~*.*" less safe, CheckBox12 "*.pk" intermediate,
        // CheckBox18 "*log.txt" advanced, CheckBox121 "*[?].vb?" safe.
        bool box2, box12, box18;
    };
    const Case cases[] = {
        {ScanMode::Advanced, 118, true, true, true},
        {ScanMode::LessSafe, 86, true, false, false},
        {ScanMode::Intermediate, 113, true, true, false},
        {ScanMode::Safe, 32, false, false, false},
    };
    for (const Case& c : cases) {
        prompts.messages.clear();
        // A user's click on a box changes only the mark; the mode overwrites it.
        box(121)->setChecked(false);
        selectMode(c.mode);
        EXPECT_EQ(checkedBoxes(), c.checked);
        EXPECT_TRUE(box(121)->isChecked());
        EXPECT_EQ(box(2)->isChecked(), c.box2);
        EXPECT_EQ(box(12)->isChecked(), c.box12);
        EXPECT_EQ(box(18)->isChecked(), c.box18);
        for (ScanMode other : allScanModes)
            EXPECT_EQ(startButton(other)->isVisibleTo(form.get()), other == c.mode);
        if (c.mode == ScanMode::Advanced) {
            ASSERT_EQ(prompts.messages.size(), 1u);
            EXPECT_EQ(prompts.messages[0].title, "Uwaga !!");
            EXPECT_EQ(prompts.messages[0].icon, PromptIcon::Warning);
            EXPECT_EQ(prompts.messages[0].buttons, PromptButtons(PromptButton::Ok));
            EXPECT_TRUE(prompts.messages[0].text.startsWith("Zaznaczyłeś opcję bardzo dokładnego szukania.\n\n"));
            EXPECT_TRUE(prompts.messages[0].text.endsWith("\"Dodaj pliki do listy ignorowań\" !"));
        } else {
            EXPECT_TRUE(prompts.messages.empty());
        }
    }
}

// ---- The scan run -------------------------------------------------------------

class ScanEachMode : public ScanWindow, public ::testing::WithParamInterface<ScanMode> {};

TEST_P(ScanEachMode, FindsExactlyTheModesFilesOnceEach)
{
    scan(GetParam());
    // Sorted comparison: a file matching two masks would show up twice.
    EXPECT_EQ(sorted(rows()), sorted(expectedRows(GetParam())));
    // The end of the run: the ignore pass's texts, the buttons back.
    EXPECT_EQ(form->Label12->text(), "Przeszukiwanie gotowe !");
    EXPECT_EQ(form->statusLine(), "Gotowe !");
    EXPECT_EQ(form->Label50->text(), QString::number(expectedRows(GetParam()).size()) + " plików");
    EXPECT_TRUE(form->Bezpieczny->isEnabled());
    EXPECT_TRUE(form->Button11->isEnabled());
    EXPECT_TRUE(form->btnUsun->isEnabled());
    EXPECT_FALSE(form->btnStop->isEnabled());
    EXPECT_FALSE(form->scan->Timer2.isActive());
    EXPECT_FALSE(form->Animate1->isPlaying());
    // The end sets the gauge to 0; a gauge tick already due in the same pass
    // of the event loop then shows 100 and stops its timer.
    EXPECT_THAT(form->EncartaGauge->value(), ::testing::AnyOf(0, 100));
    EXPECT_EQ(sound.played.front(), SoundId::Jablko);
    EXPECT_EQ(sound.count(SoundId::Gotowe), 1);
}

std::string modeName(const ::testing::TestParamInfo<ScanMode>& info)
{
    static const char* const names[] = {"Safe", "LessSafe", "Intermediate", "Advanced"};
    return names[static_cast<int>(info.param)];
}

INSTANTIATE_TEST_SUITE_P(Modes, ScanEachMode,
                         ::testing::Values(ScanMode::Safe, ScanMode::LessSafe, ScanMode::Intermediate,
                                           ScanMode::Advanced),
                         modeName);

TEST_F(ScanWindow, WithoutSubfoldersOnlyTheChosenFolderIsSearched)
{
    form->settingsTab->cbRecursive->setChecked(false);
    scan(ScanMode::Safe);
    EXPECT_EQ(sorted(rows()),
              sorted({"a.tmp", "B.TMP", "b.tmp", "~draft.tmp", "file123._dd", "file._dd", "photo[1].js", "a[1].vbs"}));
}

TEST_F(ScanWindow, TheRunEndsOnlyOnceAllFourComponentsHaveEnded)
{
    bool anyRunningAtEnd = false;
    sound.onPlay = [&](SoundId id) {
        if (id == SoundId::Gotowe)
            for (ThlcFileSearch* s : {&form->scan->hlcFileSearch0, &form->scan->hlcFileSearch1, &form->scan->hlcFileSearch2,
                                      &form->scan->hlcFileSearch3})
                anyRunningAtEnd = anyRunningAtEnd || s->Running();
    };
    for (int round = 0; round < 5; ++round)
        scan(ScanMode::Safe);
    EXPECT_FALSE(anyRunningAtEnd);
    EXPECT_EQ(sorted(rows()), sorted(safeRows));
    // Every scan started its components as shared walks with the mode's pairs,
    // the Linux group's three safe entries among them while its switch is on.
    EXPECT_TRUE(form->scan->hlcFileSearch0.SharedWalk);
    EXPECT_EQ(form->scan->hlcFileSearch0.Masks().size(), 15);
    EXPECT_EQ(form->scan->hlcFileSearch1.Masks().size(), 6);
    EXPECT_EQ(form->scan->hlcFileSearch2.Masks().size(), 5);
    EXPECT_EQ(form->scan->hlcFileSearch3.Masks().size(), 9);
    EXPECT_EQ(form->scan->hlcFileSearch0.Folders().front(), root);
    form->settingsTab->CheckBoxLinux->setChecked(false);
    scan(ScanMode::Safe);
    EXPECT_EQ(form->scan->hlcFileSearch0.Masks().size(), 14);
    EXPECT_EQ(form->scan->hlcFileSearch1.Masks().size(), 5);
    EXPECT_EQ(form->scan->hlcFileSearch2.Masks().size(), 4);
    EXPECT_EQ(form->scan->hlcFileSearch3.Masks().size(), 9);
}

// A folder the walk cannot read is counted in the end text and listed for
// the log; a file whose name is not UTF-8 becomes a row that keeps its
// bytes and shows a stand-in for the byte.
TEST_F(ScanWindow, UnreadableFoldersAreCountedAndRawNamesShownWithAStandIn)
{
    makeFile(root + "/zamknięty/q.tmp", "x");
    const QByteArray raw = QFile::encodeName(root) + "/caf\xe9.tmp";
    const int fd = ::open(raw.constData(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
    ASSERT_GE(fd, 0);
    ::close(fd);
    const QByteArray locked = QFile::encodeName(root + "/zamknięty");
    const bool lockedForUs = test::lockFolder(locked);
    if (lockedForUs) {
        test::WithoutReadOverride without;  // the walkers start without it
        scan(ScanMode::Safe);
    }
    chmod(locked.constData(), 0700);
    if (!lockedForUs) {
        ::unlink(raw.constData());
        GTEST_SKIP() << "this system lets the test read a folder of mode 0";
    }
    EXPECT_EQ(form->Label12->text(), QStringLiteral("Nie odczytano folderów: 1"));
    EXPECT_TRUE(form->Label12->toolTip().startsWith(QStringLiteral("Przeszukiwanie gotowe !\nNie odczytano folderów: 1\n")))
        << form->Label12->toolTip().toStdString();
    EXPECT_EQ(form->run.unreadableFolders,
              QStringList{root + QStringLiteral("/zamknięty: brak uprawnień")});
    QStringList expected = safeRows;
    expected << nativeName("caf\xe9.tmp");
    EXPECT_EQ(sorted(rows()), sorted(expected));
    const int row = int(form->ListBox1->rows().indexOf(nativeName(raw)));
    ASSERT_GE(row, 0);
    auto* delegate = qobject_cast<QStyledItemDelegate*>(form->ListBox1->itemDelegate());
    ASSERT_NE(delegate, nullptr);
    EXPECT_EQ(delegate->displayText(form->ListBox1->rowText(row), QLocale()),
              root + QStringLiteral("/caf\uFFFD.tmp"));
    ::unlink(raw.constData());
}

TEST_F(ScanWindow, ASecondScanKeepsTheRowsAndAddsNoDuplicates)
{
    form->ListBox1->addRow("/elsewhere/loaded from a list.tmp");
    scan(ScanMode::Safe);
    const QStringList first = form->ListBox1->rows();
    scan(ScanMode::LessSafe);
    const QStringList second = form->ListBox1->rows();
    ASSERT_EQ(second.size(), first.size() + lessSafeAdds.size());
    EXPECT_EQ(second.mid(0, first.size()), first);  // earlier rows stay, in their places
    scan(ScanMode::LessSafe);
    EXPECT_EQ(form->ListBox1->rows(), second);
}

TEST_F(ScanWindow, RowsFollowOtherCommandsChangesOfTheList)
{
    scan(ScanMode::Safe);
    // Another command removes a row (a deletion, the ignore pass): the next
    // scan finds and lists it again, and the full-list copy is right.
    form->ListBox1->removeRow(0);
    scan(ScanMode::Safe);
    EXPECT_EQ(sorted(rows()), sorted(safeRows));
    QStringList copy;
    for (int i = 0; i < form1->ListBox2->model()->rowCount(); ++i)
        copy << form1->ListBox2->model()->index(i, 0).data().toString();
    EXPECT_EQ(copy, form->ListBox1->rows());
}

TEST_F(ScanWindow, FullListCopyFocusAndSortedPlacement)
{
    form->ListBox1->addRow(root + "/zz earlier.tmp");
    form->ListBox1->addRow(root + "/aa earlier.tmp");
    int focusMoves = 0;
    bool lastRowFocused = false;
    QObject::connect(form->ListBox1, &CheckListBox::currentRowChanged, [&](int row) {
        if (row < 0)
            return;  // the list was emptied (the ignore pass rebuilds it)
        ++focusMoves;
        lastRowFocused = row == form->ListBox1->count() - 1;
    });
    selectMode(ScanMode::Safe);
    form->Bezpieczny->click();
    // Emptied at the start, while the results list keeps its rows.
    EXPECT_EQ(form1->ListBox2->model()->rowCount(), 0);
    ASSERT_TRUE(pumpUntil([&] { return runEnded(0); }));
    // The focus follows each burst of finds, once the burst is handled.
    ASSERT_TRUE(pumpUntil([&] { return focusMoves > 0; }, 30));
    auto copyRows = [&] {
        QStringList copy;
        for (int i = 0; i < form1->ListBox2->model()->rowCount(); ++i)
            copy << form1->ListBox2->model()->index(i, 0).data().toString();
        return copy;
    };
    EXPECT_EQ(copyRows(), form->ListBox1->rows());
    EXPECT_EQ(copyRows().mid(0, 2), QStringList({root + "/zz earlier.tmp", root + "/aa earlier.tmp"}));
    EXPECT_GT(focusMoves, 0);
    EXPECT_TRUE(lastRowFocused);
    EXPECT_TRUE(form->ListBox1->selectedRows().empty());

    // Once sorted, new rows go to their sorted place.
    form->results->Wyczylist1Click();
    form->ListBox1->addRow(root + "/zz earlier.tmp");
    form->ListBox1->addRow(root + "/aa earlier.tmp");
    form->results->Sortujlist1Click();
    const int before = form->ListBox1->count();
    scan(ScanMode::Advanced);
    const QStringList after = form->ListBox1->rows();
    const ResultsOrder order;
    EXPECT_TRUE(std::is_sorted(after.begin(), after.end(),
                               [&](const QString& a, const QString& b) { return order.less(a, b); }))
        << after.join(u'|').toStdString();
    EXPECT_EQ(after.size(), before + expectedRows(ScanMode::Advanced).size());
    EXPECT_EQ(copyRows(), after);
}

TEST_F(ScanWindow, CancelStopsAllFourAndTheEndFollows)
{
    selectMode(ScanMode::Advanced);
    form->Button11->click();
    EXPECT_TRUE(form->btnStop->isEnabled());
    EXPECT_FALSE(form->Button11->isEnabled());
    EXPECT_EQ(form->Label12->text(), "Skanuję. Proszę czekać...");
    form->scan->btnStopClick();
    EXPECT_EQ(form->Label12->text(), "Anulowano dalsze szukanie !");
    EXPECT_FALSE(form->btnStop->isEnabled());
    EXPECT_TRUE(form->Button11->isEnabled());
    EXPECT_FALSE(form->scan->Timer2.isActive());
    for (ThlcFileSearch* s :
         {&form->scan->hlcFileSearch0, &form->scan->hlcFileSearch1, &form->scan->hlcFileSearch2, &form->scan->hlcFileSearch3})
        EXPECT_FALSE(s->Running());
    EXPECT_EQ(sound.count(SoundId::Gotowe), 0);
    ASSERT_TRUE(pumpUntil([&] { return runEnded(0); }));
    EXPECT_EQ(sound.count(SoundId::Gotowe), 1);
    // The ignore pass ran after the cancel: its texts replace the cancel's.
    EXPECT_EQ(form->Label12->text(), "Przeszukiwanie gotowe !");
    EXPECT_EQ(form->statusLine(), "Gotowe !");
    EXPECT_FALSE(form->Animate1->isPlaying());
    EXPECT_EQ(form->EncartaGauge->value(), 0);
    EXPECT_TRUE(rows().size() <= expectedRows(ScanMode::Advanced).size());
    // The gauge: 100 at the next tick after the end, and its timer stops.
    form->scan->Timer1Timer();
    EXPECT_EQ(form->EncartaGauge->value(), 100);
    EXPECT_FALSE(form->scan->Timer1.isActive());
}

TEST_F(ScanWindow, Label50ChangesOnlyOnFolderEvents)
{
    int fileEvents = 0;
    int changedByAFind = 0;
    int folderEvents = 0;
    ThlcFileSearch* const searches[] = {&form->scan->hlcFileSearch0, &form->scan->hlcFileSearch1, &form->scan->hlcFileSearch2,
                                        &form->scan->hlcFileSearch3};
    for (ThlcFileSearch* s : searches) {
        auto handler = s->OnFileFound;
        s->OnFileFound = [&, handler](ThlcFileSearch* sender, const QString& name, const SearchRec& rec, bool& go) {
            const QString before = form->Label50->text();
            handler(sender, name, rec, go);
            ++fileEvents;
            changedByAFind += form->Label50->text() != before;
        };
    }
    auto folderHandler = form->scan->hlcFileSearch1.OnPathChange;
    form->scan->hlcFileSearch1.OnPathChange = [&, folderHandler](ThlcFileSearch* sender, const QString& name,
                                                           const SearchRec& rec, bool& go) {
        folderHandler(sender, name, rec, go);
        ++folderEvents;
        EXPECT_EQ(form->Label50->text(), QString::number(form->ListBox1->count()) + " plików");
        EXPECT_EQ(form->Label11->text(), "Znalazłem: ");
        EXPECT_EQ(form->statusLine(), name);
    };
    scan(ScanMode::Advanced);
    EXPECT_GT(fileEvents, 0);
    EXPECT_GT(folderEvents, 0);
    EXPECT_EQ(changedByAFind, 0);
}

TEST_F(ScanWindow, ElapsedTimeContinuesAcrossScans)
{
    EXPECT_FALSE(form->Label27->isVisibleTo(form.get()));
    selectMode(ScanMode::Safe);
    form->Bezpieczny->click();
    EXPECT_TRUE(form->Label27->isVisibleTo(form.get()));
    EXPECT_TRUE(form->scan->Timer2.isActive());
    for (int i = 0; i < 3; ++i)
        form->scan->Timer2Timer();  // three ticks of the elapsed-time timer
    EXPECT_EQ(form->Label27->text(), "00:03");
    ASSERT_TRUE(pumpUntil([&] { return runEnded(0); }));
    EXPECT_FALSE(form->scan->Timer2.isActive());

    form->Bezpieczny->click();
    EXPECT_EQ(form->Label27->text(), "00:03");
    form->scan->Timer2Timer();
    EXPECT_EQ(form->Label27->text(), "00:04");
    ASSERT_TRUE(pumpUntil([&] { return runEnded(1); }));
    EXPECT_TRUE(form->Label27->isVisibleTo(form.get()));
}

TEST_F(ScanWindow, ScanCountGoesUpInTheRegistryAtEveryStart)
{
    RegistryHive hive;
    const QString key = "Miotelnik\\Skanowan";
    ASSERT_EQ(hive.openKey(key, true), RegistryStatus::Ok);
    ASSERT_EQ(hive.writeString(key, "Liczba", "5"), RegistryStatus::Ok);
    ASSERT_EQ(hive.writeString(key, "Data", "old"), RegistryStatus::Ok);
    scan(ScanMode::Safe);
    EXPECT_EQ(form->Label16->text(), "6");
    EXPECT_EQ(hive.readString(key, "Liczba").value, "6");
    scan(ScanMode::Intermediate);
    EXPECT_EQ(form->Label16->text(), "7");
    EXPECT_EQ(hive.readString(key, "Liczba").value, "7");
    const QString data = hive.readString(key, "Data").value;
    EXPECT_NE(data, "old");
    EXPECT_TRUE(data.contains(u' '));
    EXPECT_TRUE(form->Label22->text().contains(u','));

    // A count that is no number: the step fails silently, the scan runs.
    ASSERT_EQ(hive.writeString(key, "Liczba", "abc"), RegistryStatus::Ok);
    form->ListBox1->clear();
    scan(ScanMode::Safe);
    EXPECT_EQ(form->Label16->text(), "7");
    EXPECT_EQ(hive.readString(key, "Liczba").value, "abc");
    EXPECT_EQ(sorted(rows()), sorted(safeRows));
    EXPECT_TRUE(prompts.messages.empty());
}

TEST_F(ScanWindow, NormalAttributeIsSetOnFoundFilesWhenSwitchedOn)
{
    // The owner's write permission, whoever runs the test (root may write anyway).
    auto ownerMayWrite = [](const QString& path) {
        return QFileInfo(path).permissions().testFlag(QFile::WriteOwner);
    };
    const QString readOnly = root + "/a.tmp";
    const QString other = root + "/sub/x.bak";
    for (const QString& path : {readOnly, other})
        ASSERT_TRUE(QFile::setPermissions(path, QFile::ReadOwner | QFile::ReadGroup));
    form->settingsTab->CheckBox103->setChecked(false);
    scan(ScanMode::Safe);
    EXPECT_FALSE(ownerMayWrite(readOnly));
    form->settingsTab->CheckBox103->setChecked(true);
    scan(ScanMode::Safe);  // already listed: the attribute is set all the same
    EXPECT_TRUE(ownerMayWrite(readOnly));
    EXPECT_TRUE(ownerMayWrite(other));
}

TEST_F(ScanWindow, AStartWhileAComponentStillRunsShowsTheComponentsError)
{
    selectMode(ScanMode::Safe);
    form->Bezpieczny->click();
    // btnSearch stays enabled during a safe scan: the intermediate start
    // meets running components.
    selectMode(ScanMode::Intermediate);
    ASSERT_TRUE(form->btnSearch->isEnabled());
    form->btnSearch->click();
    ASSERT_EQ(prompts.messages.size(), 1u);
    EXPECT_EQ(prompts.messages[0].text, "ThlcFileSearch already started.");
    EXPECT_EQ(prompts.messages[0].icon, PromptIcon::Error);
    ASSERT_TRUE(pumpUntil([&] { return runEnded(0); }));
    EXPECT_EQ(sound.count(SoundId::Gotowe), 1);
    EXPECT_FALSE(form->btnStop->isEnabled());
}

// A start refused because the components still run leaves the running
// scan alone: its finds stay recorded under the folder it scans, and the
// attribute switch it started with holds for it.
TEST_F(ScanWindow, ARefusedStartLeavesTheRunningScanAlone)
{
    const QString readOnly = root + "/a.tmp";
    ASSERT_TRUE(QFile::setPermissions(readOnly, QFile::ReadOwner | QFile::ReadGroup));
    form->settingsTab->CheckBox103->setChecked(false);
    selectMode(ScanMode::Safe);
    form->Bezpieczny->click();
    chooseFolder(root + "/sub");
    form->settingsTab->CheckBox103->setChecked(true);
    selectMode(ScanMode::Intermediate);
    form->btnSearch->click();
    ASSERT_EQ(prompts.messages.size(), 1u);
    ASSERT_TRUE(pumpUntil([&] { return runEnded(0); }));

    EXPECT_EQ(sorted(rows()), sorted(expectedRows(ScanMode::Safe)));
    for (const QString& row : form->ListBox1->rows()) {
        const FoundFileOrigin* origin = form->ListBox1->rowsModel().originOf(row);
        ASSERT_NE(origin, nullptr) << row.toStdString();
        EXPECT_EQ(origin->anchor, root) << row.toStdString();
    }
    EXPECT_FALSE(QFileInfo(readOnly).permissions().testFlag(QFile::WriteOwner));
}

// The folder tree holds folders only, and the type and icon of what its
// model learns of are given without a look at the entry: the default gives
// each file's MIME type, worked out on the window thread whenever a folder
// of the tree changes (a quick delete in a folder of thousands of files).
TEST_F(ScanWindow, TheFolderTreeHoldsFoldersOnlyAndLooksAtNoFile)
{
    auto* model = qobject_cast<QFileSystemModel*>(form->DhCheckFolder1->model());
    ASSERT_NE(model, nullptr);
    const QModelIndex top = model->index(root);
    if (model->canFetchMore(top))
        model->fetchMore(top);
    pumpUntil([&] { return model->rowCount(top) >= 4; }, 60);
    QStringList names;
    for (int row = 0; row < model->rowCount(top); ++row) {
        const QModelIndex index = model->index(row, 0, top);
        EXPECT_TRUE(model->isDir(index)) << model->filePath(index).toStdString();
        names << model->fileName(index);
    }
    EXPECT_EQ(sorted(names), (QStringList{".hidden", "empty folder.bak", "folder.tmp", "sub"}));
    ASSERT_NE(model->iconProvider(), nullptr);
    EXPECT_EQ(model->iconProvider()->type(QFileInfo(root + "/photo[1].js")), QString());
    EXPECT_TRUE(model->testOption(QFileSystemModel::DontUseCustomDirectoryIcons));
}

TEST_F(ScanWindow, ClockShowsTheDateTimeStamp)
{
    EXPECT_EQ(form->DataSystemowa->text(), "-");
    form->scan->Timer3Timer();
    EXPECT_TRUE(QRegularExpression("^\\d\\d-\\d\\d-\\d{4} \\S").match(form->DataSystemowa->text()).hasMatch())
        << form->DataSystemowa->text().toStdString();
    EXPECT_FALSE(form->DataSystemowa->text().contains(u':'));
}

// ---- The animation clip --------------------------------------------------------

TEST_F(ScanWindow, ClipIsWrittenAtStartAndGivenToTheAnimation)
{
    QFile written(folders::programData() + "/monitor.avi");
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    QFile resource(":/clips/monitor.avi");
    ASSERT_TRUE(resource.open(QIODevice::ReadOnly));
    EXPECT_EQ(written.readAll(), resource.readAll());
    EXPECT_TRUE(form->Animate1->hasClip());
    selectMode(ScanMode::Safe);
    form->Bezpieczny->click();
    EXPECT_TRUE(form->Animate1->isPlaying());
    ASSERT_TRUE(pumpUntil([&] { return runEnded(0); }));
    EXPECT_FALSE(form->Animate1->isPlaying());
}

TEST_F(ScanWindow, AClipThatCannotBePlayedDoesNotStopScans)
{
    form->Animate1->setFileName(root + "/no such clip.avi");
    ASSERT_FALSE(form->Animate1->hasClip());
    scan(ScanMode::Safe);
    EXPECT_EQ(sorted(rows()), sorted(safeRows));
    // Without a playing clip the gauge still runs until the end of the run.
    selectMode(ScanMode::Safe);
    form->Bezpieczny->click();
    form->scan->Timer1Timer();
    EXPECT_EQ(form->EncartaGauge->value(), 1);
    EXPECT_TRUE(form->scan->Timer1.isActive());
    ASSERT_TRUE(pumpUntil([&] { return runEnded(1); }));
}

TEST(ScanWindowClip, AClipFileThatCannotBeWrittenIsReportedAndTheClipStillPlays)
{
    // A folder where the clip file should go: the file cannot be written.
    const QString blocked = folders::programData() + "/monitor.avi";
    QFile::remove(blocked);
    ASSERT_TRUE(QDir().mkpath(blocked + "/x"));
    test::ScriptedServices seams;
    {
        TSearchForm form(seams.services());
        ASSERT_EQ(seams.prompts.messages.size(), 1u);
        EXPECT_TRUE(seams.prompts.messages[0].text.contains("monitor.avi"));
        EXPECT_TRUE(form.Animate1->hasClip());
    }
    QDir(blocked).removeRecursively();
}

}  // namespace
