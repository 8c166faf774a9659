// The "Typy plików" tab, which shows the masks the selected scan mode
// searches, and the creation steps of the scan: the hidden mask switches and
// the animation clip.

#include "app/ui/ProgramFont.h"
#include "app/ui/RgbColour.h"
#include "app/ui/SearchForm.h"
#include "platform/SpecialFolders.h"
#include "scan/ui/AnimatePlayer.h"

#include <QCheckBox>
#include <QFile>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QSaveFile>
#include <QVBoxLayout>

#include <algorithm>
#include <stdexcept>

namespace miotelnik {

namespace {

constexpr int kMinCheckBoxWidth = 81;
constexpr int kMaxCheckBoxWidth = 113;
constexpr int kCheckMarkRoom = 22;  // the box and the gap before the caption
const char* const kClipResource = ":/clips/monitor.avi";

// The left edges of the tab's columns, so a box never reaches into the next
// column whatever the caption's width.
int roomToNextColumn(int left)
{
    int next = 686;
    for (const MaskEntry& entry : maskCatalogue())
        if (entry.place.left > left)
            next = std::min(next, entry.place.left);
    return next - left - 2;
}

}  // namespace

void TSearchForm::buildMaskTab()
{
    auto* group = new QGroupBox(maskGroupBoxCaption(), TabSheet3);
    group->setObjectName(QStringLiteral("GroupBoxTypy"));
    auto* layout = new QVBoxLayout(TabSheet3);
    layout->setContentsMargins(2, 2, 2, 2);
    layout->addWidget(group);

    QFont boxFont = programFont();
    boxFont.setPixelSize(maskCheckBoxFontPixels);
    const QFontMetrics metrics(boxFont);

    int headingNumber = 0;
    for (const TabHeading& heading : tabHeadings()) {
        auto* label = new QLabel(heading.captionText(), group);
        label->setObjectName(QStringLiteral("MaskHeading%1").arg(headingNumber++));
        QFont bold = label->font();
        bold.setBold(true);
        label->setFont(bold);
        const int width = heading.width > 0 ? heading.width : label->sizeHint().width();
        label->setGeometry(heading.place.left, heading.place.top, width, maskCheckBoxHeight - 2);
        if (heading.centred)
            label->setAlignment(Qt::AlignCenter);
    }

    m_maskCheckBoxes.clear();
    m_maskCheckBoxes.reserve(maskCount);
    for (const MaskEntry& entry : maskCatalogue()) {
        auto* box = new QCheckBox(entry.captionAsWidgetText(), group);
        box->setObjectName(entry.checkBoxName());
        box->setFont(boxFont);
        const int wanted = metrics.horizontalAdvance(entry.captionText()) + kCheckMarkRoom;
        const int width = std::min(std::clamp(wanted, kMinCheckBoxWidth, kMaxCheckBoxWidth),
                                   std::max(kMinCheckBoxWidth, roomToNextColumn(entry.place.left)));
        box->setGeometry(entry.place.left, entry.place.top, width, maskCheckBoxHeight);
        QPalette palette = box->palette();
        for (QPalette::ColorGroup colorGroup : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
            palette.setColor(colorGroup, QPalette::WindowText, toQColor(captionColour(entry)));
            palette.setColor(colorGroup, QPalette::ButtonText, toQColor(captionColour(entry)));
        }
        box->setPalette(palette);
        if (const auto hint = checkBoxHint(entry))
            box->setToolTip(*hint);
        // The design state is the safe mode's list: right after start, with
        // the safe mode stored, no mode handler runs.
        box->setChecked(searches(ScanMode::Safe, entry));
        m_maskCheckBoxes.append(box);
    }
}

// Creation step: every hidden mask switch at its first item. Nothing ever
// changes those switches, so they are not kept at all: a scan start takes
// every mask of its mode, and the folder of the folder tree.
void TSearchForm::selectMaskSwitches()
{
}

// Creation step: the clip MONITOR written to "monitor.avi" in the program's
// data folder, replacing any file of that name, and given to Animate1. When
// the file cannot be written the failure is reported and Animate1 plays the
// clip straight from the program's resources, so scans keep their animation.
void TSearchForm::writeAnimationClip()
{
    QFile resource(QString::fromLatin1(kClipResource));
    if (!resource.open(QIODevice::ReadOnly))
        throw std::runtime_error("Brak animacji MONITOR w zasobach programu.");
    const QByteArray clip = resource.readAll();

    const QString folder = m_windowsDirectory.isEmpty() ? folders::programData() : m_windowsDirectory;
    const QString path = folder + QStringLiteral("/monitor.avi");
    QSaveFile file(path);
    const bool written = file.open(QIODevice::WriteOnly) && file.write(clip) == clip.size() && file.commit();
    if (written && Animate1->setFileName(path))
        return;
    Animate1->setFileName(QString::fromLatin1(kClipResource));
    if (!written)
        throw std::runtime_error(
            QStringLiteral("Nie można zapisać pliku animacji %1: %2").arg(path, file.errorString()).toStdString());
}

}  // namespace miotelnik
