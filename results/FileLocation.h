#pragma once
// Opening a found file or its folder with the desktop's program for it
// ("Uruchom zaznaczony plik", "Idź do lokalizacji pliku..."), and the
// full-list window's caption.

#include <QString>
#include <QtGlobal>

namespace miotelnik {

// Label12 of the main window as each command starts.
inline constexpr const char* goingToLocationText = QT_TRANSLATE_NOOP("Miotelnik", "Przejście do lokalizacji");
inline constexpr const char* openingFileText = QT_TRANSLATE_NOOP("Miotelnik", "Otwieranie pliku...");

// The go-to-location window (TForm5).
inline constexpr const char* goToLocationCaption = QT_TRANSLATE_NOOP("Miotelnik", "Idź do lokalizacji pliku");  // Button2, the default
inline constexpr const char* cancelCaption = QT_TRANSLATE_NOOP("Miotelnik", "Anuluj");                          // Button1

// The full-list window (TForm1).
QString fullListCaption();

// The folder part of a path: everything up to and including the last '/'
// ("/tmp/a.tmp" gives "/tmp/", a file at the root gives "/"); empty when the
// path has no '/'.
QString folderOfPath(const QString& path);

}  // namespace miotelnik
