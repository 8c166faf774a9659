/*
 * Turns names stored in an archive into local restore targets. A name is first classed as Windows
 * or not, and that class decides whether '\' separates folders; storedNameText, fileNamePart and
 * restoreTarget all use this same test. restoreTarget rejects a name with a NUL, a ".." component
 * or a special last part before joining it to the destination. restoreDecision maps a restore mode
 * and the two dates to a yes or no.
 */
#include "backup/RestorePath.h"

#include "platform/NativeName.h"
#include "platform/TextCodec.h"

#include <QStringList>

namespace miotelnik {

namespace {

bool isSeparator(QChar c, bool windows)
{
    return c == QLatin1Char('/') || (windows && c == QLatin1Char('\\'));
}

bool isSpecialName(const QString& part)
{
    return part.isEmpty() || part == QLatin1String(".") || part == QLatin1String("..");
}

}  // namespace

bool isWindowsName(const QString& stored)
{
    if (stored.size() >= 3 && stored[0].isLetter() && stored[0].unicode() < 128
        && stored[1] == QLatin1Char(':') && (stored[2] == QLatin1Char('\\') || stored[2] == QLatin1Char('/')))
        return true;
    return stored.startsWith(QLatin1String("\\\\"));
}

QString storedNameText(const QByteArray& stored)
{
    const QString exact = nativeName(stored);
    if (!hasRawBytes(exact))
        return exact;  // UTF-8
    const QString windows1250 = decodeWindows1250(stored);
    // The windows-1250 reading wins only when that text also looks like a drive or UNC path; a
    // "/home/..." name with invalid UTF-8 keeps its raw bytes.
    return isWindowsName(windows1250) ? windows1250 : exact;
}

QString fileNamePart(const QString& stored)
{
    const bool windows = isWindowsName(stored);
    qsizetype i = stored.size();
    while (i > 0 && !isSeparator(stored[i - 1], windows))
        --i;
    return stored.mid(i);
}

std::optional<QString> restoreTarget(const QString& stored, const QString& destFolder, bool fullPath)
{
    if (stored.contains(QChar(0)))
        return std::nullopt;
    const bool windows = isWindowsName(stored);
    const QString name = fileNamePart(stored);
    if (isSpecialName(name))
        return std::nullopt;

    // Every component, the root left out.
    QString rest = stored;
    if (windows)
        rest = stored.startsWith(QLatin1String("\\\\")) ? stored.mid(2) : stored.mid(3);
    QStringList parts;
    qsizetype start = 0;
    for (qsizetype i = 0; i <= rest.size(); ++i) {
        if (i == rest.size() || isSeparator(rest[i], windows)) {
            const QString part = rest.mid(start, i - start);
            if (part == QLatin1String(".."))
                return std::nullopt;
            if (!part.isEmpty() && part != QLatin1String("."))
                parts << part;
            start = i + 1;
        }
    }

    if (destFolder.isEmpty()) {
        // By this point the parts loop has already refused any "..". The stored text is then
        // returned unchanged, with any "." parts or doubled slashes it holds, and only when it
        // starts with '/'.
        if (windows || !stored.startsWith(QLatin1Char('/')))
            return std::nullopt;
        return stored;
    }
    if (!fullPath)
        return destFolder + name;
    return destFolder + parts.join(QLatin1Char('/'));
}

bool restoreDecision(TRestoreMode mode, bool exists, qint32 targetDate, qint32 storedDate)
{
    switch (mode) {
    case rmAll: return true;
    case rmNoOverwrite: return !exists;
    case rmNewer: return !exists || targetDate < storedDate;
    case rmExisting: return exists;
    case rmExistingNewer: return exists && targetDate < storedDate;
    }
    return false;
}

}  // namespace miotelnik
