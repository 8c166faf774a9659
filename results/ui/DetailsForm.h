#pragma once
// The details window ("Szczegóły obiektu"): the fields of the last risk
// assessment, the file's place in the results list, a description of its
// type, and buttons to step through the found files. Created at start and
// kept for the whole run; the main window opens it modally.

#include "platform/Services.h"

#include <QDialog>

class QLabel;
class QAbstractItemView;
class QPushButton;

namespace miotelnik {

struct Assessment;

class TForm8 : public QDialog {
    Q_OBJECT
public:
    explicit TForm8(Services services, QWidget* parent = nullptr);

    Services& services() { return m_services; }

    // Writes the details fields Label9 .. Label16 and switches the alert
    // images. The window need not be shown: the fields wait for its next
    // showing. An attribute text of nothing keeps the previous one.
    void showAssessment(const Assessment& assessment);
    // The fields of a file that is gone: its name and path, the rest "-".
    void showFileGone(const QString& path);

    // The results list whose focused row and row count the window shows.
    void attachResultsList(const QAbstractItemView* list) { m_resultsList = list; }

    // Shows the window modally over `owner` (centred on it) without blocking
    // the caller; returns at once.
    void openModal(const QWidget* owner);

    // On every showing: the position counter and the type description.
    void FormShow();

    void Button1Click();  // "Zamknij"
    void Button2Click();  // "Idź do lokalizacji"
    void Button3Click();  // "Opisy formatów"
    void Button4Click();  // previous file
    void Button5Click();  // next file

    // Caption labels "Plik:" .. "Atrybuty:", beside the value labels.
    QLabel* Label1;
    QLabel* Label2;
    QLabel* Label3;
    QLabel* Label4;
    QLabel* Label5;
    QLabel* Label6;
    QLabel* Label7;
    QLabel* Label8;
    // The details fields.
    QLabel* Label9;   // name
    QLabel* Label10;  // extension
    QLabel* Label11;  // size
    QLabel* Label12;  // location (its hint shows it in full)
    QLabel* Label13;  // comment
    QLabel* Label14;  // risk level
    QLabel* Label15;  // modification date
    QLabel* Label16;  // attributes
    QLabel* Label17;  // type description
    QLabel* Label18;  // position counter
    QLabel* Alert_Niski;
    QLabel* Alert_Sredni;
    QLabel* Alert_Wysoki;
    QPushButton* Button1;
    QPushButton* Button2;
    QPushButton* Button3;
    QPushButton* Button4;
    QPushButton* Button5;

signals:
    // The main window moves the focused row (-1 up, +1 down), assesses it and
    // starts Timer4 to reopen this window; this window closes itself.
    void stepRequested(int direction);
    // The main window runs "Idź do lokalizacji pliku..."; this window closes.
    void goToLocationRequested();
    // The main window brings up its "Opisy formatów" tab; this window closes.
    void formatDescriptionsRequested();

protected:
    void showEvent(QShowEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildFields();
    void buildButtons();

    Services m_services;
    const QAbstractItemView* m_resultsList = nullptr;
    QPixmap m_background;
};

}  // namespace miotelnik
