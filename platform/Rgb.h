#pragma once
// A colour as the program names it: red, green and blue, 0 to 255. The logic
// layer has no QColor (that is QtGui); windows turn an Rgb into one.

#include <cstdint>

namespace miotelnik {

struct Rgb {
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;

    friend constexpr bool operator==(const Rgb&, const Rgb&) = default;
};

}  // namespace miotelnik
