// Composing and writing the HTML report.

#include "reports/HtmlReport.h"

#include "platform/Language.h"
#include "platform/UserDateTime.h"
#include "platform/TextCodec.h"

#include <QCoreApplication>

namespace miotelnik {

using namespace Qt::StringLiterals;

namespace {

QString style5(const QString& value)
{
    // The value is HTML-escaped before it is wrapped, so a counter text or time containing '<' or
    // '&' cannot break the surrounding markup.
    return u"<span class=\"style5\">"_s + value.toHtmlEscaped() + u"</span>"_s;
}

}  // namespace

FileDialogRequest exportHtmlDialogRequest()
{
    // The filter text is translated as well, so its description follows the program language like
    // the title does.
    FileDialogRequest request;
    request.title = QCoreApplication::translate("Miotelnik", "Zapisz raport");
    request.fileName = u"Lista"_s;
    request.filter = QCoreApplication::translate("Miotelnik", "Strona HTML|*.htm");
    return request;
}

QString reportGeneratedText(const QDateTime& now, const QLocale& locale)
{
    // The date uses the locale's full month name, and the time comes from userLongTime with the
    // same locale. The comma and four spaces between them go into the report verbatim.
    return locale.toString(now.date(), u"dd MMMM yyyy"_s) + u",    "_s
           + userLongTime(now.time(), locale);
}

QStringList htmlReportLines(const RunRecord& record, const QDateTime& now, const QLocale& locale)
{
    // c holds counter texts already formatted by the window, and they are inserted as given, only
    // escaped. The "deleted now" figure is instead counted from record.lists, so it matches the
    // blocks listed further down.
    const RunCounters& c = record.counters;
    // The report speaks the language of its locale; the Polish one is
    // exactly as it always was.
    const Language language = locale.language() == QLocale::Polish ? Language::Polish : Language::English;
    // t maps each Polish source text to the chosen language through inLanguage. The report
    // therefore follows the locale passed in, not the program's own language setting.
    auto t = [language](const char* polish) { return inLanguage(language, polish); };
    QStringList lines;
    // This is only a capacity guess: about 100 fixed lines plus 43 per deleted file. A wrong guess
    // costs reallocations, not correctness.
    lines.reserve(100 + record.lists.deletedCount() * 43);
    // The META tag declares windows-1250, which is the encoding htmlReportBytes produces. Changing
    // one without the other would make browsers misread Polish letters.
    lines << u"<HTML>"_s
          << u"<HEAD>"_s
          << u"<META NAME=\"GENERATOR\" CONTENT=\"Miotelnik\">"_s
          << u"<META HTTP-EQUIV=\"Content-Type\" CONTENT=\"text/html; charset=windows-1250\">"_s
          << u"</HEAD>"_s
          << u"<STYLE>"_s
          << u"A { text-decoration: none }"_s
          << u"A:hover { text-decoration: underline }"_s
          << u"TD { font: 80% verdana, arial; color: #000000; vertical-align: text-center; text-align: left }"_s
          << u"TD.cr { font: 80% verdana, arial; color: #000000; vertical-align: text-center; text-align: right }"_s
          << u"TD.cc { font: 80% verdana, arial; color: #000000; vertical-align: text-center; text-align: center }"_s
          << u"TD.pt { font: bold 140% verdana, arial; color: #000080; vertical-align: text-center }"_s
          << u"TD.dt { font: bold 110% verdana, arial; color: #000080; vertical-align: text-center }"_s
          << u".style2 {"_s
          << u"\tfont-size: x-small;"_s
          << u"\tcolor: #9900FF;"_s
          << u"}"_s
          << u".style5 {color: #990066}"_s
          << u".style6 {color: #0000FF}"_s
          << u"</STYLE>"_s
          << u"<TITLE>"_s + t(QT_TRANSLATE_NOOP("Miotelnik", "Raport usuniętych plików: Miotelnik 8.0 Pro")) + u"</TITLE>"_s
          << u"<BODY BGCOLOR=\"#FFFFFF\">"_s
          << QString()
          << u"<TABLE WIDTH=100%>"_s
          << u"  <TD CLASS=pt><div align=\"left\"></div>"_s
          << u"    <div align=\"center\">"_s + t(QT_TRANSLATE_NOOP("Miotelnik", "Miotelnik 8.0 Professional - Raport usuniętych plików")) + u" </div>"_s
          << u"  <TR>"_s
          << u"    <TD><HR>"_s
          << u"</TABLE>"_s
          << u"<p>&nbsp;</p>"_s
          << u"<TABLE WIDTH=100%>"_s
          << u"  <TD CLASS=pt><div align=\"left\">"_s + t(QT_TRANSLATE_NOOP("Miotelnik", "Informacje o raporcie:")) + u"</div>"_s
          << u"<TR><TD><HR></TABLE><TABLE><TR><TD width=\"9\"><TD width=\"9\">"_s
          << u"  <TD width=\"211\">"_s + t(QT_TRANSLATE_NOOP("Miotelnik", "Wersja aplikacji:"))
          << u"  <TD width=\"724\">Miotelnik 8.0 Professional (8.0.09.04.118 build 16)"_s
          << u"<TR><TD><TD>"_s
          << u"  <TD>"_s + t(QT_TRANSLATE_NOOP("Miotelnik", "Kontakt z autorem programu:")) + u"&nbsp;&nbsp;"_s
          // The project has no personal contact address to give.
          << u"  <TD>"_s + t(QT_TRANSLATE_NOOP("Miotelnik", "Projekt Miotelnik"))
          << u"  <TR><TD><TD>"_s
          << u"  <TD>"_s + t(QT_TRANSLATE_NOOP("Miotelnik", "Raport wygenerowano:"))
          << u"  <TD>"_s + style5(reportGeneratedText(now, locale))
          << u"<TR><TD><TD>"_s
          << u"<TR>"_s
          << u"  <TD>"_s
          << u"  <TD>"_s
          << u"  <TD>"_s
          << u"    <p>&nbsp;</p>"_s
          << u"  <TR><TD><TD>"_s
          << u"  <TD> "_s + t(QT_TRANSLATE_NOOP("Miotelnik", "Znaleziono teraz plików:"))
          << u"  <TD>"_s + style5(QString::number(c.foundCount))
          << u"<TR><TD><TD>"_s
          << u"  <TD> "_s + t(QT_TRANSLATE_NOOP("Miotelnik", "Usunięto teraz KB:")) + u"&nbsp;&nbsp;"_s
          << u"  <TD>"_s + style5(c.sizeThisRun)
          << u"<TR><TD><TD>"_s
          << u"  <TD> "_s + t(QT_TRANSLATE_NOOP("Miotelnik", "Usunięto teraz plików:")) + u"&nbsp;"_s
          << u"  <TD>"_s + style5(QString::number(record.lists.deletedCount()))
          << u"  <TR><TD><TD>"_s
          << u"    <TD> "_s + t(QT_TRANSLATE_NOOP("Miotelnik", "Usunięto wszystkich plików:"))
          << u"    <TD>"_s + style5(c.deletedFiles)
          << u"  <TR><TD><TD>"_s
          << u"  <TD> "_s + t(QT_TRANSLATE_NOOP("Miotelnik", "Przeprowadzonych skanowań:"))
          << u"  <TD>"_s + style5(c.scans)
          << u"  <TR>"_s
          << u"    <TD>"_s
          << u"   <TD>"_s
          << u"    <TD> <p>"_s + t(QT_TRANSLATE_NOOP("Miotelnik", "Suma rozmiaru wszystkich skasowanych plików:")) + u" </p>"_s
          << u"    <TD>"_s + style5(c.deletedBytes + t(QT_TRANSLATE_NOOP("Miotelnik", " bajtów")))
          << u"  <TR>"_s
          << u"    <TD>"_s
          << u"    <TD>"_s
          << u"    <TD> "_s + t(QT_TRANSLATE_NOOP("Miotelnik", "Zaokrąglona suma wszystkich skasowanych plików:"))
          << u"    <TD>"_s + style5(c.totalSize)
          << u"  <TR>"_s
          << u"    <TD>"_s
          << u"    <TD>"_s
          << u"    <TD> "_s + t(QT_TRANSLATE_NOOP("Miotelnik", "Czas skanowania:"))
          << u"    <TD>"_s + style5(c.scanTime)
          << u"  <TR><TD><TD>"_s
          << u"    <TD> "_s + t(QT_TRANSLATE_NOOP("Miotelnik", "Ostatnio skanowano dnia:"))
          << u"    <TD>"_s + style5(c.lastScan)
          << u"  </TABLE>"_s
          << u"<BR><BR>"_s
          << QString()
          << u"<TABLE WIDTH=100%>"_s
          << u"  <TD CLASS=pt> "_s + t(QT_TRANSLATE_NOOP("Miotelnik", "Lista usuniętych plików:"))
          << u"<TR><TD><HR></TABLE>"_s;
    lines << htmlBlocks(record.lists, language);
    // The blocks go in as one entry ending in its own line break: one empty
    // line follows them, whether there are any or not.
    lines << QString()
          << u"<HR>"_s
          << u"<div align=\"right\"><span class=\"style2\">"_s + t(QT_TRANSLATE_NOOP("Miotelnik", "Raport wygenerowany przez program Miotelnik")) + u"</span><BR>"_s
          << u"</div>"_s
          << u"</BODY>"_s
          << u"</HTML>"_s;
    return lines;
}

QString htmlReportPath(const QString& chosenName, const QString& stamp)
{
    // For a chosen name "raport" and stamp S the result is "raport_S.htm". A chosen "raport.htm"
    // gives "raport.htm_S.htm", since nothing is stripped.
    return chosenName + u'_' + stamp + u".htm"_s;
}

QByteArray htmlReportBytes(const QStringList& lines)
{
    // Every line, the last included, ends in CR LF. Characters that windows-1250 cannot hold
    // become numeric references rather than being lost.
    return encodeWindows1250WithReferences(crLfText(lines));
}

HtmlExportResult exportHtmlReport(Prompts& prompts, const RunRecord& record, const QDateTime& now,
                                  const QLocale& locale, const std::function<QString()>& currentStamp)
{
    // The document is built before the dialog opens, so its generated time is the now passed in.
    // The file name's stamp is read only after a name is picked, so the two times can differ.
    const QStringList lines = htmlReportLines(record, now, locale);
    HtmlExportResult result;
    const std::optional<QString> chosen = prompts.saveFileName(exportHtmlDialogRequest());
    // Cancelling returns with neither path nor error set.
    if (!chosen)
        return result;
    const QString path = htmlReportPath(*chosen, currentStamp());
    // Any existing file of that name is replaced without asking. On failure path stays empty and
    // error carries the message.
    result.error = saveFileBytes(path, htmlReportBytes(lines));
    if (!result.error)
        result.path = path;
    return result;
}

}  // namespace miotelnik
