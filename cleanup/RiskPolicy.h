#pragma once
// What the bulk delete commands do with files whose deletion is risky: the
// quick delete leaves every file rated "Wysokie" or above in the list (a
// setting, on by default), and the delete-selected question says how many
// such files are selected. Deleting one focused file is not affected: its
// assessment is on the screen.

#include "results/RiskAssessment.h"

#include <QString>

#include <optional>

namespace miotelnik {

// The lowest level the quick delete leaves alone.
inline constexpr RiskLevel firstLevelLeft = RiskLevel::Wysokie;

// A file of this level is one the bulk commands treat as risky; a file not
// rated is not.
constexpr bool isHighRisk(std::optional<RiskLevel> level)
{
    return level && *level >= firstLevelLeft;
}

// The status label's text when the quick delete left `left` files for
// their level: "Pominięto N plików o wysokim ryzyku".
QString leftForRiskText(qsizetype left);
// The same, short enough for the left column: "Pominięto ryzykownych: N".
QString leftForRiskShortText(qsizetype left);

// What the delete-selected question adds: how many of the selected files
// are rated "Wysokie" or above, and the first of them.
QString highRiskSelectionText(qsizetype count, const QString& firstPath);

}  // namespace miotelnik
