#pragma once
// The font of every window: a sans font with the widths of the Windows
// design font, so the fixed layouts hold their Polish captions.

#include <QFont>

namespace miotelnik {

QFont programFont();

}  // namespace miotelnik
