// Writing and reading found-file list files.

#include "reports/FoundFileList.h"

#include "platform/TextCodec.h"

namespace miotelnik {

using namespace Qt::StringLiterals;

namespace {

const QString listFilter = u"Miotelnik Find Files - *.MFF|*.mff"_s;

}  // namespace

QString rowCountText(qsizetype rows)
{
    return QString::number(rows) + u" plików"_s;
}

FileDialogRequest saveListDialogRequest()
{
    FileDialogRequest request;
    request.title = u"Zapisz listę"_s;
    request.filter = listFilter;
    return request;
}

FileDialogRequest openListDialogRequest()
{
    FileDialogRequest request;
    request.title = u"Wczytaj listę wyszukanych plików"_s;
    request.filter = listFilter;
    return request;
}

QString listFilePath(const QString& chosenName)
{
    return chosenName + u".mff"_s;
}

QByteArray listFileBytes(const QStringList& rows)
{
    return crLfText(rows).toUtf8();
}

QStringList listRowsFromBytes(const QByteArray& bytes)
{
    const qsizetype nul = bytes.indexOf('\0');
    const QString text = decodeText(nul < 0 ? bytes : bytes.left(nul));

    QStringList rows;
    qsizetype start = 0;
    const qsizetype size = text.size();
    for (qsizetype i = 0; i < size; ++i) {
        const QChar c = text.at(i);
        if (c != u'\r' && c != u'\n')
            continue;
        rows << text.mid(start, i - start);
        if (c == u'\r' && i + 1 < size && text.at(i + 1) == u'\n')
            ++i;
        start = i + 1;
    }
    if (start < size)
        rows << text.mid(start);
    return rows;
}

std::optional<FileError> saveFoundFileList(const QString& path, const QStringList& rows)
{
    return saveFileBytes(path, listFileBytes(rows));
}

LoadedList loadFoundFileList(const QString& path)
{
    ReadBytes read = readFileBytes(path);
    if (!read.bytes)
        return LoadedList{std::nullopt, read.error};
    return LoadedList{listRowsFromBytes(*read.bytes), {}};
}

ListSaveResult saveListCommand(Prompts& prompts, const QStringList& rows)
{
    ListSaveResult result;
    const std::optional<QString> chosen = prompts.saveFileName(saveListDialogRequest());
    if (!chosen)
        return result;
    const QString path = listFilePath(*chosen);
    result.error = saveFoundFileList(path, rows);
    if (!result.error)
        result.path = path;
    return result;
}

ListLoadResult loadListCommand(Prompts& prompts)
{
    ListLoadResult result;
    const std::optional<QString> chosen = prompts.openFileName(openListDialogRequest());
    if (!chosen)
        return result;
    LoadedList loaded = loadFoundFileList(*chosen);
    if (loaded.rows)
        result.rows = std::move(loaded.rows);
    else
        result.error = std::move(loaded.error);
    return result;
}

}  // namespace miotelnik
