#pragma once
// The folders the program works in, as a Linux user expects them.

#include <QString>

namespace miotelnik::folders {

// The user's home folder, with a trailing '/'. Also the default of every
// folder setting and of the folder tree before a choice.
QString home();

// Where the program keeps its own files (the ignore list, the animation clip):
// $XDG_DATA_HOME/miotelnik, default ~/.local/share/miotelnik. No trailing '/'.
// Created when missing.
QString programData();

// Where the settings hives live: $XDG_CONFIG_HOME/miotelnik, default
// ~/.config/miotelnik. No trailing '/'. Created when missing.
QString config();

// The default folder of the backup archives: a folder of the program's own
// inside programData(), "Kopie zapasowe", with a trailing '/'. Hidden under
// home, so a scan of home never walks into it and never offers the program's
// own backups for deletion. Not created here: the backup that first needs it
// makes it (makeDefaultBackups()).
QString defaultBackups();

// Makes the default backup folder when it is missing (private to the user,
// as the program's data folder is). True when it exists afterwards.
bool makeDefaultBackups();

// $TMPDIR, or /tmp. No trailing '/'.
QString temporary();

// The process's current folder. No trailing '/' (except for "/" itself).
QString current();

}  // namespace miotelnik::folders
