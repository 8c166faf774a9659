// The order of the sorted results list.

#include "platform/UserDateTime.h"
#include "results/ResultsOrder.h"

#include <gtest/gtest.h>

#include <QCollator>

#include <numeric>
#include <random>

using namespace miotelnik;

TEST(ResultsOrder, AlphabeticalIgnoringCaseAndStable)
{
    const ResultsOrder order(QLocale(QLocale::Polish, QLocale::Poland));
    const QStringList rows = {"/t/zeta", "/t/Ąb", "/t/b", "/t/aa", "/t/AA", "/t/ab", "/t/B"};
    QStringList sorted;
    for (int i : order.sortedOrder(rows))
        sorted << rows[i];
    // Polish letters next to their base letter; equal-but-case rows in the
    // order they came.
    EXPECT_EQ(sorted, (QStringList{"/t/aa", "/t/AA", "/t/ab", "/t/Ąb", "/t/b", "/t/B", "/t/zeta"}));

    auto at = [&sorted](int i) { return sorted[i]; };
    EXPECT_EQ(order.insertPosition("/t/a", sorted.size(), at), 0);
    EXPECT_EQ(order.insertPosition("/t/Aa", sorted.size(), at), 2);  // after the equal ones
    EXPECT_EQ(order.insertPosition("/t/ąa", sorted.size(), at), 3);
    EXPECT_EQ(order.insertPosition("/t/zz", sorted.size(), at), 7);
    EXPECT_EQ(order.insertPosition("/t/x", 0, at), 0);
}

// Whatever the system's locale (C under the tests), the program sorts and
// shows dates the Polish way, and a find lands where the sort puts it.
TEST(ResultsOrder, ThePolishOrderAndDatesUnderAnyLocale)
{
    const ResultsOrder order;
    const QStringList rows = {"/t/b", "/t/A", "/t/a", "/t/B", "/t/ą"};
    QStringList sorted;
    for (int i : order.sortedOrder(rows))
        sorted << rows[i];
    EXPECT_EQ(sorted, (QStringList{"/t/A", "/t/a", "/t/ą", "/t/b", "/t/B"}));
    auto at = [&sorted](int i) { return sorted[i]; };
    EXPECT_EQ(order.insertPosition("/t/a", sorted.size(), at), 2);
    EXPECT_EQ(order.insertPosition("/t/C", sorted.size(), at), 5);

    EXPECT_EQ(userShortDate(QDate(2026, 12, 16)), QStringLiteral("16.12.2026"));
}

// The order compares most paths without asking the collator: it must answer
// exactly as the collator would, whatever the characters.
TEST(ResultsOrder, AnswersAsTheCollatorDoes)
{
    const ResultsOrder order;
    QCollator collator(QLocale(QLocale::Polish, QLocale::Poland));
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    const QString alphabet = QStringLiteral("aAbBzZ09 ._-/~$#[]()!'+,;=@^`{}|\tąĄłŁśżóe\u0328\u0301\u00e9");
    std::mt19937 random(20261217);
    const auto text = [&] {
        QString s = QStringLiteral("/d/");
        const int length = int(random() % 6);
        for (int i = 0; i < length; ++i)
            s += alphabet[qsizetype(random() % quint32(alphabet.size()))];
        return s;
    };
    QStringList rows;
    for (int i = 0; i < 3000; ++i)
        rows << text();
    const auto sign = [](int v) { return (v > 0) - (v < 0); };
    for (int i = 0; i + 1 < rows.size(); ++i)
        ASSERT_EQ(sign(order.compare(rows[i], rows[i + 1])), sign(collator.compare(rows[i], rows[i + 1])))
            << (rows[i] + " / " + rows[i + 1]).toStdString();

    std::vector<int> expected(size_t(rows.size()));
    std::iota(expected.begin(), expected.end(), 0);
    std::stable_sort(expected.begin(), expected.end(),
                     [&](int a, int b) { return collator.compare(rows[a], rows[b]) < 0; });
    EXPECT_EQ(order.sortedOrder(rows), expected);
}

// A long list is ordered on two threads: still stable, still the collator's.
TEST(ResultsOrder, ALongListIsOrderedAsAShortOneIs)
{
    const ResultsOrder order;
    QCollator collator(QLocale(QLocale::Polish, QLocale::Poland));
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    QStringList rows;
    for (int i = 0; i < 60'000; ++i)
        rows << QStringLiteral("/d/%1%2/plik.tmp").arg(QChar(i % 3 == 0 ? u'Ż' : u'z')).arg((i * 7919) % 1000);
    std::vector<int> expected(size_t(rows.size()));
    std::iota(expected.begin(), expected.end(), 0);
    std::stable_sort(expected.begin(), expected.end(),
                     [&](int a, int b) { return collator.compare(rows[a], rows[b]) < 0; });
    EXPECT_EQ(order.sortedOrder(rows), expected);
}
