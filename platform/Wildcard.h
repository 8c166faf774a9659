#pragma once
// Wildcard matching exactly as the Windows directory listing does it,
// case-insensitive: the mask is first converted as the listing call converts
// it (trailing dots and blanks dropped, "*.*" alone becomes "*", '?' becomes
// DOS_QM, '*' before '.' becomes DOS_STAR, '.' before '?' or '*' becomes
// DOS_DOT), then matched with the file-system rules for '*', DOS_STAR, DOS_QM
// and DOS_DOT. '[' and ']' are plain characters.

#include <QString>
#include <QStringView>

namespace miotelnik {

bool matchesMask(QStringView name, QStringView mask);

}  // namespace miotelnik
