#pragma once
// "Cofnij czyszczenie": the past cleanings that can be undone (date, folder,
// how many files, how much, how it was done), each with its own undo, the
// undo of the last one, and the undo settings (the switch, days, size).
// The work is the undo store's (cleanup/UndoStore.h); this window only shows
// it and asks the store.

#include "cleanup/UndoStore.h"

#include <QDialog>

class QCheckBox;
class QPushButton;
class QSpinBox;
class QTreeWidget;

namespace miotelnik {

class Prompts;

class UndoWindow : public QDialog {
    Q_OBJECT
public:
    UndoWindow(Prompts& prompts, QWidget* parent = nullptr);

    // Reads the list and the settings afresh.
    void refresh();

    // "Cofnij ostatnie czyszczenie": the newest record undone and the
    // outcome told; says so when there is none.
    void undoLast();
    // The undo of the selected row.
    void undoSelected();

    QTreeWidget* ListaCofniec;
    QPushButton* CofnijOstatnie;
    QPushButton* CofnijZaznaczone;
    QCheckBox* CheckBoxCofanie;
    QSpinBox* SpinCofanieDni;
    QSpinBox* SpinCofanieMB;

private:
    void undo(const QString& id);
    void storeSettings();

    Prompts& m_prompts;
    UndoStore m_store;
    QList<UndoSummary> m_records;
    bool m_loading = false;
};

}  // namespace miotelnik
