#pragma once
// What the program says about the files of the mask catalogue's Linux group:
// per mask, the risk of deleting such a file (it takes the place of the size
// rules, which are meant for temporary files: a core dump or an unfinished
// download is large by nature), the description the details window shows and
// the row of the "Opisy formatów" list. A file belongs to the first entry
// whose mask matches its name, by the wildcard rules of the scan.

#include "platform/Language.h"
#include "results/RiskAssessment.h"

#include <QString>
#include <span>

namespace miotelnik {

struct LinuxLeftover {
    const char* mask;         // as in the mask catalogue's Linux group, same order
    RiskLevel level;
    const char* comment;      // Label13
    const char* description;  // details window and "Opisy formatów"
    int formatIcon;           // category of the "Opisy formatów" row, 0..7

    QString maskText() const { return QString::fromUtf8(mask); }
    QString commentText(Language language = Language::Polish) const { return inLanguage(language, comment); }
    QString descriptionText() const { return QString::fromUtf8(description); }
};

inline constexpr int linuxLeftoverCount = 17;

std::span<const LinuxLeftover, linuxLeftoverCount> linuxLeftovers();

// The entry the file name belongs to; nullptr when no mask of the group
// matches it.
const LinuxLeftover* linuxLeftoverFor(const QString& fileName);

// A file named as a core dump ("core", "core.NNNN", any letter case) that is
// no core dump: something a user keeps. The scan does not find such a file;
// a loaded list may hold one.
QString notACoreDumpComment(Language language = Language::Polish);

}  // namespace miotelnik
