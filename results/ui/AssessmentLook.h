#pragma once
// How an assessment is painted on a window: label colours and the three
// stacked alert images, shared by the main window and the details window.

#include "platform/Rgb.h"
#include "platform/ui/RgbColour.h"
#include "results/RiskAssessment.h"

#include <optional>

class QLabel;

namespace miotelnik {

// The label's text colour: `colour`, or the colour of its window's text.
void setTextColour(QLabel* label, std::optional<Rgb> colour);

// The three stacked images: the one of `image` shown, the others hidden.
struct AlertImages {
    QLabel* niski = nullptr;
    QLabel* sredni = nullptr;
    QLabel* wysoki = nullptr;

    void show(AlertImage image) const;
    void hideAll() const;
};

}  // namespace miotelnik
