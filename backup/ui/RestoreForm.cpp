#include "backup/ui/RestoreForm.h"

#include "app/ui/ProgramFont.h"

namespace miotelnik {

TForm9::TForm9(Services services, QWidget* parent) : QDialog(parent), m_services(services)
{
    setObjectName(QStringLiteral("Form9"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setFont(programFont());
    setWindowTitle(QStringLiteral("Odzyskiwanie plików z kopii zapasowej"));
    setFixedSize(553, 508);
}

}  // namespace miotelnik
