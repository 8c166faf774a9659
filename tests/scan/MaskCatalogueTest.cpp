// The mask catalogue and the four scan modes: subsets, nesting, the hand-out
// to the search components and the data of the "Typy plików" tab.

#include "platform/Wildcard.h"
#include "scan/MaskCatalogue.h"

#include <gtest/gtest.h>

#include <QSet>
#include <set>
#include <utility>

using namespace miotelnik;

namespace {

// Written down from the catalogue table, independently of the code.
const QStringList safeMasks{
    "*.tmp", "*.~*", "*.??$", "*.temp", "*.?~?", "*.old", "*.bak", "*.mrp", "*.bckp", "*[*].php",
    "scandisk.log", "chklist.*", "*.chk", "file???._dd",                          // hlcFileSearch0
    "*&*=*[*", "a*aware*-*.txt", "pspbrwse.jbf", "*.ctrl", "rptmngbak.i0???",   // hlcFileSearch1
    "*.dmp", "*.ion", "thum*.db", "*@*.txt",                                     // hlcFileSearch2
    "*.rpt", "mixbackup*.nmx", "collection.nml.bak.???", "*.mks", "*.rcb", "*[*].js", "*.vir",
    "*[*].css", "*[?].vb?"};                                                     // hlcFileSearch3

// Advanced adds these five to the Intermediate masks (118 − 113 = 5). They are listed in the order
// the Advanced mode searches them, because the comparison below keeps that order.
const QStringList advancedOnlyMasks{"*log.txt", "*.prv", "*.---", "swapfile.*", "ffastun.*"};

// Maps a catalogue number to the component index expected to search it. The blocks 0–26, 27–52,
// 53–78 and 79–105 go to components 0 to 3. Later numbers are dealt out in small groups, e.g. 110
// → 2 and 115 → 1.
int expectedComponent(int number)
{
    if (number <= 26) return 0;
    if (number <= 52) return 1;
    if (number <= 78) return 2;
    if (number <= 105) return 3;
    if (number <= 108) return 1;
    if (number <= 111) return 2;
    if (number <= 114) return 3;
    if (number == 115) return 1;
    if (number == 116) return 2;
    // Every number above 116 lands on component 3, including 117. The less-safe exception for 117
    // is applied by the caller, not here.
    return 3;
}

}  // namespace

TEST(MaskCatalogue, ModesSearchNestedSubsetsOf32_86_113_118)
{
    // Mask counts per mode, widest last. The same number must come from both masksOf and the
    // mode's maskCount.
    const std::pair<ScanMode, int> expected[] = {{ScanMode::Safe, 32},
                                                 {ScanMode::LessSafe, 86},
                                                 {ScanMode::Intermediate, 113},
                                                 {ScanMode::Advanced, 118}};
    // Starts empty, so the Safe pass compares two empty lists and only checks the counts.
    QStringList narrower;
    for (const auto& [mode, count] : expected) {
        const QStringList masks = masksOf(mode);
        EXPECT_EQ(masks.size(), count);
        EXPECT_EQ(scanModeInfo(mode).maskCount, count);
        // Every mask of the narrower mode is searched again, in the same order.
        QStringList kept;
        // Filtering the wider list down to the narrower one's masks keeps the wider order, so
        // equality means the narrower list is an ordered subsequence. With narrower {a, b}, masks
        // {a, x, b} pass, but masks {b, a, x} give kept {b, a} and fail.
        for (const QString& mask : masks)
            if (narrower.contains(mask))
                kept.append(mask);
        EXPECT_EQ(kept, narrower);
        narrower = masks;
    }
}

TEST(MaskCatalogue, SafeAndAdvancedOnlyMasksAreThoseOfTheTable)
{
    QStringList safe = masksOf(ScanMode::Safe);
    QStringList expected = safeMasks;
    // Both sides are sorted, so only the set of Safe masks is checked here, not their order.
    safe.sort();
    expected.sort();
    EXPECT_EQ(safe, expected);

    QStringList advancedOnly;
    const QStringList intermediate = masksOf(ScanMode::Intermediate);
    // advancedOnly keeps the Advanced order, so unlike the Safe check this comparison also pins
    // the order of the five extra masks.
    for (const QString& mask : masksOf(ScanMode::Advanced))
        if (!intermediate.contains(mask))
            advancedOnly.append(mask);
    EXPECT_EQ(advancedOnly, advancedOnlyMasks);
}

TEST(MaskCatalogue, SearchPairsPerComponent)
{
    // Each row sums to its mode's total: 14+5+4+9 = 32, 24+20+20+22 = 86, 25+30+27+31 = 113 and
    // 27+30+30+31 = 118. These are the same counts the first test expects from masksOf.
    const std::pair<ScanMode, std::array<int, 4>> expected[] = {
        {ScanMode::Safe, {14, 5, 4, 9}},
        {ScanMode::LessSafe, {24, 20, 20, 22}},
        {ScanMode::Intermediate, {25, 30, 27, 31}},
        {ScanMode::Advanced, {27, 30, 30, 31}},
    };
    for (const auto& [mode, counts] : expected) {
        const auto perComponent = masksPerComponent(mode);
        for (int c = 0; c < 4; ++c)
            EXPECT_EQ(perComponent[c].size(), counts[c])
                << "mode " << static_cast<int>(mode) << " component " << c;
    }
}

TEST(MaskCatalogue, ComponentsFollowCatalogueNumbersWithTheLessSafeExceptionFor117)
{
    for (const MaskEntry& entry : maskCatalogue()) {
        for (ScanMode mode : allScanModes) {
            // Only entry 117 under LessSafe deviates from the table: it goes to component 2 where
            // expectedComponent would give 3.
            const int expected =
                entry.number == 117 && mode == ScanMode::LessSafe ? 2 : expectedComponent(entry.number);
            EXPECT_EQ(componentFor(entry, mode), expected) << entry.number;
        }
    }
    for (ScanMode mode : allScanModes) {
        const auto perComponent = masksPerComponent(mode);
        // The same exception, checked through the mask text. "*[?].vb?" sits in component 2 for
        // LessSafe, in component 3 for every other mode, and in no other component.
        const int holder = mode == ScanMode::LessSafe ? 2 : 3;
        for (int c = 0; c < 4; ++c)
            EXPECT_EQ(perComponent[c].contains("*[?].vb?"), c == holder) << c;
    }
}

TEST(MaskCatalogue, EachComponentReceivesItsMasksInAscendingCatalogueNumber)
{
    const auto perComponent = masksPerComponent(ScanMode::Advanced);
    // hlcFileSearch1 ends with 52, then 106, 107, 108 and 115.
    const QStringList& one = perComponent[1];
    EXPECT_EQ(one.first(), "*&*=*[*");
    // mid from size − 5 yields the last five masks. The first mask is the lowest-numbered one of
    // the block 27–52.
    EXPECT_EQ(one.mid(one.size() - 5),
              (QStringList{"*.sdi", "*.abk", "*.xlk", "*.ssb", "rptmngbak.i0???"}));
    // hlcFileSearch2 in the less-safe mode ends with 109, 110, 111 and 117.
    const QStringList two = masksPerComponent(ScanMode::LessSafe)[2];
    // two is held by value because masksPerComponent returns a temporary array. mid from size − 4
    // yields its last four masks, ending with the exception mask "*[?].vb?".
    EXPECT_EQ(two.mid(two.size() - 4),
              (QStringList{"*.cdr_", "??_??_200*_*_*.zip", "*dot[*].*", "*[?].vb?"}));
}

TEST(MaskCatalogue, CheckBoxesAndCaptions)
{
    // insert(...).second is false for a number already in the set, so a repeated check box number
    // fails on the entry that repeats it.
    std::set<int> boxes;
    const std::set<int> captionDiffers{25, 28, 32, 33, 38, 62, 64, 74, 77, 92, 110};
    for (const MaskEntry& entry : maskCatalogue()) {
        EXPECT_TRUE(boxes.insert(entry.checkBox).second) << entry.number;
        // Below 99, and at 111, the box and catalogue number agree. The others are shifted, e.g.
        // entry 99 is CheckBox104, 105 is CheckBox101 and 117 is CheckBox121.
        if (entry.number <= 98 || entry.number == 111) {
            EXPECT_EQ(entry.checkBox, entry.number);
        }
        // Caption and mask text differ exactly for the eleven numbers of captionDiffers. For
        // example, entry 62 shows "*.------" as its caption.
        EXPECT_EQ(entry.captionText() != entry.maskText(), captionDiffers.count(entry.number) == 1)
            << entry.number;
    }
    const auto catalogue = maskCatalogue();
    EXPECT_EQ(catalogue[99].checkBoxName(), "CheckBox104");
    EXPECT_EQ(catalogue[117].checkBoxName(), "CheckBox121");
    EXPECT_EQ(catalogue[105].checkBoxName(), "CheckBox101");
    EXPECT_EQ(catalogue[38].captionText(), " *_BAK_*");
    EXPECT_EQ(catalogue[62].captionText(), "*.------");
    EXPECT_EQ(catalogue[92].captionText(), "~~nml.bak.???");
    EXPECT_EQ(catalogue[27].captionText(), "*&*=*[*");
    // In Qt widget text a single '&' marks a shortcut key, so each ampersand is doubled to show it
    // literally: "*&*=*[*" becomes "*&&*=*[*".
    EXPECT_EQ(catalogue[27].captionAsWidgetText(), "*&&*=*[*");
    EXPECT_EQ(catalogue[74].maskText(), "LogEntries");
    EXPECT_EQ(catalogue[41].switchName(), "cbSearchMask41");
}

TEST(MaskCatalogue, CaptionColourTellsTheLowestMode)
{
    const auto catalogue = maskCatalogue();
    // Colours are compared as exact triples. Apart from green and blue, entries 2, 12 and 18 each
    // carry a colour of their own.
    const Rgb green{0, 145, 0}, blue{0, 0, 255};
    for (int n : {0, 1, 4, 7, 14})
        EXPECT_EQ(captionColour(catalogue[n]), green) << n;
    for (int n : {3, 5, 27, 117})
        EXPECT_EQ(captionColour(catalogue[n]), blue) << n;
    EXPECT_EQ(captionColour(catalogue[2]), (Rgb{174, 87, 0}));
    EXPECT_EQ(captionColour(catalogue[12]), (Rgb{138, 4, 189}));
    EXPECT_EQ(captionColour(catalogue[18]), (Rgb{255, 0, 128}));
}

TEST(MaskCatalogue, TabLayout)
{
    // No two check boxes share a place; only CheckBox92 has a hint.
    QSet<std::pair<int, int>> places;
    for (const MaskEntry& entry : maskCatalogue()) {
        // Places are keyed by left and top only. The check runs before the insert, so an entry
        // never meets its own place.
        EXPECT_FALSE(places.contains({entry.place.left, entry.place.top})) << entry.number;
        places.insert({entry.place.left, entry.place.top});
        // Every entry is checked, so a hint on any box other than 92 fails, as does a missing hint
        // on 92.
        EXPECT_EQ(checkBoxHint(entry).has_value(), entry.checkBox == 92);
    }
    EXPECT_EQ(*checkBoxHint(maskCatalogue()[92]), "Pełna nazwa filtra: collection.nml.bak.???");
    EXPECT_EQ(maskCatalogue()[117].place.left, 8);
    EXPECT_EQ(maskCatalogue()[117].place.top, 328);

    const auto headings = tabHeadings();
    EXPECT_EQ(headings[0].captionText(), "Temporary");
    EXPECT_EQ(headings[6].captionText(), "ScanDisk Temp");
    EXPECT_EQ(headings[6].place.top, 208);
    EXPECT_EQ(headings[7].captionText(),
              "Internetowe pliki tymczasowe i skrypty (Temporary Internet Files)");
    EXPECT_TRUE(headings[7].centred);
    EXPECT_EQ(headings[7].width, 321);
    EXPECT_EQ(headings[8].captionText(), "Backup Systemu  (kopie zapasowe)");
    EXPECT_EQ(headings[8].width, 215);
    EXPECT_EQ(maskGroupBoxCaption(),
              "Typy plików rozpoznawane przez program  (więcej informacji o formacie pliku w: "
              "\"Opisy formatów\")");
}

TEST(MaskCatalogue, ModeRadioButtonsAndWarning)
{
    const std::pair<ScanMode, int> blanks[] = {{ScanMode::Safe, 16},
                                               {ScanMode::LessSafe, 12},
                                               {ScanMode::Intermediate, 20},
                                               {ScanMode::Advanced, 5}};
    for (const auto& [mode, count] : blanks) {
        const QString caption = scanModeInfo(mode).captionText();
        // Each mode caption pads its name with a fixed run of blanks before '('. mid takes the
        // count characters just before '(' and at() the one before those, so the run is exactly
        // count long. For Safe, '(' sits at 26, mid(10, 16) is blank and index 9 is the 'y' of
        // "Bezpieczny".
        const qsizetype paren = caption.indexOf('(');
        // Requiring paren > count keeps paren − count − 1 at zero or above, so the at() call stays
        // inside the string.
        ASSERT_GT(paren, count);
        EXPECT_EQ(caption.mid(paren - count, count), QString(count, ' '));
        EXPECT_NE(caption.at(paren - count - 1), ' ');
    }
    EXPECT_EQ(scanModeInfo(ScanMode::Safe).captionText(), "Bezpieczny                (szybki, domyślny)");
    // EXPECT_STREQ compares these fields as C strings; EXPECT_EQ on them would compare pointers.
    EXPECT_STREQ(scanModeInfo(ScanMode::Safe).radioButton, "RadioButton4");
    EXPECT_STREQ(scanModeInfo(ScanMode::LessSafe).startButton, "Button9");
    EXPECT_STREQ(scanModeInfo(ScanMode::Intermediate).starter, "btnSearchClick");
    EXPECT_EQ(scanModeInfo(ScanMode::Advanced).gaugeIntervalMs, 4100);
    EXPECT_TRUE(scanModeInfo(ScanMode::Advanced).hintText().startsWith(
        "Tryb Zaawansowany - (Tylko dla doświadczonych !!)"));

    const QStringList lines = advancedWarningText().split('\n');
    // Splitting on '\n' must give five lines with the second one empty, i.e. a blank line after
    // the opening sentence.
    ASSERT_EQ(lines.size(), 5);
    EXPECT_EQ(lines[0], "Zaznaczyłeś opcję bardzo dokładnego szukania.");
    EXPECT_TRUE(lines[1].isEmpty());
    EXPECT_TRUE(lines[4].endsWith("wybierając: \"Dodaj pliki do listy ignorowań\" !"));
    EXPECT_EQ(advancedWarningTitle(), "Uwaga !!");
}

// ---- The Linux group ---------------------------------------------------------

TEST(LinuxGroup, ModesAddItsEntriesOnlyWhenAsked)
{
    // With the Linux group each mode gains 3, 13, 17 and 17 masks (35 − 32, 99 − 86, 130 − 113,
    // 135 − 118). Advanced gains the same 17 as Intermediate.
    const std::pair<ScanMode, int> expected[] = {{ScanMode::Safe, 35},
                                                 {ScanMode::LessSafe, 99},
                                                 {ScanMode::Intermediate, 130},
                                                 {ScanMode::Advanced, 135}};
    for (const auto& [mode, count] : expected) {
        const QStringList design = masksOf(mode);
        const QStringList withLinux = masksOf(mode, true);
        EXPECT_EQ(withLinux.size(), count);
        // The design's masks first, unchanged; off is exactly the design.
        EXPECT_EQ(withLinux.mid(0, design.size()), design);
        EXPECT_EQ(masksOf(mode, false), design);
        EXPECT_EQ(design.size(), scanModeInfo(mode).maskCount);
    }
    // The design masks stay at the front, so mid from 32 is the Safe mode's Linux share. Likewise,
    // mid from 126 gives the last four of the 130 Intermediate masks.
    EXPECT_EQ(masksOf(ScanMode::Safe, true).mid(32), (QStringList{"*~", ".DS_Store", "._*"}));
    EXPECT_EQ(masksOf(ScanMode::Intermediate, true).mid(126),
              (QStringList{"core.*", "*.orig", "*.rej", "nohup.out"}));
    EXPECT_EQ(catalogueInForce(false).size(), 118u);
    EXPECT_EQ(catalogueInForce(true).size(), 135u);
    // Numbers run 0–134 in index order, so the 17 Linux entries continue the design numbering at
    // 118.
    for (int n = 0; n < 135; ++n)
        EXPECT_EQ(catalogueInForce(true)[size_t(n)].number, n);
}

TEST(LinuxGroup, EachComponentGetsAShareAfterItsDesignMasks)
{
    // Compared with the design counts, the Linux masks add 1,1,1,0 for Safe, 4,3,3,3 for LessSafe
    // and 5,4,4,4 for each of the other two modes. The totals are 3, 13, 17 and 17, matching the
    // previous test.
    const std::pair<ScanMode, std::array<int, 4>> expected[] = {
        {ScanMode::Safe, {15, 6, 5, 9}},
        {ScanMode::LessSafe, {28, 23, 23, 25}},
        {ScanMode::Intermediate, {30, 34, 31, 35}},
        {ScanMode::Advanced, {32, 34, 34, 35}},
    };
    for (const auto& [mode, counts] : expected) {
        const auto design = masksPerComponent(mode);
        const auto withLinux = masksPerComponent(mode, true);
        for (int c = 0; c < 4; ++c) {
            EXPECT_EQ(withLinux[c].size(), counts[c]) << "mode " << int(mode) << " component " << c;
            EXPECT_EQ(withLinux[c].mid(0, design[c].size()), design[c]);
        }
    }
    // "*[?].vb?" keeps its less-safe exception.
    EXPECT_TRUE(masksPerComponent(ScanMode::LessSafe, true)[2].contains("*[?].vb?"));
    // Component 1 has 30 design masks under Advanced, so mid from 30 is exactly its four Linux
    // masks.
    EXPECT_EQ(masksPerComponent(ScanMode::Advanced, true)[1].mid(30),
              (QStringList{".DS_Store", "*.pyc", "*.partial", "core.*"}));
}

TEST(LinuxGroup, CheckBoxesHeadingsAndHints)
{
    std::set<QString> names;
    QSet<std::pair<int, int>> places;
    // The Linux group keeps its own name and place sets, so its boxes only have to differ from
    // each other. Unlike the design table, every Linux entry has a hint and shows its mask as its
    // caption.
    for (const MaskEntry& entry : linuxCatalogue()) {
        EXPECT_TRUE(entry.isLinux());
        EXPECT_TRUE(names.insert(entry.checkBoxName()).second) << entry.number;
        EXPECT_TRUE(entry.checkBoxName().startsWith("CheckBoxLinux"));
        EXPECT_FALSE(places.contains({entry.place.left, entry.place.top})) << entry.number;
        places.insert({entry.place.left, entry.place.top});
        EXPECT_EQ(entry.captionText(), entry.maskText());
        EXPECT_TRUE(checkBoxHint(entry).has_value()) << entry.number;
        EXPECT_NE(entry.lowestMode, ScanMode::Advanced);
    }
    // No design entry may report isLinux, so the flag alone separates the two groups.
    for (const MaskEntry& entry : maskCatalogue())
        EXPECT_FALSE(entry.isLinux());
    EXPECT_EQ(linuxCatalogue()[0].checkBoxName(), "CheckBoxLinux0");
    EXPECT_EQ(captionColour(linuxCatalogue()[0]), (Rgb{0, 145, 0}));
    EXPECT_EQ(captionColour(linuxCatalogue()[1]), (Rgb{0, 0, 255}));
    EXPECT_EQ(captionColour(linuxCatalogue()[13]), (Rgb{138, 4, 189}));
    EXPECT_EQ(linuxTabHeadings().size(), 6u);
    EXPECT_EQ(linuxSwitchCaption(), "Szukaj także pozostałości Linuksa");
    EXPECT_TRUE(linuxGroupBoxCaption().contains(linuxSwitchCaption()));
}

// Which mask of the whole catalogue (with the Linux group) a name meets
// first, matched by the scan's own wildcard rules. The look-alikes users
// keep meet none.
TEST(LinuxGroup, MasksFindTheLeftoversAndNoLookAlike)
{
    // Scans the whole catalogue in number order and returns the first mask that matches, or an
    // empty string when none does.
    const auto firstMatch = [](const QString& name) -> QString {
        for (const MaskEntry& entry : catalogueInForce(true))
            if (matchesMask(name, entry.maskText()))
                return entry.maskText();
        return {};
    };
    // Restricted to the Linux group, so a leftover is tied to its Linux mask even if an earlier
    // design mask would match it too.
    const auto linuxMatch = [](const QString& name) -> QString {
        for (const MaskEntry& entry : linuxCatalogue())
            if (matchesMask(name, entry.maskText()))
                return entry.maskText();
        return {};
    };
    // The pairs also fix the wildcard rules. ".ds_store" and "CORE" show that matching ignores
    // case, and "core" meeting "core.*" shows that a trailing ".*" accepts a name with no dot.
    // "#*scratch*#" shows that a '*' inside a name is just another character under "#*#".
    const std::pair<const char*, const char*> leftovers[] = {
        {"notatki.txt~", "*~"},
        {".bashrc~", "*~"},
        {"Makefile~", "*~"},
        {".DS_Store", ".DS_Store"},
        {".ds_store", ".DS_Store"},
        {"._IMG_0001.JPG", "._*"},
        {"._.DS_Store", "._*"},
        {".notatki.txt.swp", ".*.sw?"},
        {".notatki.txt.swo", ".*.sw?"},
        {".bashrc.swp", ".*.sw?"},
        {".Makefile.swn", ".*.sw?"},
        {"#notatki.txt#", "#*#"},
        {"#*scratch*#", "#*#"},
        {"modul.cpython-311.pyc", "*.pyc"},
        {"modul.pyo", "*.pyo"},
        {"debian-12.iso.part", "*.part"},
        {"Unconfirmed 480127.crdownload", "*.crdownload"},
        {"film.mp4.partial", "*.partial"},
        {"hs_err_pid4711.log", "hs_err_pid*.log"},
        {"npm-debug.log", "npm-debug.log*"},
        {"npm-debug.log.3102835934", "npm-debug.log*"},
        {"yarn-error.log", "yarn-error.log"},
        {"core", "core.*"},
        {"CORE", "core.*"},
        {"core.4711", "core.*"},
        {"main.c.orig", "*.orig"},
        {"main.c.rej", "*.rej"},
        {"nohup.out", "nohup.out"},
    };
    for (const auto& [name, mask] : leftovers)
        EXPECT_EQ(linuxMatch(QString::fromUtf8(name)), QString::fromUtf8(mask)) << name;

    // "core.c" and "core.py" match the core mask too: the scan keeps only
    // the core dumps among its finds (LinuxGroupScanTest).
    const char* lookAlikes[] = {
        "corefile.txt", "fix.patch",   "swap.c",        "notes.txt",
        "coredump.h", "notes.swp",    "swp",         ".vimrc",        "vim.swp.txt",   "part.txt",
        "partial.pdf", "a.parts",     "orig.txt",    "a.original",    "reject.txt",    "nohup.sh",
        "nohup.out.txt", "npm-debug.txt", "yarn-error.txt", "hs_err.log", "#include.h", "readme#",
        "a.py",       "a.pyw",        "DS_Store",    "x._y",          "id_rsa",        "budzet.kdbx",
    };
    // Checked against the whole catalogue, each look-alike must meet no mask at all. For example,
    // "swp" lacks both dots of ".*.sw?", "x._y" misses "._*" because a mask must match the whole
    // name, and "nohup.out.txt" is not "nohup.out".
    for (const char* name : lookAlikes)
        EXPECT_EQ(firstMatch(QString::fromUtf8(name)), QString()) << name;
}
