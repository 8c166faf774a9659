/*
 * Produces the --json output. jsonLine turns an object into one compact line ending in a line
 * feed. putPath stores a path either as plain text or, when it carries raw bytes, as a display
 * name plus the base64 of its native bytes. fileObject builds a file's object from a fresh lookup
 * and risk assessment.
 */
#include "cli/JsonLines.h"

#include "cli/CommandLine.h"
#include "platform/Language.h"
#include "platform/NativeName.h"
#include "results/FileLookup.h"

#include <QJsonDocument>

namespace miotelnik::cli {

QByteArray jsonLine(const QJsonObject& object)
{
    return QJsonDocument(object).toJson(QJsonDocument::Compact) + '\n';
}

void putPath(QJsonObject& object, const QString& path, const QString& key)
{
    if (!hasRawBytes(path)) {
        object.insert(key, path);
        return;
    }
    object.insert(key, displayName(path));
    object.insert(key + QStringLiteral("_base64"), QString::fromLatin1(nativeBytes(path).toBase64()));
}

QJsonObject fileObject(const QString& path, std::optional<RiskLevel>* level)
{
    QJsonObject object;
    putPath(object, path);
    const std::optional<FileFacts> facts = lookUpFile(path);
    // A file gone since the scan yields only its path, and *level is left untouched.
    if (!facts)
        return object;
    const Assessment assessment = assessRisk(*facts, screenLocale(), currentLanguage());
    if (level)
        *level = assessment.level;
    object.insert(QStringLiteral("size"), facts->size);
    object.insert(QStringLiteral("level"), riskLevelWord(assessment.level));
    object.insert(QStringLiteral("comment"), assessment.comment);
    return object;
}

}  // namespace miotelnik::cli
