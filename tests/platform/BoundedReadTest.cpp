/*
 * Checks that readAtMost returns the whole content when its size is within the limit, and no value
 * when it is even one byte over.
 */
#include "platform/BoundedRead.h"

#include <gtest/gtest.h>

#include <QBuffer>

using namespace miotelnik;

TEST(BoundedRead, ReadsUpToTheLimitOnly)
{
    struct Case {
        qsizetype size;
        qint64 limit;
        bool fits;
    } cases[] = {
        {0, 0, true},          {0, 10, true},         {10, 10, true},  {11, 10, false},
        {200000, 200000, true}, {200001, 200000, false}, {200000, 1, false},
    };
    for (const Case& c : cases) {
        QByteArray data(c.size, 'x');
        // A distinct last byte makes any read that dropped or lost the final byte fail the
        // comparison.
        if (c.size > 0)
            data[c.size - 1] = 'y';
        QBuffer buffer(&data);
        ASSERT_TRUE(buffer.open(QIODevice::ReadOnly));
        const auto read = readAtMost(buffer, c.limit);
        ASSERT_EQ(read.has_value(), c.fits) << c.size << " " << c.limit;
        if (read) {
            EXPECT_EQ(*read, data);
        }
    }
}
