// The details window, the full-list and go-to-location windows, and the
// "Opisy formatów" tab, as the user meets them from the main window.

#include "results/ui/CheckListBox.h"
#include "app/ui/ProgramWindows.h"
#include "platform/NativeName.h"
#include "platform/ui/QtShell.h"
#include "results/FullListCopy.h"
#include "results/FormatDescriptions.h"
#include "results/FormatOrder.h"
#include "results/RiskAssessment.h"
#include "support/CaptionFit.h"
#include "support/InLanguage.h"
#include "support/Scripted.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QEventLoop>
#include <QTabWidget>
#include <QTreeWidget>
#include <memory>

using namespace miotelnik;

namespace {

// Builds the whole set of program windows on scripted services and checks the details window, the
// go-to-location box and the full list as the main window's commands open them, along with the
// "Opisy formatów" tab. The fixture fills the results list with fake paths and makes assessments
// of made-up files, so the details are filled with no file on disk. Commands go through
// main.results, and what reaches the desktop is read back from the scripted shell. Navigation that
// reopens the details window runs on Timer4, so those tests turn the event loop until it fires.
// Each caption is also checked for fitting, in Polish and in English.
class Windows : public ::testing::Test {
protected:
    // Declared before windows so it is constructed first and outlives it, since windows is built
    // from its services.
    test::ScriptedServices seams;
    std::unique_ptr<ProgramWindows> windows = std::make_unique<ProgramWindows>(seams.services());
    TSearchForm& main = windows->SearchForm;
    TForm8& details = windows->Form8;

    void TearDown() override
    {
        // Closes the details, go-to-location and full-list windows before the fixture is
        // destroyed, whatever a test left open.
        for (QWidget* w : std::initializer_list<QWidget*>{&windows->Form8, &windows->Form5, &windows->Form1})
            w->close();
    }

    void expectNoCaptionCut();

    // Rows are named plik1.tmp to plik<count>.tmp, and focused is a 0-based row index, so
    // setRows(12, 4) focuses plik5.tmp.
    void setRows(int count, int focused)
    {
        main.ListBox1->clear();
        for (int i = 1; i <= count; ++i)
            main.ListBox1->addRow(QStringLiteral("/home/ania/tmp/plik%1.tmp").arg(i));
        main.ListBox1->setCurrentRow(focused);
    }

    // Every made-up file has the same folder, modification time and attributes, so only the name
    // and size change the assessment.
    static Assessment assessed(const QString& name, qint64 size = 1536)
    {
        FileFacts facts;
        facts.path = "/home/ania/tmp/" + name;
        facts.name = name;
        facts.size = size;
        facts.modified = QDateTime(QDate(2024, 3, 9), QTime(14, 5, 6));
        facts.attributes = 0x20;
        return assessRisk(facts, screenLocale(), currentLanguage());
    }

    // Runs the event loop until Timer4 has fired and its handler has run
    // (it reopens the details window); a guard ends a wait that never would.
    static void waitForTimer(QTimer& timer)
    {
        QEventLoop loop;
        QTimer guard;
        guard.setSingleShot(true);
        // The exit is queued, so it runs only after the slots connected directly to the timeout,
        // the handler included, have returned. Exit code 0 means the timer fired.
        QObject::connect(&timer, &QTimer::timeout, &loop, [&loop] { loop.exit(0); }, Qt::QueuedConnection);
        // After 10 seconds the guard ends the loop with 1 so the ASSERT fails instead of the test
        // hanging.
        QObject::connect(&guard, &QTimer::timeout, &loop, [&loop] { loop.exit(1); });
        guard.start(10000);
        ASSERT_EQ(loop.exec(), 0) << "the timer never fired";
    }
};

}  // namespace

TEST_F(Windows, TypeDescriptionFollowsTheAssessedFile)
{
    const QString noMatch = "Brak informacji o typie pliku. W razie wątpliwości należy zrobić kopię zapasową "
                            "pliku lub sprawdzić opis w \"Opisy formatów\"";
    const QString dangerous = "Wykryto rozszerzenie niebezpieczne !.  Jeśli plik ma jedno z tych rozszerzeń, to "
                              "pliku tego NIE NALEŻY USUWAĆ !!: SYS, DLL, VXD, INI, INF, DAT, DRV, CFG, COM, EXE, "
                              "OCX, NT, AX, LIC, BIN";
    const std::pair<const char*, QString> cases[] = {
        {"raport.Tmp", noMatch},
        {"LogEntries",
         "Pliki LOG (bez rozszerzenia) zawierające informacje o przeprowadzonym skanowaniu dysku programem "
         "antywirusowym GData AntiVirenKit"},
        {"setup.log",
         "Pliki LOG są używane do zapisów przeprowadzonych czynności, prowadzenia dziennika skanowań, zmian itp. "
         "Usuwanie niektórych plików LOG jest niebezpieczne (np: install.log, uninstall.log, unist.log, setup.log) !"},
        {"driver.sys", dangerous},
        {"driver.SYS", dangerous},
        {"driver.Sys", noMatch},
    };
    setRows(1, 0);
    EXPECT_EQ(details.Label17->text(), "Brak opisu do tego typu pliku.");
    EXPECT_EQ(details.Label18->text(), "Plik ??  /  ??");
    // The row (no file on disk) counts as assessed: the command shows the
    // assessment as it stands.
    main.Edit3 = main.ListBox1->rowText(0);
    for (const auto& [name, description] : cases) {
        // The assessment is set first, then the command opens the window, which shows the
        // assessment as it stands and not a fresh one of the row.
        details.showAssessment(assessed(QString::fromUtf8(name)));
        main.results->Szczegyobiektu1Click();
        ASSERT_TRUE(details.isVisible());
        EXPECT_TRUE(details.isModal());
        EXPECT_EQ(details.Label9->text(), QString::fromUtf8(name));
        EXPECT_EQ(details.Label17->text(), description) << name;
        // Button1 closes the window, so the next case opens it again from a hidden state.
        details.Button1->click();
        EXPECT_FALSE(details.isVisible());
    }
}

TEST_F(Windows, DetailsFieldsOfAnAssessment)
{
    details.showAssessment(assessed("setup.log", 0));
    EXPECT_EQ(details.Label10->text(), ".log");
    // A zero size is shown as both "0 bajtów" and "0 KB".
    EXPECT_EQ(details.Label11->text(), "0 bajtów,  0 KB");
    EXPECT_EQ(details.Label12->text(), "/home/ania/tmp/setup.log");
    EXPECT_EQ(details.Label13->text(), "Plik konfiguracji (instalatora/deinstalatora)");
    // A comment is present here and is drawn blue, and the "Bardzo wysokie" level dark red.
    EXPECT_EQ(details.Label13->palette().color(QPalette::WindowText), QColor(0, 0, 255));
    EXPECT_EQ(details.Label14->text(), "Bardzo wysokie");
    EXPECT_EQ(details.Label14->palette().color(QPalette::WindowText), QColor(128, 0, 0));
    EXPECT_EQ(details.Label16->text(), "Archiwalny");
    EXPECT_TRUE(details.Alert_Wysoki->isVisibleTo(&details));
    EXPECT_FALSE(details.Alert_Niski->isVisibleTo(&details));

    Assessment unreadable = assessed("plik.tmp");
    // With no attribute text in the assessment, Label16 keeps what the previous assessment wrote
    // while the level and alert images do change.
    unreadable.attributeText.reset();
    details.showAssessment(unreadable);
    EXPECT_EQ(details.Label16->text(), "Archiwalny");  // kept
    EXPECT_EQ(details.Label14->text(), "Niskie");
    EXPECT_TRUE(details.Alert_Niski->isVisibleTo(&details));
    EXPECT_FALSE(details.Alert_Wysoki->isVisibleTo(&details));
}

TEST_F(Windows, PositionCounter)
{
    setRows(12, 4);
    main.results->Szczegyobiektu1Click();
    // The counter is 1-based: focused row 4 of 12 reads "Plik 5  /  12".
    EXPECT_EQ(details.Label18->text(), "Plik 5  /  12");
}

TEST_F(Windows, PreviousOnTheFirstRowReopensOnTheSameFile)
{
    setRows(12, 0);
    details.showAssessment(assessed("plik1.tmp"));
    main.results->Szczegyobiektu1Click();
    // Previous on row 0 hides the window and starts Timer4. The timer's handler reopens it with
    // the focus still on row 0.
    details.Button4->click();
    EXPECT_FALSE(details.isVisible());
    EXPECT_TRUE(main.results->Timer4.isActive());
    waitForTimer(main.results->Timer4);
    EXPECT_FALSE(main.results->Timer4.isActive());
    EXPECT_TRUE(details.isVisible());
    EXPECT_EQ(main.ListBox1->currentRow(), 0);
    EXPECT_EQ(details.Label18->text(), "Plik 1  /  12");
    EXPECT_EQ(details.Label9->text(), "plik1.tmp");
}

TEST_F(Windows, NextMovesTheFocusOnly)
{
    setRows(12, 10);
    // A selection on row 3, away from the focused row 10, shows that Next moves only the focus.
    main.ListBox1->setRowSelected(3, true);
    main.results->Szczegyobiektu1Click();
    details.Button5->click();
    waitForTimer(main.results->Timer4);
    EXPECT_EQ(details.Label18->text(), "Plik 12  /  12");
    // On the last row Next still goes through the timer and reopens on row 12 of 12 instead of
    // wrapping round.
    details.Button5->click();  // the last row: the focus stays
    waitForTimer(main.results->Timer4);
    EXPECT_EQ(details.Label18->text(), "Plik 12  /  12");
    EXPECT_TRUE(main.ListBox1->isRowSelected(3));
}

TEST_F(Windows, GoToTheFolderOfAFileAtTheRoot)
{
    main.ListBox1->addRow("/plik.tmp");
    main.ListBox1->setCurrentRow(0);
    main.results->Iddolokalizacjipliku1Click();
    EXPECT_EQ(main.Label12->text(), "Przejście do lokalizacji");
    TForm5& goTo = windows->Form5;
    ASSERT_TRUE(goTo.isVisible());
    // The folder of a file at the root is "/" itself and not an empty text.
    EXPECT_EQ(goTo.Edit1->text(), "/");
    EXPECT_TRUE(goTo.Button2->isDefault());
    goTo.Button2->click();
    // The default button hands the edited folder to the desktop shell, recorded here by the
    // scripted shell, and hides the box.
    EXPECT_EQ(seams.shell.opened, QStringList{"/"});
    EXPECT_FALSE(goTo.isVisible());
}

TEST_F(Windows, AnEditedFolderIsOpenedAndCancelOpensNothing)
{
    setRows(3, 1);
    main.results->Iddolokalizacjipliku1Click();
    TForm5& goTo = windows->Form5;
    // The box is filled with the focused file's folder, with its trailing slash.
    EXPECT_EQ(goTo.Edit1->text(), "/home/ania/tmp/");
    // Button1 hides the box without opening anything.
    goTo.Button1->click();
    EXPECT_FALSE(goTo.isVisible());
    EXPECT_TRUE(seams.shell.opened.isEmpty());

    // From the details window, which closes as the box opens on top.
    main.results->Szczegyobiektu1Click();
    // Button2 on the details window hides it and opens the go-to-location box.
    details.Button2->click();
    EXPECT_FALSE(details.isVisible());
    ASSERT_TRUE(goTo.isVisible());
    // The folder is opened exactly as edited, non-ASCII letters included.
    goTo.Edit1->setText("/home/ania/Pobrane/zażółć gęślą jaźń/");
    goTo.Button2->click();
    EXPECT_EQ(seams.shell.opened, QStringList{"/home/ania/Pobrane/zażółć gęślą jaźń/"});
}

TEST_F(Windows, OpenTheFocusedFile)
{
    // With no rows, opening a file does nothing and the go-to-location box stays hidden.
    main.results->Uruchomplik1Click();  // empty list: nothing
    EXPECT_TRUE(seams.shell.opened.isEmpty());
    main.results->Iddolokalizacjipliku1Click();
    EXPECT_FALSE(windows->Form5.isVisible());

    setRows(3, 2);
    main.results->Uruchomplik1Click();
    EXPECT_EQ(main.Label12->text(), "Otwieranie pliku...");
    EXPECT_EQ(seams.shell.opened, QStringList{"/home/ania/tmp/plik3.tmp"});
}

// A row whose name is not UTF-8 reaches the desktop with its exact bytes;
// the go-to-location box shows the stand-in and opens the exact folder.
TEST_F(Windows, ANameThatIsNotUtf8IsOpenedByItsBytes)
{
    // The path is built from raw bytes that are not valid UTF-8.
    const QString file = nativeName("/home/ania/caf\xe9/x\xff.tmp");
    main.ListBox1->addRow(file);
    main.ListBox1->setCurrentRow(0);
    main.results->Uruchomplik1Click();
    main.results->Iddolokalizacjipliku1Click();
    TForm5& goTo = windows->Form5;
    // The box can only show the undecodable byte as U+FFFD, yet the folder it opens keeps the
    // original bytes.
    EXPECT_EQ(goTo.Edit1->text(), QStringLiteral("/home/ania/caf\uFFFD/"));
    goTo.Button2->click();
    // The shell records the file and then the folder, both carrying the exact bytes of the row.
    EXPECT_EQ(seams.shell.opened, (QStringList{file, nativeName("/home/ania/caf\xe9/")}));
    // In the file URL the raw bytes are percent-encoded one byte at a time.
    EXPECT_EQ(nativeFileUrl(file).toEncoded(), "file:///home/ania/caf%E9/x%FF.tmp");
    // An ordinary Unicode name with "#" and "%" comes back unchanged from its URL.
    EXPECT_EQ(nativeFileUrl(QStringLiteral("/tmp/zażółć #1%.tmp")).toLocalFile(), QStringLiteral("/tmp/zażółć #1%.tmp"));
}

TEST_F(Windows, FullListKeepsWhatTheScanLeft)
{
    TForm1& full = windows->Form1;
    EXPECT_TRUE(full.windowTitle().startsWith("Wszystkie znalezione pliki"));
    ResultsModel& results = main.ListBox1->rowsModel();
    // Two finds go into the results model and are flushed before the full list's copy is taken.
    results.addFound("/a.tmp");
    results.addFound("/b.tmp");
    results.flushFound();
    auto* copy = qobject_cast<FullListCopy*>(full.ListBox2->model());
    ASSERT_TRUE(copy);
    copy->follow();  // as at the end of a burst of finds
    // The three rows added after follow() and the clearing of the list do not reach the full list,
    // which still shows the two found files.
    setRows(3, 0);
    main.ListBox1->clear();
    main.results->Button4Click();
    EXPECT_TRUE(full.isVisible());
    EXPECT_EQ(full.ListBox2->model()->rowCount(), 2);
}

TEST_F(Windows, FormatDescriptionsTab)
{
    auto* list = main.findChild<QTreeWidget*>("ListView");
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->topLevelItemCount(), formatRowCount);
    EXPECT_EQ(list->headerItem()->text(0), "Typ pliku");
    // With the Linux group on, the caption counts 135 available rows.
    EXPECT_EQ(list->headerItem()->text(1),
              "Opis rozszerzenia używanego przez aplikację [DOSTĘPNE: 135  ZE  214  WSZYSTKICH]");
    // Without the Linux group a scan searches the design's masks only.
    main.settingsTab->CheckBoxLinux->setChecked(false);
    EXPECT_EQ(list->headerItem()->text(1),
              "Opis rozszerzenia używanego przez aplikację [DOSTĘPNE: 118  ZE  214  WSZYSTKICH]");
    main.settingsTab->CheckBoxLinux->setChecked(true);
    EXPECT_EQ(list->columnWidth(0), 125);
    EXPECT_EQ(list->columnWidth(1), 1400);
    const auto rows = formatRows();
    for (int i = 0; i < formatRowCount; ++i) {
        // Unsorted, the tab lists formatRows() in order, each row with an icon.
        EXPECT_EQ(list->topLevelItem(i)->text(0), rows[i].captionText()) << i;
        EXPECT_EQ(list->topLevelItem(i)->text(1), rows[i].descriptionText()) << i;
        EXPECT_FALSE(list->topLevelItem(i)->icon(0).isNull()) << i;
    }
    EXPECT_EQ(list->topLevelItem(0)->text(1), "Pliki tymczasowego tworzenia przez aplikacje");
    for (int category = 0; category < formatCategoryCount; ++category) {
        auto* text = main.findChild<QLabel*>(QStringLiteral("LegendText%1").arg(category));
        ASSERT_NE(text, nullptr);
        EXPECT_EQ(text->text(), formatCategoryLegend(category));
    }

    auto* sorted = main.findChild<QCheckBox*>("Sorted");
    ASSERT_NE(sorted, nullptr);
    EXPECT_FALSE(sorted->isChecked());
    sorted->click();
    EXPECT_EQ(list->topLevelItemCount(), formatRowCount);
    // Ticked, the order is the one formatRowOrder(true) gives, as indices into the design-order
    // rows.
    const std::vector<int> alphabetical = formatRowOrder(true);
    for (int i = 0; i < formatRowCount; ++i)
        EXPECT_EQ(list->topLevelItem(i)->text(0), rows[alphabetical[i]].captionText()) << i;
    // Unticking restores the design order, with the Linux group after the design rows and
    // "nohup.out" last.
    sorted->click();
    EXPECT_EQ(list->topLevelItem(1)->text(0), "*.bak");
    EXPECT_EQ(list->topLevelItem(designFormatRowCount - 1)->text(0), "1[*].gif");
    EXPECT_EQ(list->topLevelItem(formatRowCount - 1)->text(0), "nohup.out");
}

TEST_F(Windows, FormatDescriptionsFromTheDetailsWindow)
{
    setRows(1, 0);
    main.results->Szczegyobiektu1Click();
    // Button3 hides the details window and switches the main window to the formats tab.
    details.Button3->click();
    EXPECT_FALSE(details.isVisible());
    EXPECT_EQ(main.PageControl->currentWidget(), main.TabSheet4);
}

TEST_F(Windows, LocationHintShowsTheWholePath)
{
    details.showAssessment(assessed("bardzo długa nazwa pliku tymczasowego z ogonkami ąęśćźż.tmp"));
    // A long location is also shown whole in the tooltip.
    EXPECT_EQ(details.Label12->toolTip(), details.Label12->text());
    EXPECT_EQ(details.Button4->toolTip(), "Poprzedni znaleziony plik");
    EXPECT_EQ(details.Button5->toolTip(), "Następny znaleziony plik.");
    EXPECT_EQ(details.windowTitle(), "Szczegóły obiektu");
    EXPECT_EQ(details.size(), QSize(405, 358));
}

// Every caption of the details, full-list and go-to-location windows fits,
// with the longest texts an assessment puts there (an empty file's comment,
// the raised level), in both languages.
TEST_F(Windows, NoCaptionIsCutInTheResultsWindows)
{
    expectNoCaptionCut();
}

namespace {

// InEnglish is listed first, so it is constructed before Windows and the language is switched
// before any window is built.
class WindowsInEnglish : private test::InEnglish, public Windows {};

}  // namespace

TEST_F(WindowsInEnglish, NoCaptionIsCutInTheResultsWindows)
{
    EXPECT_EQ(details.windowTitle(), "Item details");
    expectNoCaptionCut();
}

void Windows::expectNoCaptionCut()
{
    setRows(3, 1);
    // Each name is shown at sizes 0 and 1536, since an empty file adds a comment and can raise the
    // level, giving longer texts.
    for (qint64 size : {qint64(0), qint64(1536)}) {
        for (const char* name : {"pusty.tmp", "~$dokument zapisany wczoraj.docx", "setup.log", "kopia.bak"}) {
            details.showAssessment(assessed(QString::fromUtf8(name), size));
            details.show();
            // Events are processed so the window is laid out before the captions are measured.
            QApplication::processEvents();
            EXPECT_EQ(test::cutCaptions(&details), QStringList()) << name << " " << size;
        }
    }
    for (QWidget* window : std::initializer_list<QWidget*>{&windows->Form5, &windows->Form1}) {
        window->show();
        QApplication::processEvents();
        EXPECT_EQ(test::cutCaptions(window), QStringList()) << window->objectName().toStdString();
    }
}
