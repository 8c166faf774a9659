#include "results/ui/DetailsBackground.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

namespace miotelnik {

QPixmap detailsBackground(const QSize& size)
{
    QPixmap pixmap(size);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF all(QPointF(0, 0), QSizeF(size));

    QLinearGradient sky(all.topLeft(), all.bottomLeft());
    sky.setColorAt(0.0, QColor(222, 234, 246));
    sky.setColorAt(0.55, QColor(244, 248, 252));
    sky.setColorAt(1.0, QColor(230, 238, 246));
    p.fillRect(all, sky);

    // A band across the top, under the title of the fields.
    QLinearGradient band(all.topLeft(), QPointF(all.right(), 0));
    band.setColorAt(0.0, QColor(24, 48, 73, 40));
    band.setColorAt(1.0, QColor(24, 48, 73, 0));
    p.fillRect(QRectF(0, 0, all.width(), 4), band);

    // A faint broom leaning in the bottom right corner.
    p.save();
    p.translate(all.right() - 40, all.bottom() - 88);
    p.rotate(-16);
    const QColor ink(24, 48, 73, 22);
    p.setPen(Qt::NoPen);
    p.setBrush(ink);
    p.drawRoundedRect(QRectF(-2.5, -130, 5, 104), 2.5, 2.5);  // handle
    QPainterPath bristles;
    bristles.moveTo(-9, -28);
    bristles.lineTo(9, -28);
    bristles.lineTo(20, 10);
    bristles.quadTo(0, 16, -20, 10);
    bristles.closeSubpath();
    p.drawPath(bristles);
    p.setPen(QPen(QColor(24, 48, 73, 30), 1.2));
    for (int i = -3; i <= 3; ++i)
        p.drawLine(QPointF(i * 2.2, -22), QPointF(i * 5.2, 10));
    p.restore();

    // A thin frame keeps the window's edge crisp.
    p.setPen(QPen(QColor(24, 48, 73, 60), 1));
    p.setBrush(Qt::NoBrush);
    p.drawRect(all.adjusted(0.5, 0.5, -0.5, -0.5));
    return pixmap;
}

}  // namespace miotelnik
