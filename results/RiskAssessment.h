#pragma once
// The risk assessment of one found file: from what the file system says about
// it to every text, colour and signal the details window, the alert indicator
// and the status line show. A pure function; the caller looks the file up,
// writes the labels and plays the sound.

#include "platform/ProgramLocale.h"
#include "platform/Rgb.h"

#include <QDateTime>
#include <QLocale>
#include <QString>
#include <QStringList>
#include <QtGlobal>
#include <optional>
#include <span>

namespace miotelnik {

struct CacheEntry;

enum class RiskLevel { Niskie, Srednie, Podwyzszone, Wysokie, BardzoWysokie };

// The three stacked alert images; at most one is visible.
enum class AlertImage { Niski, Sredni, Wysoki };

// Object name of the image ("Alert_Niski", "Alert_Sredni", "Alert_Wysoki").
QString alertImageName(AlertImage image);

struct RiskLevelLook {
    const char* text;         // Label14
    Rgb colour;               // of the level text
    const char* shortText;    // LabelAlerty
    Rgb shortColour;
    AlertImage image;
    bool alertSound;          // every level but "Niskie"

    QString levelText() const { return QString::fromUtf8(text); }
    QString shortLevelText() const { return QString::fromUtf8(shortText); }
};

const RiskLevelLook& riskLevelLook(RiskLevel level);

// The twelve installer-log names and the 21 dangerous extensions, in their
// order. Both are compared exactly, letter case included.
std::span<const char* const, 12> installerLogNames();
std::span<const char* const, 21> dangerousExtensions();

// The extension of a file name, dot included, from its last dot; empty when
// the name has no dot.
QString extensionOf(const QString& fileName);

// Outcome of the first risk rule that applies.
struct RiskRule {
    QString comment;                 // Label13
    std::optional<Rgb> commentColour;  // nothing: the window's text colour
    RiskLevel level;
};

// What the file lookup read from the file itself and where it lies, for the
// rules that look past the name.
struct FileContent {
    bool programArchive = false;  // reads as a .backup archive of the program, or one of its volumes
    bool coreDump = false;        // an ELF core file
    bool privateKey = false;      // opens with a private-key header (Secrets.h)
    QString secretFolder;         // the folder of keys and passwords it lies in; empty: none
    QString gitWorkTree;          // the work tree whose index tracks it; empty: none
    // The cache location that holds the file (CacheCatalogue.h); its level
    // and comment take the place of the name and size rules.
    const CacheEntry* cache = nullptr;
};

// The rules, first that applies: the cache location's own (a file of a
// cache is what its place says, whatever its name), the installer-log names and the dangerous
// extensions ("Bardzo wysokie"), the empty file ("Niskie"), the rule of the
// mask catalogue's Linux group that the name belongs to, the size ranges.
// Then, whatever the size, at least "Wysokie" with a comment of their own:
// the program's own archives, private keys by content, the protected names
// (ProtectedNames.h), files in a folder of keys and passwords, and files a
// git repository tracks, the first of these that applies giving the
// comment. Sizes that fall between two ranges of the size rules (1 byte,
// 650,000 and 650,001, ...) take the lower neighbouring level.
RiskRule riskRule(const QString& fileName, const QString& extension, qint64 size,
                  const FileContent& content = {}, Language language = Language::Polish);

// Attribute text for an attribute word: one text per known bit, in bit order,
// joined by ", "; a word of 0 reads as normal. Nothing when the word holds no
// bit with a text (the caller keeps what it showed).
std::optional<QString> attributeText(quint32 attributes, Language language = Language::Polish);

// The level alone, as assessRisk would rate the file.
inline RiskLevel riskLevelOf(const QString& fileName, qint64 size, const FileContent& content)
{
    return riskRule(fileName, extensionOf(fileName), size, content).level;
}

// What the file lookup gives the assessment.
struct FileFacts {
    QString path;                        // the results row, shown as the location
    QString name;                        // file name with extension, no folder
    qint64 size = 0;                     // bytes
    QDateTime modified;                  // local time, at DOS date-time resolution
    std::optional<quint32> attributes;   // nothing when they could not be read
    FileContent content;                 // what its first bytes say
};

struct Assessment {
    // Details fields of TForm8.
    QString name;                         // Label9
    QString extension;                    // Label10
    QString sizeText;                     // Label11
    QString path;                         // Label12
    QString comment;                      // Label13
    std::optional<Rgb> commentColour;     // Label13 colour; nothing: window text colour
    RiskLevel level = RiskLevel::Niskie;
    QString levelText;                    // Label14
    Rgb levelColour;
    QString modifiedText;                 // Label15
    std::optional<QString> attributeText; // Label16; nothing: keep the previous text

    // Alert indicator on both windows.
    AlertImage image = AlertImage::Niski;
    QString shortText;                    // LabelAlerty
    Rgb shortColour;
    bool playsAlert = false;              // start the ALERT sound

    // Main window.
    QString statusLabel;                  // Label12 of the main window
    QString statusLine;                   // the status bar's single panel
};

// Every text in `language` with dates and numbers in `locale`: Polish with
// the Polish locale for what the deletion log and the report record, the
// language and locale in force for the screen.
Assessment assessRisk(const FileFacts& facts, const QLocale& locale = fileLocale(),
                      Language language = Language::Polish);

// Texts of the main window's status label around the results list.
QString focusedFileStatusText(Language language = Language::Polish);   // after an assessment
inline constexpr const char* hiddenAlertText = "-";  // LabelAlerty with all images hidden

}  // namespace miotelnik
