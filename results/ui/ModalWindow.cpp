/*
 * Centres a window on an area, or else on its screen's available geometry, then shows it
 * application-modal, raised and active, without blocking the caller.
 */
#include "results/ui/ModalWindow.h"

#include <QScreen>
#include <QWidget>

namespace miotelnik {

void showModalCentred(QWidget& window, QRect area)
{
    window.setWindowModality(Qt::ApplicationModal);
    if (area.isEmpty() && window.screen())
        area = window.screen()->availableGeometry();
    if (!area.isEmpty())
        window.move(area.center() - window.rect().center());
    window.show();
    window.raise();
    window.activateWindow();
}

}  // namespace miotelnik
