#pragma once
// The backup progress window: a borderless silver box that plays a short
// timed animation once an archive is written, then closes itself. Created at
// start and kept for the whole run.

#include "platform/Services.h"

#include <QDialog>
#include <QTimer>
#include <functional>

class QLabel;
class QProgressBar;
class QPushButton;

namespace miotelnik {

class TForm7 : public QDialog {
    Q_OBJECT
public:
    explicit TForm7(Services services, QWidget* parent = nullptr);

    Services& services() { return m_services; }

    QLabel* Label1;
    QLabel* Label2;
    QLabel* Label3;
    QPushButton* Button;   // "Odliczaj", hidden: starts the animation
    QProgressBar* Gauge;
    QTimer Timer1;

    // The number of rows of the main window's results list; it sets the
    // animation's speed.
    std::function<qsizetype()> resultRowCount;

    void FormShow();
    void ButtonClick();
    void Timer1Timer();

    int step() const { return m_step; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    Services m_services;
    int m_step = 0;
};

}  // namespace miotelnik
