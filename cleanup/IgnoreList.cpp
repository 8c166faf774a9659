// The ignore list's file, its pass over the results and its edits.

#include "cleanup/IgnoreList.h"

#include "platform/TextCodec.h"
#include "reports/FoundFileList.h"

#include <QFileInfo>
#include <QHash>
#include <QRegularExpression>

namespace miotelnik {

using namespace Qt::StringLiterals;

QString ignoreListPath(const QString& folder)
{
    QString path = folder;
    if (!path.endsWith(u'/'))
        path += u'/';
    return path + QLatin1StringView(ignoreListFileName);
}

QString ignoreTabDescription()
{
    return u"Lista ta udostępnia nazwy plików (wraz z pełną ścieżką), które są ignorowane przy "
           "wyszukiwaniu plików tymczasowych. Umożliwia ona m.in. większe bezpieczeństwo przy usuwaniu "
           "plików o podwyższonym niebezpieczeństwie niestabilności systemu."_s;
}

MessageRequest clearIgnoreListRequest()
{
    MessageRequest request;
    request.title = u"Miotelnik"_s + QString(27, u' ');
    request.text = u"Czy napewno chcesz usunąć całą listę ignorowanych plików ?"_s;
    request.icon = PromptIcon::Warning;
    request.buttons = PromptButton::Yes | PromptButton::No;
    request.defaultButton = PromptButton::Yes;
    return request;
}

QStringList ignoreListEntriesFromBytes(const QByteArray& bytes)
{
    static const QRegularExpression lineEnd(u"\r\n|\r|\n"_s);
    QStringList entries = decodeText(bytes).split(lineEnd);
    // The break after the last line starts no entry (and an empty file has none).
    if (entries.last().isEmpty())
        entries.removeLast();
    return entries;
}

QByteArray ignoreListBytes(const QStringList& entries)
{
    return crLfText(entries).toUtf8();
}

IgnoreListFile::Loaded IgnoreListFile::load()
{
    m_loaded = false;
    if (!QFileInfo::exists(m_path)) {
        if (std::optional<FileError> error = saveFileBytes(m_path, {}))
            return {std::nullopt, *error};
        m_loaded = true;
        return {QStringList(), {}};
    }
    ReadBytes read = readFileBytes(m_path);
    if (!read.bytes)
        return {std::nullopt, read.error};
    m_loaded = true;
    return {ignoreListEntriesFromBytes(*read.bytes), {}};
}

std::optional<FileError> IgnoreListFile::save(const QStringList& entries) const
{
    if (!m_loaded)
        return std::nullopt;
    return saveFileBytes(m_path, ignoreListBytes(entries));
}

QString IgnorePassResult::ignoredCountText() const
{
    return rowCountText(ignored());
}

QString IgnorePassResult::foundCountText() const
{
    return rowCountText(kept.size());
}

IgnorePassResult ignorePass(const QStringList& rows, const QStringList& entries)
{
    // Equal entries are interchangeable, so the working copy of the list is
    // kept as a count per text: a row drops while its text has a count left.
    QHash<QString, qsizetype> unused;
    unused.reserve(entries.size());
    for (const QString& entry : entries)
        ++unused[entry];

    IgnorePassResult result;
    result.before = rows.size();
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
    if (text.isEmpty())
        return OwnEntryOutcome::Empty;
    return entries.contains(text, Qt::CaseSensitive) ? OwnEntryOutcome::AlreadyListed : OwnEntryOutcome::Added;
}

}  // namespace miotelnik
