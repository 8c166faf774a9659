#include "results/ui/FullListForm.h"

#include "app/ui/ProgramFont.h"

#include <QListWidget>
#include <QVBoxLayout>

namespace miotelnik {

TForm1::TForm1(Services services, QWidget* parent) : QDialog(parent), m_services(services)
{
    setObjectName(QStringLiteral("Form1"));
    setWindowFlags(Qt::Window);
    setFont(programFont());
    setWindowTitle(QStringLiteral("Wszystkie znalezione pliki") + QString(60, QLatin1Char(' ')));
    resize(796, 238);
    ListBox2 = new QListWidget(this);
    ListBox2->setObjectName(QStringLiteral("ListBox2"));
    ListBox2->setUniformItemSizes(true);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(ListBox2);
}

}  // namespace miotelnik
