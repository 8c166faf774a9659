#include "HintDisplayTime.h"

#include <QHelpEvent>
#include <QToolTip>
#include <QWidget>

namespace miotelnik {

HintDisplayTime::HintDisplayTime(int milliseconds, QObject* parent) : QObject(parent), m_milliseconds(milliseconds)
{
}

bool HintDisplayTime::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::ToolTip || !watched->isWidgetType())
        return false;
    auto* widget = static_cast<QWidget*>(watched);
    if (widget->toolTip().isEmpty() || widget->toolTipDuration() >= 0)
        return false;  // item views and widgets with their own duration answer themselves
    auto* help = static_cast<QHelpEvent*>(event);
    QToolTip::showText(help->globalPos(), widget->toolTip(), widget, widget->rect(), m_milliseconds);
    return true;
}

}  // namespace miotelnik
