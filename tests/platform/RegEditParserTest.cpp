/*
 * Checks parseRegEdit on REGEDIT4 text: key lines, values, value and key removals, any line
 * ending, continuation lines, escapes, and text that is not UTF-8. Every fault gives a message
 * that starts with its line and leaves no entries, and noisy input still gets an answer.
 * parseRegistryLocation is checked on its own for the roots it knows.
 */
#include "platform/RegEditParser.h"

#include <gtest/gtest.h>

using namespace miotelnik;
using Kind = RegEditEntry::Kind;

namespace {

RegEditParse parse(const QByteArray& text)
{
    return parseRegEdit(text);
}

}  // namespace

TEST(RegEditParser, ReadsEveryKindOfLine)
{
    const QByteArray text =
        "REGEDIT4\r\n"
        "\r\n"
        "; a comment\r\n"
        "[HKEY_CURRENT_USER\\Miotelnik\\Skanowan]\r\n"
        "\"Liczba\"=\"5\"\r\n"
        "\"BAKKatalog\"=\"C:\\\\Kopie \\\"stare\\\"\\\\\"\n"          // LF only
        "@=\"domyślna\"\r"                                           // CR only
        "\"Flaga\" = dword:0000002a\r\n"
        "\"Lista\"=hex(7):41,00,\\\r\n"
        "  42,00,00\r\n"
        "\"Stara\"=-\r\n"
        "\r\n"
        "[-HKEY_USERS\\.DEFAULT\\Miotelnik]\r\n"
        "[hkcu\\Inny]\r\n";
    const RegEditParse result = parse(text);
    ASSERT_TRUE(result.ok()) << result.error.toStdString();
    // Nine entries: a key, five values, a value removal, a key removal and a second key. Comments
    // and blank lines give none.
    ASSERT_EQ(result.entries.size(), 9u);

    const auto& key = result.entries[0];
    EXPECT_EQ(key.kind, Kind::Key);
    EXPECT_EQ(key.line, 4);
    EXPECT_EQ(key.root, RegistryRoot::CurrentUser);
    EXPECT_EQ(key.key, QStringLiteral("Miotelnik\\Skanowan"));

    // Quoted data is unescaped, and @ names the default value with an empty name. Typed data stays
    // as its text with the flag false, and the CRLF after the continuation backslash is turned
    // into LF.
    const RegistryValue expected[] = {
        {QStringLiteral("Liczba"), true, QStringLiteral("5")},
        {QStringLiteral("BAKKatalog"), true, QStringLiteral("C:\\Kopie \"stare\"\\")},
        {QString(), true, QStringLiteral("domyślna")},
        {QStringLiteral("Flaga"), false, QStringLiteral("dword:0000002a")},
        {QStringLiteral("Lista"), false, QStringLiteral("hex(7):41,00,\\\n  42,00,00")},
    };
    for (size_t i = 0; i < std::size(expected); ++i) {
        EXPECT_EQ(result.entries[i + 1].kind, Kind::Value);
        EXPECT_EQ(result.entries[i + 1].value, expected[i]) << i;
        EXPECT_EQ(result.entries[i + 1].key, QStringLiteral("Miotelnik\\Skanowan"));
    }
    EXPECT_EQ(result.entries[6].kind, Kind::DeleteValue);
    EXPECT_EQ(result.entries[6].value.name, QStringLiteral("Stara"));
    EXPECT_EQ(result.entries[7].kind, Kind::DeleteKey);
    EXPECT_EQ(result.entries[7].root, RegistryRoot::UsersDefault);
    EXPECT_EQ(result.entries[7].key, QStringLiteral("Miotelnik"));
    // The short lower-case hkcu maps to the same root as HKEY_CURRENT_USER.
    EXPECT_EQ(result.entries[8].root, RegistryRoot::CurrentUser);
    EXPECT_EQ(result.entries[8].line, 14);
}

TEST(RegEditParser, OtherRootsAreNamedNotGuessed)
{
    const RegEditParse result = parse("REGEDIT4\n[HKEY_LOCAL_MACHINE\\Software]\n"
                                      "[HKEY_USERS\\S-1-5-18\\X]\n");
    ASSERT_TRUE(result.ok());
    ASSERT_EQ(result.entries.size(), 2u);
    // An unknown root gives no root value but keeps its text in rootName. Under HKEY_USERS only
    // .DEFAULT is known, so any other id stays in rootName along with the root.
    EXPECT_FALSE(result.entries[0].root);
    EXPECT_EQ(result.entries[0].rootName, QStringLiteral("HKEY_LOCAL_MACHINE"));
    EXPECT_FALSE(result.entries[1].root);
    EXPECT_EQ(result.entries[1].rootName, QStringLiteral("HKEY_USERS\\S-1-5-18"));
}

TEST(RegEditParser, NotUtf8IsWindows1250)
{
    // Bytes that are not valid UTF-8 make the text read as windows-1250, as the expected data
    // shows.
    const RegEditParse result = parse("REGEDIT4\n[HKCU\\Miotelnik]\n\"Autor\"=\"Za\xbf\xf3\xb3\xe6\"\n");
    ASSERT_TRUE(result.ok());
    EXPECT_EQ(result.entries[1].value.data, QStringLiteral("Zażółć"));
}

TEST(RegEditParser, FaultsNameTheirLine)
{
    struct Case {
        const char* what;
        QByteArray text;
        int line;
    } cases[] = {
        {"empty", "", 1},
        {"no header", "[HKCU\\A]\n", 1},
        {"version 5 header", "Windows Registry Editor Version 5.00\r\n", 1},
        {"UTF-16", QByteArray("\xFF\xFER\0E\0", 6), 1},
        {"garbage line", "REGEDIT4\n[HKCU\\A]\ngarbage\n", 3},
        {"unclosed key", "REGEDIT4\n[HKCU\\A\n", 2},
        {"empty key name", "REGEDIT4\n[HKCU\\A\\\\B]\n", 2},
        {"no root", "REGEDIT4\n[]\n", 2},
        {"delete a root", "REGEDIT4\n[-HKEY_CURRENT_USER]\n", 2},
        {"key name too long", "REGEDIT4\n[HKCU\\" + QByteArray(256, 'k') + "]\n", 2},
        {"value before a key", "REGEDIT4\n\"a\"=\"b\"\n", 2},
        {"value after a removal", "REGEDIT4\n[-HKCU\\A]\n\"a\"=\"b\"\n", 3},
        {"open name quote", "REGEDIT4\n[HKCU\\A]\n\"a=\"b\n", 3},
        {"open data quote", "REGEDIT4\n[HKCU\\A]\n\"a\"=\"b\n", 3},
        {"no equals", "REGEDIT4\n[HKCU\\A]\n\"a\" \"b\"\n", 3},
        {"no data", "REGEDIT4\n[HKCU\\A]\n\"a\"=\n", 3},
        {"after the quote", "REGEDIT4\n[HKCU\\A]\n\"a\"=\"b\"x\n", 3},
        {"bad dword", "REGEDIT4\n[HKCU\\A]\n\"a\"=dword:12345678a\n", 3},
        {"not hex", "REGEDIT4\n[HKCU\\A]\n\"a\"=hex:4g\n", 3},
        {"three digits", "REGEDIT4\n[HKCU\\A]\n\"a\"=hex:123\n", 3},
        {"unknown type", "REGEDIT4\n[HKCU\\A]\n\"a\"=qword:1\n", 3},
        {"continued past the end", "REGEDIT4\n[HKCU\\A]\n\"a\"=hex:41,\\\n", 3},
        {"NUL in a key", QByteArray("REGEDIT4\n[HKCU\\A\0B]\n", 20), 2},
    };
    for (const Case& c : cases) {
        const RegEditParse result = parse(c.text);
        EXPECT_FALSE(result.ok()) << c.what;
        // A fault rejects the whole text, and no entries from earlier lines are kept.
        EXPECT_TRUE(result.entries.empty()) << c.what;
        EXPECT_EQ(result.errorLine, c.line) << c.what;
        // The message begins with "Wiersz N: " for the faulting line N.
        EXPECT_TRUE(result.error.startsWith(QStringLiteral("Wiersz %1: ").arg(c.line))) << c.what;
    }
}

TEST(RegEditParser, HostileBytesGiveAnAnswer)
{
    // The noise is deterministic: byte i is (i * 7919 + 13) mod 251, so values run from 0 to 250
    // with no randomness between runs.
    QByteArray noise(1 << 16, '\0');
    for (int i = 0; i < noise.size(); ++i)
        noise[i] = char((i * 7919 + 13) % 251);
    const QByteArray inputs[] = {
        noise,
        "REGEDIT4\n" + noise,
        "REGEDIT4\n[HKCU\\A]\n\"" + QByteArray(1 << 20, 'x'),            // huge unterminated line
        "REGEDIT4\n[HKCU\\A]\n\"a\"=hex:" + QByteArray(1 << 20, ','),    // huge bad list
        "REGEDIT4\n[HKCU\\A]\n\"a\"=hex:" + QByteArray(100000, '\\'),
        QByteArray("REGEDIT4\n[HKCU\\A]\n\"a\0\"=\"\0\"\n", 22),
        "REGEDIT4\n" + QByteArray(100000, '['),
        "REGEDIT4\n" + QByteArray(100000, '\r'),
    };
    for (const QByteArray& input : inputs) {
        const RegEditParse result = parse(input);
        // Only an answer is required, either success or failure with a message, and finishing at
        // all is the other half of the check.
        EXPECT_TRUE(result.ok() || !result.error.isEmpty());
    }
}

TEST(RegEditParser, Locations)
{
    // A trailing backslash is dropped and a bare root gives an empty key. An empty segment, an
    // unknown root or a missing root gives no location.
    struct Case {
        QString text;
        std::optional<RegistryRoot> root;
        QString key;
    } cases[] = {
        {QStringLiteral("HKEY_CURRENT_USER\\Miotelnik"), RegistryRoot::CurrentUser, QStringLiteral("Miotelnik")},
        {QStringLiteral("hkcu\\Miotelnik\\Skanowan\\"), RegistryRoot::CurrentUser, QStringLiteral("Miotelnik\\Skanowan")},
        {QStringLiteral("HKEY_USERS\\.DEFAULT\\Miotelnik"), RegistryRoot::UsersDefault, QStringLiteral("Miotelnik")},
        {QStringLiteral("HKEY_CURRENT_USER"), RegistryRoot::CurrentUser, QString()},
        {QStringLiteral("HKEY_LOCAL_MACHINE\\Software"), std::nullopt, {}},
        {QStringLiteral("HKEY_USERS\\S-1-5-18"), std::nullopt, {}},
        {QStringLiteral("Miotelnik"), std::nullopt, {}},
        {QStringLiteral("HKCU\\a\\\\b"), std::nullopt, {}},
    };
    for (const Case& c : cases) {
        const auto location = parseRegistryLocation(c.text);
        ASSERT_EQ(location.has_value(), c.root.has_value()) << c.text.toStdString();
        if (location) {
            EXPECT_EQ(location->root, *c.root);
            EXPECT_EQ(location->key, c.key);
        }
    }
}
