// The folder of a found file and the details window's position counter.

#include "results/DetailsWindow.h"
#include "results/FileLocation.h"
#include "results/FormatDescriptions.h"
#include "results/FormatOrder.h"

#include <gtest/gtest.h>

#include <QStringList>
#include <algorithm>

using namespace miotelnik;

// folderOfPath keeps everything up to and including the last slash: "/a.tmp" gives "/", a path
// ending in a slash is its own folder, and a bare name or an empty string gives an empty folder.
TEST(FileLocation, FolderOfPath)
{
    const std::pair<const char*, const char*> cases[] = {
        {"/tmp/a.tmp", "/tmp/"},
        {"/a.tmp", "/"},
        {"/home/ania/Pobrane/zażółć gęślą.tmp", "/home/ania/Pobrane/"},
        {"/home/ania/.cache/", "/home/ania/.cache/"},
        {"a.tmp", ""},
        {"", ""},
    };
    for (const auto& [path, folder] : cases)
        EXPECT_EQ(folderOfPath(QString::fromUtf8(path)), QString::fromUtf8(folder)) << path;
}

TEST(DetailsWindowTexts, PositionCounterAndStepping)
{
    EXPECT_EQ(positionCounterText(5, 12), "Plik 5  /  12");
    EXPECT_EQ(initialPositionCounterText(), "Plik ??  /  ??");
    // previousRow stops at row 0 and nextRow at the last row, count - 1 (11 of 12); -1, meaning no
    // current row, passes through unchanged, and with no rows nextRow(0, 0) returns the row it
    // got.
    EXPECT_EQ(previousRow(0), 0);
    EXPECT_EQ(previousRow(4), 3);
    EXPECT_EQ(previousRow(-1), -1);
    EXPECT_EQ(nextRow(4, 12), 5);
    EXPECT_EQ(nextRow(11, 12), 11);
    EXPECT_EQ(nextRow(-1, 12), -1);
    EXPECT_EQ(nextRow(0, 0), 0);
}

TEST(FormatOrder, DesignAndAlphabetical)
{
    // formatRowOrder(false) is the design's order, indices 0 to formatRowCount - 1; true gives the
    // same indices sorted by caption, without regard to letter case.
    const std::vector<int> design = formatRowOrder(false);
    ASSERT_EQ(design.size(), std::size_t(formatRowCount));
    EXPECT_EQ(design.front(), 0);
    EXPECT_EQ(design.back(), formatRowCount - 1);

    const std::vector<int> sorted = formatRowOrder(true);
    ASSERT_EQ(sorted.size(), std::size_t(formatRowCount));
    // The sorted order must hold every design row, each exactly as often.
    EXPECT_TRUE(std::is_permutation(sorted.begin(), sorted.end(), design.begin()));
    const auto rows = formatRows();
    QStringList captions;
    for (int i : sorted)
        captions << rows[i].captionText();
    // Letter case plays no part: "FileBAK*.backup" sits among the f's.
    const qsizetype fileBak = captions.indexOf("FileBAK*.backup");
    const qsizetype fixed = captions.indexOf("fixed.*.*");
    const qsizetype favicon = captions.indexOf("favicon[?].ico");
    EXPECT_LT(favicon, fileBak);
    EXPECT_LT(fileBak, fixed);
    EXPECT_LT(captions.indexOf("about.htm"), captions.indexOf("zalo*.txt"));
}
