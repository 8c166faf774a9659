#pragma once
// What every feature of the main window may use: the services, the results
// list, the status texts of the left column and the status bar, the counts
// under them, the run state and the way a window is shown modally. The main
// window builds these parts and hands each feature this narrow view of
// itself; a feature owns its own controls and handlers.

#include "platform/Services.h"
#include "results/RunState.h"

#include <QString>

#include <functional>

class QDialog;
class QLabel;

namespace miotelnik {

class CheckListBox;

struct MainWindowParts {
    Services services;
    CheckListBox* ListBox1;  // the results list
    QLabel* Label12;         // the status label of the left column
    QLabel* statusPanel;     // the single panel of the status bar
    QLabel* Label11;         // the caption of the found count ("Znalazłem:", "Zostało:" ...)
    QLabel* Label50;         // the found count
    QLabel* Label48;         // the ignored count
    RunState* run;
    // Shows a window modally and answers its result (tests put a stand-in here).
    std::function<int(QDialog&)>* runModal;

    // Label12, a short text that fits the column at its own font; its tool
    // tip gives `details` (the text itself when none are given).
    void setStatus(const QString& text, const QString& details = {}) const;
    void setStatusLine(const QString& text) const;  // the status bar
    QString statusLine() const;
    // An error message box with the text.
    void reportFailure(const QString& error) const;
    int showModal(QDialog& window) const;
};

}  // namespace miotelnik
