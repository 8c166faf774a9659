/*
 * Builds a resizable window whose only content is a list that fills it edge to edge: white text on
 * black, an 11-pixel font in rows of 13 pixels. Each row's text passes through displayName only
 * when drawn, so the model keeps the paths as they are. The constructor sets everything up, and
 * openModal just shows the window centred.
 */
#include "results/ui/FullListForm.h"

#include "platform/ui/ProgramFont.h"
#include "results/FileLocation.h"
#include "results/ui/ModalWindow.h"
#include "platform/NativeName.h"

#include <QListView>
#include <QStyledItemDelegate>
#include <QVBoxLayout>

namespace miotelnik {

namespace {

// Every row is forced to this height whatever the font asks for. With the 11-pixel font set below,
// this gives the dense rows a long list of paths needs.
constexpr int kRowHeight = 13;

class ThinRowDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        QSize size = QStyledItemDelegate::sizeHint(option, index);
        // Only the height is overridden; the width still comes from the base delegate. Together
        // with setUniformItemSizes, the view can size all rows from one hint.
        size.setHeight(kRowHeight);
        return size;
    }
    QString displayText(const QVariant& value, const QLocale& locale) const override
    {
        // Only the drawn text is converted, so the underlying model data stays unchanged.
        return displayName(QStyledItemDelegate::displayText(value, locale));
    }
};

}  // namespace

TForm1::TForm1(Services services, QWidget* parent) : QDialog(parent), m_services(services)
{
    setObjectName(QStringLiteral("Form1"));
    setWindowFlags(Qt::Window);
    setFont(programFont());
    setWindowTitle(fullListCaption());
    resize(796, 238);

    ListBox2 = new QListView(this);
    ListBox2->setObjectName(QStringLiteral("ListBox2"));
    ListBox2->setUniformItemSizes(true);
    ListBox2->setItemDelegate(new ThinRowDelegate(ListBox2));
    QFont small = font();
    small.setPixelSize(11);  // rows of 13 pixels
    ListBox2->setFont(small);
    QPalette p = ListBox2->palette();
    // All three colour groups are set, so the list stays black with white text while the window is
    // inactive or disabled.
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        p.setColor(group, QPalette::Base, Qt::black);
        p.setColor(group, QPalette::Text, Qt::white);
    }
    ListBox2->setPalette(p);
    auto* layout = new QVBoxLayout(this);
    // Zero margins let the list reach every edge of the window as it is resized.
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(ListBox2);
}

void TForm1::openModal()
{
    showModalCentred(*this);
}

}  // namespace miotelnik
