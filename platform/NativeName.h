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

#include <functional>

namespace miotelnik {

// The bytes of a name or path as text, losslessly.
QString nativeName(QByteArrayView bytes);
// The same text appended to `out` (one allocation at most, none when `out`
// has room for as many characters as there are bytes).
void appendNativeName(QString& out, QByteArrayView bytes);

// The exact bytes of a name or path made by nativeName (or typed by the
// user: ordinary text becomes UTF-8).
QByteArray nativeBytes(const QString& name);

// The same bytes appended to `out`, without a buffer of their own (for long
// lists of paths).
void appendNativeBytes(QByteArray& out, QStringView name);

// True when the text holds a byte that was not valid UTF-8.
bool hasRawBytes(const QString& name);

// The name for display: every raw byte shown as the visible stand-in U+FFFD
// ("�"). Not reversible; never use it to reach a file.
QString displayName(const QString& name);

// The text with its control characters (C0, DEL, C1) made visible as
// escapes: "\n", "\r", "\t", the rest "\x1B" or "\u009B". For showing
// names and titles from outside on a terminal or in a list, where they
// must not move the cursor, set a title or start another line.
QString visibleControls(const QString& text);

// The stand-in character of displayName.
constexpr char16_t rawByteStandIn = 0xFFFD;

// Runs `call` with a folder descriptor and a name that together reach
// `path`: AT_FDCWD and the whole path when the kernel takes it at once, and
// for a path longer than PATH_MAX the folder that holds the last component,
// opened component by component from the root (links not followed), and
// that component. -1 with errno set when the folder cannot be reached;
// otherwise what `call` answers.
int atPath(const QString& path, const std::function<int(int folder, const char* name)>& call);

// open(2) on a native path of any length (flags as for open, O_CLOEXEC
// added). -1 with errno set on failure. Hand the descriptor to QFile::open(fd, mode,
// QFileDevice::AutoCloseHandle) to read or write the file with Qt.
int openNative(const QString& path, int flags, unsigned mode = 0644);

// Removes the file (or link) `path` names; 0, or the errno value.
int removeNative(const QString& path);

// rename(2) of two native paths; 0, or the errno value.
int renameNative(const QString& from, const QString& to);
// The same, but an entry at `to` is never replaced: EEXIST when there is one
// (platform/AnchoredWrite.h, renameNoReplaceAt).
int renameNativeNoReplace(const QString& from, const QString& to);

// Writes the entries of the folder holding `path` to the disk (fsync), so
// that a rename into it outlasts a power loss. 0, or the errno value.
int syncFolderOf(const QString& path);

// Creates the folder and every missing folder above it (mode 0777 less the
// umask). True when a folder is there at the end.
bool makeFolders(const QString& path);

// Gives `to` the permission bits of the regular file `from`; nothing when
// `from` is not a regular file.
void copyPermissions(const QString& from, const QString& to);

}  // namespace miotelnik
