#pragma once
// A titled group of radio buttons, one per caption, stacked (in as many
// columns as asked, filled row by row); the chosen item is known by its index.

#include <QGroupBox>
#include <QList>
#include <QStringList>

class QButtonGroup;
class QRadioButton;

namespace miotelnik {

class RadioGroup : public QGroupBox {
    Q_OBJECT
public:
    RadioGroup(const QString& title, const QStringList& items, QWidget* parent = nullptr, int columns = 1);

    // -1 when no item is chosen.
    int itemIndex() const;
    void setItemIndex(int index);
    QRadioButton* item(int index) const { return m_buttons.value(index); }
    int count() const { return int(m_buttons.size()); }

private:
    QButtonGroup* m_group;
    QList<QRadioButton*> m_buttons;
};

}  // namespace miotelnik
