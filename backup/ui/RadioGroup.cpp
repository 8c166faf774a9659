/*
 * Lays the captions out in a grid and keeps their buttons in one exclusive button group whose ids
 * are the item indexes, so the checked id is the chosen index.
 */
#include "backup/ui/RadioGroup.h"

#include <QButtonGroup>
#include <QRadioButton>
#include <QGridLayout>

#include <algorithm>

namespace miotelnik {

RadioGroup::RadioGroup(const QString& title, const QStringList& items, QWidget* parent, int columns)
    : QGroupBox(title, parent), m_group(new QButtonGroup(this))
{
    auto* layout = new QGridLayout(this);
    layout->setContentsMargins(8, 2, 4, 2);
    layout->setSpacing(0);
    // Columns below 1 become 1. For example, four items in two columns land at rows 0,0,1,1 and
    // columns 0,1,0,1.
    columns = std::max(1, columns);
    for (int i = 0; i < items.size(); ++i) {
        auto* button = new QRadioButton(items[i], this);
        m_group->addButton(button, i);
        layout->addWidget(button, i / columns, i % columns);
        m_buttons << button;
    }
}

int RadioGroup::itemIndex() const
{
    return m_group->checkedId();
}

void RadioGroup::setItemIndex(int index)
{
    // An index out of range yields a null button, so the choice stays as it was.
    if (QRadioButton* button = item(index))
        button->setChecked(true);
}

}  // namespace miotelnik
