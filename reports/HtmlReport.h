#pragma once
// The HTML report of the run ("Exportuj raport do HTMa"): a fixed document
// with the statistics counters and the HTML block of every file deleted so
// far, saved as the chosen name + "_" + stamp + ".htm" in windows-1250 (as it
// declares), characters outside that code page as numeric references.

#include "platform/Prompts.h"
#include "reports/RunRecord.h"
#include "reports/TextFiles.h"

#include <QDateTime>
#include <QLocale>
#include <QString>
#include <QtGlobal>
#include <QStringList>
#include <functional>
#include <optional>

namespace miotelnik {

inline constexpr const char* reportExportedText = QT_TRANSLATE_NOOP("Miotelnik", "Wyeksportowano raport");  // Label12

// The save dialog ExportHTML: "Zapisz raport", "Strona HTML|*.htm", initial
// name "Lista", no default extension.
FileDialogRequest exportHtmlDialogRequest();

// "dd MMMM yyyy" (full month name of the locale) + ",    " + the long time.
QString reportGeneratedText(const QDateTime& now, const QLocale& locale);

// The lines of the document as they stand in the file: lines 1 to 86, the
// HTML blocks, one empty line, lines 88 to 92. Every inserted value is
// HTML-escaped.
QStringList htmlReportLines(const RunRecord& record, const QDateTime& now, const QLocale& locale);

// chosen + "_" + stamp + ".htm", also when chosen already ends in ".htm".
QString htmlReportPath(const QString& chosenName, const QString& stamp);

// windows-1250 with "&#N;" references, CR LF after every line.
QByteArray htmlReportBytes(const QStringList& lines);

struct HtmlExportResult {
    std::optional<QString> path;     // the file written; nothing when cancelled or failed
    std::optional<FileError> error;  // the report could not be written: show it

    // Label12 afterwards: "Wyeksportowano raport", unless writing failed
    // (then the label keeps its text).
    std::optional<QString> statusText() const
    {
        if (error)
            return std::nullopt;
        return QString::fromUtf8(reportExportedText);
    }
};

// Export report (RaportHTMLClick): compose with the time now, ask for the
// name, save under it with the stamp read after the dialog.
HtmlExportResult exportHtmlReport(Prompts& prompts, const RunRecord& record, const QDateTime& now,
                                  const QLocale& locale, const std::function<QString()>& currentStamp);

}  // namespace miotelnik
