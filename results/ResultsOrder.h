#pragma once
// The order of the results list once it is sorted: alphabetical by the
// user's language, letter case ignored ("ą" next to "a", "B" next to "b").
// Rows equal but for case keep the order they came in.

#include "app/ProgramLocale.h"
#include <QCollator>
#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

namespace miotelnik {

class ResultsOrder {
public:
    explicit ResultsOrder(const QLocale& locale = programLocale());

    bool less(const QString& a, const QString& b) const;

    // The row indexes of `rows` in sorted order (a stable sort).
    std::vector<int> sortedOrder(const QStringList& rows) const;

    // Where `text` goes among `count` sorted rows read through `rowAt`: after
    // every row that is not after it.
    int insertPosition(const QString& text, int count, const std::function<QString(int)>& rowAt) const;

private:
    QCollator m_collator;
};

}  // namespace miotelnik
