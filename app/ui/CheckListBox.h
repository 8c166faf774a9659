#pragma once
// A list of text rows with a check mark each and extended selection, drawn
// as light text on black in fixed-height rows. The results list and the
// ignore list are both of this kind.

#include <QColor>
#include <QListWidget>

namespace miotelnik {

class CheckListBox : public QListWidget {
    Q_OBJECT
public:
    explicit CheckListBox(const QColor& textColor, QWidget* parent = nullptr);

    static constexpr int kRowHeight = 19;

    // Appends a row with its check mark unset.
    QListWidgetItem* addRow(const QString& text);
    // Inserts a row at `row` with its check mark unset.
    QListWidgetItem* insertRow(int row, const QString& text);
    QStringList rows() const;
};

}  // namespace miotelnik
