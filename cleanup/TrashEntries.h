#pragma once
// The user's own Trash as a place files are deleted from: an entry of the
// Trash is its file (or folder) in files/ together with its record in info/,
// so once the last file of files/NAME is gone, the folders it leaves and the
// record info/NAME.trashinfo go too. Nothing outside the Trash is reached:
// every step goes below the Trash folder without following a link.

#include <QByteArray>
#include <QString>

#include <utility>

namespace miotelnik {

class HomeTrashEntries {
public:
    // The home trash as the environment names it now.
    HomeTrashEntries();
    explicit HomeTrashEntries(QByteArray trashFolder) : m_trash(std::move(trashFolder)) {}

    // Whether `path` lies in the Trash (files/ or info/): moving such a file
    // into the Trash would only put it back; it is deleted instead.
    bool holds(const QString& path) const;

    // After a file below files/ was removed: when its entry files/NAME holds
    // no file any more, its empty folders and its record go. True when the
    // record went (or there was none to remove).
    bool tidyAfterRemoval(const QString& removedPath) const;

private:
    QByteArray m_trash;  // no trailing '/'
};

}  // namespace miotelnik
