#include "CheckListBox.h"

#include "platform/NativeName.h"
#include "results/ui/RiskMarks.h"

#include <algorithm>

#include <QPainter>
#include <QItemSelectionModel>
#include <QStyledItemDelegate>

namespace miotelnik {

namespace {

class FixedRowDelegate : public QStyledItemDelegate {
public:
    FixedRowDelegate(QAbstractItemView* list, const bool& showsLevels)
        : QStyledItemDelegate(list), m_list(list), m_showsLevels(showsLevels)
    {
    }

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

protected:
    // The risk mark goes where an item's icon would, between the check
    // glyph and the path, so every row's path starts at the same place.
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override
    {
        QStyledItemDelegate::initStyleOption(option, index);
        if (!m_showsLevels)
            return;
        const QVariant level = index.data(ResultsModel::RiskLevelRole);
        option->features |= QStyleOptionViewItem::HasDecoration;
        option->icon = riskMarkIcon(level.isValid() ? std::optional<RiskLevel>(RiskLevel(level.toInt())) : std::nullopt);
        option->decorationSize = QSize(kRiskMarkSize, kRiskMarkSize);
    }

private:
    QAbstractItemView* m_list;
    const bool& m_showsLevels;
};

}  // namespace

CheckListBox::CheckListBox(const QColor& textColor, QWidget* parent) : QListView(parent)
{
    setModel(&m_rows);
    connect(selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex& current) { emit currentRowChanged(current.isValid() ? current.row() : -1); });
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setUniformItemSizes(true);
    setItemDelegate(new FixedRowDelegate(this, m_showsLevels));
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

void CheckListBox::setShowsRiskLevels(bool shows)
{
    m_showsLevels = shows;
    viewport()->update();
}

int CheckListBox::currentRow() const
{
    const QModelIndex current = currentIndex();
    return current.isValid() ? current.row() : -1;
}

void CheckListBox::setCurrentRow(int row)
{
    setCurrentRow(row, QItemSelectionModel::SelectCurrent);
}

void CheckListBox::setCurrentRow(int row, QItemSelectionModel::SelectionFlags command)
{
    selectionModel()->setCurrentIndex(m_rows.index(row), command);
}

bool CheckListBox::isRowSelected(int row) const
{
    return selectionModel()->isRowSelected(row);
}

void CheckListBox::setRowSelected(int row, bool selected)
{
    selectionModel()->select(m_rows.index(row), selected ? QItemSelectionModel::Select : QItemSelectionModel::Deselect);
}

std::vector<int> CheckListBox::selectedRows() const
{
    std::vector<int> out;
    for (const QItemSelectionRange& range : selectionModel()->selection())
        for (int row = range.top(); row <= range.bottom(); ++row)
            out.push_back(row);
    std::sort(out.begin(), out.end());
    out.erase(std::unique(out.begin(), out.end()), out.end());
    return out;
}

}  // namespace miotelnik
