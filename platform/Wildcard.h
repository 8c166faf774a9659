#pragma once
// Wildcard matching exactly as the Windows directory listing does it,
// case-insensitive: the mask is first converted as the listing call converts
// it (trailing dots and blanks dropped, "*.*" alone becomes "*", '?' becomes
// DOS_QM, '*' before '.' becomes DOS_STAR, '.' before '?' or '*' becomes
// DOS_DOT), then matched with the file-system rules for '*', DOS_STAR, DOS_QM
// and DOS_DOT. '[' and ']' are plain characters.
//
//   '*'       any run of characters, dots included;
//   DOS_STAR  any run of characters, but never the last dot of the name;
//   DOS_QM    one character that is not a dot; at a dot or at the end of the
//             name it matches nothing instead;
//   DOS_DOT   a dot, or nothing at the end of the name.
//
// Letters are compared after folding every UTF-16 unit to upper case with the
// simple (one unit to one unit) Unicode mapping, as the file system does.

#include <QByteArrayView>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace miotelnik {

bool matchesMask(QStringView name, QStringView mask);

// A name folded for matching: one upper-case UTF-16 unit per unit of the name.
using FoldedName = std::u16string;

void foldName(QStringView name, FoldedName& out);

// Folds a name given as the file system's bytes. A name that is not valid
// UTF-8 is folded as its lossless text (platform/NativeName.h): its raw bytes
// stay as they are. Always true.
bool foldName(QByteArrayView utf8, FoldedName& out);

// One mask, converted and folded once, matched many times.
class WildcardMask {
public:
    WildcardMask() = default;
    explicit WildcardMask(QStringView mask);

    bool matches(QStringView name) const;
    bool matchesFolded(std::u16string_view folded) const;

    // The converted form, with the special characters written the way the
    // file-system documentation does: '<' DOS_STAR, '>' DOS_QM, '"' DOS_DOT.
    // Plain '<', '>' and '"' cannot occur in Windows names or masks.
    QString convertedForm() const;

    enum class Kind : std::uint8_t {
        Nothing,    // empty after conversion: matches no name
        Everything, // "*"
        Extension,  // "*.ext": the text after the name's last dot is ext
        Literal,    // no wildcard at all: the whole name
        General,
    };
    Kind kind() const { return m_kind; }
    // For Extension: the folded ext; for Literal: the folded name.
    std::u16string_view literalText() const { return m_literal; }

private:
    // Wildcard tokens lie above every Unicode code point, so no name
    // character can be mistaken for one.
    enum : char32_t { Star = 0x110000, DosStar, DosQm, DosDot };
    friend class MaskSet;

    bool matchAutomaton(std::u16string_view folded) const;
    bool matchAutomatonWide(std::u16string_view folded) const;

    std::u32string m_tokens;  // literals folded (UTF-16 units), wildcards as above
    std::u16string m_literal;
    std::u16string m_prefix;  // literal text every match starts with
    std::u16string m_suffix;  // literal text every match ends with
    // The literal runs between the first and the last wildcard: a match
    // holds each of them, in this order.
    std::vector<std::u16string> m_inner;
    size_t m_minimumLength = 0;  // literal characters of the whole mask
    Kind m_kind = Kind::Nothing;
};

// A set of masks compiled together, to answer for one name which of them
// match. The name is folded once; the many "*.ext" masks are answered by one
// hash lookup of the name's folded extension, whole-name masks by one lookup
// of the folded name, and only the rest go through the general matcher: those
// whose literal start or end fits the name's first or last unit, and the few
// with no literal start or end, each behind a cheap test of that text.
class MaskSet {
public:
    MaskSet() = default;
    explicit MaskSet(const QStringList& masks);
    MaskSet(const MaskSet&) = delete;
    MaskSet& operator=(const MaskSet&) = delete;
    MaskSet(MaskSet&&) = default;
    MaskSet& operator=(MaskSet&&) = default;

    int size() const { return static_cast<int>(m_masks.size()); }

    // Indices into the mask list of the masks that match, ascending. `out`
    // is cleared first.
    void matchFolded(std::u16string_view folded, std::vector<int>& out) const;
    void match(QStringView name, std::vector<int>& out) const;

private:
    struct Bucket {
        std::vector<int> indices;
    };
    std::vector<WildcardMask> m_masks;
    std::vector<int> m_everything;
    // The general masks, filed by the first unit of their literal start, or
    // else by the last unit of their literal end (slots are units modulo
    // 256: a shared slot costs a test, never a match), or else kept for
    // every name.
    static constexpr size_t unitSlots = 256;
    static size_t unitSlot(char16_t unit) { return size_t(unit) % unitSlots; }
    std::array<std::vector<int>, unitSlots> m_generalByFirst;
    std::array<std::vector<int>, unitSlots> m_generalByLast;
    std::vector<int> m_generalAnywhere;
    std::vector<Bucket> m_buckets;
    // Keys are views into the masks' own literal texts, which never move
    // once the set is built.
    std::unordered_map<std::u16string_view, int> m_byExtension;
    std::unordered_map<std::u16string_view, int> m_byName;
};

}  // namespace miotelnik
