#pragma once
// DOS attribute words for files on Linux:
//   read-only (0x01)  the owner has no write permission;
//   hidden    (0x02)  the name begins with '.';
//   archive   (0x20)  set unless the program cleared it since the file last
//                     changed (a user extended attribute remembers the file's
//                     modification time and size at clearing; without user
//                     extended attributes archive stays set);
//   compressed(0x800) the file system's compression flag, where it has one;
//   folder    (0x10)  a folder.
// System (0x04) and temporary (0x100) never occur. A word of 0 reads as
// normal (0x80).

#include <QString>
#include <QtGlobal>
#include <optional>

namespace miotelnik {

namespace fa {
inline constexpr quint32 ReadOnly = 0x01;
inline constexpr quint32 Hidden = 0x02;
inline constexpr quint32 SysFile = 0x04;
inline constexpr quint32 VolumeId = 0x08;
inline constexpr quint32 Directory = 0x10;
inline constexpr quint32 Archive = 0x20;
inline constexpr quint32 Normal = 0x80;
inline constexpr quint32 Temporary = 0x100;
inline constexpr quint32 Compressed = 0x800;
}  // namespace fa

// The attribute word of a file or folder (links are not followed); nothing
// when the path does not exist or cannot be examined.
std::optional<quint32> readAttributes(const QString& path);

// "Clear all attributes": gives the owner write permission and clears the
// archive flag. Cannot unhide a dot file and never renames. False on failure
// and for anything but a regular file or folder (a link is left alone).
bool clearAllAttributes(const QString& path);

// The same on a regular file or folder already opened (for reading): acts on
// that very file, whatever its name leads to meanwhile.
bool clearAllAttributesOpen(int fd);

// The same on the entry `name` of an open folder (`folderFd`), a link not
// followed: acts on the regular file the folder lists under that name now,
// never on what a link swapped in for it leads to. False for anything but a
// regular file, and when it cannot be changed.
bool clearAllAttributesAt(int folderFd, const char* name);

// Clears only the archive flag; the permissions stay as they were. True also
// where the file system keeps no user extended attributes (archive then
// simply stays set). False for anything but a regular file or folder.
bool clearArchive(const QString& path);

}  // namespace miotelnik
