#include "cleanup/Deletion.h"

#include "platform/FileAttributes.h"
#include "platform/FolderReader.h"
#include "platform/NativeName.h"
#include "platform/OpenFiles.h"
#include "results/RiskAssessment.h"

namespace miotelnik {

namespace {

// A regular file, or anything else at the path (a link, a folder): links are
// not followed, so a link itself counts as there.
bool somethingAt(const QString& path)
{
    EntryFacts facts;
    return factsAt(path, facts);
}

}  // namespace

DeleteOutcome deleteFoundFile(const QString& path, const OpenFiles& openFiles)
{
    if (!somethingAt(path))
        return DeleteOutcome::AlreadyGone;
    if (openFiles.isOpen(path))
        return DeleteOutcome::InUse;
    const std::optional<quint32> attributes = readAttributes(path);
    if (attributes && (*attributes & fa::ReadOnly))
        return DeleteOutcome::ReadOnly;
    if (removeNative(path) == 0)
        return DeleteOutcome::Deleted;
    // Removed meanwhile by someone else: as good as gone.
    return somethingAt(path) ? DeleteOutcome::Refused : DeleteOutcome::AlreadyGone;
}

QString keptFileText(DeleteOutcome outcome)
{
    switch (outcome) {
    case DeleteOutcome::InUse: return QStringLiteral("Plik jest w użyciu - nie usunięto !");
    case DeleteOutcome::ReadOnly: return QStringLiteral("Plik tylko do odczytu - nie usunięto !");
    case DeleteOutcome::Refused: return QStringLiteral("Nie można usunąć pliku !");
    case DeleteOutcome::Deleted:
    case DeleteOutcome::AlreadyGone: break;
    }
    return {};
}

QString deletedSelectionText(qsizetype kept)
{
    if (kept == 0)
        return QStringLiteral("Usunięto zaznaczone pliki");
    return QStringLiteral("Nie usunięto: ") + fileCountText(kept);
}

DeletedFile recordedFile(const Assessment* lastAssessment, const QString& rowPath)
{
    if (lastAssessment && lastAssessment->path == rowPath)
        return deletedFileFrom(*lastAssessment, rowPath);
    DeletedFile file;
    file.name = rowPath.mid(rowPath.lastIndexOf(u'/') + 1);
    file.path = rowPath;
    file.extension = extensionOf(file.name);
    const QString unknown = QStringLiteral("-");
    file.sizeText = unknown;
    file.comment = unknown;
    file.levelText = unknown;
    file.modifiedText = unknown;
    return file;
}

QString fileCountText(qsizetype count)
{
    return QString::number(count) + QStringLiteral(" plików");
}

qint64 ByteListSum::of(const QStringList& list)
{
    if (list.size() < m_counted) {
        m_counted = 0;
        m_sum = 0;
    }
    for (; m_counted < list.size(); ++m_counted) {
        bool ok = false;
        const qint64 bytes = list[m_counted].toLongLong(&ok);
        if (ok)
            m_sum += bytes;
    }
    return m_sum;
}

}  // namespace miotelnik
