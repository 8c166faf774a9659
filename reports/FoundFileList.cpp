// Writing and reading found-file list files.

#include "reports/FoundFileList.h"

#include "platform/Language.h"

#include "platform/FolderReader.h"
#include "platform/NativeName.h"
#include "platform/TextCodec.h"
#include <QCoreApplication>

namespace miotelnik {

using namespace Qt::StringLiterals;

namespace {

// Description and pattern are separated by '|'. The save and open dialogs both use this one
// filter, so they offer the same ".mff" choice.
const QString listFilter = u"Miotelnik Find Files - *.MFF|*.mff"_s;

}  // namespace

QString rowCountText(qsizetype rows)
{
    return fileCountText(rows);
}

FileDialogRequest saveListDialogRequest()
{
    FileDialogRequest request;
    request.title = QCoreApplication::translate("Miotelnik", "Zapisz listę");
    request.filter = listFilter;
    return request;
}

FileDialogRequest openListDialogRequest()
{
    FileDialogRequest request;
    request.title = QCoreApplication::translate("Miotelnik", "Wczytaj listę wyszukanych plików");
    request.filter = listFilter;
    return request;
}

QString listFilePath(const QString& chosenName)
{
    return chosenName + u".mff"_s;
}

QByteArray listFileBytes(const QStringList& rows)
{
    // The exact bytes of every path, also of a name that is not UTF-8.
    return nativeBytes(crLfText(rows));
}

QStringList listRowsFromBytes(const QByteArray& bytes)
{
    // Everything from the first NUL onward is dropped before decoding. With no NUL, indexOf gives
    // -1 and the whole buffer is decoded.
    const qsizetype nul = bytes.indexOf('\0');
    DecodedLines decoded = decodeLines(nul < 0 ? bytes : bytes.left(nul));
    // An empty originals map means no line took the non-UTF-8 path, so the decoded lines go back
    // untouched.
    if (decoded.originals.isEmpty())
        return std::move(decoded.lines);
    // A line that is not UTF-8 and names a file of this system as it
    // stands is that file, whose name is not UTF-8: it keeps its bytes.
    for (QString& line : decoded.lines) {
        // originals is looked up by the decoded line text, so identical decoded lines share one
        // entry. Only absolute paths, those starting with '/', are tried against the file system.
        const auto original = decoded.originals.constFind(line);
        if (original == decoded.originals.constEnd() || !original->startsWith('/'))
            continue;
        const QString exact = nativeName(*original);
        // A line is replaced only when factsAt finds an entry under the exact-bytes name.
        // Otherwise the line keeps the text the decoder gave it.
        if (EntryFacts facts; factsAt(exact, facts))
            line = exact;
    }
    return std::move(decoded.lines);
}

std::optional<FileError> saveFoundFileList(const QString& path, const QStringList& rows)
{
    return saveFileBytes(path, listFileBytes(rows));
}

LoadedList loadFoundFileList(const QString& path)
{
    ReadBytes read = readFileBytes(path);
    // A failed read passes its FileError through unchanged and leaves rows empty. Callers tell
    // failure from success by rows alone.
    if (!read.bytes)
        return LoadedList{std::nullopt, read.error};
    return LoadedList{listRowsFromBytes(*read.bytes), {}};
}

ListSaveResult saveListCommand(Prompts& prompts, const QStringList& rows)
{
    ListSaveResult result;
    const std::optional<QString> chosen = prompts.saveFileName(saveListDialogRequest());
    // A cancelled dialog returns with both path and error empty. path is set only after the bytes
    // were saved, so path and error never both hold.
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
    // The chosen name is read as it stands, with no ".mff" appended, unlike the save command.
    LoadedList loaded = loadFoundFileList(*chosen);
    if (loaded.rows)
        result.rows = std::move(loaded.rows);
    else
        result.error = std::move(loaded.error);
    return result;
}

}  // namespace miotelnik
