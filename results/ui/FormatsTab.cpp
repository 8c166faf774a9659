// The "Opisy formatów" tab: every file-name mask the program knows with its
// description and category icon, the icon legend under it, and the switch
// between design order and alphabetical order.

#include "platform/Language.h"
#include "results/ui/FormatsTab.h"
#include "results/FormatDescriptions.h"
#include "results/FormatOrder.h"
#include "results/ui/FormatIcons.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QPainter>
#include <QStyledItemDelegate>
#include <QTreeWidget>

namespace miotelnik {

namespace {

// Report-style rows with grid lines between the cells.
class GridDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        QStyledItemDelegate::paint(painter, option, index);
        painter->save();
        painter->setPen(QColor(208, 208, 208));
        painter->drawLine(option.rect.bottomLeft(), option.rect.bottomRight());
        painter->drawLine(option.rect.topRight(), option.rect.bottomRight());
        painter->restore();
    }
};

}  // namespace

FormatsTab::FormatsTab(QWidget* TabSheet4, std::function<bool()> linuxLeftoversOn, QObject* parent)
    : QObject(parent), m_linuxLeftoversOn(std::move(linuxLeftoversOn))
{
    ImageFormaty = formatCategoryIcons();

    ListView = new QTreeWidget(TabSheet4);
    ListView->setObjectName(QStringLiteral("ListView"));
    ListView->setColumnCount(2);
    // The Linux switch is on at design time; its handler keeps the counts.
    ListView->setHeaderLabels({formatTypeColumnCaption(), formatDescriptionColumnCaption(true)});
    ListView->header()->setStretchLastSection(false);
    ListView->header()->setSectionsMovable(false);
    ListView->setColumnWidth(0, formatTypeColumnWidth);
    ListView->setColumnWidth(1, formatDescriptionColumnWidth);
    ListView->setRootIsDecorated(false);
    ListView->setUniformRowHeights(true);
    ListView->setItemsExpandable(false);
    ListView->setAllColumnsShowFocus(true);
    ListView->setSelectionMode(QAbstractItemView::SingleSelection);
    ListView->setIconSize(QSize(16, 16));
    ListView->setItemDelegate(new GridDelegate(ListView));
    ListView->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);

    // Fixed places on the fixed-size page (686 x 414): the list above, the
    // legend of the icons and the sort switch in a group under it.
    ListView->setGeometry(4, 4, 678, 280);
    auto* legend = new QGroupBox(formatLegendGroupCaption(), TabSheet4);
    legend->setObjectName(QStringLiteral("GroupBox1"));
    legend->setGeometry(4, 288, 678, 122);
    constexpr int kLegendRows = formatCategoryCount / 2;
    constexpr int kLegendTop = 20;
    constexpr int kLegendRow = 18;
    constexpr int kLegendColumn = 336;
    for (int category = 0; category < formatCategoryCount; ++category) {
        const int x = 10 + (category / kLegendRows) * kLegendColumn;
        const int y = kLegendTop + (category % kLegendRows) * kLegendRow;
        auto* icon = new QLabel(legend);
        icon->setObjectName(QStringLiteral("LegendIcon%1").arg(category));
        icon->setPixmap(formatCategoryPixmap(category));
        icon->setGeometry(x, y + 1, 16, 16);
        auto* text = new QLabel(formatCategoryLegend(category), legend);
        text->setObjectName(QStringLiteral("LegendText%1").arg(category));
        text->setGeometry(x + 22, y, kLegendColumn - 30, kLegendRow);
    }
    Sorted = new QCheckBox(formatSortCheckBoxCaption(), legend);
    Sorted->setObjectName(QStringLiteral("Sorted"));
    Sorted->setChecked(false);
    Sorted->setGeometry(10, kLegendTop + kLegendRows * kLegendRow + 4, 658, 20);
    connect(Sorted, &QCheckBox::clicked, this, &FormatsTab::SortedClick);

    fillFormatList(false);
}

// Puts the rows in design order, or in alphabetical order of their captions.
void FormatsTab::fillFormatList(bool alphabetical)
{
    const auto rows = formatRows();
    ListView->clear();
    QList<QTreeWidgetItem*> items;
    items.reserve(formatRowCount);
    for (const int index : formatRowOrder(alphabetical)) {
        const FormatRow& row = rows[std::size_t(index)];
        auto* item = new QTreeWidgetItem({row.captionText(), translated(row.descriptionText())});
        item->setIcon(0, ImageFormaty.value(row.icon));
        item->setToolTip(1, translated(row.descriptionText()));
        items << item;
    }
    ListView->addTopLevelItems(items);
}

void FormatsTab::showFormatCounts()
{
    ListView->headerItem()->setText(1, formatDescriptionColumnCaption(m_linuxLeftoversOn()));
}

void FormatsTab::SortedClick()
{
    fillFormatList(Sorted->isChecked());
}

}  // namespace miotelnik
