// The pop-up menu of the results list: every command on the found files, in
// the order of the window design, each wired to its handler.

#include "results/ui/CheckListBox.h"
#include "app/ui/SearchForm.h"
#include "app/ui/UndoWindow.h"
#include "platform/ui/Named.h"
#include "backup/ui/BackupController.h"
#include "cleanup/ui/DeletionController.h"
#include "cleanup/ui/IgnoreListController.h"
#include "reports/ui/ReportsController.h"
#include "results/ui/ResultsController.h"

#include <QAction>
#include <QMenu>
#include <QCoreApplication>

namespace miotelnik {

// Each entry is appended in call order, so the order of the calls below is the menu's order. Each
// entry connects to a handler on one of the feature objects: results, deletion, backup, ignoreList
// or reports.
void TSearchForm::buildPopupMenu()
{
    PopupMenu = named(new QMenu(this), "PopupMenu");

    // A templated lambda: Feature is deduced from the feature pointer, so the handler must be a
    // no-argument member of that class. The feature is the connection's receiver, so the handler
    // runs on it and the connection ends when the feature is destroyed.
    auto item = [this]<typename Feature>(const char* name, const QString& caption, Feature* feature,
                                         void (Feature::*handler)()) {
        QAction* action = named(PopupMenu->addAction(caption), name);
        connect(action, &QAction::triggered, feature, handler);
        return action;
    };
    // Separators get object names too, so they can be found by name like the items.
    auto separator = [this](const char* name) { return named(PopupMenu->addSeparator(), name); };

    Szczegyobiektu1 = item("Szczegyobiektu1", QCoreApplication::translate("Miotelnik", "Szczegóły obiektu"), results, &ResultsController::Szczegyobiektu1Click);
    N5 = separator("N5");
    Zaznaczwszystko1 = item("Zaznaczwszystko1", QCoreApplication::translate("Miotelnik", "Zaznacz wszystkie pliki"),
                            results, &ResultsController::Zaznaczwszystko1Click);
    Usuwszystko1 = item("Usuwszystko1", QCoreApplication::translate("Miotelnik", "Usuń wszystkie zaznaczone pliki"),
                        deletion, &DeletionController::Usuwszystko1Click);
    N4 = separator("N4");
    Utwrzkopizapasowpliku1 = item("Utwrzkopizapasowpliku1", QCoreApplication::translate("Miotelnik", "Zrób kopię tylko wybranego pliku"),
                                  backup, &BackupController::Utwrzkopizapasowpliku1Click);
    Utwrzkopiwszystkichplikw1 = item("Utwrzkopiwszystkichplikw1", QCoreApplication::translate("Miotelnik", "Utwórz kopię wszystkich plików"),
                                     backup, &BackupController::Utwrzkopiwszystkichplikw1Click);
    Odzyskajplikizkopiizapas1 = item("Odzyskajplikizkopiizapas1", QCoreApplication::translate("Miotelnik", "Odzyskaj pliki z kopii zapasowej"),
                                     backup, &BackupController::Odzyskajplikizkopiizapas1Click);
    N2 = separator("N2");
    Usuplik1 = item("Usuplik1", QCoreApplication::translate("Miotelnik", "Usuń tylko jeden zaznaczony plik"), deletion, &DeletionController::Usuplik1Click);
    Usuignorowane1 = item("Usuignorowane1", QCoreApplication::translate("Miotelnik", "Dodaj pliki do listy Ignorowań"),
                          ignoreList, &IgnoreListController::Usuignorowane1Click);
    N3 = separator("N3");
    Zmie1 = item("Zmie1", QCoreApplication::translate("Miotelnik", "Ustaw normalny atrybut"), deletion, &DeletionController::Zmie1Click);
    Uruchomplik1 = item("Uruchomplik1", QCoreApplication::translate("Miotelnik", "Uruchom zaznaczony plik"), results, &ResultsController::Uruchomplik1Click);
    Iddolokalizacjipliku1 = item("Iddolokalizacjipliku1", QCoreApplication::translate("Miotelnik", "Idź do lokalizacji pliku..."),
                                 results, &ResultsController::Iddolokalizacjipliku1Click);
    Sortujlist1 = item("Sortujlist1", QCoreApplication::translate("Miotelnik", "Sortuj alfabetycznie listę "), results, &ResultsController::Sortujlist1Click);
    N1 = separator("N1");
    RaportHTML = item("RaportHTML", QCoreApplication::translate("Miotelnik", "Exportuj raport do HTMa"), reports, &ReportsController::RaportHTMLClick);
    Zapiszlist1 = item("Zapiszlist1", QCoreApplication::translate("Miotelnik", "Zapisz listę plików"), reports, &ReportsController::Zapiszlist1Click);
    Wczytajlist1 = item("Wczytajlist1", QCoreApplication::translate("Miotelnik", "Wczytaj listę plików"), reports, &ReportsController::Wczytajlist1Click);
    Wyczylist1 = item("Wyczylist1", QCoreApplication::translate("Miotelnik", "Czyść listę znalez. plików"), results, &ResultsController::Wyczylist1Click);

    N6 = separator("N6");
    // The two undo entries connect to lambdas rather than to a feature, because the undo window is
    // made only on first use, through undoWindow().
    CofnijOstatnie1 = named(PopupMenu->addAction(QCoreApplication::translate("Miotelnik", "Cofnij ostatnie czyszczenie")), "CofnijOstatnie1");
    connect(CofnijOstatnie1, &QAction::triggered, this, [this] { undoWindow().undoLast(); });
    CofnijCzyszczenie1 = named(PopupMenu->addAction(QCoreApplication::translate("Miotelnik", "Cofnij czyszczenie...")), "CofnijCzyszczenie1");
    connect(CofnijCzyszczenie1, &QAction::triggered, this, [this] {
        // refresh runs each time, just before the window is shown modally.
        undoWindow().refresh();
        runModal(undoWindow());
    });

    // Without CustomContextMenu the list would not emit customContextMenuRequested, and the menu
    // would never open.
    ListBox1->setContextMenuPolicy(Qt::CustomContextMenu);
    // The right-click has moved the focus to the row under the pointer: that
    // row is assessed before the menu shows, so every command acts on it.
    connect(ListBox1, &QWidget::customContextMenuRequested, this, [this](const QPoint& at) {
        results->assessFocusedRowIfStale();
        // The position arrives in the viewport's coordinates, so it is mapped from the viewport
        // rather than from the list. popup returns at once, and the chosen action's signal runs
        // its handler later.
        PopupMenu->popup(ListBox1->viewport()->mapToGlobal(at));
    });
}

// Makes the undo window on the first call, parented to this form, and returns that same window on
// every later call.
UndoWindow& TSearchForm::undoWindow()
{
    if (!m_undoWindow)
        m_undoWindow = new UndoWindow(m_services.prompts, this);
    return *m_undoWindow;
}

}  // namespace miotelnik
