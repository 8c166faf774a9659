#pragma once
// What tells one file from another on this machine: its device and inode.

#include <QtGlobal>

namespace miotelnik {

struct FileIdentity {
    quint64 device = 0;
    quint64 inode = 0;
    // False for the default value: no identity recorded.
    bool known() const { return device != 0 || inode != 0; }
    friend bool operator==(const FileIdentity&, const FileIdentity&) = default;
};

}  // namespace miotelnik
