#pragma once
// TSearchForm, the main window: the left column with the scan controls, the
// folder tree and the counters; the seven tabs; the gauge and the status bar;
// the timers and the hidden working lists.
//
// Where its code lives:
//   app/ui/SearchFormLayout.cpp      frame, left column, tabs, gauge, status bar
//   app/ui/SearchFormMenu.cpp        the results list's pop-up menu
//   app/ui/SearchFormLifecycle.cpp   FormCreate, FormShow, FormClose, Button1Click, FormDestroy
//   app/ui/SearchFormAbout.cpp       the "O programie" tab
//   app/ui/SearchFormSettings.cpp    the "Ustawienia" tab: folder choice, Apply, hints switch
//   app/ui/SearchFormStatistics.cpp  registry load and exit save, scan and deletion counts, reset, size texts
//   scan/ui/SearchFormScan.cpp       scan starters, mode handlers, the scan run, timers
//   scan/ui/SearchFormMaskTab.cpp    the "Typy plików" tab, the clip written at start
//   results/ui/SearchFormResults.cpp results list commands, assessment
//   results/ui/SearchFormDetails.cpp details, full-list and go-to windows, opening files
//   results/ui/SearchFormFormats.cpp the "Opisy formatów" tab
//   cleanup/ui/SearchFormCleanup.cpp deletion commands and their sum steps
//   cleanup/ui/SearchFormIgnore.cpp  the ignore list: tab, pass, load and save
//   backup/ui/SearchFormBackup.cpp   backup commands, the "Odzyskiwanie" tab
//   reports/ui/SearchFormReports.cpp deletion log, HTML report, list files
//
// Controls keep the names of the window design, also as their objectName.

#include "app/Lifecycle.h"
#include "app/DeletedTotal.h"
#include "app/SettingsStore.h"
#include "cleanup/IgnoreList.h"
#include "cleanup/Deletion.h"
#include "platform/Services.h"
#include "reports/DeletionEntries.h"
#include "results/RiskAssessment.h"
#include "scan/HlcFileSearch.h"
#include "scan/MaskCatalogue.h"
#include "scan/ScanSession.h"

#include <QElapsedTimer>
#include <QHash>
#include <QIcon>
#include <QList>
#include <QStringList>
#include <QTimer>
#include <QWidget>

#include <functional>
#include <optional>

class QAbstractButton;
class QAction;
class QCheckBox;
class QDialog;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QStatusBar;
class QTabWidget;
class QToolButton;
class QTreeWidget;

namespace miotelnik {

class CheckListBox;
class AnimatePlayer;
class FullListCopy;
class FolderTree;
class ShellFolderTree;
class OpenFiles;
class TForm1;
class TForm5;
class TForm7;
class TForm8;
class TForm9;
class TFileListBox;
class RadioGroup;
struct DeletedFile;
struct RunRecord;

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

    void attachWindows(const OtherWindows& windows)
    {
        m_windows = windows;
        connectOtherWindows();
        connectBackupWindows();
    }

    static const QString kCaption;         // " Miotelnik 8.0 Professional" and 175 blanks
    static const QString kScanRunningText; // the refusal to end during a scan
    static const QString kDeletionRunningText;  // ... during a delete loop
    static const QString kBackupRunningText;    // ... during a backup or restore
    static const QString kSettingsNotLoadedText;
    static const QString kFolderTreeHint;  // shown once hints are switched on
    static constexpr int kClientWidth = 886;
    static constexpr int kClientHeight = 488;
    static constexpr int kHintDisplayTime = 40000;  // ms

    // The single panel of the status bar.
    QString statusLine() const;
    void setStatusLine(const QString& text);

    // True while a scan runs (btnStop enabled).
    bool scanRunning() const;
    // True while a backup or a restore runs (backup/ui/SearchFormBackup.cpp).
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

    // ---- "Ustawienia" tab (SearchFormSettings.cpp)
    QRadioButton* RadioButton4; // safe mode
    QRadioButton* RadioButton1; // less safe
    QRadioButton* RadioButton2; // intermediate
    QRadioButton* RadioButton3; // advanced
    QCheckBox* CheckBox99;      // "Pokaż podpowiedzi do funkcji"
    QCheckBox* CheckBox100;     // "Zawsze zapisuj logi skanowania"
    QCheckBox* CheckBox102;     // "Dołączaj szczegóły do logów"
    QCheckBox* cbRecursive;     // "Przeszukuj podfoldery"
    QCheckBox* CheckBox103;     // "Autom. ustaw normalny atrybut"
    QCheckBox* CheckBoxLinux;   // "Szukaj także pozostałości Linuksa"
    QCheckBox* CheckBoxKosz;    // "Przenoś usuwane pliki do Kosza"
    QToolButton* SpeedButton2;  // "Zapisz listę" (connected by the list-file code)
    QToolButton* SpeedButton3;  // "Wczytaj listę" (connected by the list-file code)
    QToolButton* SpeedButton1;  // " Odśwież statystyki": the reset
    QRadioButton* RadioButton5; // the backup folder is being chosen
    QLineEdit* Edit4;           // backup folder being chosen
    QRadioButton* RadioButton8; // the log folder is being chosen
    QLineEdit* Edit5;           // log folder being chosen
    ShellFolderTree* KatalogBAK; // folder tree of the backup folder
    ShellFolderTree* KatalogLOG; // folder tree of the log folder, same place
    QPushButton* Button8;       // "Zastosuj wprowadzone zmiany"

    // ---- timers: gauge, elapsed time, clock, details window reopening
    QTimer Timer1;
    QTimer Timer2;
    QTimer Timer3;
    QTimer Timer4;

    // ---- "Opisy formatów" tab (results/ui/SearchFormFormats.cpp)
    QTreeWidget* ListView;     // caption and description of every known mask
    QList<QIcon> ImageFormaty; // the eight category icons
    QCheckBox* Sorted;         // alphabetical order while checked

    // ---- "Ignorowania" tab (cleanup/ui/SearchFormIgnore.cpp)
    QLabel* Label1;            // what the list is for
    QLineEdit* Edit6;          // an own entry
    QPushButton* Button5;      // "Dodaj własny wpis"
    QPushButton* Button10;     // "Usuń"
    QPushButton* Button14;     // "Czyść listę"
    QLabel* Label45;
    QLabel* Label_Ignorowan;   // the entry count
    QLabel* Label46;
    CheckListBox* ListaIgnorowania;

    // ---- "Odzyskiwanie" tab (backup/ui/SearchFormBackup.cpp)
    QLabel* Label43;
    TFileListBox* FileListBox1;  // the archives of the backup folder in force
    RadioGroup* rgRestoreMode;  // disabled, never read
    QPushButton* Button3;       // "Odzyskaj pliki z wybranej kopii"
    QPushButton* Button2;       // "Zaawansowane odzyskiwanie plików": TForm9
    QProgressBar* ProgressBar2;

    // ---- the four search components of a scan (Recursive true by design)
    ThlcFileSearch hlcFileSearch0{this};
    ThlcFileSearch hlcFileSearch1{this};
    ThlcFileSearch hlcFileSearch2{this};
    ThlcFileSearch hlcFileSearch3{this};

    // ---- hidden working storage (lists and edits that were never shown)
    // The run lists of the deleted files, kept in one RunLists and known by
    // their design names too.
    RunLists runLists;
    QStringList& ListBoxUsuniete = runLists.ListBoxUsuniete;             // one HTML line per deleted file
    QStringList& ListBox4 = runLists.ListBox4;                           // one location line per deleted file
    QStringList& ListBoxPomocniczy = runLists.ListBoxPomocniczy;         // log text blocks of deleted files
    QStringList& ListBoxPomocniczyHTML = runLists.ListBoxPomocniczyHTML; // HTML rows of deleted files
    QStringList ListBoxKodHTML;        // the HTML report being assembled
    QStringList ListBoxLOG;            // the deletion log being assembled at exit
    QStringList ListBox2;              // byte sizes making up the total deleted bytes
    QStringList ListBox3;              // byte sizes of this run's deletions
    QStringList ListaPorownana;        // scratch copy for the ignore pass
    QString Edit1;                     // total deleted bytes
    QString Edit2;                     // this run's deleted bytes
    QString Edit3;                     // path of the last assessed file
    QString Kopiuj_Do;                 // backup destination
    QString LabelLOG_Katalog;          // log folder in force for this run
    QString LabelBAK_Katalog;          // backup folder in force for this run

    // ---- scan (scan/ui/SearchFormScan.cpp)
    void BezpiecznyClick();
    void Button9Click();
    void btnSearchClick();
    void Button11Click();
    void RadioButton4Click();
    void RadioButton1Click();
    void RadioButton2Click();
    void RadioButton3Click();
    void btnStopClick();
    void Timer1Timer();
    void Timer2Timer();
    void Timer3Timer();
    void DhCheckFolder1ChangeFolder(const QString& folder);
    void hlcFileSearch0FileFound(ThlcFileSearch* Sender, const QString& FileName, const SearchRec& SearchRec,
                                 bool& Continue);
    void hlcFileSearch1FileFound(ThlcFileSearch* Sender, const QString& FileName, const SearchRec& SearchRec,
                                 bool& Continue);
    void hlcFileSearch2FileFound(ThlcFileSearch* Sender, const QString& FileName, const SearchRec& SearchRec,
                                 bool& Continue);
    void hlcFileSearch3FileFound(ThlcFileSearch* Sender, const QString& FileName, const SearchRec& SearchRec,
                                 bool& Continue);
    void hlcFileSearch1PathChange(ThlcFileSearch* Sender, const QString& PathName, const SearchRec& SearchRec,
                                  bool& Continue);
    void hlcFileSearch1Stop(ThlcFileSearch* Sender);
    void CheckBoxLinuxClick();
    // The 118 check boxes of "Typy plików", in catalogue order, and the 17 of
    // its Linux group.
    const QList<QCheckBox*>& maskCheckBoxes() const { return m_maskCheckBoxes; }
    const QList<QCheckBox*>& linuxCheckBoxes() const { return m_linuxCheckBoxes; }
    QGroupBox* GroupBoxLinux;  // the Linux group on "Typy plików"

    // ---- results (results/ui/SearchFormResults.cpp)
    // Assesses the focused row unless it is the last assessed file.
    void assessFocusedRowIfStale();
    void ListBox1Click();
    void ListBox1DblClick();
    void Zaznaczwszystko1Click();
    void Sortujlist1Click();
    void Wyczylist1Click();

    // ---- details, full-list and go-to windows (results/ui/SearchFormDetails.cpp)
    void Szczegyobiektu1Click(); // opens TForm8 modally
    void Uruchomplik1Click();
    void Iddolokalizacjipliku1Click();
    void Button4Click();         // "Pełna lista": opens TForm1 modally
    void Timer4Timer();          // reopens TForm8 after previous/next
    void detailsStep(int direction);  // TForm8's previous (-1) and next (+1)

    // ---- "Opisy formatów" (results/ui/SearchFormFormats.cpp)
    void SortedClick();

    // ---- results list helpers (results/ui/SearchFormResults.cpp)
    // Puts a found path into the results list, unchecked: at the end, or at
    // its sorted place once the list was sorted ("Sortuj alfabetycznie").
    void addResultRow(const QString& path);
    // All three alert images of the main window hidden, LabelAlerty "-".
    void hideAlertIndicator();
    // The last risk assessment, if any.
    const std::optional<Assessment>& lastAssessment() const { return m_lastAssessment; }
    // Shows a window modally and answers its result. Tests put a stand-in
    // here, so that nothing waits on a real modal window.
    std::function<int(QDialog&)> runModal;

    // ---- deletion (cleanup/ui/SearchFormCleanup.cpp)
    void btnUsunClick();
    void SpeedButton4Click();
    void Usuwszystko1Click();
    void Usuplik1Click();
    void Zmie1Click();
    void Button6Click();  // "sumowanie"
    void Button7Click();  // "sumow. KB"

    // ---- ignore list (cleanup/ui/SearchFormIgnore.cpp)
    void Usuignorowane1Click();
    void Button5Click();  // "Dodaj własny wpis"
    void Button10Click(); // "Usuń"
    void Button14Click(); // "Czyść listę"
    void Button15Click(); // the ignore pass ("porownaj")

    // ---- backup (backup/ui/SearchFormBackup.cpp)
    void Utwrzkopizapasowpliku1Click();
    void Utwrzkopiwszystkichplikw1Click();
    void Odzyskajplikizkopiizapas1Click();
    void Button2Click();  // opens TForm9 modally
    void Button3Click();  // restores the archive chosen on the tab
    static const QString kBackupBusyText;
    static const QString kBackupFailedText;

    // ---- reports (reports/ui/SearchFormReports.cpp)
    void RaportHTMLClick();
    void Zapiszlist1Click();
    void Wczytajlist1Click();
    void SpeedButton2Click();  // "Zapisz listę"
    void SpeedButton3Click();  // "Wczytaj listę"
    // Collect log blocks: the single-file deletion calls this for the file it
    // is about to delete; it appends to the four run lists.
    void recordDeletion(const DeletedFile& file);
    // The counters and run lists as they stand, as the log and report read them.
    RunRecord runRecord() const;

    // ---- settings and statistics (SearchFormSettings.cpp, SearchFormStatistics.cpp)
    static const QString kSettingsSavedText;    // Apply's confirmation
    static const QString kSettingsNotSavedText; // "Error nr 0.x25523!"
    static const QString kResetQuestionText;
    void CheckBox99Click();
    void Button8Click();  // Apply
    void SpeedButton1Click(); // the statistics reset
    void RadioButton5Click();
    void RadioButton8Click();
    void KatalogBAKClick();
    void KatalogLOGClick();
    void Button12Click(); // size text of the whole total
    void Button13Click(); // size text of this run
    // Steps of the scan starters: stampScanStart at their very beginning
    // (Label22), countScanStart once the four search components run (Liczba
    // and Data in the registry, Label16). Failures change nothing, quietly.
    void stampScanStart();
    void countScanStart();
    // Step of the single-file deletion, after the file is gone and its row
    // removed: the stored deleted-files total incremented into Label15.
    // False when it failed (nothing changed); the deletion's status texts
    // that follow are then skipped.
    bool countDeletion();
    // CheckBox102 "Dołączaj szczegóły do logów": whether the deletion log
    // carries the per-file detail blocks. Not stored.
    bool logDetailsIncluded() const;

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    // Layout (SearchFormLayout.cpp, SearchFormMenu.cpp, SearchFormAbout.cpp)
    void buildFrame();
    void buildLeftColumn();
    void buildPageControl();
    void buildResultsTab();
    void buildPopupMenu();
    void buildAboutTab();
    void connectTimers();
    void connectSearchComponents();  // scan
    void connectOtherWindows();      // the details window's requests (results)
    void fillFormatList(bool alphabetical);
    void showFormatCounts();  // the column caption, with or without the Linux group
    void showIgnoredCount();
    // Tab contents of the other subsystems, each in its subsystem's file.
    void buildMaskTab();      // "Typy plików" (scan)
    void buildFormatTab();    // "Opisy formatów" (results)
    void buildRestoreTab();   // "Odzyskiwanie" (backup)
    void connectBackupWindows();       // the restore and progress windows (backup)
    void showBackupFolderArchives();   // the tab's list on LabelBAK_Katalog (backup)
    // The common start of the two backup commands: false when it is refused.
    bool beginBackupCommand();
    // The common end of the two backup commands: the archive creation step
    // of TForm9 for `files`; true when the archive was written.
    bool createBackup(const QStringList& files);
    void buildIgnoreTab();    // "Ignorowania" (cleanup)
    void buildSettingsTab();  // "Ustawienia" (settings)

    // Creation steps (FormCreate), in order.
    void readWindowsDirectory();
    void loadSettings();        // the registry Load; throws when it fails
    void selectMaskSwitches();
    void fillWorkingControls(); // folders and totals into their working controls
    void writeAnimationClip();  // "monitor.avi" in the program's data folder
    void loadIgnoreList();      // throws when the list cannot be read
    // Destruction steps (FormDestroy), in order.
    void saveStatistics();      // the registry Exit save
    void saveIgnoreList();
    void emptyLists();

    // Results list (SearchFormResults.cpp).
    void connectResultsList();
    void showAssessment(const Assessment& assessment);
    std::optional<Assessment> m_lastAssessment;
    bool m_keyMovingFocus = false;  // a key press on ListBox1 is being handled
    bool m_deletionRunning = false;  // a delete loop runs (and takes no other command)
    bool m_deletionStopped = false;  // btnStop or Esc asked the delete loop to stop
    DeletedTotal m_deletedTotal;

    // Deletion (SearchFormCleanup.cpp).
    // The single delete; false when nothing was deleted (no row, or the
    // file was kept).
    bool deleteFocusedRow(const OpenFiles& openFiles, FoundFiles& files);
    qsizetype deleteSelectedRows(const OpenFiles& openFiles);  // the number of files kept
    // Where the walk found a row's file; null for a row no walk listed.
    const FoundFileOrigin* originOf(const QString& path) const;
    // Deleting for good, or into the Trash ("Przenoś usuwane pliki do Kosza").
    FoundFiles::Mode deletionMode() const;
    ByteListSum m_grandTotalSum;  // of ListBox2
    ByteListSum m_runTotalSum;    // of ListBox3

    // Ending: steps 1 and 2 of Button1Click. True when the program may end.
    bool mayEnd();
    bool writeDeletionLog();    // false when neither the log nor its error variant was written
    // Reports (SearchFormReports.cpp).
    void connectListButtons();  // the list-file buttons of the "Ustawienia" tab
    bool saveResultsList();     // false when the file could not be written (already reported)
    bool loadResultsList();     // false when the file could not be read (already reported)
    void replaceResultRows(const QStringList& rows);
    void reportFailure(const QString& error);
    // Settings (SearchFormStatistics.cpp): the controls of the switches.
    QAbstractButton* switchControl(settings::Switch id) const;
    void setSwitch(settings::Switch id, bool on);
    settings::Switches currentSwitches() const;
    settings::Statistics currentStatistics() const;

    Services m_services;
    StepTrace m_trace;
    OtherWindows m_windows;
    QLabel* m_statusPanel = nullptr;
    QObject* m_hintTime = nullptr;
    QString m_windowsDirectory;      // the program's data folder: ignoral.dat, monitor.avi
    // Set only once the ignore list was read: a list that was never loaded
    // is never saved over the stored one.
    bool m_ignoreListLoaded = false;
    IgnoreListFile m_ignoreListFile{QString()};
    bool m_ending = false;
    // What the statistics last agreed on with the registry (exit save).
    settings::StatisticsBaseline m_statisticsBaseline;

    // Scan (scan/ui/SearchFormScan.cpp)
    void startScan(ScanMode mode);
    void scanStartCommonSteps(ScanMode mode);
    bool scanStartMaskPart(ScanMode mode);
    void selectScanMode(ScanMode mode, QRadioButton* button);
    ScanMode selectedScanMode() const;
    void showMaskTabFor(ScanMode mode);
    void searchComponentEnded(ThlcFileSearch* component);
    void fileFound(const QString& path, const EntryFacts& facts);
    void endOfFindsSoon();
    void endOfFinds();
    QList<QCheckBox*> m_maskCheckBoxes;
    QList<QCheckBox*> m_linuxCheckBoxes;
    // The folder of the running or last scan.
    QString m_scanAnchor;
    FullListCopy* m_fullListCopy = nullptr;  // what the full-list window shows
    ScanSession m_scanSession{{&hlcFileSearch0, &hlcFileSearch1, &hlcFileSearch2, &hlcFileSearch3}};
    QStringList m_unreadableFolders;  // "path: reason" of every scan of this program run, for the log
    ElapsedTime m_elapsed;
    bool m_endOfFindsPending = false;
    QElapsedTimer m_lastEndOfFinds;
    static constexpr qint64 kFindsEveryMs = 100;
};

}  // namespace miotelnik
