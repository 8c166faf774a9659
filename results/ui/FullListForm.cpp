#include "results/ui/FullListForm.h"

#include "app/ui/ProgramFont.h"

namespace miotelnik {

TForm1::TForm1(Services services, QWidget* parent) : QDialog(parent), m_services(services)
{
    setObjectName(QStringLiteral("Form1"));
    setWindowFlags(Qt::Window);
    setFont(programFont());
    setWindowTitle(QStringLiteral("Wszystkie znalezione pliki") + QString(60, QLatin1Char(' ')));
    resize(796, 238);
}

}  // namespace miotelnik
