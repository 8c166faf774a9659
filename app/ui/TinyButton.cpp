/*
 * Draws the button's frame and state through the style with text and icon removed, then paints the
 * stored glyph inset by three pixels, greyed when disabled.
 */
#include "TinyButton.h"

#include <QStyleOptionButton>
#include <QStylePainter>

namespace miotelnik {

TinyButton::TinyButton(const QString& caption, const QIcon& glyph, QWidget* parent)
    : QPushButton(caption, parent), m_glyph(glyph)
{
}

void TinyButton::paintEvent(QPaintEvent*)
{
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    option.text.clear();
    option.icon = QIcon();
    painter.drawControl(QStyle::CE_PushButton, option);
    const QRect glyph = rect().adjusted(3, 3, -3, -3);
    m_glyph.paint(&painter, glyph, Qt::AlignCenter, isEnabled() ? QIcon::Normal : QIcon::Disabled);
}

}  // namespace miotelnik
