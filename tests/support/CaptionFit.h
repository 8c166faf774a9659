#pragma once
// Captions that do not fit their controls: every label, button, check box,
// radio button, group box and tab below a window (pages of tab widgets
// included), with the control's object name and text, for a test to list.
// A word-wrapped label must hold all its lines at its width; a one-line
// label its text at its width (a fitting label at its fitted font).

#include <QStringList>

class QLabel;
class QWidget;

namespace miotelnik::test {

QStringList cutCaptions(QWidget* window);

// Those of `texts` that would not fit on one line of `label` at the label's
// own font (no smaller font, no ellipsis).
QStringList cutTexts(const QLabel* label, const QStringList& texts);

}  // namespace miotelnik::test
