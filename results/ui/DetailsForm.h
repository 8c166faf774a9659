#pragma once
// The details window ("Szczegóły obiektu"): the last assessed file and its type.
// Created at start and kept for the whole run; its controls come with its
// subsystem.

#include "platform/Services.h"

#include <QDialog>

class QLabel;

namespace miotelnik {

struct Assessment;

class TForm8 : public QDialog {
    Q_OBJECT
public:
    explicit TForm8(Services services, QWidget* parent = nullptr);

    Services& services() { return m_services; }

    // Writes the details fields Label9 to Label16 and switches the alert
    // images, whether the window is shown or not.
    void showAssessment(const Assessment& assessment);

    // Details fields: "-" until the first assessment.
    QLabel* Label9;   // name
    QLabel* Label10;  // extension
    QLabel* Label11;  // size text
    QLabel* Label12;  // location
    QLabel* Label13;  // comment
    QLabel* Label14;  // risk level, bold, coloured
    QLabel* Label15;  // modification date
    QLabel* Label16;  // attributes
    QLabel* Alert_Niski;
    QLabel* Alert_Sredni;
    QLabel* Alert_Wysoki;

private:
    Services m_services;
};

}  // namespace miotelnik
