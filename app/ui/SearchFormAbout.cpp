// The "O programie" tab: product, version, what the program does and how to
// use it safely. No behaviour.

#include "app/ui/SearchForm.h"

#include <QLabel>
#include <QVBoxLayout>
#include <QCoreApplication>

namespace miotelnik {

// Fills TabSheet5, so the tab must already exist; the layout becomes the tab's own.
void TSearchForm::buildAboutTab()
{
    auto* layout = new QVBoxLayout(TabSheet5);
    layout->setContentsMargins(24, 20, 24, 20);
    layout->setSpacing(10);

    // The product name does not go through translate, unlike the texts below, so it reads the same
    // in every language.
    auto* title = new QLabel(QStringLiteral("Miotelnik 8.0 Professional"), TabSheet5);
    // Each label gets a fixed object name, so it can be looked up by name.
    title->setObjectName(QStringLiteral("LabelProduktu"));
    // A default QFont, not the label's own font, so only the bold weight and the 22-pixel size are
    // set on top of the application default.
    QFont big;
    big.setBold(true);
    big.setPixelSize(22);
    title->setFont(big);
    layout->addWidget(title);

    auto* version = new QLabel(QCoreApplication::translate("Miotelnik", "Wersja 8.0 dla systemu Linux"), TabSheet5);
    version->setObjectName(QStringLiteral("LabelWersji"));
    layout->addWidget(version);

    auto* description = new QLabel(
        QCoreApplication::translate("Miotelnik", "Miotelnik porządkuje dysk z plików pozostawionych przez inne programy: plików tymczasowych, "
                       "kopii zapasowych edytorów i instalatorów, dzienników, skryptów z pamięci podręcznej "
                       "przeglądarek i innych zbędnych pozostałości. Wyszukuje je według katalogu 118 typów plików "
                       "(i 17 typów pozostałości Linuksa), w jednym z czterech trybów szukania, ocenia ryzyko usunięcia każdego z nich i usuwa tylko "
                       "te, które wskażesz. Przed usunięciem może spakować pliki do kopii zapasowej i odzyskać je "
                       "później."),
        TabSheet5);
    description->setObjectName(QStringLiteral("LabelOpisu"));
    // Word wrap lets the long paragraph follow the tab's width instead of widening it.
    description->setWordWrap(true);
    layout->addWidget(description);

    // The lines are split by explicit '\n', but word wrap still breaks any line wider than the
    // tab.
    auto* advice = new QLabel(
        QCoreApplication::translate("Miotelnik", "Bezpieczne używanie programu:\n"
                       "• zaczynaj od trybu Bezpiecznego; tryb Zaawansowany jest dla doświadczonych,\n"
                       "• przed usunięciem sprawdź lokalizację, rozmiar i ocenę ryzyka pliku,\n"
                       "• pliki, których nie chcesz usuwać, dodaj do listy Ignorowań,\n"
                       "• przed usunięciem wielu plików zrób ich kopię zapasową."),
        TabSheet5);
    advice->setObjectName(QStringLiteral("LabelPorad"));
    advice->setWordWrap(true);
    layout->addWidget(advice);
    // The stretch keeps the labels together at the top of the tab.
    layout->addStretch();
}

}  // namespace miotelnik
