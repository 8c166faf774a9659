// The Windows listing wildcards. Expected answers follow the file-system
// rules by hand: DOS_STAR never passes the name's last dot, DOS_QM matches
// nothing only at a dot or at the end, DOS_DOT is a dot or nothing at the end.

#include "platform/NativeName.h"
#include "platform/Wildcard.h"
#include "tests/scan/CatalogueMasks.h"

#include <gtest/gtest.h>

#include <QRandomGenerator>

using namespace miotelnik;

namespace {

struct Case {
    const char* mask;
    const char* name;
    bool matches;
};

const Case cases[] = {
    // *.~*  (DOS_STAR . ~ *): any dot followed by a tilde
    {"*.~*", "plik.~1", true},
    {"*.~*", "a.b.~c", true},
    {"*.~*", "a.~b.c", true},
    {"*.~*", ".~lock.doc#", true},
    {"*.~*", "a~.b", false},
    {"*.~*", "~abc", false},
    // ~*.*  (~ DOS_STAR DOS_DOT *): names without a dot match too
    {"~*.*", "~abc", true},
    {"~*.*", "~$raport.docx", true},
    {"~*.*", "~", true},
    {"~*.*", "a~.b", false},
    // *.??$  (DOS_STAR DOS_DOT DOS_QM DOS_QM $)
    {"*.??$", "a.ab$", true},
    {"*.??$", "x.y.do$", true},
    {"*.??$", "a.b$", false},
    {"*.??$", "a.abc$", false},
    {"*.??$", "ab$", false},
    {"*.??$", "a.$", false},
    // *.?~?  (DOS_STAR DOS_DOT DOS_QM ~ DOS_QM)
    {"*.?~?", "a.b~c", true},
    {"*.?~?", "a.b~", true},
    {"*.?~?", "a.~c", false},
    {"*.?~?", "a.b~cd", false},
    {"*.?~?", "ab~c", false},
    // file???._dd: DOS_QM matches nothing before a dot
    {"file???._dd", "file._dd", true},
    {"file???._dd", "file1._dd", true},
    {"file???._dd", "FILE00A._DD", true},
    {"file???._dd", "file1234._dd", false},
    {"file???._dd", "file12._dd.x", false},
    // [ and ] are plain characters
    {"*[*].php", "index[1].php", true},
    {"*[*].php", "[].php", true},
    {"*[*].php", "a[1].PHP", true},
    {"*[*].php", "index.php", false},
    {"*[*].php", "a[1].php.bak", false},
    {"*&*=*[*", "a&b=c[d", true},
    {"*&*=*[*", "&=[", true},
    {"*&*=*[*", "x&y=z[1].htm", true},
    {"*&*=*[*", "a=b&c[", false},
    {"*&*=*[*", "q&x=y", false},
    // 0?-??-?????.??.*: runs of DOS_QM shorten before a dot or the end
    {"0?-?\?-?????.??.*", "01-02-12345.ab.txt", true},
    {"0?-?\?-?????.??.*", "01-02-12345.ab", true},
    {"0?-?\?-?????.??.*", "01-02-12345", true},
    {"0?-?\?-?????.??.*", "01-02-123.ab.x", true},
    {"0?-?\?-?????.??.*", "0-02-12345.ab.x", false},
    {"0?-?\?-?????.??.*", "01-02-123456.ab.x", false},
    {"0?-?\?-?????.??.*", "01-02-12345.abc.x", false},
    // [??]* and [?]*: a DOS_QM takes a ']' like any other character
    {"[??]*", "[ab]x", true},
    {"[??]*", "[ab]", true},
    {"[??]*", "[a]]", true},
    {"[??]*", "[a]x", false},
    {"[??]*", "[abc]", false},
    {"[??]*", "x[ab]", false},
    {"[?]*", "[a]", true},
    {"[?]*", "[1]plik.txt", true},
    {"[?]*", "[]", false},
    {"[?]*", "[.]", false},
    {"[?]*", "[ab]", false},
    // *.---  and *.^*
    {"*.---", "a.---", true},
    {"*.---", ".---", true},
    {"*.---", "a.b.---", true},
    {"*.---", "a.--", false},
    {"*.---", "a.----", false},
    {"*.^*", "a.^1", true},
    {"*.^*", "a.^", true},
    {"*.^*", "a.b.^c", true},
    {"*.^*", "a^.b", false},
    // *.* alone lists every name; so does *. (its dot is dropped)
    {"*.*", "abc", true},
    {"*.*", ".bashrc", true},
    {"*.*", "a.b.c", true},
    {"*.", "abc.txt", true},
    // *.ext: the text after the last dot, letters folded
    {"*.tmp", "a.tmp", true},
    {"*.tmp", "A.TMP", true},
    {"*.tmp", ".tmp", true},
    {"*.tmp", "a.b.tmp", true},
    {"*.tmp", "Źdźbło.TmP", true},
    {"*.tmp", "a.tmp.bak", false},
    {"*.tmp", "a.tmpx", false},
    {"*.tmp", "tmp", false},
    {"*.tmp", "a.tmp.", false},
    {"*.ion", "ion", false},
    {"*.tmp. .", "a.tmp", true},  // trailing dots and blanks are dropped
    // names without a dot, dot files
    {"chklist.*", "chklist", true},
    {"chklist.*", "CHKLIST.MS", true},
    {"chklist.*", "chklists", false},
    {"checks.*.*", "checks", true},
    {"checks.*.*", "checks.a.b", true},
    {"checks.*.*", "checksum", false},
    {"??.sud", "ab.sud", true},
    {"??.sud", "a.sud", true},
    {"??.sud", ".sud", true},
    {"??.sud", "abc.sud", false},
    {"thum*.db", "Thumbs.db", true},
    {"thum*.db", "thumb.s.db", true},
    {"thum*.db", "thumbs.db.x", false},
    {"LogEntries", "logentries", true},
    {"LogEntries", "LogEntries.txt", false},
    {"*log.txt", "a.log.txt", true},
    {"*[?].vb?", "a[1].vbs", true},
    {"*[?].vb?", "a[1].vb", true},
    {"*[?].vb?", "a[12].vbs", false},
    {"*[?].vb?", "a[].vbs", false},
    {"collection.nml.bak.???", "collection.nml.bak.001", true},
    {"collection.nml.bak.???", "collection.nml.bak", true},
    {"collection.nml.bak.???", "Collection.NML.bak.1234", false},
    {"a?c", "abc", true},
    {"a?c", "a.c", false},
    {"a?c", "ac", false},
    {"*_BAK_*", "plik_bak_1", true},
    {"żółw*.txt", "ŻÓŁW1.TXT", true},
    {"", "a", false},
};

TEST(Wildcard, WindowsListingRules)
{
    for (const Case& c : cases) {
        const QString mask = QString::fromUtf8(c.mask);
        const QString name = QString::fromUtf8(c.name);
        EXPECT_EQ(matchesMask(name, mask), c.matches)
            << "mask " << c.mask << " (" << WildcardMask(mask).convertedForm().toStdString()
            << ") name " << c.name;
    }
}

TEST(Wildcard, LongMasks)
{
    const QString name = QString(70, u'x') + ".txt";
    EXPECT_TRUE(matchesMask(name, QString(70, u'?') + "*.txt"));
    EXPECT_TRUE(matchesMask(name, QString(75, u'?') + ".txt"));
    EXPECT_FALSE(matchesMask(name, QString(69, u'?') + ".txt"));
    EXPECT_FALSE(matchesMask(name, QString(70, u'?') + "*.txt?x"));
}

TEST(Wildcard, ConversionOfTheListingCall)
{
    const std::pair<const char*, const char*> forms[] = {
        {"*.*", "*"},           {"*.tmp", "<.TMP"},     {"~*.*", "~<\"*"},
        {"*.??$", "<\">>$"},    {"checks.*.*", "CHECKS\"<\"*"},
        {"file???._dd", "FILE>>>._DD"}, {"*[*].php", "*[*].PHP"}, {"a.b. . ", "A.B"},
    };
    for (const auto& [mask, form] : forms)
        EXPECT_EQ(WildcardMask(QString::fromUtf8(mask)).convertedForm(), QString::fromUtf8(form))
            << mask;
}

TEST(Wildcard, FoldsUtf8BytesLikeText)
{
    FoldedName fromBytes, fromText;
    ASSERT_TRUE(foldName(QByteArrayView("Zażółć gęślą.TMP"), fromBytes));
    foldName(QString::fromUtf8("Zażółć gęślą.TMP"), fromText);
    EXPECT_EQ(fromBytes, fromText);
    EXPECT_EQ(QStringView(fromText), QString::fromUtf8("ZAŻÓŁĆ GĘŚLĄ.TMP"));
    // A name that is not UTF-8 folds as its lossless text: the raw bytes
    // stay, the rest is folded, so "*.tmp" still matches it.
    ASSERT_TRUE(foldName(QByteArrayView("bad\xff\xfe.tmp"), fromBytes));
    foldName(nativeName("BAD\xff\xfe.TMP"), fromText);
    EXPECT_EQ(fromBytes, fromText);
    EXPECT_TRUE(WildcardMask(u"*.tmp").matchesFolded(fromBytes));
}

// The compiled set must answer exactly what the masks answer one by one, on
// names built to hit the odd corners (dots, tildes, brackets, digits, case).
TEST(Wildcard, MaskSetAgreesWithEachMask)
{
    QStringList masks = test::catalogueMasks();
    masks << "*.tmp" << "*" << "" << "*.*" << "Thumbs.db";  // duplicates and the odd ones
    const MaskSet set(masks);
    std::vector<WildcardMask> single;
    for (const QString& m : masks)
        single.emplace_back(m);

    const QString alphabet = QString::fromUtf8("aAbtTmMpP.~$&=[]_-^@#0123456789lLoOgGóŁ ");
    const QStringList pieces = {"tmp", "TMP", "log", "txt", ".bak", "~", "[1]", "thumbs", "chklist",
                                "file", "._dd", "0", "-", "200", "checks.", "collection.nml.bak."};
    QRandomGenerator rng(20240611);
    std::vector<int> got;
    for (int n = 0; n < 20000; ++n) {
        QString name;
        const int parts = 1 + int(rng.bounded(5));
        for (int p = 0; p < parts; ++p) {
            if (rng.bounded(2))
                name += pieces[int(rng.bounded(pieces.size()))];
            else
                name += alphabet[int(rng.bounded(alphabet.size()))];
        }
        std::vector<int> expected;
        for (int i = 0; i < int(single.size()); ++i)
            if (single[size_t(i)].matches(name))
                expected.push_back(i);
        set.match(name, got);
        ASSERT_EQ(got, expected) << name.toStdString();
    }
}

}  // namespace
