// miotelnik-reg: imports REGEDIT4 files into Miotelnik's settings hives and
// exports keys from them, as the registry editor does on Windows. It is how
// a statistics undo file ("Cofnij_zmiany_*.reg") is applied.

#include "platform/RegEditParser.h"
#include "platform/RegistryHive.h"
#include "platform/RegistryImport.h"

#include "platform/Language.h"

#include <QCoreApplication>
#include <QSaveFile>
#include <QStringList>

#include <cstdio>

using namespace miotelnik;

namespace {

// Exit codes: Usage (2) marks a malformed command line or an export key that cannot be parsed, and
// Failure (1) marks an error while importing, exporting or writing.
enum Exit { Success = 0, Failure = 1, Usage = 2 };

// Writes the text as UTF-8 bytes and flushes at once, so each message is out before the caller
// goes on or returns.
void print(FILE* stream, const QString& text)
{
    const QByteArray bytes = text.toUtf8();
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stream);
    std::fflush(stream);
}

QString usage()
{
    // The %1 and %2 placeholders get the default file paths of the current-user and .DEFAULT
    // hives, so the help shows where the settings are stored.
    return QCoreApplication::translate("Miotelnik", "Użycie:\n"
        "  miotelnik-reg import PLIK.reg\n"
        "      Wczytuje plik REGEDIT4 do ustawień Miotelnika (gałęzie HKEY_CURRENT_USER\n"
        "      i HKEY_USERS\\.DEFAULT).\n"
        "  miotelnik-reg export KLUCZ [PLIK.reg]\n"
        "      Zapisuje klucz z podkluczami jako tekst REGEDIT4 do pliku albo na\n"
        "      standardowe wyjście, np. miotelnik-reg export HKEY_CURRENT_USER\\Miotelnik\n"
        "  miotelnik-reg --help\n"
        "      Wyświetla ten opis.\n"
        "\n"
        "Ustawienia są w plikach %1 i %2.\n")
        .arg(RegistryHive::defaultPath(RegistryRoot::CurrentUser),
             RegistryHive::defaultPath(RegistryRoot::UsersDefault));
}

int runImport(const QString& path)
{
    // Both hives are handed to the importer, since an imported file may hold keys under
    // HKEY_CURRENT_USER as well as HKEY_USERS\.DEFAULT.
    RegistryHive currentUser(RegistryRoot::CurrentUser);
    RegistryHive usersDefault(RegistryRoot::UsersDefault);
    const RegistryImportResult result = importRegEditFile(path, currentUser, usersDefault);
    if (!result.ok) {
        // Say exactly what changed: a failing disk may have let one hive through.
        const QString changed = result.changed.isEmpty()
                                    ? QCoreApplication::translate("Miotelnik", "Nie zmieniono żadnych ustawień.")
                                    : QCoreApplication::translate("Miotelnik", "Zmieniono tylko ustawienia %1; pozostałe nie zostały zmienione.")
                                          .arg(result.changed.join(QStringLiteral(", ")));
        print(stderr, QCoreApplication::translate("Miotelnik", "Błąd importu: %1\n%2\n").arg(result.error, changed));
        return Failure;
    }
    print(stdout, QCoreApplication::translate("Miotelnik", "Zaimportowano plik %1 (kluczy: %2, wartości: %3).\n")
                      .arg(path)
                      .arg(result.keys)
                      .arg(result.values));
    return Success;
}

int runExport(const QString& keyText, const QString& target)
{
    // A key text that does not parse into a root and key path counts as a usage error (exit 2),
    // not as a failed export.
    const auto location = parseRegistryLocation(keyText);
    if (!location) {
        print(stderr, QCoreApplication::translate("Miotelnik", "Nieprawidłowy klucz „%1”: podaj klucz gałęzi "
                                     "HKEY_CURRENT_USER albo HKEY_USERS\\.DEFAULT.\n")
                          .arg(keyText));
        return Usage;
    }
    RegistryHive hive(location->root);
    const RegistryText text = hive.exportKey(location->key);
    // A missing key gets its own message naming the key as typed; any other non-ok status reports
    // the hive's last error instead.
    if (text.status == RegistryStatus::NotFound) {
        print(stderr, QCoreApplication::translate("Miotelnik", "Nie ma klucza %1.\n").arg(keyText));
        return Failure;
    }
    if (!text.ok()) {
        print(stderr, QCoreApplication::translate("Miotelnik", "Błąd eksportu: %1\n").arg(hive.lastError()));
        return Failure;
    }
    const QByteArray bytes = text.value.toUtf8();
    // With only two arguments, args.value(2) is empty, so the text goes to standard output and a
    // failed flush becomes Failure.
    if (target.isEmpty()) {
        std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stdout);
        return std::fflush(stdout) == 0 ? Success : Failure;
    }
    QSaveFile file(target);
    // QSaveFile writes to a temporary file and replaces the target only on commit, so a short
    // write or failed commit leaves any existing file untouched.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) {
        print(stderr, QCoreApplication::translate("Miotelnik", "Nie można zapisać pliku %1: %2\n").arg(target, file.errorString()));
        return Failure;
    }
    return Success;
}

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    // Messages in the language of the environment (LANGUAGE, LC_ALL,
    // LC_MESSAGES, LANG); Polish unless it asks for English.
    useLanguage(languageFromEnvironment());
    // mid(1) drops the program name, leaving only the user's arguments.
    const QStringList args = app.arguments().mid(1);
    // Help is shown only when the flag is the sole argument; any other shape, such as "import"
    // without a file, falls through to the usage text on standard error with exit 2.
    if (args.size() == 1 && (args[0] == u"--help" || args[0] == u"-h")) {
        print(stdout, usage());
        return Success;
    }
    if (args.size() == 2 && args[0] == u"import")
        return runImport(args[1]);
    // Export takes a key and an optional third argument naming the output file.
    if ((args.size() == 2 || args.size() == 3) && args[0] == u"export")
        return runExport(args[1], args.value(2));
    print(stderr, usage());
    return Usage;
}
