// The pop-up menu of the results list: every command on the found files, in
// the order of the window design, each wired to its handler.

#include "app/ui/CheckListBox.h"
#include "app/ui/SearchForm.h"

#include <QAction>
#include <QMenu>

namespace miotelnik {

void TSearchForm::buildPopupMenu()
{
    PopupMenu = new QMenu(this);
    PopupMenu->setObjectName(QStringLiteral("PopupMenu"));

    auto item = [this](const char* name, const QString& caption, void (TSearchForm::*handler)()) {
        QAction* action = PopupMenu->addAction(caption);
        action->setObjectName(QString::fromLatin1(name));
        connect(action, &QAction::triggered, this, handler);
        return action;
    };
    auto separator = [this](const char* name) {
        QAction* action = PopupMenu->addSeparator();
        action->setObjectName(QString::fromLatin1(name));
        return action;
    };

    Szczegyobiektu1 = item("Szczegyobiektu1", QStringLiteral("Szczegóły obiektu"), &TSearchForm::Szczegyobiektu1Click);
    N5 = separator("N5");
    Zaznaczwszystko1 = item("Zaznaczwszystko1", QStringLiteral("Zaznacz wszystkie pliki"),
                            &TSearchForm::Zaznaczwszystko1Click);
    Usuwszystko1 = item("Usuwszystko1", QStringLiteral("Usuń wszystkie zaznaczone pliki"),
                        &TSearchForm::Usuwszystko1Click);
    N4 = separator("N4");
    Utwrzkopizapasowpliku1 = item("Utwrzkopizapasowpliku1", QStringLiteral("Zrób kopię tylko wybranego pliku"),
                                  &TSearchForm::Utwrzkopizapasowpliku1Click);
    Utwrzkopiwszystkichplikw1 = item("Utwrzkopiwszystkichplikw1", QStringLiteral("Utwórz kopię wszystkich plików"),
                                     &TSearchForm::Utwrzkopiwszystkichplikw1Click);
    Odzyskajplikizkopiizapas1 = item("Odzyskajplikizkopiizapas1", QStringLiteral("Odzyskaj pliki z kopii zapasowej"),
                                     &TSearchForm::Odzyskajplikizkopiizapas1Click);
    N2 = separator("N2");
    Usuplik1 = item("Usuplik1", QStringLiteral("Usuń tylko jeden zaznaczony plik"), &TSearchForm::Usuplik1Click);
    Usuignorowane1 = item("Usuignorowane1", QStringLiteral("Dodaj pliki do listy Ignorowań"),
                          &TSearchForm::Usuignorowane1Click);
    N3 = separator("N3");
    Zmie1 = item("Zmie1", QStringLiteral("Ustaw normalny atrybut"), &TSearchForm::Zmie1Click);
    Uruchomplik1 = item("Uruchomplik1", QStringLiteral("Uruchom zaznaczony plik"), &TSearchForm::Uruchomplik1Click);
    Iddolokalizacjipliku1 = item("Iddolokalizacjipliku1", QStringLiteral("Idź do lokalizacji pliku..."),
                                 &TSearchForm::Iddolokalizacjipliku1Click);
    Sortujlist1 = item("Sortujlist1", QStringLiteral("Sortuj alfabetycznie listę "), &TSearchForm::Sortujlist1Click);
    N1 = separator("N1");
    RaportHTML = item("RaportHTML", QStringLiteral("Exportuj raport do HTMa"), &TSearchForm::RaportHTMLClick);
    Zapiszlist1 = item("Zapiszlist1", QStringLiteral("Zapisz listę plików"), &TSearchForm::Zapiszlist1Click);
    Wczytajlist1 = item("Wczytajlist1", QStringLiteral("Wczytaj listę plików"), &TSearchForm::Wczytajlist1Click);
    Wyczylist1 = item("Wyczylist1", QStringLiteral("Czyść listę znalez. plików"), &TSearchForm::Wyczylist1Click);

    ListBox1->setContextMenuPolicy(Qt::CustomContextMenu);
    // The right-click has moved the focus to the row under the pointer: that
    // row is assessed before the menu shows, so every command acts on it.
    connect(ListBox1, &QWidget::customContextMenuRequested, this, [this](const QPoint& at) {
        assessFocusedRowIfStale();
        PopupMenu->popup(ListBox1->viewport()->mapToGlobal(at));
    });
}

}  // namespace miotelnik
