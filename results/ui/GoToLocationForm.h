#pragma once
// The go-to-location window: a borderless box holding the folder of the
// focused file, which the user may edit before it is opened in the desktop's
// file manager. Created at start and kept for the whole run.

#include "platform/Services.h"

#include <QDialog>

class QLineEdit;
class QPushButton;

namespace miotelnik {

class TForm5 : public QDialog {
    Q_OBJECT
public:
    explicit TForm5(Services services, QWidget* parent = nullptr);

    Services& services() { return m_services; }

    // Shows the window modally, centred on the desktop, without blocking the
    // caller.
    void openModal();

    // The folder to offer: Edit1 shows it with the stand-in for every byte
    // of a name that is not UTF-8, and unless the user changes the text,
    // that exact folder is opened.
    void setFolder(const QString& folder);

    void Button2Click();  // "Idź do lokalizacji pliku": opens Edit1's folder and closes
    void Button1Click();  // "Anuluj": closes, opening nothing

    QLineEdit* Edit1;
    QPushButton* Button2;
    QPushButton* Button1;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Services m_services;
    QString m_folder;
};

}  // namespace miotelnik
