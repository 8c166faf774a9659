#pragma once
// A push button too small for its caption: it keeps the caption as its text
// (for tests, accessibility and the hint) but draws only a glyph.

#include <QIcon>
#include <QPushButton>

namespace miotelnik {

class TinyButton : public QPushButton {
    Q_OBJECT
public:
    TinyButton(const QString& caption, const QIcon& glyph, QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QIcon m_glyph;
};

}  // namespace miotelnik
