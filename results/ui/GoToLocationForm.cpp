#include "results/ui/GoToLocationForm.h"

#include "platform/Language.h"
#include "platform/ui/ProgramFont.h"
#include "platform/NativeName.h"
#include "platform/Shell.h"
#include "results/FileLocation.h"
#include "results/ui/ModalWindow.h"

#include <QLineEdit>
#include <QPainter>
#include <QPushButton>

namespace miotelnik {

TForm5::TForm5(Services services, QWidget* parent) : QDialog(parent), m_services(services)
{
    setObjectName(QStringLiteral("Form5"));
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    setFont(programFont());
    setFixedSize(386, 78);

    Edit1 = new QLineEdit(this);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    Edit1->setGeometry(8, 10, 369, 23);

    Button2 = new QPushButton(translated(goToLocationCaption), this);
    Button2->setObjectName(QStringLiteral("Button2"));
    Button2->setGeometry(8, 43, 180, 26);
    Button2->setDefault(true);  // Enter presses it
    Button1 = new QPushButton(translated(cancelCaption), this);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button1->setGeometry(386 - 9 - 100, 43, 100, 26);
    Button1->setAutoDefault(false);

    connect(Button2, &QPushButton::clicked, this, &TForm5::Button2Click);
    connect(Button1, &QPushButton::clicked, this, &TForm5::Button1Click);
}

void TForm5::openModal()
{
    showModalCentred(*this);
    Edit1->setFocus();
}

void TForm5::setFolder(const QString& folder)
{
    m_folder = folder;
    Edit1->setText(displayName(folder));
}

void TForm5::Button2Click()
{
    // Whatever the desktop makes of it is its own affair: the outcome is not
    // examined, as a folder that is gone is reported by the file manager.
    const QString typed = Edit1->text();
    m_services.shell.open(typed == displayName(m_folder) ? m_folder : typed);
    close();
}

void TForm5::Button1Click()
{
    close();
}

void TForm5::paintEvent(QPaintEvent*)
{
    // Without a frame of its own the box needs an edge to stand apart.
    QPainter p(this);
    p.setPen(palette().color(QPalette::Mid));
    p.drawRect(rect().adjusted(0, 0, -1, -1));
}

}  // namespace miotelnik
