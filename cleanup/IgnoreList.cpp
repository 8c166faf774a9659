// The ignore list's file, its pass over the results and its edits.

#include "cleanup/IgnoreList.h"

#include "platform/NativeName.h"
#include "platform/TextCodec.h"
#include "reports/FoundFileList.h"

#include <QFileInfo>
#include <QHash>
#include <QCoreApplication>

namespace miotelnik {

using namespace Qt::StringLiterals;

// Adds a slash only when the folder lacks one, so "/data" and "/data/" both give
// "/data/ignoral.dat"; an empty folder gives "/ignoral.dat".
QString ignoreListPath(const QString& folder)
{
    QString path = folder;
    if (!path.endsWith(u'/'))
        path += u'/';
    return path + QLatin1StringView(ignoreListFileName);
}

QString ignoreTabDescription()
{
    return QCoreApplication::translate("Miotelnik", "Lista ta udostępnia nazwy plików (wraz z pełną ścieżką), które są ignorowane przy "
           "wyszukiwaniu plików tymczasowych. Umożliwia ona m.in. większe bezpieczeństwo przy usuwaniu "
           "plików o podwyższonym niebezpieczeństwie niestabilności systemu.");
}

MessageRequest clearIgnoreListRequest()
{
    MessageRequest request;
    request.title = u"Miotelnik"_s + QString(27, u' ');
    request.text = QCoreApplication::translate("Miotelnik", "Czy napewno chcesz usunąć całą listę ignorowanych plików ?");
    request.icon = PromptIcon::Warning;
    request.buttons = PromptButton::Yes | PromptButton::No;
    request.defaultButton = PromptButton::Yes;
    return request;
}

QStringList ignoreListEntriesFromBytes(const QByteArray& bytes)
{
    return decodeLines(bytes).lines;
}

// The break follows every entry, the last one included, so entries [a, b] give "a\r\nb\r\n".
QByteArray ignoreListBytes(const QStringList& entries, const DecodedLines* originals)
{
    QByteArray bytes;
    for (const QString& entry : entries)
        bytes += (originals ? originals->encode(entry) : nativeBytes(entry)) + "\r\n";
    return bytes;
}

// Example: base [a, b], entries [a, c] (the user dropped b and added c) and now [a, b, d] (another
// writer added d) give [a, d, c]. The result keeps now's order, takes out the user's removals and
// appends the user's additions.
QStringList mergedIgnoreList(const QStringList& base, const QStringList& entries, const QStringList& now)
{
    if (now == base)
        return entries;
    // Counted, since an entry may stand in the list more than once.
    QHash<QString, int> removed;
    for (const QString& entry : base)
        ++removed[entry];
    QHash<QString, int> added;
    // After this loop, removed holds only the base entries the user dropped, and added holds the
    // entries beyond base's count. So entries [c, c] on an empty base add two copies of c.
    for (const QString& entry : entries) {
        if (auto it = removed.find(entry); it != removed.end() && it.value() > 0)
            --it.value();  // kept by the user
        else
            ++added[entry];
    }
    QStringList merged;
    // An entry of now that was never in base stays. An entry the other writer removed stays gone,
    // even when the user kept it.
    for (const QString& entry : now) {
        if (auto it = removed.find(entry); it != removed.end() && it.value() > 0) {
            --it.value();  // the user removed it
            continue;
        }
        merged << entry;
    }
    for (const QString& entry : entries) {
        if (auto it = added.find(entry); it != added.end() && it.value() > 0) {
            --it.value();
            merged << entry;
        }
    }
    return merged;
}

IgnoreListRead readIgnoreList(const QString& path)
{
    if (!QFileInfo::exists(path))
        return {DecodedLines(), {}};
    ReadBytes read = readFileBytes(path);
    if (!read.bytes)
        return {std::nullopt, read.error};
    return {decodeLines(*read.bytes), {}};
}

IgnoreListFile::Loaded IgnoreListFile::load()
{
    // Cleared first, so a failed load also disables save() after an earlier successful load.
    m_loaded = false;
    if (!QFileInfo::exists(m_path)) {
        if (std::optional<FileError> error = saveFileBytes(m_path, {}))
            return {std::nullopt, *error};
        m_loaded = true;
        m_base.clear();
        // Reset so that originals from an earlier load are not written into the new file.
        m_decoded = {};
        return {QStringList(), {}};
    }
    IgnoreListRead read = readIgnoreList(m_path);
    if (!read.lines)
        return {std::nullopt, read.error};
    m_loaded = true;
    m_decoded = std::move(*read.lines);
    m_base = m_decoded.lines;
    return {m_base, {}};
}

std::optional<FileError> IgnoreListFile::save(const QStringList& entries)
{
    if (!m_loaded)
        return std::nullopt;
    // Read again so that entries written by others since base survive the merge. When the file is
    // gone, now stays empty, and every base entry the user did not add again is dropped.
    QStringList now;
    if (QFileInfo::exists(m_path)) {
        ReadBytes read = readFileBytes(m_path);
        if (!read.bytes)
            return read.error;  // never written over a file that cannot be read
        DecodedLines current = decodeLines(*read.bytes);
        now = current.lines;
        // Originals of the current file join m_decoded, so non-UTF-8 lines that another writer
        // added are written back with their own bytes.
        for (auto it = current.originals.cbegin(); it != current.originals.cend(); ++it)
            m_decoded.originals.insert(it.key(), it.value());
    }
    const QStringList merged = mergedIgnoreList(m_base, entries, now);
    if (std::optional<FileError> error = saveFileBytes(m_path, ignoreListBytes(merged, &m_decoded)))
        return error;
    // Set only after a successful write, so after a failed save the next merge still compares
    // against the state last loaded or written.
    m_base = merged;
    return std::nullopt;
}

QString IgnorePassResult::ignoredCountText() const
{
    return rowCountText(ignored());
}

QString IgnorePassResult::foundCountText() const
{
    return rowCountText(kept.size());
}

// Example: rows [x, x, y] with entries [x] keep [x, y]. The first x uses the entry up, so before
// is 3 and ignored() is 1.
IgnorePassResult ignorePass(const QStringList& rows, const QStringList& entries, const DecodedLines* originals)
{
    // Equal entries are interchangeable, so the working copy of the list is
    // kept as a count per text: a row drops while its text has a count left.
    // An entry read from a line that was not UTF-8 names the file of those
    // exact bytes.
    QHash<QString, qsizetype> unused;
    unused.reserve(entries.size());
    for (const QString& entry : entries) {
        // An entry with original bytes is counted under nativeName of those bytes rather than
        // under its decoded text, so it matches the row of that exact file.
        const auto original = originals ? originals->originals.constFind(entry) : QHash<QString, QByteArray>::const_iterator();
        if (originals && original != originals->originals.constEnd())
            ++unused[nativeName(original.value())];
        else
            ++unused[entry];
    }

    IgnorePassResult result;
    result.before = rows.size();
    if (unused.isEmpty()) {
        result.kept = rows;  // nothing to drop: the rows as they are, shared
        return result;
    }
    result.kept.reserve(rows.size());
    for (const QString& row : rows) {
        const auto found = unused.find(row);
        if (found != unused.end() && found.value() > 0)
            --found.value();
        else
            result.kept << row;
    }
    return result;
}

QString CheckedRowsTaken::leftCountText() const
{
    return rowCountText(left);
}

CheckedRowsTaken takeCheckedRows(const QStringList& rows, const QList<bool>& checked)
{
    CheckedRowsTaken taken;
    // Walking backwards makes removed descending, so the caller can delete rows one at a time
    // without shifting the indexes still to come. Rows [a, b, c] with checks [1, 0, 1] give added
    // [c, a], removed [2, 0] and left 1; a row past the end of checked counts as unchecked.
    for (qsizetype i = rows.size() - 1; i >= 0; --i) {
        if (i < checked.size() && checked.at(i)) {
            taken.added << rows.at(i);
            taken.removed << i;
        }
    }
    taken.left = rows.size() - taken.removed.size();
    return taken;
}

OwnEntryOutcome ownEntryOutcome(const QStringList& entries, const QString& text)
{
    // Tested before the lookup, so an empty text is Empty even when the list holds an empty entry.
    // The comparison is exact, untrimmed and case-sensitive.
    if (text.isEmpty())
        return OwnEntryOutcome::Empty;
    return entries.contains(text, Qt::CaseSensitive) ? OwnEntryOutcome::AlreadyListed : OwnEntryOutcome::Added;
}

}  // namespace miotelnik
