#include "HintDisplayTime.h"

#include <QHelpEvent>
#include <QStringList>
#include <QTextDocument>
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
    QToolTip::showText(help->globalPos(), wrappedHint(widget->toolTip()), widget, widget->rect(), m_milliseconds);
    return true;
}

QString wrappedHint(const QString& hint)
{
    // A plain text line longer than this is broken between words, so a long
    // hint stays beside its control instead of running past the window.
    constexpr qsizetype kLongestLine = 70;
    if (Qt::mightBeRichText(hint))
        return hint;
    QStringList lines;
    for (const QString& line : hint.split(u'\n')) {
        QString rest = line;
        while (rest.size() > kLongestLine) {
            qsizetype cut = rest.lastIndexOf(u' ', kLongestLine);
            if (cut <= 0)
                break;
            lines << rest.left(cut);
            rest = rest.mid(cut + 1);
        }
        lines << rest;
    }
    return lines.join(u'\n');
}

}  // namespace miotelnik
