/*
 * Exercises RegistryDocument, an in-memory tree of keys and values, through its public calls. It
 * covers lookup that ignores case but keeps the first spelling, key creation with parents, subtree
 * deletion, typed data kept as REGEDIT4 text, name validation and serialization to REGEDIT4. The
 * reread helper sends a document through toRegEdit, parseRegEdit and applyRegEdit, so round-trip
 * tests can compare the copy with the original using operator==. The last test pins the bounds:
 * 512 levels of depth are accepted and 513 refused, and a total size budget ends key creation with
 * TooLarge.
 */
#include "platform/RegEditParser.h"
#include "platform/RegistryDocument.h"

#include <gtest/gtest.h>

using namespace miotelnik;

namespace {

// Shared two-level key path; a backslash separates the levels, as in REGEDIT4 section names.
const QString Skanowan = QStringLiteral("Miotelnik\\Skanowan");

// Turns the document into REGEDIT4 text under the given root and parses it into a fresh document.
// It uses EXPECT rather than ASSERT because gtest's ASSERT macros cannot be used in a function
// that returns a value. On a failed parse it still returns a copy, and that copy then fails the
// caller's comparison.
RegistryDocument reread(const RegistryDocument& document, RegistryRoot root)
{
    const RegEditParse parsed = parseRegEdit(document.toRegEdit(root).toUtf8());
    EXPECT_TRUE(parsed.ok()) << parsed.error.toStdString();
    RegistryDocument copy;
    // The target starts empty, so the copy holds only what the text carried.
    EXPECT_TRUE(applyRegEdit(copy, parsed.entries, root));
    return copy;
}

}  // namespace

// All three calls reach the same key and value. Once the first spelling is stored, later spellings
// only match it. The result is one value, still named "Listbox" from the first write, holding "11"
// from the last write, and readable as "LISTBOX".
TEST(RegistryDocument, NamesMatchWithoutCaseAndKeepTheirFirstSpelling)
{
    RegistryDocument doc;
    ASSERT_EQ(doc.createKey(QStringLiteral("Miotelnik\\Usunieto")), RegistryStatus::Ok);
    EXPECT_EQ(doc.writeString(QStringLiteral("MIOTELNIK\\usunieto"), QStringLiteral("Listbox"),
                              QStringLiteral("10")),
              RegistryStatus::Ok);
    EXPECT_EQ(doc.writeString(QStringLiteral("miotelnik\\Usunieto"), QStringLiteral("ListBox"),
                              QStringLiteral("11")),
              RegistryStatus::Ok);
    const auto values = doc.values(QStringLiteral("Miotelnik\\Usunieto"));
    ASSERT_EQ(values.size(), 1u);
    EXPECT_EQ(values[0].name, QStringLiteral("Listbox"));
    EXPECT_EQ(doc.readString(QStringLiteral("Miotelnik\\Usunieto"), QStringLiteral("LISTBOX")).value,
              QStringLiteral("11"));
    // Polish letters fold too.
    ASSERT_EQ(doc.createKey(QStringLiteral("Źródła")), RegistryStatus::Ok);
    EXPECT_TRUE(doc.keyExists(QStringLiteral("źRÓDŁA")));
    // The empty path stands for the root, so subkeys of it lists the top-level keys, each exactly
    // once.
    EXPECT_EQ(doc.subkeys(QString()), (QStringList{QStringLiteral("Miotelnik"), QStringLiteral("Źródła")}));
}

// writeString never creates a key, so it returns NotFound until the key exists. createKey ignores
// a leading and a trailing backslash and creates every missing ancestor. The empty path is the
// root and exists from the start.
TEST(RegistryDocument, KeysExistOnceMadeWithTheirParents)
{
    RegistryDocument doc;
    EXPECT_FALSE(doc.keyExists(Skanowan));
    EXPECT_EQ(doc.writeString(Skanowan, QStringLiteral("Liczba"), QStringLiteral("1")),
              RegistryStatus::NotFound);
    ASSERT_EQ(doc.createKey(QStringLiteral("\\Miotelnik\\Skanowan\\")), RegistryStatus::Ok);
    EXPECT_TRUE(doc.keyExists(Skanowan));
    EXPECT_TRUE(doc.keyExists(QStringLiteral("Miotelnik")));
    EXPECT_TRUE(doc.keyExists(QString()));  // the root
    EXPECT_TRUE(doc.values(Skanowan).empty());
    EXPECT_EQ(doc.readString(Skanowan, QStringLiteral("Liczba")).status, RegistryStatus::NotFound);
    // Every key gets its own section, even when it holds no values, and each section ends with a
    // blank line; the root itself gets no section here.
    EXPECT_EQ(doc.toRegEdit(RegistryRoot::CurrentUser),
              QStringLiteral("REGEDIT4\n\n[HKEY_CURRENT_USER\\Miotelnik]\n\n"
                             "[HKEY_CURRENT_USER\\Miotelnik\\Skanowan]\n\n"));
}

// Deletion follows path segments, not text prefixes. "A B" and "AB" begin with the letter A but
// survive deleting "A". Deleting a key twice gives NotFound, and the root, the empty path, cannot
// be deleted at all.
TEST(RegistryDocument, DeletingAKeyTakesItsSubtreeOnly)
{
    RegistryDocument doc;
    for (const char* key : {"A", "A\\B", "A\\B\\C", "A B", "AB", "A\\D"})
        ASSERT_EQ(doc.createKey(QString::fromLatin1(key)), RegistryStatus::Ok);
    // Only direct children are listed, matched without case; C lies under B and is absent.
    EXPECT_EQ(doc.subkeys(QStringLiteral("a")), (QStringList{QStringLiteral("B"), QStringLiteral("D")}));
    EXPECT_EQ(doc.deleteKey(QStringLiteral("a\\b")), RegistryStatus::Ok);
    EXPECT_FALSE(doc.keyExists(QStringLiteral("A\\B\\C")));
    EXPECT_TRUE(doc.keyExists(QStringLiteral("A\\D")));
    EXPECT_EQ(doc.deleteKey(QStringLiteral("A")), RegistryStatus::Ok);
    EXPECT_TRUE(doc.keyExists(QStringLiteral("A B")));
    EXPECT_TRUE(doc.keyExists(QStringLiteral("AB")));
    EXPECT_EQ(doc.deleteKey(QStringLiteral("A")), RegistryStatus::NotFound);
    EXPECT_EQ(doc.deleteKey(QString()), RegistryStatus::InvalidName);
}

// setValue stores the data as the right-hand side of a REGEDIT4 line. readString decodes only
// quoted strings and hex(1) or hex(2) bytes, and answers WrongType for dword, hex, hex(4) and
// hex(7). In every case value() returns the stored text unchanged.
TEST(RegistryDocument, OtherTypesAreKeptAndNotStrings)
{
    RegistryDocument doc;
    ASSERT_EQ(doc.createKey(Skanowan), RegistryStatus::Ok);
    struct Case {
        QString data;
        RegistryStatus status;
        QString text;
    } cases[] = {
        {QStringLiteral("dword:00000005"), RegistryStatus::WrongType, {}},
        {QStringLiteral("hex:35,00"), RegistryStatus::WrongType, {}},
        {QStringLiteral("hex(4):05,00,00,00"), RegistryStatus::WrongType, {}},
        {QStringLiteral("hex(7):41,00,00"), RegistryStatus::WrongType, {}},
        // REG_SZ and REG_EXPAND_SZ bytes are strings.
        {QStringLiteral("hex(1):35,00"), RegistryStatus::Ok, QStringLiteral("5")},
        {QStringLiteral("hex(2):25,48,4f,4d,45,25,00"), RegistryStatus::Ok, QStringLiteral("%HOME%")},
        {QStringLiteral("hex(2):c5,bc,00,\\\n  00"), RegistryStatus::Ok, QStringLiteral("ż")},
        {QStringLiteral("hex(2):"), RegistryStatus::Ok, QString()},
    };
    // Each case overwrites the same value. Reading it as "liczba" also checks that names fold
    // case. An empty hex(2) reads as an empty string.
    for (const Case& c : cases) {
        ASSERT_EQ(doc.setValue(Skanowan, {QStringLiteral("Liczba"), false, c.data}), RegistryStatus::Ok)
            << c.data.toStdString();
        const RegistryText read = doc.readString(Skanowan, QStringLiteral("liczba"));
        EXPECT_EQ(read.status, c.status) << c.data.toStdString();
        EXPECT_EQ(read.value, c.text) << c.data.toStdString();
        // The continuation in the ż case, a backslash, a newline and indentation, comes back byte
        // for byte; it is not normalised.
        EXPECT_EQ(doc.value(Skanowan, QStringLiteral("Liczba"))->data, c.data);
    }
    // Data REGEDIT4 cannot hold is refused, not written.
    for (const char* bad : {"dword:", "hex:1,,2", "hex:41\n42", "text", "hex(1):41,00\n[HKCU\\X]"})
        EXPECT_EQ(doc.setValue(Skanowan, {QStringLiteral("Zle"), false, QString::fromLatin1(bad)}),
                  RegistryStatus::InvalidName)
            << bad;
    EXPECT_FALSE(doc.value(Skanowan, QStringLiteral("Zle")));
}

// Key segments may not be empty (a double backslash), hold a newline, NUL or tab, or exceed 255
// characters; a refused key leaves nothing behind. Value names refuse CR and LF and a
// 16384-character name, but accept a tab.
TEST(RegistryDocument, InvalidNames)
{
    RegistryDocument doc;
    ASSERT_EQ(doc.createKey(Skanowan), RegistryStatus::Ok);
    const QString badKeys[] = {QStringLiteral("A\\\\B"), QStringLiteral("A\nB"), QString(256, u'k'),
                               QString(QChar(0)), QStringLiteral("A\tB")};
    for (const QString& key : badKeys) {
        EXPECT_EQ(doc.createKey(key), RegistryStatus::InvalidName);
        EXPECT_FALSE(doc.keyExists(key));
    }
    EXPECT_EQ(doc.createKey(QString(255, u'k')), RegistryStatus::Ok);
    for (const QString& name : {QStringLiteral("a\nb"), QString(16384, u'n'), QStringLiteral("a\rb")})
        EXPECT_EQ(doc.writeString(Skanowan, name, QStringLiteral("x")), RegistryStatus::InvalidName);
    EXPECT_EQ(doc.writeString(Skanowan, QStringLiteral("tab\there"), QStringLiteral("x")), RegistryStatus::Ok);
}

// With a key argument, toRegEdit writes only that subtree. It uses the spelling the key was
// created with, the HKEY_USERS\\.DEFAULT prefix and CR LF endings. Quotes and backslashes in
// strings gain a backslash, and the empty name becomes @. The hex continuation picks up CR LF as
// well.
TEST(RegistryDocument, WritesRegEditText)
{
    RegistryDocument doc;
    ASSERT_EQ(doc.createKey(Skanowan), RegistryStatus::Ok);
    doc.writeString(Skanowan, QStringLiteral("BAKKatalog"), QStringLiteral("/home/ala/\"kopie\"\\"));
    doc.writeString(Skanowan, QString(), QStringLiteral("domyślna"));
    doc.setValue(Skanowan, {QStringLiteral("Typ"), false, QStringLiteral("hex:01,\\\n  02")});
    // A newline cannot sit inside a quoted REGEDIT4 string. This value is therefore written as
    // hex(1) bytes ending in 00, and readString still returns the original two-line text.
    doc.writeString(Skanowan, QStringLiteral("Dwa wiersze"), QStringLiteral("a\nb"));
    EXPECT_EQ(doc.toRegEdit(RegistryRoot::UsersDefault, QStringLiteral("miotelnik\\skanowan"), LineEnd::CrLf),
              QStringLiteral("REGEDIT4\r\n\r\n"
                             "[HKEY_USERS\\.DEFAULT\\Miotelnik\\Skanowan]\r\n"
                             "\"BAKKatalog\"=\"/home/ala/\\\"kopie\\\"\\\\\"\r\n"
                             "@=\"domyślna\"\r\n"
                             "\"Typ\"=hex:01,\\\r\n  02\r\n"
                             "\"Dwa wiersze\"=hex(1):61,0a,62,00\r\n"
                             "\r\n"));
    EXPECT_EQ(doc.readString(Skanowan, QStringLiteral("Dwa wiersze")).value, QStringLiteral("a\nb"));
}

// Values under both roots must come back equal. The stored texts include escapes, an empty string,
// surrounding spaces, CR LF, a control character, and lines that look like a section header or an
// assignment.
TEST(RegistryDocument, TextRoundTrip)
{
    RegistryDocument doc;
    ASSERT_EQ(doc.createKey(Skanowan), RegistryStatus::Ok);
    ASSERT_EQ(doc.createKey(QStringLiteral("Miotelnik\\Pusty")), RegistryStatus::Ok);
    const QString texts[] = {QStringLiteral("zażółć"), QStringLiteral("\\\"\\\\\""), QString(),
                             QStringLiteral("  spacje  "), QStringLiteral("a\r\nb\u0001"),
                             QStringLiteral("[HKEY_CURRENT_USER\\X]"), QStringLiteral("\"=\"")};
    int n = 0;
    for (const QString& text : texts)
        ASSERT_EQ(doc.writeString(Skanowan, QStringLiteral("v%1 \"\\").arg(n++), text), RegistryStatus::Ok);
    doc.setValue(Skanowan, {QStringLiteral("D"), false, QStringLiteral("dword:ffffffff")});
    // The root key may hold values too, and these must survive the text round trip.
    ASSERT_EQ(doc.writeString(QString(), QStringLiteral("Korzeń"), QStringLiteral("1")), RegistryStatus::Ok);
    for (const RegistryRoot root : {RegistryRoot::CurrentUser, RegistryRoot::UsersDefault}) {
        const RegistryDocument copy = reread(doc, root);
        EXPECT_TRUE(copy == doc);
        n = 0;
        for (const QString& text : texts)
            EXPECT_EQ(copy.readString(Skanowan, QStringLiteral("v%1 \"\\").arg(n++)).value, text);
    }
}

// The first check passes at 512 levels and fails at 513. Asking for the subkeys of "k" returns
// only its single direct child.
TEST(RegistryDocument, KeyBoundsHoldAgainstHostileInput)
{
    RegistryDocument doc;
    // The registry's own limit on depth.
    QStringList names(512, QStringLiteral("k"));
    EXPECT_EQ(doc.createKey(names.join(u'\\')), RegistryStatus::Ok);
    EXPECT_EQ(doc.subkeys(QStringLiteral("k")), QStringList{QStringLiteral("k")});
    names.append(QStringLiteral("k"));
    EXPECT_EQ(doc.createKey(names.join(u'\\')), RegistryStatus::InvalidName);

    // Every new key stores its whole path: deep new keys run out of budget
    // long before memory does.
    RegistryStatus status = RegistryStatus::Ok;
    QStringList deep(100, QString(255, u'x'));
    // Each pass makes a new 100-level path whose first segment is the counter and whose other 99
    // segments are 255 characters long, so it adds well over 25,000 characters. The loop stops at
    // the first refusal, which must come as TooLarge within 100000 passes.
    for (int i = 0; i < 100000 && status == RegistryStatus::Ok; ++i) {
        deep[0] = QString::number(i);
        status = doc.createKey(deep.join(u'\\'));
    }
    EXPECT_EQ(status, RegistryStatus::TooLarge);

    // Many values come and go in one key without slowing to a crawl.
    RegistryDocument values;
    ASSERT_EQ(values.createKey(QStringLiteral("K")), RegistryStatus::Ok);
    for (int i = 0; i < 50000; ++i)
        values.writeString(QStringLiteral("K"), QString::number(i), QStringLiteral("v"));
    // Deleting the even numbers leaves 25000 values. Ending at "49999" shows the order as written;
    // a plain text sort would end at "9999".
    for (int i = 0; i < 50000; i += 2)
        ASSERT_EQ(values.deleteValue(QStringLiteral("K"), QString::number(i)), RegistryStatus::Ok);
    const auto left = values.values(QStringLiteral("K"));
    ASSERT_EQ(left.size(), 25000u);
    EXPECT_EQ(left.front().name, QStringLiteral("1"));
    EXPECT_EQ(left.back().name, QStringLiteral("49999"));
}
