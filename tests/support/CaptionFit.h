#pragma once
// Captions that do not fit their controls: every label, button, check box,
// radio button, group box and tab below a window (pages of tab widgets
// included), with the control's object name and text, for a test to list.

#include <QStringList>

class QWidget;

namespace miotelnik::test {

QStringList cutCaptions(QWidget* window);

}  // namespace miotelnik::test
