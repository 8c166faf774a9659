// Saving and reading whole text files.

#include "reports/TextFiles.h"

#include "platform/BoundedRead.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QCoreApplication>

namespace miotelnik {

using namespace Qt::StringLiterals;

namespace {

QString quoted(const QString& path)
{
    // The path is shown with the platform's separators inside translatable quotation marks, so
    // each message names the file as the user sees it.
    return QCoreApplication::translate("Miotelnik", "„%1”").arg(QDir::toNativeSeparators(path));
}

// The likely reason a write into path failed, in Polish; falls back to what
// the system said.
QString saveFailureReason(const QString& path, const QString& systemReason)
{
    const QFileInfo file(path);
    const QFileInfo folder(file.absolutePath());
    // Checks run from the folder outward, and only the first problem found is named. A missing
    // folder is reported before the folder is tested for being a directory or writable.
    if (!folder.exists())
        return QCoreApplication::translate("Miotelnik", "folder %1 nie istnieje").arg(quoted(folder.filePath()));
    if (!folder.isDir())
        return QCoreApplication::translate("Miotelnik", "%1 nie jest folderem").arg(quoted(folder.filePath()));
    if (file.isDir())
        return QCoreApplication::translate("Miotelnik", "pod tą nazwą istnieje folder");
    if (!folder.isWritable())
        return QCoreApplication::translate("Miotelnik", "brak uprawnień do zapisu w folderze %1").arg(quoted(folder.filePath()));
    return systemReason;
}

}  // namespace

QString crLfText(const QStringList& lines)
{
    QString text;
    qsizetype size = 0;
    // The reserve counts each line plus two characters for CR LF. For example, ["a","bc"] gives
    // "a\r\nbc\r\n", 7 characters, and an empty list gives an empty string.
    for (const QString& line : lines)
        size += line.size() + 2;
    text.reserve(size);
    for (const QString& line : lines) {
        text += line;
        text += u"\r\n";
    }
    return text;
}

std::optional<FileError> saveFileBytes(const QString& path, const QByteArray& bytes)
{
    QSaveFile file(path);
    bool ok = file.open(QIODevice::WriteOnly);
    // A short write counts as failure, just like a failed open or commit. The target file stays
    // untouched until commit succeeds.
    if (ok)
        ok = file.write(bytes) == bytes.size();
    if (ok)
        ok = file.commit();
    if (ok)
        return std::nullopt;
    // The reason is built while the save file still reports its error, before cancelWriting is
    // called.
    const QString reason = saveFailureReason(path, file.errorString());
    file.cancelWriting();
    return FileError{path, QCoreApplication::translate("Miotelnik", "Nie można zapisać pliku %1: %2.").arg(quoted(path), reason)};
}

ReadBytes readFileBytes(const QString& path, qint64 maxBytes)
{
    auto failure = [&](const QString& reason) {
        return ReadBytes{std::nullopt,
                         FileError{path, QCoreApplication::translate("Miotelnik", "Nie można odczytać pliku %1: %2.").arg(quoted(path), reason)}};
    };
    const QFileInfo info(path);
    // Missing files and folders are caught before open, so they get their own Polish reasons
    // instead of the system text.
    if (!info.exists())
        return failure(QCoreApplication::translate("Miotelnik", "plik nie istnieje"));
    if (info.isDir())
        return failure(QCoreApplication::translate("Miotelnik", "to jest folder, nie plik"));
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return failure(file.errorString());
    std::optional<QByteArray> bytes = readAtMost(file, maxBytes);
    // The device error is checked before the size result, so a read failure is never reported as
    // the file being too large.
    if (file.error() != QFileDevice::NoError)
        return failure(file.errorString());
    if (!bytes)
        return failure(QCoreApplication::translate("Miotelnik", "plik jest za duży (ponad %1 MB)").arg(maxBytes >> 20));
    return ReadBytes{std::move(bytes), {}};
}

}  // namespace miotelnik
