#pragma once
// The eight category icons of the "Opisy formatów" list (the image list
// ImageFormaty), drawn by the program itself, 16 x 16.

#include <QIcon>
#include <QList>
#include <QPixmap>

namespace miotelnik {

// The icon of a category 0..7; a null pixmap outside that range.
QPixmap formatCategoryPixmap(int category);

// All eight, in category order.
QList<QIcon> formatCategoryIcons();

}  // namespace miotelnik
