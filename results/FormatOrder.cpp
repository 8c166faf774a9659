// Sorting the format descriptions by caption.

#include "results/FormatOrder.h"

#include "platform/ProgramLocale.h"
#include "results/FormatDescriptions.h"

#include <QCollator>
#include <QLocale>
#include <algorithm>
#include <numeric>

namespace miotelnik {

std::vector<int> formatRowOrder(bool alphabetical)
{
    // Starts from design order, 0 to formatRowCount - 1, which is also the answer when
    // alphabetical order is off.
    std::vector<int> order(formatRowCount);
    std::iota(order.begin(), order.end(), 0);
    if (!alphabetical)
        return order;
    QCollator collator{programLocale()};
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    const auto rows = formatRows();
    // Captions are made once beforehand, so the comparator does not convert UTF-8 at each
    // comparison.
    std::vector<QString> captions;
    captions.reserve(order.size());
    for (const FormatRow& row : rows)
        captions.push_back(row.captionText());
    // A stable sort keeps design order between captions the collator calls equal, such as ones
    // differing only in letter case.
    std::stable_sort(order.begin(), order.end(),
                     [&](int a, int b) { return collator.compare(captions[a], captions[b]) < 0; });
    return order;
}

}  // namespace miotelnik
