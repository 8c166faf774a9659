#pragma once
// The parts of the main window that a feature's controller is given, made
// on their own, without the main window: the results list, the status and
// count labels, the run state, scripted seams, and modal windows recorded
// instead of shown. A controller built on these shows that it needs nothing
// of the window beyond them.

#include "results/RunState.h"
#include "results/ui/CheckListBox.h"
#include "results/ui/MainWindowParts.h"
#include "support/Scripted.h"

#include <QDialog>
#include <QLabel>
#include <QWidget>

#include <functional>
#include <vector>

namespace miotelnik::test {

struct ControllerParts {
    ScriptedServices seams;
    QWidget window;  // parent of every control made here
    CheckListBox* ListBox1 = new CheckListBox(Qt::black, &window);
    QLabel* Label12 = label();
    QLabel* statusPanel = label();
    QLabel* Label11 = label();
    QLabel* Label50 = label();
    QLabel* Label48 = label();
    RunState run;
    std::vector<QDialog*> modalWindows;
    std::function<int(QDialog&)> runModal = [this](QDialog& shown) {
        modalWindows.push_back(&shown);
        return 0;
    };

    MainWindowParts parts()
    {
        return {seams.services(), ListBox1, Label12, statusPanel, Label11, Label50, Label48, &run, &runModal};
    }

    template <typename Control = QLabel>
    Control* label()
    {
        return new Control(&window);
    }
};

}  // namespace miotelnik::test
