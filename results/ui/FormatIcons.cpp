// Each category is a small sheet of paper (or a sign) with a mark that says
// what kind of file it stands for; colours keep the categories apart at a
// glance.

#include "results/ui/FormatIcons.h"

#include "results/FormatDescriptions.h"

#include <QPainter>
#include <QPainterPath>

namespace miotelnik {

namespace {

constexpr int kSize = 16;

// A page with a folded corner, filled with `fill`.
void drawPage(QPainter& p, const QColor& fill, const QRectF& r = QRectF(2.5, 0.5, 11, 15))
{
    QPainterPath page;
    const qreal fold = 4;
    page.moveTo(r.left(), r.top());
    page.lineTo(r.right() - fold, r.top());
    page.lineTo(r.right(), r.top() + fold);
    page.lineTo(r.right(), r.bottom());
    page.lineTo(r.left(), r.bottom());
    page.closeSubpath();
    p.setPen(QPen(QColor(70, 70, 70), 1));
    p.setBrush(fill);
    p.drawPath(page);
    QPainterPath corner;
    corner.moveTo(r.right() - fold, r.top());
    corner.lineTo(r.right() - fold, r.top() + fold);
    corner.lineTo(r.right(), r.top() + fold);
    p.setBrush(fill.darker(125));
    p.drawPath(corner);
}

void drawTextLines(QPainter& p, const QColor& colour, int first, int last)
{
    p.setPen(QPen(colour, 1));
    for (int y = first; y <= last; y += 2)
        p.drawLine(QPointF(4.5, y + 0.5), QPointF(11.5, y + 0.5));
}

// Bold centred glyph, for "?", "!" and "i".
void drawGlyph(QPainter& p, const QRectF& r, const QString& glyph, const QColor& colour, int pixelSize)
{
    QFont font = p.font();
    font.setBold(true);
    font.setPixelSize(pixelSize);
    p.setFont(font);
    p.setPen(colour);
    p.drawText(r, Qt::AlignCenter, glyph);
}

void paintCategory(QPainter& p, int category)
{
    switch (category) {
    case 0:  // temporary files of unknown programs: a grey page with a question mark
        drawPage(p, QColor(225, 225, 225));
        drawGlyph(p, QRectF(2, 3, 12, 13), QStringLiteral("?"), QColor(90, 90, 90), 11);
        break;
    case 1: {  // temporary files: a page with a small clock
        drawPage(p, QColor(235, 244, 255));
        p.setPen(QPen(QColor(40, 90, 170), 1.2));
        p.setBrush(Qt::white);
        p.drawEllipse(QPointF(8, 9.5), 4.2, 4.2);
        p.drawLine(QPointF(8, 9.5), QPointF(8, 6.8));
        p.drawLine(QPointF(8, 9.5), QPointF(10, 10.5));
        break;
    }
    case 2: {  // internet files: a globe
        const QPointF c(8, 8);
        p.setPen(QPen(QColor(20, 80, 150), 1));
        p.setBrush(QColor(90, 160, 230));
        p.drawEllipse(c, 6.6, 6.6);
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(QColor(235, 245, 255), 0.9));
        p.drawEllipse(c, 2.8, 6.3);
        p.drawLine(QPointF(1.8, 8), QPointF(14.2, 8));
        p.drawLine(QPointF(3, 4.8), QPointF(13, 4.8));
        p.drawLine(QPointF(3, 11.2), QPointF(13, 11.2));
        break;
    }
    case 3:  // backup copies: two pages, one behind the other
        drawPage(p, QColor(255, 226, 170), QRectF(0.5, 0.5, 10, 12));
        drawPage(p, QColor(255, 196, 90), QRectF(5.5, 3.5, 10, 12));
        p.setPen(QPen(QColor(150, 90, 10), 1));
        for (int y = 8; y <= 12; y += 2)
            p.drawLine(QPointF(7.5, y + 0.5), QPointF(13.5, y + 0.5));
        break;
    case 4: {  // dangerous to delete: a red warning sign
        QPainterPath sign;
        sign.moveTo(8, 1);
        sign.lineTo(15.2, 14.5);
        sign.lineTo(0.8, 14.5);
        sign.closeSubpath();
        p.setPen(QPen(QColor(140, 0, 0), 1));
        p.setBrush(QColor(220, 30, 30));
        p.drawPath(sign);
        drawGlyph(p, QRectF(0, 4, 16, 11), QStringLiteral("!"), Qt::white, 10);
        break;
    }
    case 5:  // logs and reports: a page written full
        drawPage(p, QColor(236, 250, 230));
        drawTextLines(p, QColor(40, 130, 50), 4, 13);
        break;
    case 6:  // information and plain text: an "i" in a blue circle
        p.setPen(QPen(QColor(20, 70, 140), 1));
        p.setBrush(QColor(60, 120, 200));
        p.drawEllipse(QPointF(8, 8), 6.8, 6.8);
        drawGlyph(p, QRectF(1, 1, 14, 14), QStringLiteral("i"), Qt::white, 11);
        break;
    case 7: {  // registry backups: three blocks, the registry's familiar cubes
        const QColor fills[] = {QColor(150, 80, 190), QColor(90, 150, 210), QColor(80, 170, 110)};
        const QRectF blocks[] = {QRectF(1.5, 8.5, 6, 6), QRectF(8.5, 8.5, 6, 6), QRectF(5, 1.5, 6, 6)};
        for (int i = 0; i < 3; ++i) {
            p.setPen(QPen(fills[i].darker(160), 1));
            p.setBrush(fills[i]);
            p.drawRect(blocks[i]);
        }
        break;
    }
    default:
        break;
    }
}

}  // namespace

QPixmap formatCategoryPixmap(int category)
{
    if (category < 0 || category >= formatCategoryCount)
        return {};
    QPixmap pixmap(kSize, kSize);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    paintCategory(p, category);
    return pixmap;
}

QList<QIcon> formatCategoryIcons()
{
    QList<QIcon> icons;
    for (int category = 0; category < formatCategoryCount; ++category)
        icons << QIcon(formatCategoryPixmap(category));
    return icons;
}

}  // namespace miotelnik
