#pragma once
// The results list of the main window and what works on it without deleting
// or copying: the risk assessment of the focused row (with the alert images
// of the left column and the details window), select all, sort, clear, and
// the details, full-list and go-to-location windows.

#include "results/RiskAssessment.h"
#include "results/ui/MainWindowParts.h"

#include <QObject>
#include <QTimer>

#include <optional>

class QAbstractButton;
class QLabel;

namespace miotelnik {

class FullListCopy;
class RiskLevelWorker;
class TForm1;
class TForm5;
class TForm8;

class ResultsController : public QObject {
    Q_OBJECT
public:
    // The alert images and text of the left column, which show the last
    // assessment, and the button Enter on the list presses.
    struct Controls {
        QLabel* Alert_Niski;
        QLabel* Alert_Sredni;
        QLabel* Alert_Wysoki;
        QLabel* LabelAlerty;
        QAbstractButton* btnUsun;
    };
    ResultsController(const MainWindowParts& parts, const Controls& controls, QObject* parent);

    // The windows that show the results, once they exist.
    void attachWindows(TForm1* fullList, TForm5* goToLocation, TForm8* details);

    // The copy the full-list window shows: it follows the finds of a scan.
    FullListCopy& fullListCopy() { return *m_fullListCopy; }

    void ListBox1Click();         // the assessment of the focused row
    void ListBox1DblClick();
    // Assesses the focused row unless it is the last assessed file.
    void assessFocusedRowIfStale();
    void Zaznaczwszystko1Click();
    void Sortujlist1Click();
    void Wyczylist1Click();
    void Szczegyobiektu1Click();  // opens TForm8 modally
    void Uruchomplik1Click();
    void Iddolokalizacjipliku1Click();
    void Button4Click();          // "Pełna lista": opens TForm1 modally
    void Timer4Timer();           // reopens TForm8 after previous/next
    void detailsStep(int direction);  // TForm8's previous (-1) and next (+1)

    // Puts a found path into the list, unchecked: at the end, or at its
    // sorted place once the list was sorted.
    void addResultRow(const QString& path);
    // The loaded rows replace all rows, unchecked, with no row focused.
    void replaceResultRows(const QStringList& rows);
    // All alert images hidden (also the details window's), LabelAlerty "-".
    void hideAlertIndicator();
    void hideDetailsAlerts();
    // Whether rows that come in are rated and their marks shown (on from
    // the start; a benchmark switches it off to compare), and whether
    // ratings are still being worked out.
    void setRatesRows(bool rates);
    bool ratingRows() const;
    // The last risk assessment, if any (Polish, as deletions record it).
    const std::optional<Assessment>& lastAssessment() const { return m_lastAssessment; }

    QTimer Timer4;

signals:
    // The details window asked for the "Opisy formatów" tab.
    void formatDescriptionsRequested();

private:
    void showAssessment(const Assessment& assessment);
    void showFileGone(const QString& path);

    MainWindowParts m_parts;
    Controls m_controls;
    TForm1* m_fullList = nullptr;
    TForm5* m_goToLocation = nullptr;
    TForm8* m_details = nullptr;
    FullListCopy* m_fullListCopy;
    std::optional<Assessment> m_lastAssessment;
    bool m_keyMovingFocus = false;  // a key press on the list is being handled
    RiskLevelWorker* m_levels;
    bool m_ratesRows = true;
};

}  // namespace miotelnik
