#pragma once
// The "Opisy formatów" tab: a fixed list of 197 file-name masks with a
// description and a category icon each, documenting every type the program
// knows, including those no scan mode searches for; after them, the 17 masks
// of the mask catalogue's Linux group.

#include <QString>
#include <span>

namespace miotelnik {

inline constexpr int designFormatRowCount = 197;
inline constexpr int linuxFormatRowCount = 17;
inline constexpr int formatRowCount = designFormatRowCount + linuxFormatRowCount;
inline constexpr int formatCategoryCount = 8;  // icons 0..7 of ImageFormaty

struct FormatRow {
    const char* caption;      // the file-name mask, column "Typ pliku"
    int icon;                 // category, 0..7
    bool notSearched;         // no scan mode searches for it
    const char* description;  // a not-searched row begins "-> Nie obsługiwane"

    QString captionText() const { return QString::fromUtf8(caption); }
    QString descriptionText() const { return QString::fromUtf8(description); }
};

// All rows in design order (the order shown while the list is not sorted),
// the Linux group's last. Their descriptions begin "Linux / ".
std::span<const FormatRow, formatRowCount> formatRows();

// Legend text of a category icon; empty for an index outside 0..7.
QString formatCategoryLegend(int icon);

// Whether a description marks a type that no scan mode searches for.
bool describesNotSearched(const QString& description);

// Column captions (widths 125 and 1400), the legend group and the sort box.
inline constexpr int formatTypeColumnWidth = 125;
inline constexpr int formatDescriptionColumnWidth = 1400;
QString formatTypeColumnCaption();
// The counts in it: the masks a scan searches (with the Linux group or
// without it) and the rows of the list.
QString formatDescriptionColumnCaption(bool linuxLeftovers);
QString formatLegendGroupCaption();
QString formatSortCheckBoxCaption();

}  // namespace miotelnik
