#pragma once
// The files of an undo record and how they are written and read (see
// UndoStore.h): shared by the record, the store and the undo itself.

#include "platform/FileRecord.h"

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace miotelnik::undo_record {

inline const QString kArchive = QStringLiteral("pliki.backup");
inline const QString kManifest = QStringLiteral("manifest");
inline const QString kComplete = QStringLiteral("complete");
inline const QString kJournal = QStringLiteral("journal");
inline const QString kSummary = QStringLiteral("summary");
inline const QByteArray kManifestHead = "MIOTELNIK-UNDO 1";

// Bytes as the record's text files hold them: percent-encoded, so a tab,
// a line break or a byte that is not UTF-8 never breaks a line.
QByteArray pct(const QByteArray& bytes);
QByteArray unpct(const QByteArray& text);

// One file of the manifest, in archive order.
struct ManifestFile {
    QByteArray path;
    QByteArray anchor;
    OpenFileFacts facts;
    ExtendedAttributes attributes;
    qint64 linkGroup = -1;
    bool packed = false;  // its data is whole in the archive
};

struct Manifest {
    QDateTime when;
    QString folder;
    QString how;
    QList<ManifestFile> files;
};

QByteArray manifestLine(const ManifestFile& file);
// Nothing when the manifest is missing or damaged; the files only when asked.
std::optional<Manifest> readManifest(const QString& recordFolder, bool withFiles);

// What the journal says: the removed entries (D), the files moved to the
// Trash (T), and whether the cleaning ended (E); without E it was cut short
// and any packed file may be gone.
struct TrashMove {
    QByteArray path;
    QByteArray anchor;
    QByteArray trashFolder;
    QByteArray trashName;
    qint64 size = 0;
};
struct Journal {
    QList<qsizetype> deleted;
    QList<TrashMove> trashed;
    bool ended = false;
};
Journal readJournal(const QString& recordFolder);

qint64 folderBytes(const QString& folder);
QStringList recordIds(const QString& store);
bool removeRecord(const QString& folder);

}  // namespace miotelnik::undo_record
