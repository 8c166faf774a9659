/*
 * Draws the label's text in a font shrunk one pixel at a time until it fits the contents width.
 * Both painting and the tool-tip check call fittedFont, so they agree on whether the text had to
 * be cut.
 */
#include "platform/ui/FittingLabel.h"

#include <QFontMetrics>
#include <QHelpEvent>
#include <QPainter>
#include <QToolTip>

namespace miotelnik {

QFont FittingLabel::fittedFont() const
{
    QFont fitted = font();
    const int room = contentsRect().width();
    if (QFontMetrics(fitted).horizontalAdvance(text()) <= room)
        return fitted;
    // Switching to the resolved pixel size lets a font set in points step down one pixel at a
    // time.
    fitted.setPixelSize(QFontInfo(fitted).pixelSize());
    while (fitted.pixelSize() > kSmallestPixels && QFontMetrics(fitted).horizontalAdvance(text()) > room)
        fitted.setPixelSize(fitted.pixelSize() - 1);
    return fitted;
}

void FittingLabel::paintEvent(QPaintEvent* event)
{
    const QFont fitted = fittedFont();
    // An unchanged font means the text already fits, so QLabel draws it as usual.
    if (fitted == font()) {
        QLabel::paintEvent(event);
        return;
    }
    QPainter painter(this);
    painter.setFont(fitted);
    painter.setPen(palette().color(foregroundRole()));
    const QRect room = contentsRect();
    // Even at kSmallestPixels the text may still be too wide, so it is cut at the right.
    painter.drawText(room, int(alignment()), QFontMetrics(fitted).elidedText(text(), Qt::ElideRight, room.width()));
}

bool FittingLabel::event(QEvent* event)
{
    // Only when no tool tip was set, and only for a text that was elided, is the whole text shown.
    if (event->type() == QEvent::ToolTip && toolTip().isEmpty()) {
        const QFont fitted = fittedFont();
        if (QFontMetrics(fitted).horizontalAdvance(text()) > contentsRect().width()) {
            QToolTip::showText(static_cast<QHelpEvent*>(event)->globalPos(), text(), this);
            return true;
        }
    }
    return QLabel::event(event);
}

}  // namespace miotelnik
