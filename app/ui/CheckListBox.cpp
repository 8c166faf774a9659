#include "CheckListBox.h"

#include "platform/NativeName.h"

#include <QStyledItemDelegate>

namespace miotelnik {

namespace {

class FixedRowDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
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
