#pragma once
// "Czyść automatycznie": the window's own schedule (app/Schedules.h) - which
// folder, in which scan mode, how often - written as a systemd user timer
// when saved, removed when switched off. The work is app/Schedules; this
// window only shows it.

#include <QDialog>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace miotelnik {

class ScheduleWindow : public QDialog {
    Q_OBJECT
public:
    // `program`: the miotelnik-cli the timer runs.
    ScheduleWindow(const QString& program, QWidget* parent = nullptr);

    // Reads the schedule back from its units.
    void refresh();
    // "Zapisz": the schedule written and enabled, or removed when off; the
    // outcome shown in LabelStan.
    void save();

    QLineEdit* EditFolder;
    QComboBox* ComboTryb;     // the four scan modes
    QComboBox* ComboCzesto;   // wyłączone, codziennie, co tydzień, co miesiąc
    QLabel* LabelStan;
    QPushButton* Zapisz;

private:
    QString m_program;
};

}  // namespace miotelnik
