#include "results/ui/GoToLocationForm.h"

#include "app/ui/ProgramFont.h"

namespace miotelnik {

TForm5::TForm5(Services services, QWidget* parent) : QDialog(parent), m_services(services)
{
    setObjectName(QStringLiteral("Form5"));
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    setFont(programFont());
    setFixedSize(386, 78);
}

}  // namespace miotelnik
