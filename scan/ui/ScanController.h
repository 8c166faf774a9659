#pragma once
// The scan on the main window: the four start buttons, the scan-mode
// handlers, the run of the four search components (finds, folders, end,
// cancel), the gauge, elapsed-time and clock timers, the folder tree's
// change, and the "Typy plików" tab, which shows what the selected mode
// searches.

#include "scan/HlcFileSearch.h"
#include "scan/MaskCatalogue.h"
#include "scan/ScanSession.h"
#include "results/ui/MainWindowParts.h"

#include <QElapsedTimer>
#include <QList>
#include <QObject>
#include <QTimer>

#include <functional>

class QCheckBox;
class QGroupBox;
class QLabel;
class QProgressBar;
class QPushButton;
class QWidget;

namespace miotelnik {

class AnimatePlayer;
class FolderTree;
class ResultsController;

class ScanController : public QObject {
    Q_OBJECT
public:
    static const QString kFolderTreeHint;  // shown once hints are switched on

    // The left column's scan controls and the tab page of "Typy plików".
    struct Controls {
        QPushButton* Bezpieczny;  // the four start buttons, stacked; one visible
        QPushButton* Button9;
        QPushButton* btnSearch;
        QPushButton* Button11;
        QPushButton* btnUsun;     // disabled while a scan runs
        QPushButton* btnStop;
        FolderTree* DhCheckFolder1;
        AnimatePlayer* Animate1;
        QLabel* Label27;          // elapsed scan time
        QProgressBar* EncartaGauge;
        QLabel* DataSystemowa;    // the clock
        QWidget* TabSheet3;       // "Typy plików"
        int pageWidth;            // the width of the tab pages
    };
    // The switches of "Ustawienia" a scan start reads.
    struct Switches {
        ScanMode mode;
        bool recursive;        // "Przeszukuj podfoldery"
        bool linuxLeftovers;   // "Szukaj także pozostałości Linuksa"
        bool clearAttributes;  // "Autom. ustaw normalny atrybut"
    };

    ScanController(const MainWindowParts& parts, const Controls& controls, ResultsController& results,
                   std::function<Switches()> switches, QObject* parent);

    // True from a scan start to the end of its run or its cancel.
    bool scanRunning() const;
    // Marks a scan as running, or not, without walking anything: the tests
    // of what the window refuses while a scan runs.
    void markRunningForTest(bool running);

    void BezpiecznyClick();
    void Button9Click();
    void btnSearchClick();
    void Button11Click();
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

    // A mode's radio button was switched: the mode takes effect at the next
    // scan start (the advanced mode warns first, whatever the state).
    void selectScanMode(ScanMode mode, bool checked);
    // "Szukaj także pozostałości Linuksa" switched: "Typy plików" follows.
    void CheckBoxLinuxClick();
    // The clock's stamp of this very moment (DataSystemowa ticked first).
    QString stampNow();

    // Creation steps: the hidden mask switches, and the clip MONITOR written
    // into `dataFolder` and given to Animate1 (throws when it cannot be written).
    void selectMaskSwitches();
    void writeAnimationClip(const QString& dataFolder);

    // Puts `group` on "Typy plików" below the groups already there, as wide
    // as they are and as high as it asks; the page scrolls to it.
    void appendToMaskTab(QWidget* group);

    // The 118 check boxes of "Typy plików", in catalogue order, and the 17 of
    // its Linux group.
    const QList<QCheckBox*>& maskCheckBoxes() const { return m_maskCheckBoxes; }
    const QList<QCheckBox*>& linuxCheckBoxes() const { return m_linuxCheckBoxes; }
    QGroupBox* GroupBoxLinux;  // the Linux group on "Typy plików"

    // The four search components of a scan (Recursive true by design).
    ThlcFileSearch hlcFileSearch0{this};
    ThlcFileSearch hlcFileSearch1{this};
    ThlcFileSearch hlcFileSearch2{this};
    ThlcFileSearch hlcFileSearch3{this};
    // Gauge, elapsed time, clock.
    QTimer Timer1;
    QTimer Timer2;
    QTimer Timer3;

signals:
    // At the very beginning of a scan start (the last-scan stamp).
    void scanStarting();
    // Once the four search components run (the scan count).
    void componentsStarted();
    // At the end of a run, before its unread folders are told: the ignore pass.
    void runEnding();

private:
    void buildMaskTab();
    void startScan(ScanMode mode);
    void scanStartCommonSteps(ScanMode mode);
    bool scanStartMaskPart(ScanMode mode);
    void showMaskTabFor(ScanMode mode);
    void searchComponentEnded(ThlcFileSearch* component);
    void fileFound(const ThlcFileSearch* component, const QString& path, const EntryFacts& facts);
    void endOfFindsSoon();
    void endOfFinds();
    void showFoundCount();  // Label11 and Label50 during a run
    QPushButton* startButton(ScanMode mode) const;
    void enableCommandsAfterRun();

    MainWindowParts m_parts;
    Controls m_controls;
    ResultsController& m_results;
    std::function<Switches()> m_switches;
    QList<QCheckBox*> m_maskCheckBoxes;
    QList<QCheckBox*> m_linuxCheckBoxes;
    ScanSession m_scanSession{{&hlcFileSearch0, &hlcFileSearch1, &hlcFileSearch2, &hlcFileSearch3}};
    ElapsedTime m_elapsed;
    bool m_running = false;
    bool m_endOfFindsPending = false;
    QElapsedTimer m_lastEndOfFinds;
    static constexpr qint64 kFindsEveryMs = 100;
};

}  // namespace miotelnik
