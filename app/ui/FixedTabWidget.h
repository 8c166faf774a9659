#pragma once
// A tab widget whose tabs all have one fixed size, as the main window's
// design has them (84 x 37), whatever their captions.

#include <QSize>
#include <QTabWidget>

namespace miotelnik {

class FixedTabWidget : public QTabWidget {
    Q_OBJECT
public:
    FixedTabWidget(QSize tabSize, QWidget* parent = nullptr);
};

}  // namespace miotelnik
