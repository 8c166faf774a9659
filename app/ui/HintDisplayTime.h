#pragma once
// How long a hint stays up, for every widget of the program. Qt has no
// application-wide tooltip duration, so this filter, installed on the
// application, shows each widget's tooltip itself with the chosen duration.
// A widget that sets its own toolTipDuration keeps it.

#include <QObject>

namespace miotelnik {

class HintDisplayTime : public QObject {
    Q_OBJECT
public:
    HintDisplayTime(int milliseconds, QObject* parent);
    int milliseconds() const { return m_milliseconds; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    int m_milliseconds;
};

}  // namespace miotelnik
