// The matcher a walk compiles from a mode's catalogue (MaskSet: one lookup by
// the folded extension, one by the whole folded name, the DOS wildcard rules
// for the rest) answers for every name exactly what the wildcard rules give
// mask by mask. The reference below is written from the rules alone: the
// listing call's conversion of the mask, then '*', DOS_STAR, DOS_QM and
// DOS_DOT matched by plain backtracking, letters compared upper-cased.

#include "platform/Wildcard.h"
#include "scan/MaskCatalogue.h"

#include <gtest/gtest.h>

#include <QRandomGenerator>

using namespace miotelnik;

namespace {

// The token values start above anything a QChar's unicode() can give (at most 0xFFFF), so a
// wildcard token never equals an upper-cased letter of the converted mask.
enum : char32_t { Star = 0x110000, DosStar, DosQm, DosDot };

// Builds the reference form of a mask. Trailing dots and spaces are stripped and a bare "*.*"
// becomes "*". Then '?' becomes DosQm, a '*' before '.' becomes DosStar, a '.' before '?' or '*'
// becomes DosDot, and every other character is upper-cased. For example, "~*.*" gives '~',
// DosStar, DosDot, Star.
std::u32string convert(const QString& raw)
{
    QString mask = raw;
    // "a.." becomes "a". A mask made only of dots and spaces becomes empty, and referenceMatch
    // lets an empty converted mask match nothing.
    while (!mask.isEmpty() && (mask.back() == u'.' || mask.back() == u' '))
        mask.chop(1);
    if (mask == "*.*")
        mask = "*";
    std::u32string out;
    for (qsizetype i = 0; i < mask.size(); ++i) {
        const QChar c = mask[i];
        // Past the end, next is a null QChar, which equals no wildcard, so a final '*' becomes a
        // plain Star.
        const QChar next = i + 1 < mask.size() ? mask[i + 1] : QChar();
        if (c == u'?')
            out += DosQm;
        else if (c == u'*')
            out += next == u'.' ? char32_t(DosStar) : char32_t(Star);
        else if (c == u'.' && (next == u'?' || next == u'*'))
            out += DosDot;
        else
            out += char32_t(c.toUpper().unicode());
    }
    return out;
}

// Backtracks over the converted mask. It succeeds only when mask and name run out together.
// lastDot is the index of the name's last dot, or -1 when the name has none.
bool reference(const std::u32string& e, size_t ei, const QString& name, qsizetype ni, qsizetype lastDot)
{
    if (ei == e.size())
        return ni == name.size();
    const char32_t t = e[ei];
    const bool atEnd = ni == name.size();
    switch (t) {
    case Star:
        // Star tries every split, from consuming nothing to consuming the whole rest of the name.
        for (qsizetype k = ni; k <= name.size(); ++k)
            if (reference(e, ei + 1, name, k, lastDot))
                return true;
        return false;
    case DosStar:
        for (qsizetype k = ni; k <= name.size(); ++k) {
            // DosStar may consume characters up to the name's last dot but never the dot itself.
            // For "a.b.c", lastDot is 3, so from index 0 it tries k = 0 to 3 and stops before k =
            // 4.
            if (k > ni && k - 1 == lastDot)
                break;  // never the last dot of the name
            if (reference(e, ei + 1, name, k, lastDot))
                return true;
        }
        return false;
    case DosQm:
        if (atEnd || name[ni] == u'.')
            return reference(e, ei + 1, name, ni, lastDot);
        return reference(e, ei + 1, name, ni + 1, lastDot);
    case DosDot:
        // At the end of the name, DosDot matches nothing. This lets "~*.*" match a dotless
        // "~draft": DosStar takes "draft", and DosDot and Star then take nothing.
        if (atEnd)
            return reference(e, ei + 1, name, ni, lastDot);
        return name[ni] == u'.' && reference(e, ei + 1, name, ni + 1, lastDot);
    default:
        // Both sides are upper-cased, so literal letters compare without regard to case.
        return !atEnd && char32_t(name[ni].toUpper().unicode()) == t && reference(e, ei + 1, name, ni + 1, lastDot);
    }
}

bool referenceMatch(const std::u32string& converted, const QString& name)
{
    // An empty name never matches, and neither does an empty converted mask.
    return !converted.empty() && !name.isEmpty() && reference(converted, 0, name, 0, name.lastIndexOf(u'.'));
}

QString randomName(QRandomGenerator& rng)
{
    static const QString alphabet = QString::fromUtf8("aAbcdeTmMpPsSxX.~$&=[]_-^@#0123456789lLoOgGrRóŁ ");
    static const QStringList pieces = {"tmp", "TMP", "log", "txt", ".bak", "~", "[1]", "thumbs", "chklist", "file",
                                       "._dd", "0", "-", "200", "checks.", ".swp", ".part", "core", "nohup.out",
                                       ".DS_Store", "#", "__pycache__", ".pyc", "npm-debug.log", ".orig", "._",
                                       "scandisk", "backup-", "_BAK_", ".old", ".", ".."};
    QString name;
    // bounded(5) gives 0 to 4, so a name has 1 to 5 parts. Each part is a whole piece or one
    // alphabet character, with even odds.
    const int parts = 1 + int(rng.bounded(5));
    for (int p = 0; p < parts; ++p) {
        if (rng.bounded(2))
            name += pieces[int(rng.bounded(pieces.size()))];
        else
            name += alphabet[int(rng.bounded(alphabet.size()))];
    }
    return name;
}

TEST(ModeMatcher, EqualsTheWildcardRulesOnRandomNames)
{
    // A fixed seed makes every run draw the same names, so a failure can be reproduced.
    QRandomGenerator rng(20261217);
    std::vector<int> got;
    for (bool withLinuxGroup : {false, true}) {
        for (ScanMode mode : allScanModes) {
            QStringList masks;
            // The masks of all components are joined in order, and the test expects match to
            // report indices into this joined list.
            for (const QStringList& perComponent : masksPerComponent(mode, withLinuxGroup))
                masks += perComponent;
            const MaskSet set(masks);
            std::vector<std::u32string> converted;
            for (const QString& m : masks)
                converted.push_back(convert(m.isEmpty() ? QStringLiteral("*.*") : m));
            for (int n = 0; n < 4000; ++n) {
                const QString name = randomName(rng);
                std::vector<int> expected;
                for (int i = 0; i < masks.size(); ++i)
                    if (referenceMatch(converted[size_t(i)], name))
                        expected.push_back(i);
                // got is reused from name to name, so the equality below needs match to leave
                // exactly this name's indices, in ascending order.
                set.match(name, got);
                ASSERT_EQ(got, expected) << "name \"" << name.toStdString() << "\" mode " << int(mode);
            }
        }
    }
}

}  // namespace
