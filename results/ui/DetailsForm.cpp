// The details window: a fixed layout of caption and value labels over our
// own background picture, the alert images at the top right corner, the type
// description and the position counter below, the buttons along the bottom.

#include "platform/ui/Named.h"
#include "platform/Language.h"
#include "results/ui/DetailsForm.h"

#include "platform/ui/FittingLabel.h"
#include "platform/ui/ProgramFont.h"
#include "results/DetailsWindow.h"
#include "results/RiskAssessment.h"
#include "results/TypeCatalogue.h"
#include "results/ui/AssessmentLook.h"
#include "results/ui/DetailsBackground.h"
#include "results/ui/ModalWindow.h"

#include <QEvent>
#include <QLabel>
#include <QAbstractItemView>
#include <QPainter>
#include <QPushButton>
#include <QShowEvent>
#include <QCoreApplication>

namespace miotelnik {

namespace {

// The window is a fixed size. The background pixmap is painted once at these dimensions and never
// rescaled.
constexpr int kWidth = 405;
constexpr int kHeight = 358;
constexpr int kCaptionX = 14;
constexpr int kValueX = 122;
// One-line rows are 20 pixels high. The comment row (index 4) is 3 * 20 - 6 = 54.
constexpr int kRowHeight = 20;
constexpr int kAlertSize = 22;

}  // namespace

TForm8::TForm8(Services services, QWidget* parent) : QDialog(parent), m_services(services)
{
    setObjectName(QStringLiteral("Form8"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                   Qt::WindowStaysOnTopHint);
    setFont(programFont());
    setWindowTitle(translated(detailsCaption));
    setFixedSize(kWidth, kHeight);
    // This must follow setFixedSize so that size() is final. paintEvent only copies this pixmap
    // and never repaints it.
    m_background = detailsBackground(size());
    buildFields();
    buildButtons();
}

void TForm8::buildFields()
{
    QLabel** captions[] = {&Label1, &Label2, &Label3, &Label4, &Label5, &Label6, &Label7, &Label8};
    QLabel** values[] = {&Label9, &Label10, &Label11, &Label12, &Label13, &Label14, &Label15, &Label16};
    QFont bold = font();
    bold.setBold(true);

    // Rows start at y = 14, 34, 54, 74, then the comment at 94 (height 54), then 148, 168 and 188.
    // The loop ends with y = 208, which places the type description below.
    int y = 14;
    for (int i = 0; i < 8; ++i) {
        const int height = i == 4 ? 3 * kRowHeight - 6 : kRowHeight;  // the comment spans up to three lines
        auto* caption = new QLabel(translated(detailsFieldCaptions[i]), this);
        caption->setObjectName(QStringLiteral("Label%1").arg(i + 1));
        caption->setGeometry(kCaptionX, y, kValueX - kCaptionX - 4, kRowHeight);
        caption->setFont(bold);
        setTextColour(caption, detailsCaptionColour);
        *captions[i] = caption;

        // The first rows end before the alert images in the corner.
        const int right = y < 14 + kAlertSize + 8 ? kWidth - kAlertSize - 16 : kWidth - 14;
        // One-line values draw a long text smaller rather than cut it.
        QLabel* value = i == 4 ? new QLabel(QString::fromUtf8(detailsFieldPlaceholder), this)
                               : new FittingLabel(QString::fromUtf8(detailsFieldPlaceholder), this);
        value->setObjectName(QStringLiteral("Label%1").arg(i + 9));
        // Rows whose top is above 14 + 22 + 8 = 44 (y = 14 and 34) stop at x = 367, clear of the
        // alert image at 373. All later rows reach x = 391.
        value->setGeometry(kValueX, y, right - kValueX, height);
        // The wrapped comment reads from its top, with a 3-pixel margin to line up with the
        // captions beside it. One-line values are vertically centred in their 20-pixel row.
        value->setAlignment(Qt::AlignLeft | (i == 4 ? Qt::AlignTop : Qt::AlignVCenter));
        if (i == 4) {
            value->setWordWrap(true);
            value->setContentsMargins(0, 3, 0, 0);
        }
        *values[i] = value;
        y += height;
    }
    // Label14 starts bold in the initial level colour. showAssessment changes only its colour
    // after that.
    Label14->setFont(bold);
    setTextColour(Label14, initialLevelColour);
    // The path is often longer than its label: the hint shows it whole.
    Label12->setMouseTracking(true);
    // Mouse tracking is needed so that moves reach the filter without a button held.
    Label12->installEventFilter(this);

    Label17 = named(new QLabel(translated(initialTypeDescription()), this), "Label17");
    // Spans y = 212 to 276, between the last field and the step row at 284.
    Label17->setGeometry(30, y + 4, 344, 64);
    Label17->setWordWrap(true);
    Label17->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setTextColour(Label17, Rgb{0, 128, 0});

    const QString alertHint = QCoreApplication::translate("Miotelnik", "Pokazuje alert stopnia bezpieczenstwa przy usuwaniu pliku. Zielony - niski, Żółty - średni, "
        "Czerwony - wysoki, Znak zapytania - nieznany");
    // The three alert images share one spot at (373, 10) and start hidden. pictures is indexed in
    // the same order as alerts by the running counter `which`.
    const std::pair<QLabel**, AlertImage> alerts[] = {
        {&Alert_Niski, AlertImage::Niski}, {&Alert_Sredni, AlertImage::Sredni}, {&Alert_Wysoki, AlertImage::Wysoki}};
    const char* pictures[] = {":/icons/alert-niski.png", ":/icons/alert-sredni.png", ":/icons/alert-wysoki.png"};
    int which = 0;
    for (auto [image, kind] : alerts) {
        *image = new QLabel(this);
        (*image)->setObjectName(alertImageName(kind));
        (*image)->setGeometry(kWidth - kAlertSize - 10, 10, kAlertSize, kAlertSize);
        (*image)->setPixmap(QPixmap(QString::fromLatin1(pictures[which++])));
        (*image)->setToolTip(alertHint);
        (*image)->hide();
    }
}

void TForm8::buildButtons()
{
    QPushButton** buttons[] = {&Button1, &Button2, &Button3, &Button4, &Button5};
    for (std::size_t i = 0; i < detailsButtons.size(); ++i) {
        const DetailsButton& design = detailsButtons[i];
        auto* button = named(new QPushButton(translated(design.caption), this), design.name);
        // Only Button1 becomes the default, so Enter closes the window instead of triggering
        // whichever button last had focus.
        button->setAutoDefault(false);
        // An empty hint string leaves the button without a tooltip.
        if (*design.hint)
            button->setToolTip(translated(design.hint));
        *buttons[i] = button;
    }
    // bottom = 358 - 38 = 320. Button1 sits at x = 405 - 114 = 291.
    const int bottom = kHeight - 12 - 26;
    Button2->setGeometry(14, bottom, 132, 26);
    Button3->setGeometry(152, bottom, 116, 26);
    Button1->setGeometry(kWidth - 14 - 100, bottom, 100, 26);
    Button1->setDefault(true);

    // stepRow = 320 - 36 = 284. Button4 goes at x = 305 and Button5 at x = 351; the counter label
    // spans x = 14 to 214.
    const int stepRow = bottom - 36;
    Label18 = named(new QLabel(initialPositionCounterText(), this), "Label18");
    Label18->setGeometry(14, stepRow, 200, 26);
    QFont bold = font();
    bold.setBold(true);
    Label18->setFont(bold);
    setTextColour(Label18, detailsCaptionColour);
    Button4->setGeometry(kWidth - 14 - 2 * 40 - 6, stepRow, 40, 26);
    Button5->setGeometry(kWidth - 14 - 40, stepRow, 40, 26);

    connect(Button1, &QPushButton::clicked, this, &TForm8::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &TForm8::Button2Click);
    connect(Button3, &QPushButton::clicked, this, &TForm8::Button3Click);
    connect(Button4, &QPushButton::clicked, this, &TForm8::Button4Click);
    connect(Button5, &QPushButton::clicked, this, &TForm8::Button5Click);
}

void TForm8::showAssessment(const Assessment& a)
{
    Label9->setText(a.name);
    Label10->setText(a.extension);
    Label11->setText(a.sizeText);
    Label12->setText(a.path);
    Label12->setToolTip(a.path);
    Label13->setText(a.comment);
    setTextColour(Label13, a.commentColour);
    Label14->setText(a.levelText);
    setTextColour(Label14, a.levelColour);
    Label15->setText(a.modifiedText);
    if (a.attributeText)
        Label16->setText(*a.attributeText);
    // At most one alert is shown, the one matching a.image. Any other image value hides all three.
    Alert_Niski->setVisible(a.image == AlertImage::Niski);
    Alert_Sredni->setVisible(a.image == AlertImage::Sredni);
    Alert_Wysoki->setVisible(a.image == AlertImage::Wysoki);
}

void TForm8::showFileGone(const QString& path)
{
    const QString none = QStringLiteral("-");
    // Takes the text after the last '/'. With no slash, lastIndexOf returns -1, so mid(0) gives
    // the whole path. For example, "/tmp/a.log" becomes "a.log".
    Label9->setText(path.mid(path.lastIndexOf(QLatin1Char('/')) + 1));
    for (QLabel* label : {Label10, Label11, Label14, Label15, Label16})
        label->setText(none);
    Label12->setText(path);
    Label12->setToolTip(path);
    Label13->setText(QCoreApplication::translate("Miotelnik", "Plik już nie istnieje"));
    for (QLabel* alert : {Alert_Niski, Alert_Sredni, Alert_Wysoki})
        alert->setVisible(false);
}

void TForm8::openModal(const QWidget* owner)
{
    // With no owner, an empty rectangle is passed as the area to centre on.
    showModalCentred(*this, owner ? owner->frameGeometry() : QRect());
}

void TForm8::FormShow()
{
    // With no list or no current index, row is -1, so the counter receives 0. Row 2 of 10 rows
    // gives positionCounterText(3, 10).
    const int row = m_resultsList ? m_resultsList->currentIndex().row() : -1;
    const int rows = m_resultsList && m_resultsList->model() ? m_resultsList->model()->rowCount() : 0;
    Label18->setText(positionCounterText(row + 1, rows));
    // The description is derived from the name and extension labels as they currently read. It
    // therefore reflects the most recent showAssessment or showFileGone call.
    Label17->setText(translated(typeDescription(Label9->text(), Label10->text())));
}

void TForm8::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Shows initiated by the window system, such as restoring a minimised window, skip the
    // refresh. Only shows started by the program recompute the counter and description.
    if (!event->spontaneous())
        FormShow();
}

void TForm8::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    // The pixmap already matches the fixed window size, so one copy at the origin covers the whole
    // window.
    p.drawPixmap(0, 0, m_background);
}

bool TForm8::eventFilter(QObject* watched, QEvent* event)
{
    // The hint is reset from the current text on every mouse move. Other events pass to the base
    // filter untouched.
    if (watched == Label12 && event->type() == QEvent::MouseMove)
        Label12->setToolTip(Label12->text());
    return QDialog::eventFilter(watched, event);
}

void TForm8::Button1Click()
{
    close();
}

void TForm8::Button2Click()
{
    emit goToLocationRequested();
    close();
}

void TForm8::Button3Click()
{
    emit formatDescriptionsRequested();
    close();
}

void TForm8::Button4Click()
{
    // The signal is emitted before close(), so the receiver acts while this window is still open.
    emit stepRequested(-1);
    close();
}

void TForm8::Button5Click()
{
    emit stepRequested(+1);
    close();
}

}  // namespace miotelnik
