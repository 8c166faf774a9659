#pragma once
// The language the program speaks on screen. Polish is the program's own
// language (every text in the code is Polish); English comes as a
// translation. Files the program writes (deletion log, HTML report,
// found-file lists, settings hive, undo file) are Polish whatever is chosen.

#include <QByteArray>
#include <QLocale>
#include <QString>

#include <functional>

namespace miotelnik {

enum class Language { Polish, English };

// The language a locale or language name asks for: English for "en…",
// Polish for "pl…", "C", "POSIX", an empty name and any language the
// program has no translation for.
Language languageOfLocaleName(const QByteArray& name);

// The language the environment asks for, read through `variable` (the
// process environment by default). The locale of messages is the first set
// of LC_ALL, LC_MESSAGES and LANG; under a "C" or "POSIX" locale, or none,
// the program speaks Polish. Otherwise LANGUAGE, a colon-separated list of
// preferences, names the language: its first entry the program speaks
// (English or Polish) wins, and a list with none of them falls back to the
// locale.
using EnvironmentLookup = std::function<QByteArray(const char*)>;
Language languageFromEnvironment(const EnvironmentLookup& variable = {});

// The choice on the "Ustawienia" tab, stored in the settings hive as
// "auto", "pl" or "en"; any other text, or none, is automatic.
enum class LanguageChoice { Automatic, Polish, English };
LanguageChoice parseLanguageChoice(const QString& stored);
QString languageChoiceValue(LanguageChoice choice);
Language resolveLanguage(LanguageChoice choice, const EnvironmentLookup& variable = {});

// Puts `language` into force for this process: the translation of the
// program's texts (none for Polish) and the locale of dates and numbers on
// screen. Safe to call again; the last call wins.
void useLanguage(Language language);
Language currentLanguage();

// The locale of dates, numbers and sorting on screen: that of the language
// in force (Polish until useLanguage() says otherwise).
QLocale screenLocale();

// A Polish text of the program in the language in force. `context` as the
// text was marked with QT_TRANSLATE_NOOP; the default is the context the
// core's shared texts use.
inline constexpr const char kTextContext[] = "Miotelnik";
QString translated(const QString& polish, const char* context = kTextContext);
QString translated(const char* polish, const char* context = kTextContext);

// `polish` in `language`: as it is for Polish, translated for English.
QString inLanguage(Language language, const char* polish);

// The program's count of files: "N plików" in Polish (also for one file),
// "1 file", "2 files" in English.
QString fileCountText(qsizetype count, Language language = currentLanguage());

}  // namespace miotelnik
