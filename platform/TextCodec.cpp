// UTF-8 and windows-1250 through Qt's converters (ICU-backed on Debian).

#include "platform/TextCodec.h"

#include "platform/NativeName.h"

#include <QHash>
#include <QStringDecoder>

#include <array>

namespace miotelnik {

namespace {

// The 256 characters of windows-1250, as Qt's converter decodes them. Bytes
// the code page leaves undefined decode to the C1 control of the same value,
// as Windows itself does.
const std::array<char16_t, 256>& windows1250Table()
{
    static const std::array<char16_t, 256> table = [] {
        std::array<char16_t, 256> result{};
        QByteArray bytes(256, Qt::Uninitialized);
        for (int i = 0; i < 256; ++i)
            bytes[i] = char(i);
        QStringDecoder decoder("windows-1250", QStringDecoder::Flag::Stateless);
        const QString text = decoder.isValid() ? QString(decoder.decode(bytes)) : QString();
        for (int i = 0; i < 256; ++i) {
            // Without the converter, keep Latin-1 so nothing crashes; the
            // codec test reports the missing converter.
            result[i] = text.size() == 256 ? text.at(i).unicode() : char16_t(i);
        }
        return result;
    }();
    return table;
}

const QHash<char16_t, char>& windows1250Inverse()
{
    static const QHash<char16_t, char> inverse = [] {
        QHash<char16_t, char> result;
        const auto& table = windows1250Table();
        for (int i = 0; i < 256; ++i) {
            // The undefined bytes are not offered for encoding: a C1 control
            // in a report goes out as a reference instead.
            if (table[i] >= 0x80 && table[i] < 0xA0)
                continue;
            result.insert(table[i], char(i));
        }
        return result;
    }();
    return inverse;
}

}  // namespace

QString decodeWindows1250(const QByteArray& bytes)
{
    const auto& table = windows1250Table();
    QString text(bytes.size(), Qt::Uninitialized);
    QChar* out = text.data();
    for (const char byte : bytes)
        *out++ = QChar(table[static_cast<unsigned char>(byte)]);
    return text;
}

namespace {

// One line (or any piece): UTF-8 when valid, windows-1250 otherwise.
QString decodePiece(QByteArrayView bytes, bool* wasUtf8 = nullptr)
{
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = utf8.decode(bytes);
    if (wasUtf8)
        *wasUtf8 = !utf8.hasError();
    if (!utf8.hasError())
        return text;
    return decodeWindows1250(bytes.toByteArray());
}

QByteArrayView withoutMark(const QByteArray& bytes)
{
    QByteArrayView view(bytes);
    if (view.startsWith("\xEF\xBB\xBF"))
        view = view.sliced(3);
    return view;
}

}  // namespace

QString decodeText(const QByteArray& bytes)
{
    const QByteArrayView view = withoutMark(bytes);
    bool utf8 = false;
    QString whole = decodePiece(view, &utf8);
    if (utf8)
        return whole;
    // Line by line: one stray byte makes only its own line windows-1250.
    QString text;
    text.reserve(view.size());
    qsizetype start = 0;
    for (qsizetype i = 0; i <= view.size(); ++i) {
        if (i < view.size() && view[i] != '\r' && view[i] != '\n')
            continue;
        text += decodePiece(view.sliced(start, i - start));
        if (i < view.size())
            text += QLatin1Char(view[i]);
        start = i + 1;
    }
    return text;
}

DecodedLines decodeLines(const QByteArray& bytes)
{
    DecodedLines out;
    const QByteArrayView view = withoutMark(bytes);
    qsizetype start = 0;
    const qsizetype n = view.size();
    for (qsizetype i = 0; i < n; ++i) {
        if (view[i] != '\r' && view[i] != '\n')
            continue;
        out.add(view.sliced(start, i - start));
        if (view[i] == '\r' && i + 1 < n && view[i + 1] == '\n')
            ++i;
        start = i + 1;
    }
    if (start < n)
        out.add(view.sliced(start));
    return out;
}

void DecodedLines::add(QByteArrayView bytes)
{
    bool utf8 = false;
    QString text = decodePiece(bytes, &utf8);
    if (!utf8)
        originals.insert(text, bytes.toByteArray());
    lines << std::move(text);
}

QByteArray DecodedLines::encode(const QString& line) const
{
    if (const auto found = originals.constFind(line); found != originals.constEnd())
        return found.value();
    return nativeBytes(line);  // a name's raw bytes stay raw
}

QByteArray encodeWindows1250WithReferences(const QString& text)
{
    const auto& inverse = windows1250Inverse();
    QByteArray out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t unit = text.at(i).unicode();
        if (unit < 0x80) {
            out.append(char(unit));
            continue;
        }
        if (const auto found = inverse.constFind(unit); found != inverse.constEnd()) {
            out.append(found.value());
            continue;
        }
        char32_t codePoint = unit;
        if (QChar::isHighSurrogate(unit) && i + 1 < text.size()
            && text.at(i + 1).isLowSurrogate()) {
            codePoint = QChar::surrogateToUcs4(unit, text.at(i + 1).unicode());
            ++i;
        } else if (QChar::isSurrogate(unit)) {
            codePoint = 0xFFFD;  // a lone surrogate is no character at all
        }
        out.append("&#").append(QByteArray::number(uint(codePoint))).append(';');
    }
    return out;
}

}  // namespace miotelnik
