#include "results/ResultsOrder.h"

#include <algorithm>
#include <cstring>
#include <numeric>
#include <optional>
#include <string_view>
#include <string>
#include <thread>

namespace miotelnik {

namespace {

constexpr char16_t kFirstPrintable = 0x20;
constexpr char16_t kLastPrintable = 0x7e;
constexpr size_t kTwoThreadsFrom = 50'000;

}  // namespace

ResultsOrder::ResultsOrder(const QLocale& locale) : m_collator(locale)
{
    m_collator.setCaseSensitivity(Qt::CaseInsensitive);
    std::vector<char16_t> chars;
    for (char16_t c = kFirstPrintable; c <= kLastPrintable; ++c)
        chars.push_back(c);
    const auto text = [](char16_t c) { return QString(QChar(c)); };
    std::stable_sort(chars.begin(), chars.end(),
                     [&](char16_t a, char16_t b) { return m_collator.compare(text(a), text(b)) < 0; });
    quint8 weight = 1;
    for (size_t i = 0; i < chars.size(); ++i) {
        if (i > 0 && m_collator.compare(text(chars[i - 1]), text(chars[i])) != 0)
            ++weight;
        m_weight[chars[i]] = weight;
    }
}

// The stretch of printable ASCII both texts share in weight is skipped; at
// the first difference the weights decide when both characters there are
// printable ASCII and neither is followed by anything else (a combining
// mark after a letter may make another letter of it: "a" and U+0328 are
// "ą"). A text that ends where the other goes on with printable ASCII comes
// first. Everything else is the collator's.
int ResultsOrder::compare(const QString& a, const QString& b) const
{
    return compareWith(m_collator, a, b);
}

int ResultsOrder::compareWith(const QCollator& collator, const QString& a, const QString& b) const
{
    const char16_t* p = reinterpret_cast<const char16_t*>(a.constData());
    const char16_t* q = reinterpret_cast<const char16_t*>(b.constData());
    const qsizetype n = a.size();
    const qsizetype m = b.size();
    const auto weightOf = [this](char16_t c) -> quint8 { return c < 128 ? m_weight[c] : 0; };
    const auto plainAfter = [&](const char16_t* s, qsizetype size, qsizetype i) {
        return i + 1 >= size || weightOf(s[i + 1]) != 0;
    };
    qsizetype i = 0;
    for (; i < n && i < m; ++i) {
        const quint8 x = weightOf(p[i]);
        const quint8 y = weightOf(q[i]);
        if (x == 0 || y == 0)
            return collator.compare(a, b);
        if (x != y) {
            if (plainAfter(p, n, i) && plainAfter(q, m, i))
                return x < y ? -1 : 1;
            return collator.compare(a, b);
        }
    }
    const auto restPlain = [&](const char16_t* s, qsizetype size) {
        return std::all_of(s + i, s + size, [&](char16_t c) { return weightOf(c) != 0; });
    };
    if (i == n && i == m)
        return 0;
    if (i == n && restPlain(q, m))
        return -1;
    if (i == m && restPlain(p, n))
        return 1;
    return collator.compare(a, b);
}

// A text of printable ASCII only is sorted by the string of its weights,
// compared byte by byte; two others, or one of each, by compare(). The
// weights all such texts begin with are passed over, and the eight that
// follow are packed into one number, so that most comparisons of a long
// sort are one comparison of numbers next to each other in memory rather
// than a walk along two strings elsewhere.
std::vector<int> ResultsOrder::sortedOrder(const QStringList& rows) const
{
    // Every row's weights at the place its length reserves; a row with any
    // other character is not plain and its place goes unused.
    const size_t count = size_t(rows.size());
    std::vector<qsizetype> start(count + 1, 0);
    for (size_t r = 0; r < count; ++r)
        start[r + 1] = start[r] + rows[qsizetype(r)].size();
    std::string weights(static_cast<size_t>(start[count]), '\0');
    std::vector<char> plain(count);
    const auto fill = [&](size_t from, size_t to) {
        for (size_t r = from; r < to; ++r) {
            const QString& row = rows[qsizetype(r)];
            const char16_t* c = reinterpret_cast<const char16_t*>(row.constData());
            char* out = weights.data() + start[r];
            bool all = true;
            for (qsizetype i = 0; i < row.size(); ++i) {
                const quint8 w = c[i] < 128 ? m_weight[c[i]] : 0;
                if (w == 0) {
                    all = false;
                    break;
                }
                out[i] = char(w);
            }
            plain[r] = all;
        }
    };
    const bool twoThreads = count >= kTwoThreadsFrom && std::thread::hardware_concurrency() > 1;
    if (twoThreads) {
        std::thread first([&] { fill(0, count / 2); });
        fill(count / 2, count);
        first.join();
    } else {
        fill(0, count);
    }
    const auto key = [&](int r) {
        return std::string_view(weights.data() + start[size_t(r)], size_t(start[size_t(r) + 1] - start[size_t(r)]));
    };

    // The weights every plain text begins with.
    std::optional<std::string_view> shared;
    for (int r = 0; r < int(rows.size()); ++r) {
        if (!plain[size_t(r)])
            continue;
        const std::string_view k = key(r);
        if (!shared) {
            shared = k;
            continue;
        }
        const auto [end, unused] = std::mismatch(shared->begin(), shared->end(), k.begin(), k.end());
        shared = shared->substr(0, size_t(end - shared->begin()));
    }
    const size_t skip = shared ? shared->size() : 0;

    // Weights are never 0, so a text that ends within the eight packs as
    // zeros there and comes first, as it does byte by byte.
    struct Entry {
        quint64 head;
        int row;
    };
    std::vector<Entry> entries(size_t(rows.size()));
    for (int r = 0; r < int(rows.size()); ++r) {
        quint64 head = 0;
        if (plain[size_t(r)]) {
            const std::string_view k = key(r);
            for (size_t i = 0; i < 8; ++i)
                head = (head << 8) | (skip + i < k.size() ? quint8(k[skip + i]) : 0);
        }
        entries[size_t(r)] = {head, r};
    }
    const auto lessBy = [&](const QCollator& collator) {
        return [&](const Entry& a, const Entry& b) {
            if (plain[size_t(a.row)] && plain[size_t(b.row)]) {
                if (a.head != b.head)
                    return a.head < b.head;
                return key(a.row).substr(skip) < key(b.row).substr(skip);
            }
            return compareWith(collator, rows[a.row], rows[b.row]) < 0;
        };
    };
    const auto less = lessBy(m_collator);
    // A long list is sorted in two halves on two threads, then merged: both
    // stable, so equal rows keep the order they came in.
    const auto middle = entries.begin() + qsizetype(entries.size() / 2);
    if (twoThreads) {
        std::thread first([&] {
            // A copy would share the collator's state; this thread makes its own.
            QCollator own(m_collator.locale());
            own.setCaseSensitivity(m_collator.caseSensitivity());
            std::stable_sort(entries.begin(), middle, lessBy(own));
        });
        std::stable_sort(middle, entries.end(), less);
        first.join();
        std::inplace_merge(entries.begin(), middle, entries.end(), less);
    } else {
        std::stable_sort(entries.begin(), entries.end(), less);
    }
    std::vector<int> order(entries.size());
    std::transform(entries.begin(), entries.end(), order.begin(), [](const Entry& e) { return e.row; });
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
