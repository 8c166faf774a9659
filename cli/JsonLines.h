#pragma once
// --json: one compact JSON object a line. A path is the "path" text when its
// bytes are UTF-8; otherwise "path" is the name for display (U+FFFD for each
// byte that is not UTF-8) and "path_base64" holds the exact bytes, so that
// nothing is lost: `.path_base64 // .path` in jq is always the name.

#include "results/RiskAssessment.h"

#include <QByteArray>
#include <QJsonObject>
#include <QString>

#include <optional>

namespace miotelnik::cli {

// The object's text and a line feed.
QByteArray jsonLine(const QJsonObject& object);

// `object` with the path under `key` (and `key`_base64 when needed).
void putPath(QJsonObject& object, const QString& path, const QString& key = QStringLiteral("path"));

// {"path": ..., "size": ..., "level": ..., "comment": ...} of a file: the
// level's word ("low" ... "very-high") and the comment as the details show
// them. Only the path when the file is gone (and `level` then nothing).
QJsonObject fileObject(const QString& path, std::optional<RiskLevel>* level = nullptr);

}  // namespace miotelnik::cli
