#pragma once
// Whether a program holds a profile lock: a browser marks the profile it
// runs on with a lock beside it, and its caches must not be emptied under it.
// Chromium's is a symbolic link naming "HOST-PID"; Firefox's "lock" is a link
// naming "ADDRESS:+PID" and its ".parentlock" a file it holds an fcntl lock
// on. A link's owner runs when that process is alive here; a link written on
// another host cannot be checked and counts as held.

#include <QString>

namespace miotelnik {

struct ProfileLock {
    enum class State { None, Stale, Held };
    State state = State::None;
    QString owner;  // what the link names ("HOST-PID"), or "PID" of an fcntl lock
};

ProfileLock readProfileLock(const QString& path);

// This machine's host name, as a browser writes it into its lock.
QString localHostName();

// Whether the program runs as the superuser (root-only cache locations).
bool runningAsRoot();

}  // namespace miotelnik
