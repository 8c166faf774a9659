#pragma once
// TSearchForm, the main window: the layout of the left column, the seven
// tabs, the gauge and the status bar, the results list's pop-up menu, and
// the composition of the features, each of which owns its controls and
// handlers and sees only the parts of the window it is given:
//
//   results/ui/ResultsController    the results list, assessment, details, full-list and go-to windows
//   results/ui/FormatsTab           "Opisy formatów"
//   scan/ui/ScanController          scan starters, modes, the run, timers, "Typy plików"
//   backup/ui/BackupController      backup commands, "Odzyskiwanie"
//   reports/ui/ReportsController    deletion log, HTML report, list files
//   cleanup/ui/DeletionController   the delete commands
//   cleanup/ui/IgnoreListController "Ignorowania" and the ignore pass
//   cleanup/ui/CachesPanel          the cache catalogue's search (on "Typy plików")
//   app/ui/StatisticsController     the counters and the registry statistics
//   app/ui/SettingsController       "Ustawienia"
//
// Where its own code lives:
//   app/ui/SearchFormLayout.cpp      frame, left column, tabs, gauge, status bar
//   app/ui/SearchFormFeatures.cpp    the features put together, the other windows attached
//   app/ui/SearchFormMenu.cpp        the results list's pop-up menu
//   app/ui/SearchFormLifecycle.cpp   FormCreate, FormShow, FormClose, Button1Click, FormDestroy
//   app/ui/SearchFormAbout.cpp       the "O programie" tab
//
// Controls keep the names of the window design, also as their objectName.

#include "app/Lifecycle.h"
#include "app/ui/SettingsController.h"
#include "app/ui/StatisticsController.h"
#include "backup/ui/BackupController.h"
#include "cleanup/ui/DeletionController.h"
#include "cleanup/ui/CachesPanel.h"
#include "cleanup/ui/IgnoreListController.h"
#include "platform/Services.h"
#include "results/RunState.h"
#include "reports/ui/ReportsController.h"
#include "results/ui/FormatsTab.h"
#include "results/ui/MainWindowParts.h"
#include "results/ui/ResultsController.h"
#include "scan/ui/ScanController.h"

#include <QStringList>
#include <QWidget>

#include <functional>

class QAction;
class QDialog;
class QLabel;
class QMenu;
class QProgressBar;
class QPushButton;
class QStatusBar;
class QTabWidget;
class QToolButton;

namespace miotelnik {

class AnimatePlayer;
class CheckListBox;
class FolderTree;
class FolderPathField;
class TForm1;
class TForm5;
class TForm7;
class TForm8;
class TForm9;

// The five other windows, handed to the main window once they exist (they
// are created after it).
struct OtherWindows {
    TForm1* form1 = nullptr;
    TForm5* form5 = nullptr;
    TForm8* form8 = nullptr;
    TForm7* form7 = nullptr;
    TForm9* form9 = nullptr;
};

class TSearchForm : public QWidget {
    Q_OBJECT
public:
    // Builds the window and runs FormCreate. `trace` is told the name of every
    // creation and destruction step as it runs.
    explicit TSearchForm(Services services, StepTrace trace = {}, QWidget* parent = nullptr);
    ~TSearchForm() override;

    void attachWindows(const OtherWindows& windows);

    static const QString kCaption;         // " Miotelnik 8.0 Professional" and 175 blanks
    static const QString kScanRunningText; // the refusal to end during a scan
    static const QString kDeletionRunningText;  // ... during a delete loop
    static const QString kBackupRunningText;    // ... during a backup or restore
    static const QString kSettingsNotLoadedText;
    static constexpr int kClientWidth = 886;
    static constexpr int kClientHeight = 488;
    static constexpr int kHintDisplayTime = 40000;  // ms

    // The single panel of the status bar.
    QString statusLine() const;
    void setStatusLine(const QString& text);

    // True while a scan runs (from its start to the end of its run or its cancel).
    bool scanRunning() const;
    // True while a backup or a restore runs.
    bool archiveWorkRunning() const;

    // ---- lifecycle (SearchFormLifecycle.cpp)
    void FormCreate();
    void FormShow();
    void FormClose(QCloseEvent* event);
    void Button1Click();
    void FormDestroy();

signals:
    // The program is ending: the application's message loop should stop.
    void terminateRequested();

public:
    // ---- left column
    QPushButton* Bezpieczny;   // the four start buttons, stacked; one visible
    QPushButton* Button9;
    QPushButton* btnSearch;
    QPushButton* Button11;
    QToolButton* SpeedButton4; // quick delete
    QPushButton* btnUsun;      // Enter on it or on ListBox1 presses it
    FolderTree* DhCheckFolder1;
    FolderPathField* FolderPath;  // the full path of the chosen folder
    QLabel* Label12;           // status label
    QLabel* Label11;
    QLabel* Label50;
    QLabel* Label47;
    QLabel* Label48;
    QLabel* Label19;
    QLabel* Label24;
    QLabel* Label18;
    QLabel* Label13;
    QLabel* Label15;
    QLabel* Label14;
    QLabel* Label16;
    QLabel* Label21;
    QLabel* Label20;
    QLabel* Label25;
    QLabel* Label26;
    QLabel* Label23;
    QLabel* Label22;
    QLabel* Label10;
    QLabel* LabelAlerty;
    QLabel* Alert_Niski;
    QLabel* Alert_Sredni;
    QLabel* Alert_Wysoki;
    QLabel* Label28;
    QLabel* DataSystemowa;
    QPushButton* btnStop;
    QPushButton* Button4;
    AnimatePlayer* Animate1;   // the scan animation (67 x 35)
    QLabel* Label27;           // elapsed scan time, hidden until the first scan
    QPushButton* Button1;      // "Zamknij program"

    // ---- tabs, gauge, status bar
    QTabWidget* PageControl;
    QWidget* TabSheet1;        // "Skanowanie..."
    QWidget* TabSheet3;        // "Typy plików"
    QWidget* TabSheet4;        // "Opisy formatów"
    QWidget* TabSheet6;        // "Odzyskiwanie"
    QWidget* TabSheet7;        // "Ignorowania"
    QWidget* TabSheet2;        // "Ustawienia"
    QWidget* TabSheet5;        // "O programie"
    CheckListBox* ListBox1;    // the results list
    QProgressBar* EncartaGauge;
    QStatusBar* StatusBar1;

    // ---- pop-up menu of the results list (SearchFormMenu.cpp)
    QMenu* PopupMenu;
    QAction* Szczegyobiektu1;
    QAction* N5;
    QAction* Zaznaczwszystko1;
    QAction* Usuwszystko1;
    QAction* N4;
    QAction* Utwrzkopizapasowpliku1;
    QAction* Utwrzkopiwszystkichplikw1;
    QAction* Odzyskajplikizkopiizapas1;
    QAction* N2;
    QAction* Usuplik1;
    QAction* Usuignorowane1;
    QAction* N3;
    QAction* Zmie1;
    QAction* Uruchomplik1;
    QAction* Iddolokalizacjipliku1;
    QAction* Sortujlist1;
    QAction* N1;
    QAction* RaportHTML;
    QAction* Zapiszlist1;
    QAction* Wczytajlist1;
    QAction* Wyczylist1;
    QAction* N6;
    QAction* CofnijOstatnie1;  // "Cofnij ostatnie czyszczenie"
    QAction* CofnijCzyszczenie1;  // the list of past cleanings

    // ---- this program run, and the hidden working storage of the design
    // (lists and edits that were never shown) under their design names
    RunState run;
    QStringList& ListBox2 = run.deletedSizes;     // byte sizes making up the total deleted bytes
    QStringList& ListBox3 = run.runDeletedSizes;  // byte sizes of this run's deletions
    QString& Edit1 = run.deletedBytes;            // total deleted bytes
    QString& Edit2 = run.runDeletedBytes;         // this run's deleted bytes
    QString& Edit3 = run.lastAssessedPath;        // path of the last assessed file
    QString& Kopiuj_Do = run.backupDestination;   // backup destination
    QString& LabelLOG_Katalog = run.logFolder;    // log folder in force for this run
    QString& LabelBAK_Katalog = run.backupFolder; // backup folder in force for this run

    // Shows a window modally and answers its result. Tests put a stand-in
    // here, so that nothing waits on a real modal window.
    std::function<int(QDialog&)> runModal;

    // ---- the features
    ResultsController* results;
    FormatsTab* formats;
    ScanController* scan;
    BackupController* backup;
    ReportsController* reports;
    StatisticsController* statistics;
    DeletionController* deletion;
    IgnoreListController* ignoreList;
    CachesPanel* caches;
    SettingsController* settingsTab;

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    // Layout (SearchFormLayout.cpp, SearchFormMenu.cpp, SearchFormAbout.cpp) and
    // composition (SearchFormFeatures.cpp)
    void buildFrame();
    void buildLeftColumn();
    void buildPageControl();
    void buildFeatures();
    void buildPopupMenu();
    // The window of past cleanings, made when first needed.
    class UndoWindow& undoWindow();
    class UndoWindow* m_undoWindow = nullptr;
    void buildAboutTab();
    MainWindowParts parts();

    // Creation steps (FormCreate), in order.
    void readWindowsDirectory();
    void loadSettings();        // the registry Load; throws when it fails
    void fillWorkingControls(); // folders and totals into their working controls
    // Destruction steps (FormDestroy), in order.
    void emptyLists();

    // Ending: steps 1 and 2 of Button1Click. True when the program may end.
    bool mayEnd();

    Services m_services;
    StepTrace m_trace;
    OtherWindows m_windows;
    QLabel* m_statusPanel = nullptr;
    QObject* m_hintTime = nullptr;
    QString m_windowsDirectory;      // the program's data folder: ignoral.dat, monitor.avi
    bool m_ending = false;
};

}  // namespace miotelnik
