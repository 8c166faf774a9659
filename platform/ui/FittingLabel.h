#pragma once
// A one-line label of a fixed width whose text is never cut: a text wider
// than the label is drawn in a smaller font (down to 8 pixels), and only a
// text too long even then is shortened with an ellipsis (its tool tip then
// shows it whole). The left column's status and total labels are of this
// kind: the program's own texts there are often wider than the column.

#include <QFont>
#include <QLabel>

namespace miotelnik {

class FittingLabel : public QLabel {
    Q_OBJECT
public:
    using QLabel::QLabel;

    static constexpr int kSmallestPixels = 8;

    // The font the text is drawn in.
    QFont fittedFont() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    bool event(QEvent* event) override;
};

}  // namespace miotelnik
