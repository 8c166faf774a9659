#include "CheckListBox.h"

#include "platform/NativeName.h"

#include <QPainter>
#include <QStyledItemDelegate>

namespace miotelnik {

namespace {

class FixedRowDelegate : public QStyledItemDelegate {
public:
    explicit FixedRowDelegate(QListWidget* list) : QStyledItemDelegate(list), m_list(list) {}

    // The focused row (the one Enter and the delete commands act on) always
    // wears a dotted frame in the text colour, whether or not it is
    // selected and however the focus got there; styles draw their own focus
    // frame only after keyboard use, so theirs is left out.
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        QStyleOptionViewItem plain(option);
        plain.state &= ~QStyle::State_HasFocus;
        QStyledItemDelegate::paint(painter, plain, index);
        if (index != m_list->currentIndex())
            return;
        painter->save();
        QPen pen(option.palette.color(QPalette::Text), 1, Qt::DotLine);
        painter->setPen(pen);
        painter->setBrush(Qt::NoBrush);
        painter->drawRect(option.rect.adjusted(0, 0, -1, -1));
        painter->restore();
    }

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        QSize size = QStyledItemDelegate::sizeHint(option, index);
        size.setHeight(CheckListBox::kRowHeight);
        return size;
    }
    // A byte of a name that is not UTF-8 shows as a visible stand-in; the
    // row's text keeps the byte itself.
    QString displayText(const QVariant& value, const QLocale& locale) const override
    {
        return displayName(QStyledItemDelegate::displayText(value, locale));
    }

private:
    QListWidget* m_list;
};

QListWidgetItem* makeRow(const QString& text)
{
    auto* item = new QListWidgetItem(text);
    item->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
    item->setCheckState(Qt::Unchecked);
    return item;
}

}  // namespace

CheckListBox::CheckListBox(const QColor& textColor, QWidget* parent) : QListWidget(parent)
{
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setUniformItemSizes(true);
    setItemDelegate(new FixedRowDelegate(this));
    QPalette p = palette();
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        p.setColor(group, QPalette::Base, Qt::black);
        p.setColor(group, QPalette::Text, textColor);
        p.setColor(group, QPalette::WindowText, textColor);
    }
    setPalette(p);
    QFont bold;  // only the weight is set; the family and size come from the window
    bold.setBold(true);
    setFont(bold);
}

QListWidgetItem* CheckListBox::addRow(const QString& text)
{
    QListWidgetItem* item = makeRow(text);
    addItem(item);
    return item;
}

QListWidgetItem* CheckListBox::insertRow(int row, const QString& text)
{
    QListWidgetItem* item = makeRow(text);
    insertItem(row, item);
    return item;
}

QStringList CheckListBox::rows() const
{
    QStringList texts;
    texts.reserve(count());
    for (int i = 0; i < count(); ++i)
        texts << item(i)->text();
    return texts;
}

}  // namespace miotelnik
