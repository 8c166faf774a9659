#pragma once
// The details, full-list and go-to-location windows open application-modal
// without blocking their caller: the command that opens them returns at
// once, while the rest of the program waits for the window to close.

#include <QRect>

class QWidget;

namespace miotelnik {

// Shows `window` application-modal, centred on `area` (on its screen's
// available area when `area` is empty), raised and active.
void showModalCentred(QWidget& window, QRect area = {});

}  // namespace miotelnik
