// The PEP 383 mapping ("surrogateescape") between native names and text.

#include "platform/NativeName.h"

#include <fcntl.h>

namespace miotelnik {

namespace {

constexpr char16_t escapeBase = 0xDC00;  // byte b (0x80..0xFF) <-> U+DC00 + b

bool isEscape(char16_t c)
{
    return c >= 0xDC80 && c <= 0xDCFF;
}

bool isAscii(QByteArrayView bytes)
{
    for (const char c : bytes)
        if (static_cast<unsigned char>(c) >= 0x80)
            return false;
    return true;
}

// Length of the valid UTF-8 sequence starting at s[i], or 0 when the byte
// there does not start one (overlong forms, surrogates and code points above
// U+10FFFF are not valid).
int validSequenceAt(const unsigned char* s, qsizetype i, qsizetype n)
{
    const unsigned char b = s[i];
    auto cont = [&](qsizetype k) { return i + k < n && (s[i + k] & 0xC0) == 0x80; };
    if (b < 0x80)
        return 1;
    if (b >= 0xC2 && b <= 0xDF)
        return cont(1) ? 2 : 0;
    if (b >= 0xE0 && b <= 0xEF) {
        if (!cont(1) || !cont(2))
            return 0;
        const unsigned char b1 = s[i + 1];
        if (b == 0xE0 && b1 < 0xA0)
            return 0;  // overlong
        if (b == 0xED && b1 >= 0xA0)
            return 0;  // surrogate
        return 3;
    }
    if (b >= 0xF0 && b <= 0xF4) {
        if (!cont(1) || !cont(2) || !cont(3))
            return 0;
        const unsigned char b1 = s[i + 1];
        if (b == 0xF0 && b1 < 0x90)
            return 0;  // overlong
        if (b == 0xF4 && b1 >= 0x90)
            return 0;  // above U+10FFFF
        return 4;
    }
    return 0;
}

}  // namespace

QString nativeName(QByteArrayView bytes)
{
    if (isAscii(bytes))
        return QString::fromLatin1(bytes);
    const auto* s = reinterpret_cast<const unsigned char*>(bytes.data());
    const qsizetype n = bytes.size();
    QString out;
    out.reserve(n);
    qsizetype runStart = 0;  // start of the pending valid run
    qsizetype i = 0;
    while (i < n) {
        const int len = validSequenceAt(s, i, n);
        if (len > 0) {
            i += len;
            continue;
        }
        if (i > runStart)
            out += QString::fromUtf8(bytes.sliced(runStart, i - runStart));
        out += QChar(char16_t(escapeBase + s[i]));
        runStart = ++i;
    }
    if (n > runStart)
        out += QString::fromUtf8(bytes.sliced(runStart, n - runStart));
    return out;
}

bool hasRawBytes(const QString& name)
{
    const char16_t* p = reinterpret_cast<const char16_t*>(name.utf16());
    const char16_t* end = p + name.size();
    for (; p < end; ++p) {
        if (!QChar::isSurrogate(*p))
            continue;
        if (QChar::isHighSurrogate(*p) && p + 1 < end && QChar::isLowSurrogate(p[1])) {
            ++p;  // a proper pair
            continue;
        }
        if (isEscape(*p))
            return true;
    }
    return false;
}

QByteArray nativeBytes(const QString& name)
{
    if (!hasRawBytes(name))
        return name.toUtf8();
    QByteArray out;
    out.reserve(name.size() * 3);
    const char16_t* p = reinterpret_cast<const char16_t*>(name.utf16());
    const char16_t* end = p + name.size();
    const char16_t* runStart = p;
    auto flush = [&](const char16_t* upTo) {
        if (upTo > runStart)
            out += QStringView(runStart, upTo).toUtf8();
    };
    while (p < end) {
        if (QChar::isHighSurrogate(*p) && p + 1 < end && QChar::isLowSurrogate(p[1])) {
            p += 2;
            continue;
        }
        if (isEscape(*p)) {
            flush(p);
            out += char(*p - escapeBase);
            runStart = ++p;
            continue;
        }
        ++p;
    }
    flush(end);
    return out;
}

QString displayName(const QString& name)
{
    if (!hasRawBytes(name))
        return name;
    QString out = name;
    char16_t* p = reinterpret_cast<char16_t*>(out.data());
    char16_t* end = p + out.size();
    for (; p < end; ++p) {
        if (QChar::isHighSurrogate(*p) && p + 1 < end && QChar::isLowSurrogate(p[1])) {
            ++p;
            continue;
        }
        if (isEscape(*p))
            *p = rawByteStandIn;
    }
    return out;
}

int openNative(const QString& path, int flags, unsigned mode)
{
    const QByteArray bytes = nativeBytes(path);
    return ::open(bytes.constData(), flags | O_CLOEXEC, mode);
}

}  // namespace miotelnik
