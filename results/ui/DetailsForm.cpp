#include "results/ui/DetailsForm.h"

#include "app/ui/ProgramFont.h"

namespace miotelnik {

TForm8::TForm8(Services services, QWidget* parent) : QDialog(parent), m_services(services)
{
    setObjectName(QStringLiteral("Form8"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                   Qt::WindowStaysOnTopHint);
    setFont(programFont());
    setWindowTitle(QStringLiteral("Szczegóły obiektu"));
    setFixedSize(405, 358);
}

}  // namespace miotelnik
