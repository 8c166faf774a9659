// UTF-8 and windows-1250 through Qt's converters (ICU-backed on Debian).

#include "platform/TextCodec.h"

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

QString decodeText(const QByteArray& bytes)
{
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = utf8.decode(bytes);
    if (!utf8.hasError())
        return text;
    return decodeWindows1250(bytes);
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
