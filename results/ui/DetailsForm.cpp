#include "results/ui/DetailsForm.h"

#include "app/ui/ProgramFont.h"
#include "results/RiskAssessment.h"
#include "results/ui/AssessmentLook.h"

#include <QLabel>
#include <QPixmap>

namespace miotelnik {

TForm8::TForm8(Services services, QWidget* parent) : QDialog(parent), m_services(services)
{
    setObjectName(QStringLiteral("Form8"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                   Qt::WindowStaysOnTopHint);
    setFont(programFont());
    setWindowTitle(QStringLiteral("Szczegóły obiektu"));
    setFixedSize(405, 358);

    // The value labels in a plain column; the window's full layout places them.
    int y = 40;
    for (auto [label, name] : {std::pair{&Label9, "Label9"}, std::pair{&Label10, "Label10"},
                               std::pair{&Label11, "Label11"}, std::pair{&Label12, "Label12"},
                               std::pair{&Label13, "Label13"}, std::pair{&Label14, "Label14"},
                               std::pair{&Label15, "Label15"}, std::pair{&Label16, "Label16"}}) {
        *label = new QLabel(QStringLiteral("-"), this);
        (*label)->setObjectName(QString::fromLatin1(name));
        (*label)->setGeometry(110, y, 285, 16);
        y += 20;
    }
    QFont bold = Label14->font();
    bold.setBold(true);
    Label14->setFont(bold);

    const char* const pictures[] = {":/icons/alert-niski.png", ":/icons/alert-sredni.png", ":/icons/alert-wysoki.png"};
    int which = 0;
    for (auto [image, name] : {std::pair{&Alert_Niski, "Alert_Niski"}, std::pair{&Alert_Sredni, "Alert_Sredni"},
                               std::pair{&Alert_Wysoki, "Alert_Wysoki"}}) {
        *image = new QLabel(this);
        (*image)->setObjectName(QString::fromLatin1(name));
        (*image)->setGeometry(width() - 30, 8, 22, 22);
        (*image)->setPixmap(QPixmap(QString::fromLatin1(pictures[which++])));
        (*image)->hide();
    }
}

void TForm8::showAssessment(const Assessment& assessment)
{
    Label9->setText(assessment.name);
    Label10->setText(assessment.extension);
    Label11->setText(assessment.sizeText);
    Label12->setText(assessment.path);
    Label13->setText(assessment.comment);
    setTextColour(Label13, assessment.commentColour);
    Label14->setText(assessment.levelText);
    setTextColour(Label14, assessment.levelColour);
    Label15->setText(assessment.modifiedText);
    if (assessment.attributeText)
        Label16->setText(*assessment.attributeText);
    AlertImages{Alert_Niski, Alert_Sredni, Alert_Wysoki}.show(assessment.image);
}

}  // namespace miotelnik
