#pragma once
// The fixed catalogue of 118 file-name masks and the four nested scan modes,
// and the Linux group of 17 more masks that a scan adds while the setting
// "Szukaj także pozostałości Linuksa" is on. Everything the "Typy plików" tab
// draws and everything a scan starter hands to the four search components
// comes from here, as data.

#include "platform/Rgb.h"

#include <QString>
#include <QStringList>
#include <array>
#include <optional>
#include <span>

namespace miotelnik {

// Ordered from narrowest to widest: a mode searches every entry whose lowest
// mode is this one or a narrower one.
enum class ScanMode { Safe = 0, LessSafe = 1, Intermediate = 2, Advanced = 3 };

inline constexpr std::array<ScanMode, 4> allScanModes{ScanMode::Safe, ScanMode::LessSafe,
                                                       ScanMode::Intermediate, ScanMode::Advanced};

inline constexpr int maskCount = 118;        // the catalogue of the design
inline constexpr int linuxMaskCount = 17;    // the Linux group, numbers 118..134
inline constexpr int fullMaskCount = maskCount + linuxMaskCount;
inline constexpr int searchComponentCount = 4;  // hlcFileSearch0 .. hlcFileSearch3

// Position inside the group box of the "Typy plików" tab, in pixels.
struct TabPlace {
    int left = 0;
    int top = 0;
};

struct MaskEntry {
    int number;            // 0..117, also the number of the hidden switch cbSearchMaskN;
                           // 118..134 for the Linux group
    const char* mask;      // as handed to the search component
    int checkBox;          // N of the check box CheckBoxN (CheckBoxLinuxN in the
                           // Linux group) that shows the entry
    const char* caption;   // as displayed (a Qt caption must double any '&')
    ScanMode lowestMode;
    int component;         // 0..3 for hlcFileSearch0..3 (see componentFor for 117)
    TabPlace place;        // inside the group box of its group

    bool isLinux() const { return number >= maskCount; }
    QString maskText() const { return QString::fromUtf8(mask); }
    QString captionText() const { return QString::fromUtf8(caption); }
    // The caption as a widget text: '&' doubled so that it is shown, not
    // taken as a shortcut marker.
    QString captionAsWidgetText() const { return captionText().replace(u'&', QStringLiteral("&&")); }
    QString checkBoxName() const
    {
        return (isLinux() ? QStringLiteral("CheckBoxLinux%1") : QStringLiteral("CheckBox%1")).arg(checkBox);
    }
    QString switchName() const { return QStringLiteral("cbSearchMask%1").arg(number); }
};

// All 118 entries of the design in catalogue order (index == number).
std::span<const MaskEntry, maskCount> maskCatalogue();

// The 17 entries of the Linux group (numbers 118..134), in catalogue order.
std::span<const MaskEntry, linuxMaskCount> linuxCatalogue();

// The catalogue a scan takes: the design's 118 entries, followed by the Linux
// group when that setting is on. Index == number.
std::span<const MaskEntry> catalogueInForce(bool linuxLeftovers);

// Whether the mode searches the entry; also the check box state the mode shows.
// The design state of the boxes (before any mode handler ran) is the safe
// mode's: searches(ScanMode::Safe, entry).
constexpr bool searches(ScanMode mode, const MaskEntry& entry)
{
    return static_cast<int>(entry.lowestMode) <= static_cast<int>(mode);
}

// The component that walks the entry in the given mode: the less-safe mode
// hands entry 117 to hlcFileSearch2 instead of hlcFileSearch3.
int componentFor(const MaskEntry& entry, ScanMode mode);

// The masks the mode searches, in catalogue order: 32, 86, 113 or 118, and
// with the Linux group 35, 99, 130 or 135.
QStringList masksOf(ScanMode mode, bool linuxLeftovers = false);

// The masks the mode hands to each search component, each list in ascending
// catalogue number: the order in which a starter adds its search pairs.
std::array<QStringList, searchComponentCount> masksPerComponent(ScanMode mode, bool linuxLeftovers = false);

// Caption colour of the entry's check box, telling its lowest mode.
Rgb captionColour(const MaskEntry& entry);

// Hint of the entry's check box, where it has one (CheckBox92, and the boxes
// of the Linux group).
std::optional<QString> checkBoxHint(const MaskEntry& entry);

// Check box geometry common to all 118 boxes (their widths vary, 81 to 113).
inline constexpr int maskCheckBoxHeight = 17;
inline constexpr int maskCheckBoxFontPixels = 11;

// ---- The "Typy plików" tab -------------------------------------------------

struct TabHeading {
    const char* caption;
    TabPlace place;
    int width;      // 0: as wide as the caption; otherwise fixed and centred
    bool centred;

    QString captionText() const { return QString::fromUtf8(caption); }
};

std::span<const TabHeading, 9> tabHeadings();

// Caption of the group box that holds the 118 check boxes.
QString maskGroupBoxCaption();

// The group box of the Linux group, below the design's, and its headings.
inline constexpr int linuxHeadingCount = 6;
std::span<const TabHeading, linuxHeadingCount> linuxTabHeadings();
QString linuxGroupBoxCaption();

// The switch on the "Ustawienia" tab that adds the Linux group to every scan.
QString linuxSwitchCaption();
QString linuxSwitchHint();

// ---- Scan modes on the "Ustawienia" tab --------------------------------------

struct ScanModeInfo {
    ScanMode mode;
    const char* radioButton;   // object name
    const char* caption;       // runs of blanks are part of it
    const char* hint;
    const char* startButton;   // object name of the mode's start button
    const char* starter;       // handler of that button
    int maskCount;             // masks the mode searches
    int gaugeIntervalMs;       // gauge step interval of a scan in this mode

    QString captionText() const { return QString::fromUtf8(caption); }
    QString hintText() const { return QString::fromUtf8(hint); }
};

const ScanModeInfo& scanModeInfo(ScanMode mode);

// Caption of the radio group that holds the four mode buttons.
QString scanModeGroupCaption();

// The warning shown before the advanced mode is selected (warning icon, OK).
QString advancedWarningTitle();
QString advancedWarningText();

// The "Przeszukuj podfoldery" check box whose state becomes Recursive.
QString recursiveCheckBoxCaption();
QString recursiveCheckBoxHint();

}  // namespace miotelnik
