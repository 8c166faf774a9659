// The texts one deletion adds to the run lists.

#include "reports/DeletionEntries.h"

#include "results/RiskAssessment.h"

namespace miotelnik {

using namespace Qt::StringLiterals;

// Copies the assessment's display texts field by field; the path comes from the row being deleted,
// not from the assessment.
DeletedFile deletedFileFrom(const Assessment& assessment, const QString& rowPath)
{
    return DeletedFile{assessment.name,    rowPath,
                       assessment.extension, assessment.sizeText,
                       assessment.comment, assessment.levelText,
                       assessment.modifiedText};
}

QStringList logBlockLines(const DeletedFile& file)
{
    // The leading empty line and the closing row of 28 underscores separate one file's block from
    // the next once logBlocks joins them.
    return {
        QString(),
        u"Plik: "_s + file.name,
        locationLine(file.path),
        u"Typ pliku: "_s + file.extension,
        u"Rozmiar: "_s + file.sizeText,
        u"Komentarz: "_s + file.comment,
        u"Ryzyko przy usuwaniu: "_s + file.levelText,
        u"Data modyfikacji: "_s + file.modifiedText,
        file.trashed ? u"Opis do pliku: Przeniesiony do Kosza"_s : u"Opis do pliku: Brak opisu do pliku"_s,
        QString(28, u'_'),
    };
}

QString locationLine(const QString& path)
{
    // Shared by the detailed log block and the path-only list, so both write the same caption.
    return u"Lokalizacja: "_s + path;
}

QStringList htmlBlockLines(const DeletedFile& file, Language language)
{
    // A caption in the report's language: the Polish one exactly as given.
    auto t = [language](const char* polish) { return inLanguage(language, polish); };
    // Only the comment and the risk level go through translation in English; the name, path,
    // extension, size and date are printed as stored.
    const auto value = [language](const QString& polish) {
        return language == Language::Polish ? polish : translated(polish);
    };
    // A value is text inside a span: escaped, so a name such as
    // "<img src=x onerror=...>.tmp" shows as itself and runs nothing.
    auto span = [](const QString& value) {
        // toHtmlEscaped turns '&' into "&amp;", so a path with '&' reads correctly on the page.
        return u"<span class=\"style6\">"_s + value.toHtmlEscaped() + u"</span>"_s;
    };
    // The first row fixes the four column widths (10, 10, 166 and 559); the rows after it leave
    // the first two cells empty so the caption and the value line up under them.
    return {
        u"<TABLE>"_s,
        u"  <TR>"_s,
        u"    <TD WIDTH=10>"_s,
        u"    <TD WIDTH=10>"_s,
        u"    <TD WIDTH=166>"_s,
        u"    <TD WIDTH=559>"_s,
        u"  <TR>"_s,
        u"    <TD>"_s,
        u"    <TD>"_s,
        u"    <TD>"_s + t(QT_TRANSLATE_NOOP("Miotelnik", "Nazwa pliku :")),
        u"    <TD>"_s + span(file.name),
        u"  <TR>"_s,
        u"      <TD>"_s,
        u"      <TD>"_s,
        u"      <TD>"_s + t(QT_TRANSLATE_NOOP("Miotelnik", "Lokalizacja:")) + u"&nbsp;&nbsp;"_s,
        u"      <TD>"_s + span(file.path),
        u"  <TR>"_s,
        u"    <TD>"_s,
        u"    <TD>"_s,
        u"    <TD> "_s + t(QT_TRANSLATE_NOOP("Miotelnik", "Rozszerzenie pliku:")),
        u"    <TD>"_s + span(file.extension),
        u"          <TR>"_s,
        u"            <TD>"_s,
        u"            <TD>"_s,
        u"            <TD> "_s + t(QT_TRANSLATE_NOOP("Miotelnik", "Rozmiar:")) + u"&nbsp;&nbsp;"_s,
        u"            <TD>"_s + span(file.sizeText),
        u"          <TR>"_s,
        u"            <TD>"_s,
        u"            <TD>"_s,
        u"            <TD> "_s + t(QT_TRANSLATE_NOOP("Miotelnik", "Komentarz:")) + u"&nbsp;"_s,
        // A file moved into the Trash says so after its comment.
        u"            <TD>"_s + span(file.trashed ? value(file.comment) + t(QT_TRANSLATE_NOOP("Miotelnik", " (przeniesiony do Kosza)"))
                                                    : value(file.comment)),
        u"          <TR>"_s,
        u"            <TD>"_s,
        u"            <TD>"_s,
        u"            <TD> "_s + t(QT_TRANSLATE_NOOP("Miotelnik", "Ryzyko po usunięciu:")),
        u"            <TD>"_s + span(value(file.levelText)) + u"<TR>"_s,
        u"            <TD>"_s,
        u"            <TD>"_s,
        u"            <TD> "_s + t(QT_TRANSLATE_NOOP("Miotelnik", "Data modyfikacji:")),
        u"            <TD>"_s + span(file.modifiedText) + u"<TR>"_s,
        u"            <TD>"_s,
        u"<p>&nbsp; </p>"_s,
        u"  </TABLE>"_s,
    };
}

QString deletedListLine(const QString& path)
{
    // Only the path is escaped; the colour and the paragraph mark-up are fixed.
    return u"<p align=\"left\"><font color=\"#FFCC33\">"_s + path.toHtmlEscaped() + u"</font></p>"_s;
}

namespace {

// The lines of every record, `perFile` lines each, in deletion order.
template <typename Lines>
QStringList linesOf(const QList<DeletedFile>& files, qsizetype perFile, Lines lines)
{
    QStringList all;
    // perFile only sizes the reservation: a callback that returns more or fewer lines still gives
    // the right list.
    all.reserve(files.size() * perFile);
    for (const DeletedFile& file : files)
        all += lines(file);
    return all;
}

}  // namespace

QStringList logBlocks(const RunLists& lists)
{
    // Ten matches the line count of logBlockLines; a different count would only change the
    // reservation.
    return linesOf(lists.files, 10, logBlockLines);
}

QStringList locations(const RunLists& lists)
{
    return linesOf(lists.files, 1, [](const DeletedFile& file) { return locationLine(file.path); });
}

QStringList htmlBlocks(const RunLists& lists, Language language)
{
    // 43 matches the line count of htmlBlockLines.
    return linesOf(lists.files, 43, [language](const DeletedFile& file) { return htmlBlockLines(file, language); });
}

QStringList deletedList(const RunLists& lists)
{
    return linesOf(lists.files, 1, [](const DeletedFile& file) { return deletedListLine(file.path); });
}

}  // namespace miotelnik
