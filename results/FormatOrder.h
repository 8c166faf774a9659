#pragma once
// The order of the "Opisy formatów" rows: design order, or alphabetical by
// caption while `Sorted` is checked.

#include <vector>

namespace miotelnik {

// Indexes into formatRows(). Alphabetical order ignores letter case, follows
// the user's language, and keeps design order between equal captions.
std::vector<int> formatRowOrder(bool alphabetical);

}  // namespace miotelnik
