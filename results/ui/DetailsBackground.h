#pragma once
// The details window's background picture, painted by the program: a light
// gradient with a faint broom in the corner, quiet enough for text on top.

#include <QPixmap>
#include <QSize>

namespace miotelnik {

QPixmap detailsBackground(const QSize& size);

}  // namespace miotelnik
