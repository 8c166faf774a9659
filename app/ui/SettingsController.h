#pragma once
// The "Ustawienia" tab of the main window: the scan-mode group, the other
// switches with the list and reset buttons, the folders for backups and logs
// with their two folder trees, the language, and "Zastosuj wprowadzone
// zmiany", which stores them for the next start.

#include "app/Lifecycle.h"
#include "app/SettingsStore.h"
#include "platform/Services.h"
#include "scan/MaskCatalogue.h"

#include <QObject>

class QAbstractButton;
class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QToolButton;
class QWidget;

namespace miotelnik {

class ScanController;
class ScheduleWindow;
class ShellFolderTree;

class SettingsController : public QObject {
    Q_OBJECT
public:
    static const QString kSettingsSavedText;    // Apply's confirmation
    static const QString kSettingsNotSavedText; // "Error nr 0.x25523!"

    // Builds the tab on `TabSheet2`. The mode buttons run the scan's mode
    // handler (each told to `trace` by name); the hints switch puts the
    // folder tree's hint on `folderTree`.
    SettingsController(Services services, QWidget* TabSheet2, ScanController& scan, QWidget* folderTree,
                       StepTrace trace, QObject* parent);

    void RadioButton4Click();
    void RadioButton1Click();
    void RadioButton2Click();
    void RadioButton3Click();
    void CheckBox99Click();
    void Button8Click();  // Apply
    void RadioButton5Click();
    void RadioButton8Click();
    void KatalogBAKClick();
    void KatalogLOGClick();

    // The mode whose radio button is checked (the safe mode's at design time).
    ScanMode selectedScanMode() const;
    // The switches as loaded: a switch set as a click would set it.
    void setSwitch(settings::Switch id, bool on);
    settings::Switches currentSwitches() const;
    // The folders being chosen, shown and revealed in their trees.
    void showFolders(const QString& backupFolder, const QString& logFolder);

    QRadioButton* RadioButton4; // safe mode
    QRadioButton* RadioButton1; // less safe
    QRadioButton* RadioButton2; // intermediate
    QRadioButton* RadioButton3; // advanced
    QCheckBox* CheckBox99;      // "Pokaż podpowiedzi do funkcji"
    QCheckBox* CheckBox100;     // "Zawsze zapisuj logi skanowania"
    QCheckBox* CheckBox102;     // "Dołączaj szczegóły do logów"
    QCheckBox* cbRecursive;     // "Przeszukuj podfoldery"
    QCheckBox* CheckBox103;     // "Autom. ustaw normalny atrybut"
    QCheckBox* CheckBoxLinux;   // "Szukaj także pozostałości Linuksa"
    QCheckBox* CheckBoxKosz;    // "Przenoś usuwane pliki do Kosza"
    QCheckBox* CheckBoxRyzyko;  // "Szybkie usuwanie pomija pliki o wysokim ryzyku"
    QComboBox* ComboBoxJezyk;   // "Język": automatic, polski, English (from the next start)
    QToolButton* SpeedButton2;  // "Zapisz listę"
    QToolButton* SpeedButton3;  // "Wczytaj listę"
    QToolButton* SpeedButton1;  // " Odśwież statystyki": the reset
    QRadioButton* RadioButton5; // the backup folder is being chosen
    QLineEdit* Edit4;           // backup folder being chosen
    QRadioButton* RadioButton8; // the log folder is being chosen
    QLineEdit* Edit5;           // log folder being chosen
    ShellFolderTree* KatalogBAK; // folder tree of the backup folder
    ShellFolderTree* KatalogLOG; // folder tree of the log folder, same place
    QPushButton* ButtonAuto;     // "Czyść automatycznie...": the schedule window
    QPushButton* Button8;       // "Zastosuj wprowadzone zmiany"

signals:
    // "Szukaj także pozostałości Linuksa" switched, by a click or by the load.
    void linuxLeftoversSwitched();

private:
    QAbstractButton* switchControl(settings::Switch id) const;

    Services m_services;
    QWidget* m_page;
    ScanController& m_scan;
    QWidget* m_folderTree;
    StepTrace m_trace;
    ScheduleWindow* m_scheduleWindow = nullptr;
};

}  // namespace miotelnik
