#include "support/CaptionFit.h"

#include "platform/ui/FittingLabel.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTabBar>

namespace miotelnik::test {

namespace {

// Shown with its window as it stands (on the current page of each tab
// widget).
bool shownWithWindow(const QWidget* widget, const QWidget* window)
{
    return widget->isVisibleTo(window);
}

int textWidth(const QFont& font, const QString& text)
{
    QString plain = text;
    plain.remove(u'&');
    int widest = 0;
    for (const QString& line : plain.split(u'\n'))
        widest = std::max(widest, QFontMetrics(font).horizontalAdvance(line));
    return widest;
}

int wrappedHeight(const QFont& font, const QString& text, int width)
{
    return QFontMetrics(font).boundingRect(QRect(0, 0, width, 100000), Qt::TextWordWrap, text).height();
}

QString entry(const QWidget* widget, const QString& text)
{
    return widget->objectName() + QStringLiteral(": ") + text;
}

}  // namespace

QStringList cutTexts(const QLabel* label, const QStringList& texts)
{
    QStringList cut;
    for (const QString& text : texts)
        if (textWidth(label->font(), text) > label->contentsRect().width())
            cut << text;
    return cut;
}

QStringList cutCaptions(QWidget* window)
{
    QStringList cut;
    for (QLabel* label : window->findChildren<QLabel*>()) {
        if (label->text().isEmpty() || !label->pixmap().isNull() || label->textFormat() == Qt::RichText
            || !shownWithWindow(label, window))
            continue;
        if (label->wordWrap()) {
            // Wrapped: all its lines at its width must fit its height.
            if (wrappedHeight(label->font(), label->text(), label->contentsRect().width()) > label->contentsRect().height())
                cut << entry(label, label->text());
            continue;
        }
        const auto* fitting = qobject_cast<FittingLabel*>(label);
        const QFont font = fitting ? fitting->fittedFont() : label->font();
        if (textWidth(font, label->text()) > label->contentsRect().width())
            cut << entry(label, label->text());
    }
    for (QAbstractButton* button : window->findChildren<QAbstractButton*>()) {
        if (button->text().isEmpty() || !shownWithWindow(button, window) || button->objectName() == u"btnUsun")
            continue;
        int needed = 0;
        if (qobject_cast<QCheckBox*>(button) || qobject_cast<QRadioButton*>(button))
            needed = button->sizeHint().width();
        else if (qobject_cast<QPushButton*>(button))
            needed = textWidth(button->font(), button->text()) + 6
                     + (button->icon().isNull() ? 0 : button->iconSize().width() + 4);
        else
            continue;
        if (needed > button->width())
            cut << entry(button, button->text());
    }
    for (QGroupBox* group : window->findChildren<QGroupBox*>()) {
        if (group->title().isEmpty() || !shownWithWindow(group, window))
            continue;
        if (textWidth(group->font(), group->title()) + 16 > group->width())
            cut << entry(group, group->title());
    }
    for (QTabBar* bar : window->findChildren<QTabBar*>()) {
        if (!shownWithWindow(bar, window))
            continue;
        for (int i = 0; i < bar->count(); ++i)
            if (textWidth(bar->font(), bar->tabText(i)) + 4 > bar->tabRect(i).width())
                cut << entry(bar, bar->tabText(i));
    }
    return cut;
}

}  // namespace miotelnik::test
