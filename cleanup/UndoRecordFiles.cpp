/*
 * Writes and reads the text files of an undo record: the manifest, with one line per archived file
 * and every byte field percent-encoded, and the append-only journal of deletions, Trash moves and
 * the end mark; it also lists, measures and removes record folders. manifestLine builds the
 * tab-separated F line that readManifest parses back, so their field order must change together.
 * readManifest gives up on the whole manifest at a wrong head or a malformed F line, while
 * readJournal keeps everything read up to the first unterminated line.
 */
#include "cleanup/UndoRecordFiles.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

#include "platform/NativeName.h"

namespace miotelnik::undo_record {

QByteArray pct(const QByteArray& bytes)
{
    // With Qt's default set, letters, digits and - . _ ~ stay as they are and all other bytes are
    // encoded, including the tab, newline, comma and '=' that the line formats use as separators.
    return bytes.toPercentEncoding();
}

QByteArray unpct(const QByteArray& text)
{
    return QByteArray::fromPercentEncoding(text);
}

// Fields in order: F, packed flag, path, anchor, mode in octal (e.g. 100644), owner, group, size,
// access and modification times in nanoseconds, device, inode, link group, and name=value
// attributes joined by commas; 14 fields, the count readManifest requires.
QByteArray manifestLine(const ManifestFile& file)
{
    QByteArray xattrs;
    for (const auto& [name, value] : file.attributes) {
        if (!xattrs.isEmpty())
            xattrs += ',';
        xattrs += pct(name) + '=' + pct(value);
    }
    const OpenFileFacts& f = file.facts;
    QByteArray line = "F\t";
    line += (file.packed ? "1\t" : "0\t") + pct(file.path) + '\t' + pct(file.anchor) + '\t';
    line += QByteArray::number(f.mode, 8) + '\t' + QByteArray::number(f.owner) + '\t' + QByteArray::number(f.group)
            + '\t' + QByteArray::number(f.size) + '\t' + QByteArray::number(f.accessedNs) + '\t'
            + QByteArray::number(f.modifiedNs) + '\t' + QByteArray::number(f.device) + '\t'
            + QByteArray::number(f.inode) + '\t' + QByteArray::number(file.linkGroup) + '\t' + xattrs + '\n';
    return line;
}

std::optional<Manifest> readManifest(const QString& recordFolder, bool withFiles)
{
    QFile file(recordFolder + u'/' + kManifest);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    // The first line must be exactly the head; any other text or version makes the manifest
    // unreadable.
    if (file.readLine().trimmed() != kManifestHead)
        return std::nullopt;
    Manifest manifest;
    while (!file.atEnd()) {
        QByteArray line = file.readLine();
        if (line.endsWith('\n'))
            line.chop(1);
        const QList<QByteArray> fields = line.split('\t');
        if (fields.isEmpty())
            continue;
        // Unknown keys and header lines with the wrong field count are passed over without failing
        // the read.
        if (fields[0] == "when" && fields.size() == 2)
            manifest.when = QDateTime::fromMSecsSinceEpoch(fields[1].toLongLong());
        else if (fields[0] == "folder" && fields.size() == 2)
            manifest.folder = nativeName(unpct(fields[1]));
        else if (fields[0] == "how" && fields.size() == 2)
            manifest.how = QString::fromUtf8(unpct(fields[1]));
        else if (fields[0] == "F" && withFiles) {
            // With withFiles false, F lines are not parsed at all, so a damaged file list does not
            // stop list() and prune() from reading the header.
            if (fields.size() != 14)
                return std::nullopt;
            ManifestFile entry;
            entry.packed = fields[1] == "1";
            entry.path = unpct(fields[2]);
            entry.anchor = unpct(fields[3]);
            // Base 8, matching how manifestLine writes the mode.
            entry.facts.mode = fields[4].toUInt(nullptr, 8);
            entry.facts.owner = fields[5].toUInt();
            entry.facts.group = fields[6].toUInt();
            entry.facts.size = fields[7].toLongLong();
            entry.facts.accessedNs = fields[8].toLongLong();
            entry.facts.modifiedNs = fields[9].toLongLong();
            entry.facts.device = fields[10].toULongLong();
            entry.facts.inode = fields[11].toULongLong();
            entry.linkGroup = fields[12].toLongLong();
            if (!fields[13].isEmpty()) {
                for (const QByteArray& pair : fields[13].split(',')) {
                    const qsizetype eq = pair.indexOf('=');
                    // Pairs with no '=' or an empty name are dropped; as names and values are
                    // percent-encoded, the first '=' is always the separator.
                    if (eq > 0)
                        entry.attributes.append({unpct(pair.left(eq)), unpct(pair.mid(eq + 1))});
                }
            }
            manifest.files.append(entry);
        }
    }
    return manifest;
}

Journal readJournal(const QString& recordFolder)
{
    Journal journal;
    QFile file(recordFolder + u'/' + kJournal);
    if (!file.open(QIODevice::ReadOnly))
        return journal;
    while (!file.atEnd()) {
        QByteArray line = file.readLine();
        // A last line without a newline was not fully written; it and anything after it are
        // ignored.
        if (!line.endsWith('\n'))
            break;  // cut off by a crash
        line.chop(1);
        const QList<QByteArray> fields = line.split('\t');
        if (fields[0] == "D" && fields.size() == 2)
            journal.deleted.append(fields[1].toLongLong());
        else if (fields[0] == "T" && fields.size() == 6)
            journal.trashed.append({unpct(fields[1]), unpct(fields[2]), unpct(fields[3]), unpct(fields[4]),
                                    fields[5].toLongLong()});
        else if (fields[0] == "E")
            journal.ended = true;
    }
    return journal;
}

qint64 folderBytes(const QString& folder)
{
    qint64 bytes = 0;
    // Files, hidden ones too, in all subfolders; folders themselves add nothing.
    QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        it.next();
        bytes += it.fileInfo().size();
    }
    return bytes;
}

QStringList recordIds(const QString& store)
{
    // Sorted by name; record ids begin with a yyyyMMdd-HHmmss stamp, so this is oldest first.
    QStringList ids = QDir(store).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
    return ids;
}

bool removeRecord(const QString& folder)
{
    // The whole folder with all its files; false when any part of it could not be removed.
    return QDir(folder).removeRecursively();
}

}  // namespace miotelnik::undo_record
