// Windows directory-listing wildcards: the mask conversion of the listing call
// and the file-system matcher for '*', DOS_STAR, DOS_QM and DOS_DOT, run as a
// small automaton over the positions of the converted mask.

#include "platform/Wildcard.h"

#include "platform/NativeName.h"

#include <QChar>
#include <QStringDecoder>

#include <algorithm>
#include <bit>

namespace miotelnik {

namespace {

inline char16_t foldUnit(char16_t c)
{
    if (c < 0x80)
        return (c >= u'a' && c <= u'z') ? char16_t(c - 0x20) : c;
    if (QChar::isSurrogate(c))
        return c;
    const char32_t upper = QChar::toUpper(char32_t(c));
    return upper <= 0xFFFF ? char16_t(upper) : c;
}

}  // namespace

void foldName(QStringView name, FoldedName& out)
{
    out.resize(size_t(name.size()));
    const QChar* in = name.data();
    for (qsizetype i = 0; i < name.size(); ++i)
        out[size_t(i)] = foldUnit(in[i].unicode());
}

bool foldName(QByteArrayView utf8, FoldedName& out)
{
    const auto* bytes = reinterpret_cast<const unsigned char*>(utf8.data());
    const qsizetype n = utf8.size();
    out.resize(size_t(n));
    for (qsizetype i = 0; i < n; ++i) {
        const unsigned char b = bytes[i];
        if (b >= 0x80) {
            // Not plain ASCII: let Qt decode, and refuse what it cannot.
            thread_local QStringDecoder decoder(QStringConverter::Utf8);
            decoder.resetState();
            QChar* begin = reinterpret_cast<QChar*>(out.data());
            QChar* end = decoder.appendToBuffer(begin, utf8);
            if (decoder.hasError()) {
                // Not UTF-8: the name's lossless text, raw bytes and all.
                foldName(QStringView(nativeName(utf8)), out);
                return true;
            }
            out.resize(size_t(end - begin));
            for (char16_t& u : out)
                u = foldUnit(u);
            return true;
        }
        out[size_t(i)] = (b >= 'a' && b <= 'z') ? char16_t(b - 0x20) : char16_t(b);
    }
    return true;
}

WildcardMask::WildcardMask(QStringView mask)
{
    // The listing call drops trailing dots and blanks of the last component.
    qsizetype end = mask.size();
    while (end > 0 && (mask[end - 1] == u'.' || mask[end - 1] == u' '))
        --end;
    mask = mask.left(end);
    if (mask == u"*.*")
        mask = u"*";

    for (qsizetype i = 0; i < mask.size(); ++i) {
        const char16_t c = mask[i].unicode();
        const char16_t next = i + 1 < mask.size() ? mask[i + 1].unicode() : u'\0';
        if (c == u'?')
            m_tokens += DosQm;
        else if (c == u'*')
            m_tokens += next == u'.' ? DosStar : Star;
        else if (c == u'.' && (next == u'?' || next == u'*'))
            m_tokens += DosDot;
        else
            m_tokens += char32_t(foldUnit(c));
    }

    auto isWild = [](char32_t t) { return t >= Star; };
    auto text = [](auto from, auto to) {
        std::u16string s;
        for (auto it = from; it != to; ++it)
            s += char16_t(*it);
        return s;
    };
    const auto firstWild = std::find_if(m_tokens.begin(), m_tokens.end(), isWild);
    if (m_tokens.empty()) {
        m_kind = Kind::Nothing;
    } else if (m_tokens.size() == 1 && m_tokens[0] == Star) {
        m_kind = Kind::Everything;
    } else if (firstWild == m_tokens.end()) {
        m_kind = Kind::Literal;
        m_literal = text(m_tokens.begin(), m_tokens.end());
    } else if (m_tokens.size() > 2 && m_tokens[0] == DosStar && m_tokens[1] == u'.'
               && std::none_of(m_tokens.begin() + 2, m_tokens.end(),
                               [&](char32_t t) { return isWild(t) || t == u'.'; })) {
        // DOS_STAR cannot pass the last dot, so "*.ext" (ext without dots or
        // wildcards) holds exactly when the text after the last dot is ext.
        m_kind = Kind::Extension;
        m_literal = text(m_tokens.begin() + 2, m_tokens.end());
    } else {
        m_kind = Kind::General;
        m_prefix = text(m_tokens.begin(), firstWild);
        const auto lastWild = std::find_if(m_tokens.rbegin(), m_tokens.rend(), isWild);
        m_suffix = text(lastWild.base(), m_tokens.end());
        std::u16string run;
        for (auto it = firstWild; it != lastWild.base(); ++it) {
            if (isWild(*it)) {
                if (!run.empty())
                    m_inner.push_back(std::move(run));
                run.clear();
            } else {
                run += char16_t(*it);
            }
        }
        m_minimumLength = size_t(std::count_if(m_tokens.begin(), m_tokens.end(),
                                               [&](char32_t t) { return !isWild(t); }));
    }
}

bool WildcardMask::matches(QStringView name) const
{
    FoldedName folded;
    foldName(name, folded);
    return matchesFolded(folded);
}

bool WildcardMask::matchesFolded(std::u16string_view folded) const
{
    switch (m_kind) {
    case Kind::Nothing:
        return false;
    case Kind::Everything:
        return !folded.empty();
    case Kind::Literal:
        return folded == m_literal;
    case Kind::Extension: {
        const size_t dot = folded.rfind(u'.');
        return dot != std::u16string_view::npos && folded.substr(dot + 1) == m_literal;
    }
    case Kind::General:
        break;
    }
    // Cheap necessary conditions first: the literal text of the mask must be
    // there, in order, before the automaton is worth running.
    if (folded.size() < m_minimumLength || !folded.starts_with(m_prefix) || !folded.ends_with(m_suffix))
        return false;
    size_t from = m_prefix.size();
    const size_t end = folded.size() - m_suffix.size();
    for (const std::u16string& run : m_inner) {
        const size_t at = folded.substr(0, end).find(run, from);
        if (at == std::u16string_view::npos)
            return false;
        from = at + run.size();
    }
    return matchAutomaton(folded);
}

// The set of mask positions reachable after each name character. Position p
// means the first p tokens are used up; the name matches when, at its end, the
// last position is reachable. Zero-width steps depend on what comes next: '*'
// and DOS_STAR may always match nothing, DOS_QM only before a dot or at the
// end of the name, DOS_DOT only at the end of the name.
bool WildcardMask::matchAutomaton(std::u16string_view name) const
{
    if (name.empty())
        return false;
    const size_t n = m_tokens.size();
    if (n >= 64)
        return matchAutomatonWide(name);

    const size_t lastDot = name.rfind(u'.');
    std::uint64_t cur = 1;  // bit p: position p reachable
    for (size_t i = 0;; ++i) {
        const bool atEnd = i == name.size();
        const char16_t c = atEnd ? u'\0' : name[i];
        // Zero-width steps, in ascending order so that chains are followed.
        for (std::uint64_t rest = cur; rest;) {
            const size_t p = size_t(std::countr_zero(rest));
            rest &= rest - 1;
            if (p == n)
                break;
            const char32_t t = m_tokens[p];
            if (t == Star || t == DosStar || (t == DosQm && (atEnd || c == u'.')) || (t == DosDot && atEnd)) {
                cur |= std::uint64_t(1) << (p + 1);
                rest |= std::uint64_t(1) << (p + 1);
            }
        }
        if (atEnd)
            return (cur >> n) & 1;

        std::uint64_t next = 0;
        for (std::uint64_t rest = cur; rest; rest &= rest - 1) {
            const size_t p = size_t(std::countr_zero(rest));
            if (p == n)
                break;
            const char32_t t = m_tokens[p];
            bool stay = false, advance = false;
            if (t == Star)
                stay = true;
            else if (t == DosStar)
                stay = !(c == u'.' && i == lastDot);
            else if (t == DosQm)
                advance = c != u'.';
            else if (t == DosDot)
                advance = c == u'.';
            else
                advance = t == c;
            if (stay)
                next |= std::uint64_t(1) << p;
            if (advance)
                next |= std::uint64_t(1) << (p + 1);
        }
        if (!next)
            return false;
        cur = next;
    }
}

// The same automaton for masks of 64 tokens and more.
bool WildcardMask::matchAutomatonWide(std::u16string_view name) const
{
    const size_t n = m_tokens.size();
    std::vector<unsigned char> cur(n + 1, 0), next(n + 1, 0);
    cur[0] = 1;
    const size_t lastDot = name.rfind(u'.');
    for (size_t i = 0;; ++i) {
        const bool atEnd = i == name.size();
        const char16_t c = atEnd ? u'\0' : name[i];
        for (size_t p = 0; p < n; ++p) {
            if (!cur[p])
                continue;
            const char32_t t = m_tokens[p];
            if (t == Star || t == DosStar || (t == DosQm && (atEnd || c == u'.')) || (t == DosDot && atEnd))
                cur[p + 1] = 1;
        }
        if (atEnd)
            return cur[n] != 0;
        bool any = false;
        std::fill(next.begin(), next.end(), 0);
        for (size_t p = 0; p < n; ++p) {
            if (!cur[p])
                continue;
            const char32_t t = m_tokens[p];
            size_t to = SIZE_MAX;
            if (t == Star)
                to = p;
            else if (t == DosStar)
                to = (c == u'.' && i == lastDot) ? SIZE_MAX : p;
            else if (t == DosQm)
                to = c == u'.' ? SIZE_MAX : p + 1;
            else if (t == DosDot)
                to = c == u'.' ? p + 1 : SIZE_MAX;
            else
                to = t == c ? p + 1 : SIZE_MAX;
            if (to != SIZE_MAX) {
                next[to] = 1;
                any = true;
            }
        }
        if (!any)
            return false;
        std::swap(cur, next);
    }
}

QString WildcardMask::convertedForm() const
{
    QString out;
    for (char32_t t : m_tokens) {
        switch (t) {
        case Star: out += u'*'; break;
        case DosStar: out += u'<'; break;
        case DosQm: out += u'>'; break;
        case DosDot: out += u'"'; break;
        default: out += QChar(char16_t(t));
        }
    }
    return out;
}

bool matchesMask(QStringView name, QStringView mask)
{
    return WildcardMask(mask).matches(name);
}

MaskSet::MaskSet(const QStringList& masks)
{
    m_masks.reserve(size_t(masks.size()));
    for (const QString& mask : masks)
        m_masks.emplace_back(mask);
    // The maps below keep views into m_masks: it must not grow any more.
    for (int i = 0; i < int(m_masks.size()); ++i) {
        const WildcardMask& mask = m_masks[size_t(i)];
        auto addTo = [&](std::unordered_map<std::u16string_view, int>& map) {
            auto [it, inserted] = map.try_emplace(mask.literalText(), int(m_buckets.size()));
            if (inserted)
                m_buckets.emplace_back();
            m_buckets[size_t(it->second)].indices.push_back(i);
        };
        switch (mask.kind()) {
        case WildcardMask::Kind::Nothing: break;
        case WildcardMask::Kind::Everything: m_everything.push_back(i); break;
        case WildcardMask::Kind::Extension: addTo(m_byExtension); break;
        case WildcardMask::Kind::Literal: addTo(m_byName); break;
        case WildcardMask::Kind::General:
            // A mask with literal text at its start can only match a name
            // that starts with that text's first unit; one with literal
            // text at its end, a name that ends with that text's last unit.
            if (!mask.m_prefix.empty())
                m_generalByFirst[unitSlot(mask.m_prefix.front())].push_back(i);
            else if (!mask.m_suffix.empty())
                m_generalByLast[unitSlot(mask.m_suffix.back())].push_back(i);
            else
                m_generalAnywhere.push_back(i);
            break;
        }
    }
}

void MaskSet::matchFolded(std::u16string_view folded, std::vector<int>& out) const
{
    out.clear();
    if (folded.empty())
        return;
    out.insert(out.end(), m_everything.begin(), m_everything.end());
    if (!m_byExtension.empty()) {
        const size_t dot = folded.rfind(u'.');
        if (dot != std::u16string_view::npos) {
            const auto it = m_byExtension.find(folded.substr(dot + 1));
            if (it != m_byExtension.end()) {
                const auto& indices = m_buckets[size_t(it->second)].indices;
                out.insert(out.end(), indices.begin(), indices.end());
            }
        }
    }
    if (!m_byName.empty()) {
        const auto it = m_byName.find(folded);
        if (it != m_byName.end()) {
            const auto& indices = m_buckets[size_t(it->second)].indices;
            out.insert(out.end(), indices.begin(), indices.end());
        }
    }
    auto tryGeneral = [&](const std::vector<int>& candidates) {
        for (int i : candidates) {
            if (m_masks[size_t(i)].matchesFolded(folded))
                out.push_back(i);
        }
    };
    tryGeneral(m_generalByFirst[unitSlot(folded.front())]);
    tryGeneral(m_generalByLast[unitSlot(folded.back())]);
    tryGeneral(m_generalAnywhere);
    if (out.size() > 1)
        std::sort(out.begin(), out.end());
}

void MaskSet::match(QStringView name, std::vector<int>& out) const
{
    FoldedName folded;
    foldName(name, folded);
    matchFolded(folded, out);
}

}  // namespace miotelnik
