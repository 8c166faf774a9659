#pragma once
// The ignore list on the main window: its tab, adding checked rows, the pass
// after every scan, and its file "ignoral.dat", read at creation and written
// at destruction. The rules live in cleanup/IgnoreList.h.

#include "cleanup/IgnoreList.h"
#include "results/ui/MainWindowParts.h"

#include <QObject>
#include <QStringList>

class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

namespace miotelnik {

class CheckListBox;

class IgnoreListController : public QObject {
    Q_OBJECT
public:
    // Builds "Ignorowania" on `TabSheet7`.
    IgnoreListController(const MainWindowParts& parts, QWidget* TabSheet7, QObject* parent);

    void Usuignorowane1Click();
    void Button5Click();  // "Dodaj własny wpis"
    void Button10Click(); // "Usuń"
    void Button14Click(); // "Czyść listę"
    void Button15Click(); // the ignore pass ("porownaj")

    // Creation step: reads "ignoral.dat" from `dataFolder`, or creates it
    // empty; throws when it can be neither read nor created.
    void loadIgnoreList(const QString& dataFolder);
    // Destruction step: writes the list back, only when it was read at
    // creation; throws when it cannot be written.
    void saveIgnoreList();

    QLabel* Label1;            // what the list is for
    QLineEdit* Edit6;          // an own entry
    QPushButton* Button5;
    QPushButton* Button10;
    QPushButton* Button14;
    QLabel* Label45;
    QLabel* Label_Ignorowan;   // the entry count
    QLabel* Label46;
    CheckListBox* ListaIgnorowania;
    QStringList ListaPorownana;  // scratch copy of the results for the ignore pass

private:
    void showIgnoredCount();

    MainWindowParts m_parts;
    // Set only once the list was read: a list that was never loaded is
    // never saved over the stored one.
    bool m_loaded = false;
    IgnoreListFile m_file{QString()};
};

}  // namespace miotelnik
