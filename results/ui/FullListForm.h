#pragma once
// The full-list window ("Wszystkie znalezione pliki"): every path the last
// scan found, in a wide, sizeable window for paths too long for the main
// window. Created at start and kept for the whole run. ListBox2 shows the
// main window's FullListCopy: emptied at every scan start, the results list
// as it stood after the last find.

#include "platform/Services.h"

#include <QDialog>

class QListView;

namespace miotelnik {

class TForm1 : public QDialog {
    Q_OBJECT
public:
    explicit TForm1(Services services, QWidget* parent = nullptr);

    Services& services() { return m_services; }

    // Shows the window modally, centred on the screen, without blocking the
    // caller; it is closed by its close box.
    void openModal();

    QListView* ListBox2;

private:
    Services m_services;
};

}  // namespace miotelnik
