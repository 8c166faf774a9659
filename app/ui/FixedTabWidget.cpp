#include "FixedTabWidget.h"

#include <QStyleOptionTab>
#include <QStylePainter>
#include <QTabBar>

namespace miotelnik {

namespace {

class FixedTabBar : public QTabBar {
public:
    FixedTabBar(QSize size, QWidget* parent) : QTabBar(parent), m_size(size) {}

protected:
    QSize tabSizeHint(int) const override { return m_size; }
    QSize minimumTabSizeHint(int) const override { return m_size; }

    // The style's padding would clip the longer captions of a narrow tab, so
    // the caption is drawn over the whole tab, centred.
    void paintEvent(QPaintEvent*) override
    {
        QStylePainter painter(this);
        auto drawTab = [&](int index) {
            QStyleOptionTab option;
            initStyleOption(&option, index);
            painter.drawControl(QStyle::CE_TabBarTabShape, option);
            QRect textRect = option.rect;
            if (!(option.state & QStyle::State_Selected))
                textRect.translate(0, style()->pixelMetric(QStyle::PM_TabBarTabShiftVertical, &option, this));
            painter.setPen(option.palette.color(isTabEnabled(index) ? QPalette::Active : QPalette::Disabled,
                                                QPalette::WindowText));
            painter.drawText(textRect, Qt::AlignCenter, option.text);
        };
        for (int i = 0; i < count(); ++i)
            if (i != currentIndex())
                drawTab(i);
        if (currentIndex() >= 0)
            drawTab(currentIndex());  // last, so its raised shape lies over its neighbours
    }

private:
    QSize m_size;
};

}  // namespace

FixedTabWidget::FixedTabWidget(QSize tabSize, QWidget* parent) : QTabWidget(parent)
{
    auto* bar = new FixedTabBar(tabSize, this);
    bar->setExpanding(false);
    bar->setElideMode(Qt::ElideNone);
    bar->setUsesScrollButtons(false);
    setTabBar(bar);
}

}  // namespace miotelnik
