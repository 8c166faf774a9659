// Settings and statistics on the main window: the "Ustawienia" tab, the
// registry load at creation and the exit save at destruction, and the size
// texts of the deleted bytes.
//
// The registry steps below are still empty: they are the settings store's
// to fill.

#include "app/ui/SearchForm.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QRadioButton>
#include <QVBoxLayout>

namespace miotelnik {

void TSearchForm::buildSettingsTab()
{
    auto* modes = new QGroupBox(QStringLiteral("Tryb skanowania dysku"), TabSheet2);
    modes->setObjectName(QStringLiteral("GroupBoxTryb"));
    modes->setGeometry(8, 6, 330, 118);
    auto* modesLayout = new QVBoxLayout(modes);
    auto radio = [modes, modesLayout](const char* name, const QString& caption, const QString& hint) {
        auto* button = new QRadioButton(caption, modes);
        button->setObjectName(QString::fromLatin1(name));
        button->setToolTip(hint);
        modesLayout->addWidget(button);
        return button;
    };
    RadioButton4 = radio("RadioButton4", QStringLiteral("Bezpieczny                (szybki, domyślny)"),
                         QStringLiteral("Tryb Bezpieczny - umożliwia znalezienie tylko tych plików, których usunięcie "
                                        "jest w 99% bezpieczne. Skanowanie będzie trwało około 1 minuty (w zależności "
                                        "od ilości plików na dysku)."));
    RadioButton1 = radio("RadioButton1", QStringLiteral("Mniej Bezpieczny            (dokładniejszy)"),
                         QStringLiteral("Tryb Mniej Bezpieczny - umożliwia znalezienie większej liczby plików (lecz "
                                        "także mniej bezpiecznych). Skanowanie potrwa około 3 min (w zależności od "
                                        "ilości plików na dysku)."));
    RadioButton2 = radio("RadioButton2", QStringLiteral("Pośredni                    (dokładny, wolny)"),
                         QStringLiteral("Tryb Pośredni - umożliwia znalezienie plików pewnego usunięcia ich z dysku, "
                                        "lecz również plików niebezpiecznych (dla mało doświadczonych użytkowników "
                                        "odradza się użycia tego trybu). Skanowanie potrwa około 4 min (w zależności "
                                        "od ilości plików na dysku)."));
    RadioButton3 = radio("RadioButton3", QStringLiteral("Zaawansowany     (dla doświadczonych)"),
                         QStringLiteral("Tryb Zaawansowany - (Tylko dla doświadczonych !!) wyszukane będą wszystkie "
                                        "typy plików, które znajdują się w bazie aplikacji. Wśród nich mogą być "
                                        "również takie, których usunięcie może powodować niestabilność niektórych "
                                        "programów. Proszę uważnie prześledzić listę znalezionych plików i zrobić "
                                        "kopię zapasową. Skanowanie potrwa ponad 5 min (w zależności od ilości plików "
                                        "na dysku)."));
    RadioButton4->setChecked(true);
    // A mode handler runs when its button becomes checked, by a click or by
    // the settings load.
    for (auto [button, handler] : {std::pair{RadioButton4, &TSearchForm::RadioButton4Click},
                                   std::pair{RadioButton1, &TSearchForm::RadioButton1Click},
                                   std::pair{RadioButton2, &TSearchForm::RadioButton2Click},
                                   std::pair{RadioButton3, &TSearchForm::RadioButton3Click}})
        connect(button, &QRadioButton::toggled, this, [this, handler](bool on) {
            if (on)
                (this->*handler)();
        });

    auto* others = new QGroupBox(QStringLiteral("Ustawienia pozostałe"), TabSheet2);
    others->setObjectName(QStringLiteral("GroupBoxPozostale"));
    others->setGeometry(8, 130, 330, 190);
    auto* othersLayout = new QVBoxLayout(others);
    auto check = [others, othersLayout](const char* name, const QString& caption, bool checked,
                                        const QString& hint = {}) {
        auto* box = new QCheckBox(caption, others);
        box->setObjectName(QString::fromLatin1(name));
        box->setChecked(checked);
        box->setToolTip(hint);
        othersLayout->addWidget(box);
        return box;
    };
    CheckBox99 = check("CheckBox99", QStringLiteral("Pokaż podpowiedzi do funkcji"), false);
    CheckBox100 = check("CheckBox100", QStringLiteral("Zawsze zapisuj logi skanowania"), true);
    CheckBox102 = check("CheckBox102", QStringLiteral("Dołączaj szczegóły do logów"), true);
    cbRecursive = check("cbRecursive", QStringLiteral("Przeszukuj podfoldery"), true,
                        QStringLiteral("Jeśli pole jest zaznaczone, wyszukiwanie będzie kontynuowane także w "
                                       "podfolderach wraz z ukrytymi plikami systemowymi."));
    CheckBox103 = check("CheckBox103", QStringLiteral("Autom. ustaw normalny atrybut"), true,
                        QStringLiteral("Ustawia normalny atrybut dla plików ukrytych i systemowych uwidaczniając je "
                                       "na dysku"));
    othersLayout->addStretch();
    connect(CheckBox99, &QCheckBox::toggled, this, &TSearchForm::CheckBox99Click);
    // Still to come here: SpeedButton2 "Zapisz listę", SpeedButton3 "Wczytaj
    // listę", SpeedButton1 " Odśwież statystyki", the folder group with
    // RadioButton5, Edit4, RadioButton8, Edit5, KatalogBAK, KatalogLOG, and
    // Button8 "Zastosuj wprowadzone zmiany".
}

// Creation step: the registry Load (counters, folders, switches). Throws
// when the load fails; the shell then tells the user the settings could not
// be loaded, and creation goes on.
void TSearchForm::loadSettings()
{
}

// Creation step: Edit4, Edit5, ListBox2, Edit1 from the loaded values, and the
// restore tab's list pointed at the backup folder.
void TSearchForm::fillWorkingControls()
{
}

// Destruction step: the registry Exit save from the counters.
void TSearchForm::saveStatistics()
{
}

// Hints switched on for DhCheckFolder1 and ListBox1.
void TSearchForm::CheckBox99Click()
{
}

void TSearchForm::Button12Click()
{
}

void TSearchForm::Button13Click()
{
}

}  // namespace miotelnik
