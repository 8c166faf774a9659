/*
 * Builds the borderless progress dialog and runs its one-shot animation. Showing it centres it and
 * calls FormShow, which sets Timer1's interval from the results row count and clicks the hidden
 * Button. ButtonClick empties Gauge, resets m_step and starts the timer. Each tick advances the
 * bar by one step until kProgressAnimationSteps is reached; then the timer stops and,
 * kProgressCloseDelayMs later, the dialog ends with result 0. The bar therefore fills in about
 * kProgressAnimationSteps × interval milliseconds.
 */
#include "backup/ui/ProgressForm.h"

#include "platform/ui/ProgramFont.h"
#include "backup/BackupCommands.h"

#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QCoreApplication>

namespace miotelnik {

TForm7::TForm7(Services services, QWidget* parent) : QDialog(parent), m_services(services)
{
    setObjectName(QStringLiteral("Form7"));
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    setFont(programFont());
    // Children are placed at fixed coordinates sized for 360×103. For example, the labels start at
    // x 12 with width 336, which leaves 12 px on each side.
    setFixedSize(360, 103);
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, QColor(192, 192, 192));  // silver
    setPalette(p);

    Label1 = new QLabel(QCoreApplication::translate("Miotelnik", "Przygotowanie pliku do skopiowania..."), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    QFont bold = Label1->font();
    bold.setBold(true);
    Label1->setFont(bold);
    Label1->setAlignment(Qt::AlignCenter);
    Label1->setGeometry(8, 6, 344, 18);

    Label2 = new QLabel(QCoreApplication::translate("Miotelnik", "Plik kopii:"), this);
    Label2->setObjectName(QStringLiteral("Label2"));
    Label2->setGeometry(12, 30, 336, 16);

    Label3 = new QLabel(QCoreApplication::translate("Miotelnik", "Lokalizacja: "), this);
    Label3->setObjectName(QStringLiteral("Label3"));
    Label3->setGeometry(12, 48, 336, 16);

    Button = new QPushButton(QCoreApplication::translate("Miotelnik", "Odliczaj"), this);
    Button->setObjectName(QStringLiteral("Button"));
    Button->hide();
    connect(Button, &QPushButton::clicked, this, &TForm7::ButtonClick);

    Gauge = new QProgressBar(this);
    Gauge->setObjectName(QStringLiteral("Gauge"));
    Gauge->setTextVisible(false);
    Gauge->setGeometry(12, 72, 336, 20);
    Gauge->setRange(0, kProgressAnimationSteps);
    Gauge->setValue(0);

    Timer1.setObjectName(QStringLiteral("Timer1"));
    connect(&Timer1, &QTimer::timeout, this, &TForm7::Timer1Timer);
}

void TForm7::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // screen() can be null before the window is placed; centring is then skipped.
    if (const QScreen* screen = this->screen())
        move(screen->availableGeometry().center() - rect().center());
    FormShow();
}

// The animation's speed follows the length of the results list.
void TForm7::FormShow()
{
    // Without a row-count callback, the interval is computed for zero rows.
    Timer1.setInterval(progressAnimationInterval(resultRowCount ? resultRowCount() : 0));
    // Goes through the clicked connection, so ButtonClick runs even though the button is hidden.
    Button->click();
}

void TForm7::ButtonClick()
{
    Gauge->setMaximum(kProgressAnimationSteps);
    Gauge->setValue(0);
    Label1->setText(QCoreApplication::translate("Miotelnik", "Tworzenie kopii bezpieczeństwa plików..."));
    // Resetting here lets a later showing count again from an empty bar.
    m_step = 0;
    Timer1.start();
}

void TForm7::Timer1Timer()
{
    ++m_step;
    Gauge->setValue(m_step);
    if (m_step >= kProgressAnimationSteps) {
        Timer1.stop();
        // Passing this as context drops the close if the dialog is destroyed first; done(0) ends
        // the modal exec.
        QTimer::singleShot(kProgressCloseDelayMs, this, [this] { done(0); });
    }
}

}  // namespace miotelnik
