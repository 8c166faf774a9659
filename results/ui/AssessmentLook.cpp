#include "results/ui/AssessmentLook.h"

#include <QLabel>

namespace miotelnik {

void setTextColour(QLabel* label, std::optional<Rgb> colour)
{
    QPalette palette = label->palette();
    const QWidget* window = label->window();
    palette.setColor(QPalette::WindowText,
                     colour ? toQColor(*colour) : window->palette().color(QPalette::WindowText));
    label->setPalette(palette);
}

void AlertImages::show(AlertImage image) const
{
    niski->setVisible(image == AlertImage::Niski);
    sredni->setVisible(image == AlertImage::Sredni);
    wysoki->setVisible(image == AlertImage::Wysoki);
}

void AlertImages::hideAll() const
{
    niski->hide();
    sredni->hide();
    wysoki->hide();
}

}  // namespace miotelnik
