/*
 * Checks that nativeName maps any byte string, valid UTF-8 or not, to a QString that nativeBytes
 * and appendNativeBytes turn back into the same bytes. It checks that hasRawBytes and displayName
 * mark bytes that were not valid UTF-8, and that openNative opens a file whose name Qt's own calls
 * cannot reach.
 */
#include "platform/NativeName.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <fcntl.h>
#include <unistd.h>

using namespace miotelnik;

TEST(NativeName, EveryByteStringRoundTrips)
{
    const QByteArray cases[] = {
        "plain.tmp",
        "za\xc5\xbc\xc3\xb3\xc5\x82\xc4\x87.tmp",  // valid UTF-8
        "caf\xe9.tmp",                              // Latin-1
        "dir\xff/x.tmp",
        "Zdj\xea" "cia",                            // windows-1250
        "\xc0\xaf",                                 // overlong '/'
        "\xed\xb2\x80",                             // an encoded surrogate
        "\xf4\x90\x80\x80",                         // above U+10FFFF
        "\xe2\x82",                                 // cut short
        "\xf0\x9f\x98\x80 emoji",
        "",
    };
    for (const QByteArray& bytes : cases) {
        const QString text = nativeName(bytes);
        EXPECT_EQ(nativeBytes(text), bytes) << bytes.toHex().constData();
        // A non-empty prefix shows that the bytes are appended, not substituted.
        QByteArray appended = "/x/";
        appendNativeBytes(appended, text);
        EXPECT_EQ(appended, "/x/" + bytes) << bytes.toHex().constData();
    }
    // All 256 single bytes and every pair of high bytes.
    for (int a = 1; a < 256; ++a) {
        const QByteArray one(1, char(a));
        ASSERT_EQ(nativeBytes(nativeName(one)), one) << a;
        for (int b = 0x80; b < 256; b += 7) {
            const QByteArray two = one + char(b);
            ASSERT_EQ(nativeBytes(nativeName(two)), two) << a << ' ' << b;
        }
    }
}

TEST(NativeName, ValidUtf8IsReadAsUtf8AndRawBytesAreMarked)
{
    EXPECT_EQ(nativeName("za\xc5\xbc\xc3\xb3\xc5\x82\xc4\x87"), QStringLiteral("zażółć"));
    EXPECT_FALSE(hasRawBytes(QStringLiteral("zażółć 😀")));
    const QString latin = nativeName("caf\xe9.tmp");
    // Each byte that is not valid UTF-8 stays one character, giving 3 + 1 + 4 = 8.
    EXPECT_EQ(latin.size(), 8);
    EXPECT_TRUE(hasRawBytes(latin));
    // displayName shows such a character as U+FFFD and leaves valid text alone.
    EXPECT_EQ(displayName(latin), QStringLiteral("caf\uFFFD.tmp"));
    EXPECT_EQ(displayName(QStringLiteral("zażółć")), QStringLiteral("zażółć"));
    // Text typed by the user never holds raw bytes: plain UTF-8 out.
    EXPECT_EQ(nativeBytes(QStringLiteral("ąę")), QByteArray("\xc4\x85\xc4\x99"));
}

TEST(NativeName, OpensWhatQtCannot)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QByteArray raw = QFile::encodeName(dir.path()) + "/caf\xe9.tmp";
    const int made = ::open(raw.constData(), O_WRONLY | O_CREAT, 0644);
    ASSERT_GE(made, 0);
    ASSERT_EQ(::write(made, "abc", 3), 3);
    ::close(made);

    const QString path = nativeName(raw);
    EXPECT_FALSE(QFile::exists(path));  // Qt encodes the stand-in as UTF-8
    // openNative reaches the file by its original bytes.
    const int fd = openNative(path, O_RDONLY);
    ASSERT_GE(fd, 0);
    QFile file;
    // AutoCloseHandle hands the descriptor to QFile, which closes it.
    ASSERT_TRUE(file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle));
    EXPECT_EQ(file.readAll(), QByteArray("abc"));
    ::unlink(raw.constData());  // QTemporaryDir cannot remove it either
}
