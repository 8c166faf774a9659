// Recognising protected names under their backup and temporary suffixes.

#include "results/ProtectedNames.h"

#include "platform/Wildcard.h"

#include <array>
#include <QtGlobal>

namespace miotelnik {

namespace {

// Tried in this order by takeOneSuffix, letter case ignored, and the first ending that fits is
// cut; one suffix goes per round, so "a.tmp.bak" takes two rounds.
constexpr std::array<const char*, 8> backupSuffixes{
    ".bak", ".old", ".tmp", ".temp", ".orig", ".sav", ".backup", ".bac",
};

// One row of the whole-name and extension tables: Latin-1 text, compared without regard to letter
// case, and the kind it protects.
struct Protected {
    const char* text;
    ProtectedKind kind;
};

// Whole names.
constexpr std::array<Protected, 7> protectedNames{{
    {"id_rsa", ProtectedKind::PrivateKey},
    {"id_dsa", ProtectedKind::PrivateKey},
    {"id_ecdsa", ProtectedKind::PrivateKey},
    {"id_ed25519", ProtectedKind::PrivateKey},
    {"id_ecdsa_sk", ProtectedKind::PrivateKey},
    {"id_ed25519_sk", ProtectedKind::PrivateKey},
    {"wallet.dat", ProtectedKind::PasswordStore},
}};

// Extensions, dot included.
constexpr std::array<Protected, 23> protectedExtensions{{
    {".pem", ProtectedKind::PrivateKey},
    {".key", ProtectedKind::PrivateKey},
    {".p12", ProtectedKind::PrivateKey},
    {".pfx", ProtectedKind::PrivateKey},
    {".kdbx", ProtectedKind::PasswordStore},
    {".kdb", ProtectedKind::PasswordStore},
    {".keychain", ProtectedKind::PasswordStore},
    {".gpg", ProtectedKind::Encrypted},
    {".age", ProtectedKind::Encrypted},
    {".sql", ProtectedKind::Database},
    {".sqlite", ProtectedKind::Database},
    {".db", ProtectedKind::Database},
    {".odt", ProtectedKind::Document},
    {".ods", ProtectedKind::Document},
    {".odp", ProtectedKind::Document},
    {".doc", ProtectedKind::Document},
    {".docx", ProtectedKind::Document},
    {".xls", ProtectedKind::Document},
    {".xlsx", ProtectedKind::Document},
    {".ppt", ProtectedKind::Document},
    {".pptx", ProtectedKind::Document},
    {".pdf", ProtectedKind::Document},
    {".sqlite3", ProtectedKind::Database},
}};

// Caches of Windows that end in ".db" but hold nothing of the user's.
constexpr std::array<const char*, 3> systemCaches{"thum*.db", "ehthumbs*.db", "iconcache*.db"};

// True only for a non-empty run of ASCII digits, so "log." or "a.~~" is not read as a numbered
// copy.
bool isDigits(QStringView text)
{
    if (text.isEmpty())
        return false;
    for (const QChar c : text)
        if (c < u'0' || c > u'9')
            return false;
    return true;
}

// One suffix taken off, or the name unchanged. A name is never cut to
// nothing, nor to a bare dot.
QString takeOneSuffix(const QString& name)
{
    // Cuts the name to its first `length` characters unless that leaves "" or "."; then the name
    // comes back whole, which tells withoutBackupSuffixes to stop, so ".bak" and "~" stay as they
    // are.
    const auto keep = [&name](qsizetype length) {
        const QString rest = name.left(length);
        return rest.isEmpty() || rest == u"." ? name : rest;
    };
    // Emacs auto-save "#name#"; the LibreOffice lock ".~lock.name#" does not
    // start with '#'.
    if (name.size() > 2 && name.startsWith(u'#') && name.endsWith(u'#'))
        return name.mid(1, name.size() - 2);
    // Vim swap ".name.swp" (".swo", ".swn", ... for the next ones).
    if (name.size() > 5 && name.startsWith(u'.') && name.at(name.size() - 4) == u'.'
        && name.mid(name.size() - 3, 2).compare(u"sw", Qt::CaseInsensitive) == 0)
        return name.mid(1, name.size() - 5);
    // Tried after the editor wrappings and before the suffix list: "raport.pdf~" loses just its
    // tilde, "notes.txt.~12~" loses ".~12~" in one step.
    if (name.endsWith(u'~')) {
        // Emacs numbered backup "name.~2~".
        const qsizetype dot = name.lastIndexOf(QStringLiteral(".~"));
        // dot > 0 keeps a name that starts with ".~" from being cut; the text between ".~" and the
        // final "~" must be digits, so "a.~x~" loses only its last "~".
        if (dot > 0 && isDigits(QStringView(name).mid(dot + 2, name.size() - dot - 3)))
            return keep(dot);
        return keep(name.size() - 1);
    }
    for (const char* suffix : backupSuffixes) {
        const QLatin1StringView text(suffix);
        if (name.endsWith(text, Qt::CaseInsensitive))
            return keep(name.size() - text.size());
    }
    // A numeric extension counts as a copy number: "log.1" gives "log", while a name whose only
    // dot is its first character keeps it.
    const qsizetype dot = name.lastIndexOf(u'.');
    if (dot > 0 && isDigits(QStringView(name).mid(dot + 1)))
        return keep(dot);
    // Returning the name unchanged ends the loop in withoutBackupSuffixes.
    return name;
}

// Called with the name after its suffixes came off, so "thumbs.db.bak" is judged as "thumbs.db",
// which the first mask matches.
bool isSystemCache(const QString& name)
{
    for (const char* mask : systemCaches)
        if (matchesMask(name, QString::fromLatin1(mask)))
            return true;
    return false;
}

// Lower-case phrases: protectionComment puts one after a colon for a copy, or raises its first
// letter for the file itself.
QString kindText(ProtectedKind kind, Language language)
{
    switch (kind) {
    case ProtectedKind::PrivateKey:
        return inLanguage(language, QT_TRANSLATE_NOOP("Miotelnik", "klucz prywatny lub certyfikat – bez niego można stracić dostęp do serwerów i usług"));
    case ProtectedKind::PasswordStore:
        return inLanguage(language, QT_TRANSLATE_NOOP("Miotelnik", "baza haseł – może to być jedyna kopia zapisanych haseł"));
    case ProtectedKind::Encrypted:
        return inLanguage(language, QT_TRANSLATE_NOOP("Miotelnik", "plik zaszyfrowany – jego treści nie da się odtworzyć z innego miejsca"));
    case ProtectedKind::Database:
        return inLanguage(language, QT_TRANSLATE_NOOP("Miotelnik", "baza danych – może zawierać dane, których nie ma nigdzie indziej"));
    case ProtectedKind::Document:
        return inLanguage(language, QT_TRANSLATE_NOOP("Miotelnik", "dokument – może to być jedyna kopia pracy użytkownika"));
    }
    // Reached only for a value outside the enumeration.
    return {};
}

}  // namespace

// Each change strictly shortens the name, so the loop ends: "#umowa.odt.bak#" becomes
// "umowa.odt.bak", then "umowa.odt", which no rule changes.
QString withoutBackupSuffixes(const QString& fileName)
{
    QString name = fileName;
    for (;;) {
        const QString shorter = takeOneSuffix(name);
        if (shorter == name)
            return name;
        name = shorter;
    }
}

std::optional<ProtectedName> protectedName(const QString& fileName)
{
    // Checked on the name as given, before any suffix comes off, so "~$budzet.xlsx.bak" is not
    // protected either.
    if (fileName.startsWith(QStringLiteral("~$")) || fileName.startsWith(QStringLiteral("._"))
        || (fileName.startsWith(QStringLiteral(".~lock."), Qt::CaseInsensitive) && fileName.endsWith(u'#')))
        return std::nullopt;
    const QString original = withoutBackupSuffixes(fileName);
    // Any suffix taken off makes the name a copy; that changes only the wording of the comment,
    // not the protection.
    const bool copy = original != fileName;
    // Whole names come before extensions, so "id_rsa.old" is a private key through its stripped
    // name "id_rsa".
    for (const Protected& entry : protectedNames)
        if (original.compare(QLatin1StringView(entry.text), Qt::CaseInsensitive) == 0)
            return ProtectedName{entry.kind, original, copy};
    // An extension needs a name before it: ".pdf" alone is a dot file.
    const qsizetype dot = original.lastIndexOf(u'.');
    if (dot <= 0)
        return std::nullopt;
    // The extension keeps its dot and comes from the stripped name, so "raport.pdf~" is compared
    // as ".pdf".
    const QStringView extension = QStringView(original).mid(dot);
    for (const Protected& entry : protectedExtensions) {
        if (extension.compare(QLatin1StringView(entry.text), Qt::CaseInsensitive) != 0)
            continue;
        // Only the database kind is checked against the caches, and a cache name ends the search
        // with no protection instead of trying further extensions.
        if (entry.kind == ProtectedKind::Database && isSystemCache(original))
            return std::nullopt;
        return ProtectedName{entry.kind, original, copy};
    }
    return std::nullopt;
}

QString protectionComment(const ProtectedName& name, Language language)
{
    const QString kind = kindText(name.kind, language);
    // A copy's comment names the stripped original before the kind; the file itself gets the kind
    // alone, first letter raised.
    if (name.copy)
        return inLanguage(language, QT_TRANSLATE_NOOP("Miotelnik", "Kopia pliku „%1”: %2")).arg(name.original, kind);
    return kind.at(0).toUpper() + kind.mid(1);
}

// Takes no file name.
QString programArchiveComment(Language language)
{
    return inLanguage(language, QT_TRANSLATE_NOOP("Miotelnik", "Kopia zapasowa utworzona przez program Miotelnik – bez niej nie da się odzyskać "
                          "zapisanych w niej plików"));
}

}  // namespace miotelnik
