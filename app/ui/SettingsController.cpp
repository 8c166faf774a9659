// The "Ustawienia" tab of the main window. The registry side of the
// statistics (load, exit save, counts, reset) is in StatisticsController.cpp.

#include "app/ui/ScheduleWindow.h"
#include "platform/ui/Named.h"
#include "platform/Language.h"
#include "app/SettingsStore.h"
#include "app/ui/SettingsController.h"
#include "app/ui/ScheduleWindow.h"
#include "scan/ui/ScanController.h"
#include "app/ui/ShellFolderTree.h"
#include "platform/Prompts.h"
#include "platform/SpecialFolders.h"
#include "scan/MaskCatalogue.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QGridLayout>
#include <QLabel>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <QVBoxLayout>
#include <QCoreApplication>

namespace miotelnik {

// Stored as the untranslated source text, which the translate macro marks for extraction;
// Button8Click translates it when it shows it.
const QString SettingsController::kSettingsSavedText = QString::fromUtf8(QT_TRANSLATE_NOOP(
    "Miotelnik",
    "Zapisano nowe ustawienia programu\nZmiany będą wykonywane od następnego uruchomienia Miotelnika !"));
// Shown by Button8Click when either the switches-and-folders store or the language store does not
// return Ok.
const QString SettingsController::kSettingsNotSavedText = QString::fromUtf8(QT_TRANSLATE_NOOP("Miotelnik", "Error nr 0.x25523!"));

// Every widget is a child of a group box or of `TabSheet2`, so the page owns it. The order
// matters: RadioButton4 is checked before any `follow` or `toggled` connection exists, so that
// first check reaches no handler, no trace and no `valuesChanged`.
SettingsController::SettingsController(Services services, QWidget* TabSheet2, ScanController& scan,
                                       QWidget* folderTree, StepTrace trace, QObject* parent)
    : QObject(parent), m_services(services), m_page(TabSheet2), m_scan(scan), m_folderTree(folderTree),
      m_trace(std::move(trace))
{
    // Left, top: the scan mode.
    auto* modes = named(new QGroupBox(scanModeGroupCaption(), TabSheet2), "GroupBoxTryb");
    // Fixed pixel places on the page: the left column is 330 wide at x 8, and the right column
    // starts at 346, leaving an 8-pixel gap.
    modes->setGeometry(8, 6, 330, 118);
    auto* modesLayout = new QVBoxLayout(modes);
    // The object name comes from the mode's `radioButton` entry. This is what lets `kSwitches`
    // control names find these buttons through `findChild`, here and in `switchControl`.
    auto radio = [modes, modesLayout](ScanMode mode) {
        const ScanModeInfo& info = scanModeInfo(mode);
        auto* button = new QRadioButton(translated(info.captionText()), modes);
        button->setObjectName(QString::fromLatin1(info.radioButton));
        button->setToolTip(translated(info.hintText()));
        modesLayout->addWidget(button);
        return button;
    };
    RadioButton4 = radio(ScanMode::Safe);
    RadioButton1 = radio(ScanMode::LessSafe);
    RadioButton2 = radio(ScanMode::Intermediate);
    RadioButton3 = radio(ScanMode::Advanced);
    // Safe mode is checked at design time, so `follow` below reads it as on in `m_values`.
    RadioButton4->setChecked(true);
    // Only switches whose control is a radio button inside the mode box are picked up here. The
    // check-box switches are picked up from the other box further down.
    for (const settings::SwitchInfo& info : settings::kSwitches)
        if (auto* button = modes->findChild<QRadioButton*>(QString::fromLatin1(info.control)))
            follow(button, &m_values.switches[settings::switchIndex(info.id)]);
    // A mode handler runs when its button becomes checked, by a click or by
    // the settings load; unchecking runs none.
    const std::tuple<QRadioButton*, void (SettingsController::*)(), const char*> modeHandlers[] = {
        {RadioButton4, &SettingsController::RadioButton4Click, "RadioButton4Click"},
        {RadioButton1, &SettingsController::RadioButton1Click, "RadioButton1Click"},
        {RadioButton2, &SettingsController::RadioButton2Click, "RadioButton2Click"},
        {RadioButton3, &SettingsController::RadioButton3Click, "RadioButton3Click"},
    };
    // The handler and name are copied into each lambda, so the local `modeHandlers` array may end
    // with the constructor.
    for (auto [button, handler, name] : modeHandlers)
        connect(button, &QRadioButton::toggled, this, [this, handler, name](bool on) {
            // Auto-exclusive buttons also emit `toggled(false)` on the button that loses the
            // check; only the one becoming checked runs a handler.
            if (!on)
                return;
            // An empty trace is skipped; otherwise it gets the handler's name before the handler
            // runs.
            if (m_trace)
                m_trace(QString::fromLatin1(name));
            (this->*handler)();
        });

    // Left, below: the other switches, the list files and the reset.
    auto* others = named(new QGroupBox(QCoreApplication::translate("Miotelnik", "Ustawienia pozostałe"), TabSheet2), "GroupBoxPozostale");
    others->setGeometry(8, 130, 330, 280);
    auto* othersLayout = new QVBoxLayout(others);
    othersLayout->setSpacing(2);  // eight switches and three buttons share the box
    // Each box gets its object name through `named`, so `kSwitches` control names can find it. An
    // empty hint leaves the box without a tooltip.
    auto check = [others, othersLayout](const char* name, const QString& caption, bool checked,
                                        const QString& hint = {}) {
        auto* box = named(new QCheckBox(caption, others), name);
        box->setChecked(checked);
        box->setToolTip(hint);
        othersLayout->addWidget(box);
        return box;
    };
    CheckBox99 = check("CheckBox99", QCoreApplication::translate("Miotelnik", "Pokaż podpowiedzi do funkcji"), false);
    CheckBox100 = check("CheckBox100", QCoreApplication::translate("Miotelnik", "Zawsze zapisuj logi skanowania"), true);
    CheckBox102 = check("CheckBox102", QCoreApplication::translate("Miotelnik", "Dołączaj szczegóły do logów"), true);
    cbRecursive = check("cbRecursive", recursiveCheckBoxCaption(), true, recursiveCheckBoxHint());
    CheckBox103 = check("CheckBox103", QCoreApplication::translate("Miotelnik", "Autom. ustaw normalny atrybut"), true,
                        QCoreApplication::translate("Miotelnik", "Ustawia normalny atrybut dla plików ukrytych i systemowych uwidaczniając je "
                                       "na dysku"));
    CheckBoxLinux = check("CheckBoxLinux", linuxSwitchCaption(), true, linuxSwitchHint());
    CheckBoxKosz = check("CheckBoxKosz", QCoreApplication::translate("Miotelnik", "Przenoś usuwane pliki do Kosza"), false,
                         QCoreApplication::translate("Miotelnik", "Usuwane pliki trafiają do Kosza pulpitu, skąd można je przywrócić"));
    CheckBoxRyzyko = check("CheckBoxRyzyko", QCoreApplication::translate("Miotelnik", "Szybkie usuwanie pomija pliki o wysokim ryzyku"), true,
                           QCoreApplication::translate("Miotelnik", "Pliki o ryzyku „Wysokie” i „Bardzo wysokie” zostają na liście; "
                                                                    "wyłączone: Szybkie usuwanie usuwa wszystkie pliki z listy"));
    // Same lookup as for the mode box, limited to check boxes inside this box.
    for (const settings::SwitchInfo& info : settings::kSwitches)
        if (auto* box = others->findChild<QCheckBox*>(QString::fromLatin1(info.control)))
            follow(box, &m_values.switches[settings::switchIndex(info.id)]);
    // CheckBox102 is also followed into `logDetails`. Each `follow` call adds its own `toggled`
    // connection, so a box followed twice emits `valuesChanged` twice per toggle.
    follow(CheckBox102, &m_values.logDetails);
    // Connected to `toggled`, so it also runs when the load sets the box in code, not only on a
    // click.
    connect(CheckBox99, &QCheckBox::toggled, this, &SettingsController::CheckBox99Click);
    // A signal-to-signal connection: the bool is dropped, so `linuxLeftoversSwitched` fires on
    // both checking and unchecking.
    connect(CheckBoxLinux, &QCheckBox::toggled, this, &SettingsController::linuxLeftoversSwitched);
    othersLayout->addSpacing(4);
    // Tool buttons stretch to the box's width at a fixed height and show text only.
    auto button = [others, othersLayout](const char* name, const QString& caption, const QString& hint = {}) {
        auto* b = named(new QToolButton(others), name);
        b->setText(caption);
        b->setToolTip(hint);
        b->setToolButtonStyle(Qt::ToolButtonTextOnly);
        b->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        othersLayout->addWidget(b);
        return b;
    };
    // The list-file and reset buttons are connected by the main window.
    SpeedButton2 = button("SpeedButton2", QCoreApplication::translate("Miotelnik", "Zapisz listę"));
    SpeedButton3 = button("SpeedButton3", QCoreApplication::translate("Miotelnik", "Wczytaj listę"));
    SpeedButton1 = button("SpeedButton1", QCoreApplication::translate("Miotelnik", " Odśwież statystyki"),
                          QCoreApplication::translate("Miotelnik", "Usuwanie wszystkich statystyk ze skanowania"));
    // The stretch keeps the switches and buttons packed at the top of the box.
    othersLayout->addStretch();

    // Right: the folders for backups and logs.
    auto* paths = named(new QGroupBox(QCoreApplication::translate("Miotelnik", "Ustawienie ścieżek dla kopii zapasowej i plików LOG"),
                                      TabSheet2),
                        "GroupBoxSciezki");
    paths->setGeometry(346, 6, 334, 288);
    auto* pathsLayout = new QVBoxLayout(paths);
    // RadioButton5 and RadioButton8 share the `paths` parent, so as radio buttons they exclude
    // each other. Neither starts checked, so both edits start disabled.
    RadioButton5 = named(new QRadioButton(QCoreApplication::translate("Miotelnik", "Ustawiaj ścieżkę dla zapasowych kopii plików"), paths),
                         "RadioButton5");
    pathsLayout->addWidget(RadioButton5);
    pathsLayout->addWidget(new QLabel(QCoreApplication::translate("Miotelnik", "Aktualna ścieżka do plików kopii zapasowej"), paths));
    Edit4 = named(new QLineEdit(paths), "Edit4");
    // Enabled only while RadioButton5 is checked; showFolders fills it without enabling it.
    Edit4->setEnabled(false);
    pathsLayout->addWidget(Edit4);
    RadioButton8 = named(new QRadioButton(QCoreApplication::translate("Miotelnik", "Ustawiaj ścieżkę dla zapisów plików LOG"), paths),
                         "RadioButton8");
    pathsLayout->addWidget(RadioButton8);
    pathsLayout->addWidget(new QLabel(QCoreApplication::translate("Miotelnik", "Aktualna ścieżka do pliku LOG"), paths));
    Edit5 = named(new QLineEdit(paths), "Edit5");
    Edit5->setEnabled(false);
    pathsLayout->addWidget(Edit5);
    // The two trees share one place; one is shown at a time.
    auto* trees = new QGridLayout;
    // Only the log tree watches the file system for changes; the backup tree does not.
    KatalogBAK = named(new ShellFolderTree(false, paths), "KatalogBAK");
    KatalogLOG = named(new ShellFolderTree(true, paths), "KatalogLOG");
    trees->addWidget(KatalogBAK, 0, 0);
    // Both trees sit in cell 0,0. With KatalogLOG hidden, the backup tree is the one shown at
    // start. Stretch factor 1 gives the trees the box's spare height.
    trees->addWidget(KatalogLOG, 0, 0);
    KatalogLOG->hide();
    pathsLayout->addLayout(trees, 1);
    // Runs only when the button becomes checked; losing the check runs nothing.
    connect(RadioButton5, &QRadioButton::toggled, this, [this](bool on) {
        if (on)
            RadioButton5Click();
    });
    connect(RadioButton8, &QRadioButton::toggled, this, [this](bool on) {
        if (on)
            RadioButton8Click();
    });
    // `clickedInTree` fires on every left-button release, so the edit takes whatever is selected
    // at that moment.
    connect(KatalogBAK, &ShellFolderTree::clickedInTree, this, &SettingsController::KatalogBAKClick);
    connect(KatalogLOG, &ShellFolderTree::clickedInTree, this, &SettingsController::KatalogLOGClick);

    // Right, below the folders: the language of the windows, taken at the
    // next start like the rest of Apply.
    auto* language = named(new QWidget(TabSheet2), "PanelJezyk");
    // At y 330, the row sits just below ButtonAuto, which spans 298 to 326.
    language->setGeometry(346, 330, 334, 30);
    auto* languageRow = new QHBoxLayout(language);
    languageRow->setContentsMargins(8, 0, 0, 0);
    auto* languageLabel = named(new QLabel(QCoreApplication::translate("Miotelnik", "Język:"), language), "LabelJezyk");
    ComboBoxJezyk = named(new QComboBox(language), "ComboBoxJezyk");
    // The item order must match `LanguageChoice`, because Button8Click casts `currentIndex` to it
    // and the settings load sets the index from the stored choice the same way.
    ComboBoxJezyk->addItems({QCoreApplication::translate("Miotelnik", "automatycznie"), QStringLiteral("polski"),
                             QStringLiteral("English")});
    ComboBoxJezyk->setToolTip(QCoreApplication::translate(
        "Miotelnik", "Automatycznie: język systemu (angielski dla angielskiego, polski dla pozostałych)"));
    languageLabel->setBuddy(ComboBoxJezyk);
    languageRow->addWidget(languageLabel);
    languageRow->addWidget(ComboBoxJezyk);
    // Stretch 1 lets the note take the row's remaining width.
    languageRow->addWidget(
        named(new QLabel(QCoreApplication::translate("Miotelnik", "od następnego uruchomienia"), language),
              "LabelJezykUwaga"),
        1);

    // Below the folders: the window's own schedule, in a window of its own.
    ButtonAuto = named(new QPushButton(QCoreApplication::translate("Miotelnik", "Czyść automatycznie..."), TabSheet2), "ButtonAuto");
    ButtonAuto->setGeometry(346, 298, 334, 28);
    ButtonAuto->setToolTip(QCoreApplication::translate("Miotelnik", "Folder, tryb i jak często czyścić bez udziału użytkownika "
                                                                    "(licznik czasu systemd)"));
    // The schedule window is built on the first click, parented to the top-level window, which
    // then owns it. Later clicks reuse it, refreshing it before each open. It is given the path of
    // `miotelnik-cli` in the application's own folder.
    connect(ButtonAuto, &QPushButton::clicked, this, [this, TabSheet2] {
        if (!m_scheduleWindow)
            m_scheduleWindow = new ScheduleWindow(QCoreApplication::applicationDirPath() + QStringLiteral("/miotelnik-cli"),
                                                  TabSheet2->window());
        m_scheduleWindow->refresh();
        m_scheduleWindow->open();
    });

    // Bottom right: Apply.
    Button8 = named(new QPushButton(QCoreApplication::translate("Miotelnik", "Zastosuj wprowadzone zmiany"), TabSheet2), "Button8");
    Button8->setGeometry(346, 366, 334, 28);
    Button8->setToolTip(QCoreApplication::translate("Miotelnik", "Zapisz ustawienia programu. Będą one zawsze automatycznie ustawiane po "
                                       "uruchomieniu programu."));
    connect(Button8, &QPushButton::clicked, this, &SettingsController::Button8Click);
}

// The backup folder is being chosen.
void SettingsController::RadioButton5Click()
{
    // Opens the backup side for choosing and closes the log side. Unchecking RadioButton8 reaches
    // no handler, because its lambda ignores `false`.
    Edit4->setEnabled(true);
    KatalogBAK->show();
    Edit5->setEnabled(false);
    RadioButton8->setChecked(false);
    KatalogLOG->hide();
}

// The log folder is being chosen.
void SettingsController::RadioButton8Click()
{
    // The mirror of RadioButton5Click for the log side.
    Edit5->setEnabled(true);
    KatalogLOG->show();
    Edit4->setEnabled(false);
    RadioButton5->setChecked(false);
    KatalogBAK->hide();
}

void SettingsController::KatalogBAKClick()
{
    // If no folder is selected when the click ends, `selectedFolder` returns an empty string and
    // the edit is emptied.
    Edit4->setText(KatalogBAK->selectedFolder());
}

void SettingsController::KatalogLOGClick()
{
    Edit5->setText(KatalogLOG->selectedFolder());
}

// "Zastosuj wprowadzone zmiany": the switches and both folders stored for
// the next start. The folders in force stay those loaded at this start.
void SettingsController::Button8Click()
{
    RegistryHive hive;
    // The switch states are read from the controls through `currentSwitches`, not from `m_values`.
    // The folders are whatever the two edits hold, even while disabled.
    RegistryStatus status = settings::apply(hive, currentSwitches(), Edit4->text(), Edit5->text());
    // The language is stored only after `apply` succeeds, so a failure in either step shows the
    // not-saved text.
    if (status == RegistryStatus::Ok)
        status = settings::storeLanguage(hive, static_cast<LanguageChoice>(ComboBoxJezyk->currentIndex()));
    // The stored text speaks of the next start; what already works now is
    // said after it.
    m_services.prompts.inform(status == RegistryStatus::Ok
                                  ? translated(kSettingsSavedText) + QStringLiteral("\n\n")
                                        + QCoreApplication::translate("Miotelnik", "Przełączniki działają od razu (Kosz także); "
                                                                                   "foldery kopii i logów oraz język – od "
                                                                                   "następnego uruchomienia.")
                                  : kSettingsNotSavedText);
}

// Hints switched on for the folder tree and the results list. Unchecking
// changes nothing in this run.
void SettingsController::CheckBox99Click()
{
    // Unchecking returns at once, so a tooltip already set stays for the rest of the run.
    if (!CheckBox99->isChecked())
        return;
    m_folderTree->setToolTip(translated(ScanController::kFolderTreeHint));
    // The results list has no hint text of its own to show.
}

}  // namespace miotelnik

namespace miotelnik {

void SettingsController::RadioButton4Click()
{
    // Called from the toggled lambda, `isChecked` is true here; a direct call on an unchecked
    // button passes false.
    m_scan.selectScanMode(ScanMode::Safe, RadioButton4->isChecked());
}

void SettingsController::RadioButton1Click()
{
    m_scan.selectScanMode(ScanMode::LessSafe, RadioButton1->isChecked());
}

void SettingsController::RadioButton2Click()
{
    m_scan.selectScanMode(ScanMode::Intermediate, RadioButton2->isChecked());
}

void SettingsController::RadioButton3Click()
{
    m_scan.selectScanMode(ScanMode::Advanced, RadioButton3->isChecked());
}

// Checks LessSafe, Intermediate and Advanced in that order, and the first one on wins. The Safe
// switch is never read: with none of the three on, the result is Safe. For example, if both
// Posredni and Zaawansowany are on, Intermediate is returned.
ScanMode SettingsController::Values::scanMode() const
{
    using settings::Switch;
    const std::pair<Switch, ScanMode> modes[] = {{Switch::MniejBezp, ScanMode::LessSafe},
                                                 {Switch::Posredni, ScanMode::Intermediate},
                                                 {Switch::Zaawansowany, ScanMode::Advanced}};
    for (const auto& [id, mode] : modes)
        if (on(id))
            return mode;
    return ScanMode::Safe;
}

// Copies the control's state at once and keeps it in step on every toggle, then emits the whole
// `m_values`. `value` points into `m_values`, and the connection's context is `this`, so both end
// with the controller.
void SettingsController::follow(QAbstractButton* control, bool* value)
{
    *value = control->isChecked();
    connect(control, &QAbstractButton::toggled, this, [this, value](bool on) {
        *value = on;
        emit valuesChanged(m_values);
    });
}

// `findChild` searches every level below the page, across all group boxes. The result is null when
// no control has the switch's name.
QAbstractButton* SettingsController::switchControl(settings::Switch id) const
{
    const settings::SwitchInfo& info = settings::kSwitches[settings::switchIndex(id)];
    return m_page->findChild<QAbstractButton*>(QString::fromLatin1(info.control));
}

// A switch set as a click would set it: checking a mode button unchecks the
// other three and runs its mode handler; unchecking runs nothing; a control
// already in that state is left alone.
void SettingsController::setSwitch(settings::Switch id, bool on)
{
    QAbstractButton* control = switchControl(id);
    // A missing control or an unchanged state emits no `toggled`, so no handler, trace or
    // `valuesChanged` follows.
    if (!control || control->isChecked() == on)
        return;
    // Checking an auto-exclusive radio button unchecks its checked sibling, whose lambda ignores
    // the `false`. Check boxes are set directly either way.
    if (on || !control->autoExclusive()) {
        control->setChecked(on);
        return;
    }
    // A checked radio button of a group refuses to be unchecked on its own.
    control->setAutoExclusive(false);
    control->setChecked(false);
    control->setAutoExclusive(true);
}

settings::Switches SettingsController::currentSwitches() const
{
    // Value-initialised, so a switch with no control reads as off.
    settings::Switches states{};
    for (const settings::SwitchInfo& info : settings::kSwitches)
        if (QAbstractButton* control = switchControl(info.id))
            states[settings::switchIndex(info.id)] = control->isChecked();
    return states;
}

void SettingsController::showFolders(const QString& backupFolder, const QString& logFolder)
{
    // The edits are filled but stay disabled, and neither radio button is checked.
    Edit4->setText(backupFolder);
    Edit5->setText(logFolder);
    // The trees open at the folders in force, without choosing them.
    KatalogBAK->reveal(backupFolder);
    KatalogLOG->reveal(logFolder);
}

}  // namespace miotelnik
