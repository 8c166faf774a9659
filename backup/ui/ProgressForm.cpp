#include "backup/ui/ProgressForm.h"

#include "app/ui/ProgramFont.h"

namespace miotelnik {

TForm7::TForm7(Services services, QWidget* parent) : QDialog(parent), m_services(services)
{
    setObjectName(QStringLiteral("Form7"));
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    setFont(programFont());
    setFixedSize(360, 103);
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, QColor(192, 192, 192));  // silver
    setPalette(p);
}

}  // namespace miotelnik
