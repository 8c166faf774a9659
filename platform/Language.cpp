/*
 * Picks the on-screen language, either from a stored choice or from the locale variables, and puts
 * it into force for the whole process. useLanguage swaps the one translator installed in the
 * application, records the language in g_language and sets the default QLocale. currentLanguage,
 * screenLocale and fileCountText's default all read that shared value. translated goes through
 * whatever translator useLanguage last installed, so texts stay in Polish until useLanguage runs
 * with English and its translation loads.
 */
#include "platform/Language.h"

#include <QCoreApplication>
#include <QTranslator>

#include <cctype>
#include <cstdlib>
#include <memory>

namespace miotelnik {

namespace {

Language g_language = Language::Polish;

// An unset variable and one set to the empty string both come back empty, and the callers treat
// them alike.
QByteArray fromProcess(const char* name)
{
    const char* value = std::getenv(name);
    return value ? QByteArray(value) : QByteArray();
}

bool isCLocale(const QByteArray& name)
{
    // Only the part before the first '.' is compared, case-sensitively.
    const QByteArray base = name.split('.').constFirst();  // "C.UTF-8" is C too
    return name.isEmpty() || base == "C" || base == "POSIX";
}

QTranslator& programTranslator()
{
    // Never deleted, so the pointer given to installTranslator stays valid however late the
    // application uses it.
    static QTranslator* translator = new QTranslator;  // lives as long as the process
    return *translator;
}

}  // namespace

Language languageOfLocaleName(const QByteArray& name)
{
    const QByteArray lower = name.trimmed().toLower();
    // "en_US.UTF-8" gives English because its third character '_' is no letter, and "en" alone
    // gives English; "eng" has a letter there and gives Polish.
    if (lower.startsWith("en") && (lower.size() == 2 || !std::isalpha(static_cast<unsigned char>(lower[2]))))
        return Language::English;
    return Language::Polish;
}

Language languageFromEnvironment(const EnvironmentLookup& variable)
{
    const EnvironmentLookup get = variable ? variable : EnvironmentLookup(fromProcess);
    QByteArray locale;
    // The first non-empty one wins: LC_ALL=en_GB together with LANG=pl_PL gives en_GB.
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        locale = get(name);
        if (!locale.isEmpty())
            break;
    }
    if (isCLocale(locale))
        return Language::Polish;
    // With LANG=de_DE.UTF-8 and LANGUAGE "de:en", "de" matches neither language and "en" returns
    // English. An unset LANGUAGE splits into one empty entry, which matches neither, so the locale
    // decides.
    for (const QByteArray& entry : get("LANGUAGE").split(':')) {
        const QByteArray lower = entry.trimmed().toLower();
        if (languageOfLocaleName(lower) == Language::English)
            return Language::English;
        if (lower.startsWith("pl"))
            return Language::Polish;
    }
    return languageOfLocaleName(locale);
}

LanguageChoice parseLanguageChoice(const QString& stored)
{
    if (stored == QLatin1String("pl"))
        return LanguageChoice::Polish;
    if (stored == QLatin1String("en"))
        return LanguageChoice::English;
    return LanguageChoice::Automatic;
}

QString languageChoiceValue(LanguageChoice choice)
{
    switch (choice) {
    case LanguageChoice::Polish:
        return QStringLiteral("pl");
    case LanguageChoice::English:
        return QStringLiteral("en");
    case LanguageChoice::Automatic:
        break;
    }
    return QStringLiteral("auto");
}

Language resolveLanguage(LanguageChoice choice, const EnvironmentLookup& variable)
{
    switch (choice) {
    case LanguageChoice::Polish:
        return Language::Polish;
    case LanguageChoice::English:
        return Language::English;
    case LanguageChoice::Automatic:
        break;
    }
    return languageFromEnvironment(variable);
}

void useLanguage(Language language)
{
    QTranslator& translator = programTranslator();
    // Removed before loading, so the translator is never installed while its contents change. If
    // load fails, it stays removed and texts show as written, in Polish.
    QCoreApplication::removeTranslator(&translator);
    g_language = language;
    // Sorting on screen (the folder trees' collation among it) follows the
    // program's language, not the system's locale.
    QLocale::setDefault(screenLocale());
    // Polish has a translation too: only the plural forms of counts whose
    // wording is the program's own (the source text has one form for all).
    const QString file = language == Language::English ? QStringLiteral(":/i18n/miotelnik_en.qm")
                                                       : QStringLiteral(":/i18n/miotelnik_pl.qm");
    if (translator.load(file))
        QCoreApplication::installTranslator(&translator);
}

Language currentLanguage()
{
    return g_language;
}

QLocale screenLocale()
{
    return g_language == Language::English ? QLocale(QLocale::English, QLocale::UnitedStates)
                                           : QLocale(QLocale::Polish, QLocale::Poland);
}

QString translated(const QString& polish, const char* context)
{
    // The Polish text, re-encoded as UTF-8, is the lookup key; with no translation found,
    // translate returns it unchanged.
    return QCoreApplication::translate(context, polish.toUtf8().constData());
}

QString translated(const char* polish, const char* context)
{
    return QCoreApplication::translate(context, polish);
}

QString inLanguage(Language language, const char* polish)
{
    return language == Language::Polish ? QString::fromUtf8(polish) : translated(polish);
}

QString fileCountText(qsizetype count, Language language)
{
    if (language == Language::Polish)
        return QString::number(count) + QStringLiteral(" plików");
    // %n picks the plural form from the count, which is narrowed to int.
    return QCoreApplication::translate("Miotelnik", "%n plików", nullptr, int(count));
}

}  // namespace miotelnik
