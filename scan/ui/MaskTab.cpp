// The "Typy plików" tab, which shows the masks the selected scan mode
// searches (the design's catalogue, and below it the Linux group), and the
// creation steps of the scan: the hidden mask switches and the animation
// clip.

#include "platform/Language.h"
#include "platform/ui/ProgramFont.h"
#include "platform/ui/RgbColour.h"
#include "scan/ui/ScanController.h"
#include "platform/SpecialFolders.h"
#include "scan/ui/AnimatePlayer.h"

#include <QCheckBox>
#include <QFile>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QSaveFile>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <span>
#include <stdexcept>
#include <QCoreApplication>

namespace miotelnik {

namespace {

constexpr int kMinCheckBoxWidth = 81;
constexpr int kCheckMarkRoom = 22;  // the box and the gap before the caption
// The design's group box fills the page; the Linux group lies below it, and
// the page scrolls to show it.
constexpr int kDesignGroupHeight = 404;
constexpr int kLinuxGroupHeight = 124;
constexpr int kGroupGap = 6;
const char* const kClipResource = ":/clips/monitor.avi";

// The left edges of the columns of a group, so a box never reaches into the
// next column whatever the caption's width.
int roomToNextColumn(std::span<const MaskEntry> entries, int left, int groupWidth)
{
    int next = groupWidth;
    for (const MaskEntry& entry : entries)
        if (entry.place.left > left)
            next = std::min(next, entry.place.left);
    return next - left - 2;
}

QFont checkBoxFont()
{
    QFont font = programFont();
    font.setPixelSize(maskCheckBoxFontPixels);
    return font;
}

// Headings in the boxes' font, bold, so that the widest fits its design width.
void addHeadings(QGroupBox* group, std::span<const TabHeading> headings, const QString& namePrefix)
{
    QFont bold = checkBoxFont();
    bold.setBold(true);
    int headingNumber = 0;
    for (const TabHeading& heading : headings) {
        auto* label = new QLabel(translated(heading.captionText()), group);
        label->setObjectName(namePrefix + QString::number(headingNumber++));
        label->setFont(bold);
        // A heading of a fixed width takes a smaller font where this style's
        // font is wider than the design's, so its caption is never cut.
        for (QFont smaller = bold; heading.width > 0 && label->sizeHint().width() > heading.width
                                   && smaller.pixelSize() > 8;) {
            smaller.setPixelSize(smaller.pixelSize() - 1);
            label->setFont(smaller);
        }
        const int width = heading.width > 0 ? heading.width : label->sizeHint().width();
        label->setGeometry(heading.place.left, heading.place.top, width, maskCheckBoxHeight - 2);
        if (heading.centred)
            label->setAlignment(Qt::AlignCenter);
    }
}

// One check box per entry at its place, coloured by its lowest mode, checked
// as the safe mode shows it.
QList<QCheckBox*> addCheckBoxes(QGroupBox* group, std::span<const MaskEntry> entries)
{
    const QFont boxFont = checkBoxFont();
    const QFontMetrics metrics(boxFont);
    QList<QCheckBox*> boxes;
    boxes.reserve(qsizetype(entries.size()));
    for (const MaskEntry& entry : entries) {
        auto* box = new QCheckBox(entry.captionAsWidgetText(), group);
        box->setObjectName(entry.checkBoxName());
        box->setFont(boxFont);
        // As wide as the caption needs in this style (the design's 81 to 113
        // pixels for every caption of the catalogue), never into the next column.
        const int wanted =
            std::max(box->sizeHint().width(), metrics.horizontalAdvance(entry.captionText()) + kCheckMarkRoom);
        const int room = roomToNextColumn(entries, entry.place.left, group->width());
        const int width = std::clamp(wanted, kMinCheckBoxWidth, std::max(kMinCheckBoxWidth, room));
        box->setGeometry(entry.place.left, entry.place.top, width, maskCheckBoxHeight);
        QPalette palette = box->palette();
        for (QPalette::ColorGroup colorGroup : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
            palette.setColor(colorGroup, QPalette::WindowText, toQColor(captionColour(entry)));
            palette.setColor(colorGroup, QPalette::ButtonText, toQColor(captionColour(entry)));
        }
        box->setPalette(palette);
        if (const auto hint = checkBoxHint(entry))
            box->setToolTip(translated(*hint));
        // The design state is the safe mode's list: right after start, with
        // the safe mode stored, no mode handler runs.
        box->setChecked(searches(ScanMode::Safe, entry));
        boxes.append(box);
    }
    return boxes;
}

}  // namespace

void ScanController::buildMaskTab()
{
    auto* scroll = new QScrollArea(m_controls.TabSheet3);
    scroll->setObjectName(QStringLiteral("ScrollBoxTypy"));
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    auto* layout = new QVBoxLayout(m_controls.TabSheet3);
    layout->setContentsMargins(2, 2, 2, 2);
    layout->addWidget(scroll);

    // As wide as the page leaves beside the scroll bar.
    const int width = m_controls.pageWidth - 8 - scroll->verticalScrollBar()->sizeHint().width();
    auto* content = new QWidget;
    content->setObjectName(QStringLiteral("ScrollBoxTypyContent"));
    content->resize(width, kDesignGroupHeight + kGroupGap + kLinuxGroupHeight);

    auto* group = new QGroupBox(maskGroupBoxCaption(), content);
    group->setObjectName(QStringLiteral("GroupBoxTypy"));
    group->setGeometry(0, 0, width, kDesignGroupHeight);
    addHeadings(group, tabHeadings(), QStringLiteral("MaskHeading"));
    m_maskCheckBoxes = addCheckBoxes(group, maskCatalogue());

    GroupBoxLinux = new QGroupBox(linuxGroupBoxCaption(), content);
    GroupBoxLinux->setObjectName(QStringLiteral("GroupBoxLinux"));
    GroupBoxLinux->setGeometry(0, kDesignGroupHeight + kGroupGap, width, kLinuxGroupHeight);
    addHeadings(GroupBoxLinux, linuxTabHeadings(), QStringLiteral("LinuxHeading"));
    m_linuxCheckBoxes = addCheckBoxes(GroupBoxLinux, linuxCatalogue());

    scroll->setWidget(content);
}

void ScanController::appendToMaskTab(QWidget* group)
{
    QWidget* content = GroupBoxLinux->parentWidget();
    const int top = content->height() + kGroupGap;
    group->setParent(content);
    group->setGeometry(0, top, content->width(), group->sizeHint().height());
    content->resize(content->width(), top + group->height());
    group->show();
}

// The check boxes show what a scan in `mode` searches: the Linux group only
// while its switch is on (its boxes are greyed out while it is off).
void ScanController::showMaskTabFor(ScanMode mode)
{
    const auto catalogue = maskCatalogue();
    for (int i = 0; i < m_maskCheckBoxes.size(); ++i)
        m_maskCheckBoxes[i]->setChecked(searches(mode, catalogue[size_t(i)]));
    const bool linuxOn = m_switches().linuxLeftovers;
    const auto linuxEntries = linuxCatalogue();
    for (int i = 0; i < m_linuxCheckBoxes.size(); ++i)
        m_linuxCheckBoxes[i]->setChecked(linuxOn && searches(mode, linuxEntries[size_t(i)]));
    GroupBoxLinux->setEnabled(linuxOn);
}

// Creation step: every hidden mask switch at its first item. Nothing ever
// changes those switches, so they are not kept at all: a scan start takes
// every mask of its mode, and the folder of the folder tree.
void ScanController::selectMaskSwitches()
{
}

// Creation step: the clip MONITOR written to "monitor.avi" in the program's
// data folder, replacing any file of that name, and given to Animate1. When
// the file cannot be written the failure is reported and Animate1 plays the
// clip straight from the program's resources, so scans keep their animation.
void ScanController::writeAnimationClip(const QString& dataFolder)
{
    QFile resource(QString::fromLatin1(kClipResource));
    if (!resource.open(QIODevice::ReadOnly))
        throw std::runtime_error(
            QCoreApplication::translate("Miotelnik", "Brak animacji MONITOR w zasobach programu.").toStdString());
    const QByteArray clip = resource.readAll();

    const QString folder = dataFolder.isEmpty() ? folders::programData() : dataFolder;
    const QString path = folder + QStringLiteral("/monitor.avi");
    QSaveFile file(path);
    const bool written = file.open(QIODevice::WriteOnly) && file.write(clip) == clip.size() && file.commit();
    if (written && m_controls.Animate1->setFileName(path))
        return;
    m_controls.Animate1->setFileName(QString::fromLatin1(kClipResource));
    if (!written)
        throw std::runtime_error(
            QCoreApplication::translate("Miotelnik", "Nie można zapisać pliku animacji %1: %2").arg(path, file.errorString()).toStdString());
}

}  // namespace miotelnik
