// Size texts of the deletion statistics: "Rozmiar całości" and this run's KB.

#include "app/SizeTexts.h"

#include <gtest/gtest.h>

using namespace miotelnik;

TEST(SizeTexts, WholeTotal)
{
    // Each case feeds one byte count through both entry points. Kb is the count divided by 1024,
    // rounded down, and MB is that Kb divided by 1000, rounded down. So 1'023'999 gives 999 Kb and
    // 0 MB, and 5'368'709'120 gives 5242880 Kb and 5242 MB.
    const std::pair<qint64, const char*> cases[] = {
        {0, "0 Kb,  0 MB"},
        {1'023, "0 Kb,  0 MB"},
        {1'024, "1 Kb,  0 MB"},
        {1'005'000, "981 Kb,  0 MB"},
        {1'023'999, "999 Kb,  0 MB"},
        {1'024'000, "1000 Kb,  1 MB"},
        {1'048'575, "1023 Kb,  1 MB"},
        {2'047'999, "1999 Kb,  1 MB"},
        {2'048'000, "2000 Kb,  2 MB"},
        {2'147'483'648LL, "2097152 Kb,  2097 MB"},
        {5'368'709'120LL, "5242880 Kb,  5242 MB"},
    };
    for (const auto& [bytes, text] : cases) {
        EXPECT_EQ(wholeTotalText(bytes), text) << bytes;
        // The text reader must give exactly what the number path gives for the same value written
        // in decimal.
        EXPECT_EQ(wholeTotalTextFrom(QString::number(bytes)), text) << bytes;
    }
}

TEST(SizeTexts, ThisRun)
{
    // This run's text has only the Kb part, written "KB", with bytes divided by 1024 and rounded
    // down: 5'000 gives 4.
    const std::pair<qint64, const char*> cases[] = {
        {0, "0 KB"}, {1'023, "0 KB"}, {1'024, "1 KB"}, {5'000, "4 KB"}, {5'368'709'120LL, "5242880 KB"},
    };
    for (const auto& [bytes, text] : cases) {
        EXPECT_EQ(runTotalText(bytes), text) << bytes;
        EXPECT_EQ(runTotalTextFrom(QString::number(bytes)), text) << bytes;
    }
}

TEST(SizeTexts, SourceTextReading)
{
    // The largest qint64 value still reads, and one past it fails instead of wrapping. A zero
    // divisor, empty text and non-digits also give no value.
    const std::pair<const char*, std::optional<qint64>> cases[] = {
        {"1005000", 1'005'000},
        {"9223372036854775807", 9'223'372'036'854'775'807LL},
        {"1 005", 5},      // the last run of digits counts
        {"12/5", 2},       // 2.4
        {"5/2", 2},        // 2.5: ties go to the even neighbour
        {"7/2", 4},        // 3.5
        {"11/4", 3},       // 2.75
        {"", std::nullopt},
        {"abc", std::nullopt},
        {"1  5", std::nullopt},  // an empty number between two separators
        {"12 ", std::nullopt},   // nothing after the last separator
        {"3/0", std::nullopt},
        {"9223372036854775808", std::nullopt},
    };
    for (const auto& [text, value] : cases)
        EXPECT_EQ(sizeTextValue(QString::fromUtf8(text)), value) << text;
    // When the source text does not read, both wrappers return no text rather than a zero text.
    EXPECT_EQ(wholeTotalTextFrom(""), std::nullopt);
    EXPECT_EQ(runTotalTextFrom("x"), std::nullopt);
}
