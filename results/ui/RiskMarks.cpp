/*
 * Paints the round risk marks once and hands out shared icons, and builds a one-line legend from
 * those same icons. On its first call riskMarkIcon fills a static table of six icons: the five
 * levels in kLevels order, then the ring for rows not yet rated. Every caller gets a reference
 * into that table, which lives for the rest of the program.
 */
#include "results/ui/RiskMarks.h"

#include "platform/ui/RgbColour.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPixmap>

#include <array>

namespace miotelnik {

namespace {

// The five levels in the order both the icon table and the legend use.
constexpr std::array<RiskLevel, 5> kLevels{RiskLevel::Niskie, RiskLevel::Srednie, RiskLevel::Podwyzszone,
                                           RiskLevel::Wysokie, RiskLevel::BardzoWysokie};

// Drawn at twice the size, so the mark stays round on a scaled screen.
QIcon paintMark(std::optional<RiskLevel> level)
{
    constexpr int scale = 2;
    QPixmap pixmap(kRiskMarkSize * scale, kRiskMarkSize * scale);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    // The circle is inset by 1.5 pixels so the pen stays inside the pixmap. At scale 2 the pixmap
    // is 22 by 22 and the circle 19 by 19, which leaves exactly half of the 3.0 pen width on each
    // side.
    const QRectF circle(1.5, 1.5, pixmap.width() - 3.0, pixmap.height() - 3.0);
    if (level) {
        // A light ring keeps the dark levels visible on the black list.
        painter.setPen(QPen(QColor(230, 230, 230), 1.5));
        painter.setBrush(toQColor(riskLevelLook(*level).colour));
        // "Bardzo wysokie" shares its maroon with the short text of
        // "Wysokie": a red ring tells it apart.
        if (*level == RiskLevel::BardzoWysokie)
            painter.setPen(QPen(toQColor(riskLevelLook(RiskLevel::Wysokie).colour), 3.0));
    } else {
        // Not rated yet: a grey outline with no fill.
        painter.setPen(QPen(QColor(128, 128, 128), 1.5));
        painter.setBrush(Qt::NoBrush);
    }
    painter.drawEllipse(circle);
    painter.end();
    // A ratio of 2 makes the 22-pixel pixmap count as 11 logical pixels, the size the legend asks
    // for.
    pixmap.setDevicePixelRatio(scale);
    return QIcon(pixmap);
}

}  // namespace

const QIcon& riskMarkIcon(std::optional<RiskLevel> level)
{
    // The table is built once, on the first call, so the references it hands out stay valid.
    static const std::array<QIcon, 6> icons = [] {
        std::array<QIcon, 6> made;
        for (size_t i = 0; i < kLevels.size(); ++i)
            made[i] = paintMark(kLevels[i]);
        made[5] = paintMark(std::nullopt);
        return made;
    }();
    // A level picks its slot by its enum value; no level takes slot 5, the ring.
    return icons[level ? size_t(*level) : 5];
}

RiskLegend::RiskLegend(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("RiskLegend"));
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(4, 1, 4, 1);
    layout->setSpacing(4);
    QFont small = font();
    small.setPixelSize(11);
    auto* title = new QLabel(QCoreApplication::translate("Miotelnik", "Ryzyko usunięcia:"), this);
    title->setFont(small);
    layout->addWidget(title);
    for (RiskLevel level : kLevels) {
        auto* mark = new QLabel(this);
        mark->setPixmap(riskMarkIcon(level).pixmap(kRiskMarkSize, kRiskMarkSize));
        layout->addSpacing(6);
        layout->addWidget(mark);
        auto* text = new QLabel(QCoreApplication::translate("Miotelnik", riskLevelLook(level).text), this);
        text->setFont(small);
        // Each level's text gets a name of its own, formed from the level's number.
        text->setObjectName(QStringLiteral("RiskLegend_%1").arg(int(level)));
        layout->addWidget(text);
    }
    // After the five levels comes the ring of rows that are still being rated.
    auto* pending = new QLabel(this);
    pending->setPixmap(riskMarkIcon(std::nullopt).pixmap(kRiskMarkSize, kRiskMarkSize));
    layout->addSpacing(6);
    layout->addWidget(pending);
    auto* pendingText = new QLabel(QCoreApplication::translate("Miotelnik", "ocenianie..."), this);
    pendingText->setFont(small);
    layout->addWidget(pendingText);
    layout->addStretch(1);
    setToolTip(QCoreApplication::translate("Miotelnik", "Znak przed plikiem na liście pokazuje ryzyko jego usunięcia, "
                                                        "ocenione tak jak po kliknięciu pliku"));
}

}  // namespace miotelnik
