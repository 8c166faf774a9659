// Settings and statistics on the main window: the "Ustawienia" tab, the
// registry load at creation and the exit save at destruction, and the size
// texts of the deleted bytes.
//
// The registry steps below are still empty: they are the settings store's
// to fill.

#include "app/SizeTexts.h"
#include "app/ui/SearchForm.h"
#include "scan/MaskCatalogue.h"

#include <QCheckBox>
#include <QLabel>
#include <QGroupBox>
#include <QRadioButton>
#include <QVBoxLayout>

namespace miotelnik {

void TSearchForm::buildSettingsTab()
{
    auto* modes = new QGroupBox(scanModeGroupCaption(), TabSheet2);
    modes->setObjectName(QStringLiteral("GroupBoxTryb"));
    modes->setGeometry(8, 6, 330, 118);
    auto* modesLayout = new QVBoxLayout(modes);
    auto radio = [modes, modesLayout](ScanMode mode) {
        const ScanModeInfo& info = scanModeInfo(mode);
        auto* button = new QRadioButton(info.captionText(), modes);
        button->setObjectName(QString::fromLatin1(info.radioButton));
        button->setToolTip(info.hintText());
        modesLayout->addWidget(button);
        return button;
    };
    RadioButton4 = radio(ScanMode::Safe);
    RadioButton1 = radio(ScanMode::LessSafe);
    RadioButton2 = radio(ScanMode::Intermediate);
    RadioButton3 = radio(ScanMode::Advanced);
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
    cbRecursive = check("cbRecursive", recursiveCheckBoxCaption(), true, recursiveCheckBoxHint());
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

// A source that does not convert leaves the label as it was.
void TSearchForm::Button12Click()
{
    if (const std::optional<QString> text = wholeTotalTextFrom(Edit1))
        Label26->setText(*text);
}

void TSearchForm::Button13Click()
{
    if (const std::optional<QString> text = runTotalTextFrom(Edit2))
        Label18->setText(*text);
}

}  // namespace miotelnik
