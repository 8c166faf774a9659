/*
 * Checks the text helpers: decodeWindows1250 maps each byte to one character, and decodeText uses
 * UTF-8 when the bytes are valid UTF-8 and windows-1250 otherwise. encodeWindows1250WithReferences
 * writes whatever the code page lacks as decimal numeric references. decodeLines decides line by
 * line; its encode gives back a line's received bytes while the text is unchanged, and UTF-8 for
 * text it never decoded.
 */
#include "platform/TextCodec.h"

#include <gtest/gtest.h>

#include <QStringDecoder>

using namespace miotelnik;

TEST(TextCodec, QtKnowsWindows1250)
{
    // The codec relies on Qt's ICU-backed converter; without it Polish
    // letters of old files would be lost.
    EXPECT_TRUE(QStringDecoder("windows-1250").isValid());
}

TEST(TextCodec, Windows1250DecodesPolishAndSpecials)
{
    struct Case {
        QByteArray bytes;
        QString text;
    } cases[] = {
        {"\xA5\xC6\xCA\xA3\xD1\xD3\x8C\x8F\xAF", QStringLiteral("ĄĆĘŁŃÓŚŹŻ")},
        {"\xB9\xE6\xEA\xB3\xF1\xF3\x9C\x9F\xBF", QStringLiteral("ąćęłńóśźż")},
        {"\x80\x84\x96\x99", QStringLiteral("€„–™")},
        {"plain ASCII", QStringLiteral("plain ASCII")},
        {QByteArray("a\0b", 3), QString(QStringLiteral("a")) + QChar(0) + u'b'},
    };
    // The NUL case is built with an explicit length of 3, since a plain literal would stop at the
    // zero byte; the decoder keeps that byte as a character.
    for (const Case& c : cases)
        EXPECT_EQ(decodeWindows1250(c.bytes), c.text) << c.bytes.toHex().constData();
}

TEST(TextCodec, DecodeTextPrefersUtf8)
{
    EXPECT_EQ(decodeText(QStringLiteral("zażółć").toUtf8()), QStringLiteral("zażółć"));
    EXPECT_EQ(decodeText("za\xbf\xf3\xb3\xe6"), QStringLiteral("zażółć"));  // windows-1250
    EXPECT_EQ(decodeText("\xEF\xBB\xBFtekst"), QStringLiteral("tekst"));   // UTF-8 mark dropped
    // Overlong UTF-8 counts as invalid, so both bytes fall back to windows-1250 letters.
    EXPECT_EQ(decodeText("\xC0\xAF"), QStringLiteral("ŔŻ"));  // overlong UTF-8 is not UTF-8
    EXPECT_EQ(decodeText({}), QString());
}

TEST(TextCodec, EncodeWithReferences)
{
    struct Case {
        QString text;
        QByteArray bytes;
    } cases[] = {
        {QStringLiteral("Zażółć gęślą jaźń"), "Za\xbf\xf3\xb3\xe6 g\xea\x9cl\xb9 ja\x9f\xf1"},
        {QStringLiteral("€ <&>"), "\x80 <&>"},
        {QStringLiteral("日本"), "&#26085;&#26412;"},
        {QStringLiteral("ñ"), "&#241;"},                              // Spanish: not in 1250
        {QString::fromUcs4(U"\U0001F600"), "&#128512;"},               // outside the BMP
        {QString(QChar(0xD800)) + u'x', "&#65533;x"},                  // lone surrogate
        {QString(QChar(0x81)), "&#129;"},                              // undefined byte not used
    };
    // A character beyond the BMP gives one reference for its whole code point, not one per
    // surrogate, and a lone surrogate becomes 65533.
    for (const Case& c : cases)
        EXPECT_EQ(encodeWindows1250WithReferences(c.text), c.bytes) << c.text.toStdString();
}

TEST(TextCodec, EveryWindows1250CharacterRoundTrips)
{
    for (int byte = 0; byte < 256; ++byte) {
        const QByteArray one(1, char(byte));
        const QString text = decodeWindows1250(one);
        ASSERT_EQ(text.size(), 1);
        // Bytes that decode into 0x80–0x9F are left out, since the encoder writes such characters
        // as references instead of turning them back into the byte.
        const bool undefined = text.at(0).unicode() >= 0x80 && text.at(0).unicode() < 0xA0;
        if (!undefined) {
            EXPECT_EQ(encodeWindows1250WithReferences(text), one) << byte;
        }
    }
}

TEST(TextCodec, EachLineFallsBackOnItsOwn)
{
    EXPECT_EQ(decodeText("za\xc5\xbc\xc3\xb3\xc5\x82\xc4\x87\r\nza\xbf\xf3\xb3\xe6\n"),
              QStringLiteral("zażółć\r\nzażółć\n"));
    const DecodedLines lines = decodeLines("Zdj\xc4\x99" "cia\r\nstray\xb9\nlast");
    EXPECT_EQ(lines.lines, (QStringList{QStringLiteral("Zdjęcia"), QStringLiteral("strayą"), "last"}));
    EXPECT_EQ(lines.encode(QStringLiteral("strayą")), QByteArray("stray\xb9"));  // as it came
    EXPECT_EQ(lines.encode(QStringLiteral("Zdjęcia")), QByteArray("Zdj\xc4\x99" "cia"));
    EXPECT_EQ(lines.encode(QStringLiteral("ą")), QByteArray("\xc4\x85"));  // new: UTF-8
}
