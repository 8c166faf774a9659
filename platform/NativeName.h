#pragma once
// File names as the file system spells them: any bytes but '/' and NUL.
// The program holds names as QString; a name that is not valid UTF-8
// (windows-1250 or Latin-1 names from old archives and memory cards) is kept
// losslessly: every byte that is not part of a valid UTF-8 sequence becomes
// a reserved code point U+DC80..U+DCFF (a lone low surrogate, which valid
// UTF-8 can never produce) and turns back into the same byte on the way out.
// So nativeName(nativeBytes(x)) == x and nativeBytes(nativeName(b)) == b for
// every byte string b.
//
// Qt's own QFile, QDir and QFileInfo encode names as plain UTF-8 and cannot
// reach such a name: open it through the platform functions here
// (openNative, then QFile::open(fd, ...)) and list folders with FolderReader.

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

namespace miotelnik {

// The bytes of a name or path as text, losslessly.
QString nativeName(QByteArrayView bytes);

// The exact bytes of a name or path made by nativeName (or typed by the
// user: ordinary text becomes UTF-8).
QByteArray nativeBytes(const QString& name);

// True when the text holds a byte that was not valid UTF-8.
bool hasRawBytes(const QString& name);

// The name for display: every raw byte shown as the visible stand-in U+FFFD
// ("�"). Not reversible; never use it to reach a file.
QString displayName(const QString& name);

// The stand-in character of displayName.
constexpr char16_t rawByteStandIn = 0xFFFD;

// open(2) on a native path (flags as for open, O_CLOEXEC added). -1 with
// errno set on failure. Hand the descriptor to QFile::open(fd, mode,
// QFileDevice::AutoCloseHandle) to read or write the file with Qt.
int openNative(const QString& path, int flags, unsigned mode = 0644);

}  // namespace miotelnik
