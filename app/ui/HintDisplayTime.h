#pragma once
// How long a hint stays up, for every widget of the program. Qt has no
// application-wide tooltip duration, so this filter, installed on the
// application, shows each widget's tooltip itself with the chosen duration.
// A widget that sets its own toolTipDuration keeps it.

#include <QObject>
#include <QString>

namespace miotelnik {

// `hint` as a tooltip shows it: plain lines longer than about 70 characters
// broken between words (rich text is wrapped by the tooltip itself).
QString wrappedHint(const QString& hint);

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
