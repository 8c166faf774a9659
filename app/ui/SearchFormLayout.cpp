// The main window's frame: the left column, the page control with its tabs,
// the gauge under it and the status bar; and the features put together. Fixed geometry at the design size
// (886 x 488, the smallest the window gets); an enlarged window gives the
// extra room to the page control (the results list grows with its tab), the
// gauge and the status bar, and keeps "Zamknij program" at the top right.

#include "platform/ui/Named.h"
#include "platform/Language.h"
#include "results/ui/CheckListBox.h"
#include "results/ui/RiskMarks.h"
#include "platform/ui/FittingLabel.h"
#include "app/ui/FixedTabWidget.h"
#include "platform/ui/FolderTree.h"
#include "platform/ui/FolderPathField.h"
#include "platform/ui/ProgramFont.h"
#include "app/ui/SearchForm.h"
#include "app/ui/TinyButton.h"
#include "scan/ui/AnimatePlayer.h"

#include <QLabel>
#include <QProgressBar>
#include <QResizeEvent>
#include <QPushButton>
#include <QStatusBar>
#include <QTabBar>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <QCoreApplication>

namespace miotelnik {

namespace {

// The left column's width: the page control starts at x 196 and the gauge at x 198, both just
// right of it.
constexpr int kColumnWidth = 196;
constexpr int kValueX = 104;  // left edge of the counter values
constexpr int kDateX = 16;    // left edge of the date values, a row below their captions
// Row step of the column's text rows, and the height of every label the label helper makes.
constexpr int kRowHeight = 15;
// With the 196-pixel column, the page control reaches x 886, and the gauge starts at its bottom, y
// 453.
constexpr int kPageWidth = 690;
constexpr int kPageHeight = 453;
constexpr int kTabHeight = 37;
// Seven tabs of 84 pixels take 588 of the page's 690 pixels.
constexpr int kTabWidth = 84;
// From x 198 the gauge ends at x 885.
constexpr int kGaugeWidth = 687;
constexpr int kGaugeHeight = 15;
constexpr int kStatusPanelWidth = 800;

// Kept untranslated and only marked for the translation tools; each use passes it through
// translated() when the tooltip is set.
const QString kStartHint = QString::fromUtf8(QT_TRANSLATE_NOOP("Miotelnik", "Rozpocznij wyszukiwanie.\n\nUpewnij się, czy wybrałeś\nodpowiedni tryb szukania.\n(domyślnie: \"bezpieczny\")."));
// The one tooltip shared by the three alert images.
const QString kAlertHint = QString::fromUtf8(QT_TRANSLATE_NOOP("Miotelnik", "Pokazuje alert stopnia bezpieczenstwa przy usuwaniu pliku. Zielony - niski, Żółty - średni, "
    "Czerwony - wysoki, Znak zapytania - nieznany"));

}  // namespace

// The program name followed by 175 spaces; buildFrame sets it as the window title.
const QString TSearchForm::kCaption = QStringLiteral(" Miotelnik 8.0 Professional") + QString(175, QLatin1Char(' '));

// Builds the window in a fixed order: the left column, gauge and status bar, then the page
// control, and Button1 last. Button1 lies inside the page control's rectangle, and because it is
// created after it, it is stacked above it among the window's children.
void TSearchForm::buildFrame()
{
    setObjectName(QStringLiteral("SearchForm"));
    setWindowTitle(kCaption);
    setWindowIcon(QIcon(QStringLiteral(":/icons/miotelnik.png")));
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint);
    // The design size is also the minimum, so the growth values in resizeEvent stay at zero or
    // above; resizeEvent clamps them anyway.
    setMinimumSize(kClientWidth, kClientHeight);
    resize(kClientWidth, kClientHeight);
    setFont(programFont());

    buildLeftColumn();

    EncartaGauge = named(new QProgressBar(this), "EncartaGauge");
    EncartaGauge->setGeometry(kColumnWidth + 2, kPageHeight, kGaugeWidth, kGaugeHeight);
    EncartaGauge->setRange(0, 100);
    EncartaGauge->setValue(0);
    // %v is the value, and with the range 0 to 100 it reads as a percentage: a value of 42 shows
    // "42 %".
    EncartaGauge->setFormat(QStringLiteral("%v %"));
    EncartaGauge->setAlignment(Qt::AlignCenter);

    StatusBar1 = named(new QStatusBar(this), "StatusBar1");
    StatusBar1->setSizeGripEnabled(false);
    // 469 with the constants: the page's 453, the gauge's 15 and a one-pixel gap. With the 488
    // design height the bar is 19 pixels tall.
    const int statusTop = kPageHeight + kGaugeHeight + 1;
    StatusBar1->setGeometry(0, statusTop, kClientWidth, kClientHeight - statusTop);
    // The single panel whose text statusLine and setStatusLine read and write.
    m_statusPanel = named(new QLabel(StatusBar1), "StatusPanel");
    m_statusPanel->setFixedWidth(kStatusPanelWidth);
    StatusBar1->addWidget(m_statusPanel);

    // The tabs come last: the features on them are given the controls above.
    buildPageControl();

    // "Zamknij program" sits at the top right, beside the row of tabs.
    Button1 = named(new QPushButton(QCoreApplication::translate("Miotelnik", "Zamknij program"), this), "Button1");
    // At x 786 with the 886 design width, so its 96 pixels end at 882. It is 37 - 10 = 27 pixels
    // tall at y 5, so it stays within the tab row's height.
    Button1->setGeometry(kClientWidth - 100, 5, 96, kTabHeight - 10);
    Button1->setToolTip(QCoreApplication::translate("Miotelnik", "Zamknij aplikację. Jeśli jeszcze skanuje - anuluj - zanim zamkniesz."));
    connect(Button1, &QPushButton::clicked, this, &TSearchForm::Button1Click);
}

// Gives every pixel beyond the design size to the page control, the gauge and the status bar, and
// keeps Button1 anchored to the right edge.
void TSearchForm::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // Growth over the design size, never negative: a 1000 x 600 window gives wider = 114 and
    // taller = 112.
    const int wider = std::max(0, width() - kClientWidth);
    const int taller = std::max(0, height() - kClientHeight);
    // The page control takes all the growth, 804 x 565 in that example; its first tab's layout
    // lets the results list grow with it.
    PageControl->setGeometry(kColumnWidth, 0, kPageWidth + wider, kPageHeight + taller);
    // The gauge follows the page's bottom (y 565 in the example) and widens to 801.
    EncartaGauge->setGeometry(kColumnWidth + 2, kPageHeight + taller, kGaugeWidth + wider, kGaugeHeight);
    const int statusTop = kPageHeight + kGaugeHeight + 1;
    // The status bar only moves down, to y 581 in the example; it keeps its design height and
    // spans the full width.
    StatusBar1->setGeometry(0, statusTop + taller, width(), kClientHeight - statusTop);
    // Keeps Button1 100 pixels from the right edge, x 900 in the example; its size stays as
    // buildFrame set it.
    Button1->move(width() - 100, 5);
}

// Lays out the column from top to bottom with a running y. Each block adds its height to y before
// the next one, so a new row shifts everything below it. With the constants, the last row ends at
// y 465, above the status bar's 469.
void TSearchForm::buildLeftColumn()
{
    // Every label of the column keeps its text whole however long it gets.
    auto label = [this](const char* name, const QString& text, int x, int y, int width, bool bold = false) {
        // Each label is a FittingLabel one row high; x and width put it in the caption column (x
        // 4) or the value column (x 104).
        QLabel* l = named(new FittingLabel(text, this), name);
        l->setGeometry(x, y, width, kRowHeight);
        if (bold) {
            // A freshly made QFont with only bold set; it replaces the label's font.
            QFont f;
            f.setBold(true);
            l->setFont(f);
        }
        return l;
    };
    // 90 pixels: value labels run from x 104 to 194, two pixels short of the column's edge.
    const int valueWidth = kColumnWidth - kValueX - 2;

    // The four start buttons lie on top of each other; the selected scan
    // mode's one is visible.
    const QString startCaption = QCoreApplication::translate("Miotelnik", ">> Rozpocznij skanowanie");
    // All four start buttons share y 4 because the loop never advances y, and that is what stacks
    // them.
    int y = 4;
    // Each pair holds the address of a member pointer and its object name, so the loop fills the
    // member through *button. Bezpieczny is set on the first pass, so the visibility test is true
    // only for that button.
    for (auto [button, name] : {std::pair{&Bezpieczny, "Bezpieczny"}, std::pair{&Button9, "Button9"},
                                std::pair{&btnSearch, "btnSearch"}, std::pair{&Button11, "Button11"}}) {
        *button = named(new QPushButton(startCaption, this), name);
        (*button)->setGeometry(4, y, 152, 26);
        (*button)->setToolTip(translated(kStartHint));
        (*button)->setVisible(*button == Bezpieczny);
    }

    SpeedButton4 = named(new QToolButton(this), "SpeedButton4");
    // Just right of the start buttons, which span x 4 to 156.
    SpeedButton4->setGeometry(157, y + 1, 24, 24);
    SpeedButton4->setIcon(QIcon(QStringLiteral(":/icons/quickdelete.png")));
    SpeedButton4->setIconSize(QSize(20, 20));
    SpeedButton4->setAutoRaise(true);
    SpeedButton4->setToolTip(QCoreApplication::translate("Miotelnik", "Szybkie usunięcie plików.\nAutomatycznie zaznacza i\nusuwa wszystkie "
                                            "pliki z listy\n(UWAGA: Kopia plików\nnie jest tworzona !)."));

    // A tiny button: what matters is that Enter presses it, on the button
    // and on the results list. It is not the window's default button: Enter
    // in any other control does what that control does and deletes nothing.
    btnUsun = named(new TinyButton(QCoreApplication::translate("Miotelnik", "Usuń plik !"), QIcon(QStringLiteral(":/icons/delete.png")), this),
                    "btnUsun");
    // x 182 to 195, inside the column, and centred on the start buttons' row (both centres at y
    // 17).
    btnUsun->setGeometry(182, y + 6, 13, 14);
    btnUsun->setAutoDefault(true);
    btnUsun->setToolTip(QCoreApplication::translate("Miotelnik", "Naciśnij, aby usunąć zaznaczony plik z dysku. Nie musisz klikać na przycisk "
                                       "każdego razu. Wystarczy po zaznaczeniu pliku nacisnąć  ENTER."));

    // y is 34 here: the 26-pixel button row plus a four-pixel gap.
    y += 30;
    DhCheckFolder1 = named(new FolderTree(this), "DhCheckFolder1");
    DhCheckFolder1->setGeometry(4, y, kColumnWidth - 8, 102);
    // The full path of the folder a scan searches, editable.
    FolderPath = named(new FolderPathField(DhCheckFolder1, this), "FolderPath");
    // Two pixels under the 102-pixel tree, which ends at y 136.
    FolderPath->setGeometry(4, y + 104, kColumnWidth - 8, 21);

    // y 162: the tree (102), a gap (2), the path field (21) and three more pixels.
    y += 128;
    Label12 = label("Label12", QCoreApplication::translate("Miotelnik", "Czekam na potwierdzenie..."), 4, y, kColumnWidth - 6, true);

    // Each group starts three pixels lower than a plain row step; the first counter row is at y
    // 180.
    y += kRowHeight + 3;
    Label11 = label("Label11", QCoreApplication::translate("Miotelnik", "Znalazłem:"), 4, y, kValueX - 6, true);
    Label50 = label("Label50", QCoreApplication::translate("Miotelnik", "0 plików"), kValueX, y, valueWidth, true);
    y += kRowHeight;
    Label47 = label("Label47", QCoreApplication::translate("Miotelnik", "Zignorowano:"), 4, y, kValueX - 6, true);
    Label48 = label("Label48", QCoreApplication::translate("Miotelnik", "0 plików"), kValueX, y, valueWidth, true);
    Label48->setStyleSheet(QStringLiteral("color: red;"));
    y += kRowHeight;
    Label19 = label("Label19", QCoreApplication::translate("Miotelnik", "Usunięto teraz:"), 4, y, kValueX - 6, true);
    Label24 = label("Label24", QCoreApplication::translate("Miotelnik", "0 plików"), kValueX, y, valueWidth, true);
    y += kRowHeight;
    // A value with no caption, on the row under "Usunięto teraz:". Button13Click replaces its text
    // with runTotalTextFrom(Edit2) when that converts.
    Label18 = label("Label18", QStringLiteral("0 KB"), kValueX, y, valueWidth, true);

    y += kRowHeight + 3;
    Label13 = label("Label13", QCoreApplication::translate("Miotelnik", "Usunięto plików:"), 4, y, kValueX - 6);
    Label15 = label("Label15", QStringLiteral("0"), kValueX, y, valueWidth);
    y += kRowHeight;
    Label14 = label("Label14", QCoreApplication::translate("Miotelnik", "Ilość skanowań:"), 4, y, kValueX - 6);
    Label16 = label("Label16", QStringLiteral("0"), kValueX, y, valueWidth);
    y += kRowHeight;
    Label21 = label("Label21", QCoreApplication::translate("Miotelnik", "Usunięto bajtów:"), 4, y, kValueX - 6);
    Label20 = label("Label20", QStringLiteral("0"), kValueX, y, valueWidth);
    y += kRowHeight;
    Label25 = label("Label25", QCoreApplication::translate("Miotelnik", "Rozmiar całości:"), 4, y, kValueX - 6);
    // Button12Click sets this label from wholeTotalTextFrom(Edit1) when that converts; otherwise
    // it keeps its text.
    Label26 = label("Label26", QStringLiteral("0"), kValueX, y, valueWidth);
    y += kRowHeight;
    Label23 = label("Label23", QCoreApplication::translate("Miotelnik", "Ostatnio skanow.:"), 4, y, kValueX - 6);
    // A date and time is wider than the value column: it gets a row of its own.
    y += kRowHeight;
    // Runs from x 16 for 178 pixels to x 194, wider than the 90-pixel value column.
    Label22 = label("Label22", QStringLiteral("0"), kDateX, y, kColumnWidth - kDateX - 2);

    y += kRowHeight + 6;
    // The caption and LabelAlerty sit four pixels lower than the 22-pixel images, which roughly
    // centres the 15-pixel text on them.
    Label10 = label("Label10", QCoreApplication::translate("Miotelnik", "Alert o typie pliku:"), 4, y + 4, kValueX - 6);
    LabelAlerty = label("LabelAlerty", QStringLiteral("-"), kValueX, y + 4, 60, true);
    // Indexed by which, so this order must match the member order of the loop below.
    const QPixmap alerts[] = {QPixmap(QStringLiteral(":/icons/alert-niski.png")),
                              QPixmap(QStringLiteral(":/icons/alert-sredni.png")),
                              QPixmap(QStringLiteral(":/icons/alert-wysoki.png"))};
    int which = 0;
    for (auto [image, name] : {std::pair{&Alert_Niski, "Alert_Niski"}, std::pair{&Alert_Sredni, "Alert_Sredni"},
                               std::pair{&Alert_Wysoki, "Alert_Wysoki"}}) {
        *image = named(new QLabel(this), name);
        (*image)->setGeometry(kColumnWidth - 26, y, 22, 22);
        (*image)->setPixmap(alerts[which++]);
        (*image)->setToolTip(translated(kAlertHint));
        (*image)->hide();
    }

    // 26 pixels: the 22-pixel images plus a four-pixel gap.
    y += 26;
    Label28 = label("Label28", QCoreApplication::translate("Miotelnik", "Data systemowa:"), 4, y, kValueX - 6);
    y += kRowHeight;
    DataSystemowa = label("DataSystemowa", QStringLiteral("-"), kDateX, y, kColumnWidth - kDateX - 2);

    y += kRowHeight + 6;
    btnStop = named(new QPushButton(QCoreApplication::translate("Miotelnik", "Anuluj skanow."), this), "btnStop");
    btnStop->setGeometry(4, y, 92, 25);
    // Starts disabled.
    btnStop->setEnabled(false);
    btnStop->setToolTip(QCoreApplication::translate("Miotelnik", "Przerwij dalsze przeszukiwanie dysku."));
    Button4 = named(new QPushButton(QCoreApplication::translate("Miotelnik", "Pełna lista"), this), "Button4");
    Button4->setGeometry(100, y, 92, 25);
    Button4->setToolTip(QCoreApplication::translate("Miotelnik", "Pokaż ścieżki do znalezionych plików na pełnym ekranie (jeśli długość ścieżki "
                                       "przekroczyła zasięg w oknie głównym)"));

    y += 29;
    // Animate1 and Label27 share the last row, y 430 to 465.
    Animate1 = named(new AnimatePlayer(this), "Animate1");
    Animate1->setGeometry(4, y, 67, 35);
    Label27 = named(new QLabel(QStringLiteral("00:00"), this), "Label27");
    Label27->setGeometry(75, y, kColumnWidth - 79, 35);
    Label27->setAlignment(Qt::AlignCenter);
    // A separate bold 16-pixel font, used only for the clock label, which starts hidden showing
    // 00:00.
    QFont big;
    big.setBold(true);
    big.setPixelSize(16);
    Label27->setFont(big);
    Label27->hide();
}

void TSearchForm::buildPageControl()
{
    // Every tab gets the fixed size 84 x 37.
    PageControl = named(new FixedTabWidget(QSize(kTabWidth, kTabHeight), this), "PageControl");
    PageControl->setGeometry(kColumnWidth, 0, kPageWidth, kPageHeight);
    QFont tabFont;  // the design's 11 pixels: every caption fits its 84-pixel tab
    tabFont.setPixelSize(11);
    PageControl->tabBar()->setFont(tabFont);

    // Pages are made without a parent; addTab reparents each one to the page control.
    auto tab = [this](const char* name, const QString& caption) {
        auto* page = named(new QWidget, name);
        PageControl->addTab(page, caption);
        return page;
    };
    // The order of the addTab calls is the tab order, and the TabSheet numbers do not follow it:
    // TabSheet2 is the sixth tab.
    TabSheet1 = tab("TabSheet1", QCoreApplication::translate("Miotelnik", "Skanowanie..."));
    TabSheet3 = tab("TabSheet3", QCoreApplication::translate("Miotelnik", "Typy plików"));
    TabSheet4 = tab("TabSheet4", QCoreApplication::translate("Miotelnik", "Opisy formatów"));
    TabSheet6 = tab("TabSheet6", QCoreApplication::translate("Miotelnik", "Odzyskiwanie"));
    TabSheet7 = tab("TabSheet7", QCoreApplication::translate("Miotelnik", "Ignorowania"));
    TabSheet2 = tab("TabSheet2", QCoreApplication::translate("Miotelnik", "Ustawienia"));
    TabSheet5 = tab("TabSheet5", QCoreApplication::translate("Miotelnik", "O programie"));

    ListBox1 = named(new CheckListBox(Qt::white, TabSheet1), "ListBox1");
    // Zero margins and spacing: the list fills the tab above the legend and takes the extra height
    // when the page control grows.
    auto* layout = new QVBoxLayout(TabSheet1);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(ListBox1);
    // What the marks before the paths mean.
    layout->addWidget(new RiskLegend(TabSheet1));

    // buildPopupMenu connects ListBox1's context-menu signal, so it must run after the list is
    // made above.
    buildFeatures();
    buildPopupMenu();
    buildAboutTab();
    // The scan tab is the one shown first.
    PageControl->setCurrentWidget(TabSheet1);
}

QString TSearchForm::statusLine() const
{
    // The status line is the text of the single panel made in buildFrame.
    return m_statusPanel->text();
}

void TSearchForm::setStatusLine(const QString& text)
{
    m_statusPanel->setText(text);
}

}  // namespace miotelnik
