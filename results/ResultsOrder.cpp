#include "results/ResultsOrder.h"

#include <QCollatorSortKey>

#include <algorithm>
#include <numeric>

namespace miotelnik {

ResultsOrder::ResultsOrder(const QLocale& locale) : m_collator(locale)
{
    m_collator.setCaseSensitivity(Qt::CaseInsensitive);
}

bool ResultsOrder::less(const QString& a, const QString& b) const
{
    return m_collator.compare(a, b) < 0;
}

std::vector<int> ResultsOrder::sortedOrder(const QStringList& rows) const
{
    std::vector<QCollatorSortKey> keys;
    keys.reserve(rows.size());
    for (const QString& row : rows)
        keys.push_back(m_collator.sortKey(row));
    std::vector<int> order(rows.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(), [&keys](int a, int b) { return keys[a].compare(keys[b]) < 0; });
    return order;
}

int ResultsOrder::insertPosition(const QString& text, int count, const std::function<QString(int)>& rowAt) const
{
    int low = 0;
    int high = count;
    while (low < high) {
        const int middle = low + (high - low) / 2;
        if (less(text, rowAt(middle)))
            high = middle;
        else
            low = middle + 1;
    }
    return low;
}

}  // namespace miotelnik
