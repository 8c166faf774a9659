// Folders of keys and passwords, and private-key headers.

#include "results/Secrets.h"

#include "platform/NativeName.h"

#include <QDir>
#include <QtGlobal>

namespace miotelnik {

namespace {

QString cleanFolder(const QString& path)
{
    return QDir::cleanPath(path);
}

}  // namespace

QStringList secretFolders()
{
    const QString home = cleanFolder(qEnvironmentVariable("HOME", QDir::homePath()));
    QString data = qEnvironmentVariable("XDG_DATA_HOME");
    if (data.isEmpty() || !QDir::isAbsolutePath(data))
        data = home + QStringLiteral("/.local/share");
    QStringList folders{
        home + QStringLiteral("/.ssh"),
        home + QStringLiteral("/.gnupg"),
        home + QStringLiteral("/.password-store"),
        home + QStringLiteral("/.pki"),
        cleanFolder(data) + QStringLiteral("/keyrings"),
        cleanFolder(data) + QStringLiteral("/kwalletd"),
    };
    for (const char* variable : {"GNUPGHOME", "PASSWORD_STORE_DIR"}) {
        const QString own = qEnvironmentVariable(variable);
        if (QDir::isAbsolutePath(own) && cleanFolder(own) != QStringLiteral("/"))
            folders << cleanFolder(own);
    }
    return folders;
}

QString secretFolderOf(const QString& path)
{
    for (const QString& folder : secretFolders())
        if (path.size() > folder.size() + 1 && path.startsWith(folder) && path.at(folder.size()) == u'/')
            return folder;
    return {};
}

bool startsWithPrivateKey(QByteArrayView head)
{
    qsizetype start = 0;
    // A byte-order mark or blank lines before the armour.
    if (head.startsWith("\xef\xbb\xbf"))
        start = 3;
    while (start < head.size() && (head[start] == ' ' || head[start] == '\t' || head[start] == '\r' || head[start] == '\n'))
        ++start;
    const QByteArrayView text = head.sliced(start);
    if (text.startsWith("PuTTY-User-Key-File-"))
        return true;
    constexpr QByteArrayView begin("-----BEGIN ");
    if (!text.startsWith(begin))
        return false;
    const QByteArrayView rest = text.sliced(begin.size());
    const qsizetype end = rest.indexOf(QByteArrayView("-----"));
    if (end < 0)
        return false;
    const QByteArrayView label = rest.first(end);
    return label.endsWith("PRIVATE KEY") || label == "PGP PRIVATE KEY BLOCK" || label == "SSH2 ENCRYPTED PRIVATE KEY";
}

QString secretFolderComment(const QString& folder, Language language)
{
    return inLanguage(language, QT_TRANSLATE_NOOP("Miotelnik", "Plik z folderu kluczy i haseł (%1) – bez niego można stracić "
                                                               "dostęp do serwerów, usług i zaszyfrowanych danych"))
        .arg(displayName(folder));
}

QString privateKeyContentComment(Language language)
{
    return inLanguage(language, QT_TRANSLATE_NOOP("Miotelnik", "Plik zawiera klucz prywatny – bez niego można stracić dostęp do "
                                                               "serwerów, usług i zaszyfrowanych danych"));
}

}  // namespace miotelnik
