#pragma once
// The freedesktop.org Trash: a file moved into the trash of its own file
// system, with the record that lets a file manager put it back.
//
// The home trash ($XDG_DATA_HOME/Trash, ~/.local/share/Trash without it)
// takes the files of its own file system; a file elsewhere goes to the trash
// at the top of its file system: "$top/.Trash/$uid" when "$top/.Trash" is a
// real folder (not a link) with the sticky bit, else "$top/.Trash-$uid"
// (made with mode 0700 when missing). The record info/NAME.trashinfo holds
// the original path (percent-encoded; relative to the top for a top-level
// trash) and the local deletion time; the file itself is renamed into
// files/NAME, by name within its open folder, so no link on its path is
// followed. NAME is the file's own name, or, when the trash holds one of
// that name already, that name with a dot and 16 random hexadecimal digits:
// one more exclusive create, however many files of one name it holds.

#include "platform/UniqueFd.h"

#include <QByteArray>
#include <QtGlobal>

#include <map>

namespace miotelnik {

class Trash {
public:
    // Moves the entry `name` of the open folder `folder` (an O_PATH
    // descriptor will do) into the trash. `device` is the entry's device as
    // just read. 0 when moved; otherwise the errno of what failed (EXDEV:
    // no trash on the file's own file system could be used), and the entry
    // stays where it was.
    int moveIn(int folder, const QByteArray& name, quint64 device);

    // The name the last moved entry got in files/ and the trash folder that
    // holds it.
    const QByteArray& lastName() const { return m_lastName; }
    const QByteArray& lastTrashFolder() const { return m_lastFolder; }

    // The home trash folder as the environment names it.
    static QByteArray homeTrashPath();

private:
    struct Bin {
        QByteArray path;       // the trash folder
        QByteArray topDir;     // empty: the home trash (absolute paths recorded)
        UniqueFd files;
        UniqueFd info;
        int error = 0;         // set when no trash could be used for the device
    };
    Bin& binFor(quint64 device, const QByteArray& folderPath);

    std::map<quint64, Bin> m_bins;
    QByteArray m_lastName;
    QByteArray m_lastFolder;
};

}  // namespace miotelnik
