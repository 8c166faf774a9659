#pragma once
// The order of the results list once it is sorted: alphabetical by the
// user's language, letter case ignored ("ą" next to "a", "B" next to "b").
// Rows equal but for case keep the order they came in.
//
// The language's collator decides, but asking it costs: a sort key takes
// microseconds to make, a comparison a fraction of one. Paths are mostly
// printable ASCII, and for those the collator's answer is plain: each
// character has its own weight (letters of both cases one weight), compared
// one after the other, a prefix first. The order reads those weights from
// the collator once and compares such stretches itself; wherever a
// character outside them is involved, the collator compares.

#include "platform/ProgramLocale.h"
#include <QCollator>
#include <QString>
#include <QStringList>

#include <array>
#include <functional>
#include <vector>

namespace miotelnik {

class ResultsOrder {
public:
    explicit ResultsOrder(const QLocale& locale = programLocale());

    bool less(const QString& a, const QString& b) const { return compare(a, b) < 0; }
    int compare(const QString& a, const QString& b) const;

    // The row indexes of `rows` in sorted order (a stable sort).
    std::vector<int> sortedOrder(const QStringList& rows) const;

    // Where `text` goes among `count` sorted rows read through `rowAt`: after
    // every row that is not after it.
    int insertPosition(const QString& text, int count, const std::function<QString(int)>& rowAt) const;

private:
    // compare() with the collator given: a QCollator is reentrant, not
    // thread-safe, so a second sorting thread brings its own.
    int compareWith(const QCollator& collator, const QString& a, const QString& b) const;

    // The weight of each printable ASCII character; 0 for the others.
    std::array<quint8, 128> m_weight{};
    QCollator m_collator;
};

}  // namespace miotelnik
