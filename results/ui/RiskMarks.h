#pragma once
// The risk level of a results row at a glance: a round mark in the level's
// colour before the row's path (an empty ring while the level is still being
// worked out), and the legend that names the colours under the list.

#include "results/RiskAssessment.h"

#include <QIcon>
#include <QWidget>

#include <optional>

namespace miotelnik {

inline constexpr int kRiskMarkSize = 11;

// The mark of a level; the ring of a row not rated yet for nothing.
const QIcon& riskMarkIcon(std::optional<RiskLevel> level);

// "Ryzyko:" and a mark with its level's text for each of the five levels,
// in one line.
class RiskLegend : public QWidget {
    Q_OBJECT
public:
    explicit RiskLegend(QWidget* parent = nullptr);
};

}  // namespace miotelnik
