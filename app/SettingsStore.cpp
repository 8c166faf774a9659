// The settings and statistics operations over the registry hive.

#include "app/SettingsStore.h"

#include "app/SizeTexts.h"
#include "platform/UserDateTime.h"
#include "platform/SpecialFolders.h"

#include <QDir>
#include <QSaveFile>

#include <limits>
#include <QCoreApplication>

namespace miotelnik::settings {

namespace {

const QString kCurrentUser = QStringLiteral("HKEY_CURRENT_USER");

QString keyName(const QString& key)
{
    // Used only in messages. For example, Miotelnik\Skanowan gives
    // HKEY_CURRENT_USER\Miotelnik\Skanowan.
    return kCurrentUser + u'\\' + key;
}

// A decimal integer: an optional sign and digits, nothing around them.
template <typename Int>
std::optional<Int> parseDecimal(const QString& text)
{
    // The edge checks keep a number with whitespace around it from counting, while "+5" and "-5"
    // are accepted.
    if (text.isEmpty() || text.front().isSpace() || text.back().isSpace())
        return std::nullopt;
    bool ok = false;
    const qlonglong value = text.toLongLong(&ok, 10);
    // The range is tested in qlonglong before the cast. For example, "2147483648" is refused for
    // qint32 but taken for qint64.
    if (!ok || value < std::numeric_limits<Int>::min() || value > std::numeric_limits<Int>::max())
        return std::nullopt;
    return static_cast<Int>(value);
}

std::optional<qint64> parseBytes(const QString& text)
{
    return parseDecimal<qint64>(text);
}

// One step of the load that can fail; carries the Polish reason.
struct LoadFailure {
    QString reason;
};

QString readForLoad(const RegistryDocument& document, const QString& key, const QString& name)
{
    // A value of another type throws LoadFailure, which ends loadInto at that step.
    const RegistryText text = document.readString(key, name);
    if (text.status == RegistryStatus::WrongType)
        throw LoadFailure{QCoreApplication::translate("Miotelnik", "Wartość „%1” w kluczu %2 nie jest tekstem.").arg(name, keyName(key))};
    return text.value;  // a missing value reads as the empty text
}

void loadInto(Loaded& loaded, const RegistryDocument& document)
{
    // Steps 1 and 2: the statistics key must exist and Liczba must convert.
    if (!document.keyExists(kScanKey))
        throw LoadFailure{QCoreApplication::translate("Miotelnik", "Brak klucza %1.").arg(keyName(kScanKey))};
    // Liczba must parse as qint32. A missing or empty value fails here, so a load never succeeds
    // without a scan count.
    const QString scanText = readForLoad(document, kScanKey, kScans);
    const std::optional<qint32> scans = parseCount(scanText);
    if (!scans) {
        throw LoadFailure{QCoreApplication::translate("Miotelnik", "Wartość „%1” w kluczu %2 („%3”) nie jest liczbą.")
                              .arg(kScans, keyName(kScanKey), scanText)};
    }
    loaded.scans = QString::number(*scans);
    loaded.baseline.scans = *scans;

    // Step 3: the other statistics and the folders, as stored.
    loaded.deletedBytes = readForLoad(document, kScanKey, kDeletedBytes);
    // Skasowano is kept as text even when it does not parse. Its baseline then stays empty, and
    // exitSave writes that text back unmerged.
    loaded.baseline.deletedBytes = parseBytes(*loaded.deletedBytes);
    loaded.lastScan = readForLoad(document, kScanKey, kLastScan);
    loaded.baseline.lastScan = *loaded.lastScan;
    loaded.totalSize = readForLoad(document, kScanKey, kTotalSize);
    loaded.logFolder = readForLoad(document, kScanKey, kLogFolder);
    loaded.backupFolder = readForLoad(document, kScanKey, kBackupFolder);

    // Step 4: the deleted-files counter, when its key is there.
    if (document.keyExists(kDeletedKey)) {
        loaded.deletedFiles = readForLoad(document, kDeletedKey, kDeletedFilesRead);
        // An unparsable counter leaves baseline.deletedFiles empty. exitSave then writes the shown
        // counter as it stands, and DeletedTotal gathers no counts.
        loaded.baseline.deletedFiles = parseCount(*loaded.deletedFiles);
    }

    // Step 5: the switches, when their key is there; only "1" and "0" count.
    if (document.keyExists(kSwitchKey)) {
        for (const SwitchInfo& info : kSwitches) {
            const QString text = readForLoad(document, kSwitchKey, info.value());
            std::optional<bool>& state = loaded.switches[switchIndex(info.id)];
            // Any text other than "1" or "0" leaves that switch's optional empty.
            if (text == kOn)
                state = true;
            else if (text == kOff)
                state = false;
        }
    }
}

Loaded loadFrom(const RegistryDocument& document)
{
    Loaded loaded;
    try {
        // A failure keeps the fields read before it and only adds error.
        loadInto(loaded, document);
    } catch (const LoadFailure& failure) {
        loaded.error = failure.reason;
    }
    return loaded;
}

// Every write into the document, stopping at the first that fails.
class Writer {
public:
    // After the first failing call, later key and value calls do nothing and status keeps that
    // failure, so a chain needs a single check at its end.
    explicit Writer(RegistryDocument& document) : m_document(document) {}

    Writer& key(const QString& key)
    {
        m_key = key;
        if (m_status == RegistryStatus::Ok)
            m_status = m_document.createKey(key);
        return *this;
    }
    Writer& value(const QString& name, const QString& text)
    {
        if (m_status == RegistryStatus::Ok)
            m_status = m_document.writeString(m_key, name, text);
        return *this;
    }
    RegistryStatus status() const { return m_status; }
    bool ok() const { return m_status == RegistryStatus::Ok; }

private:
    RegistryDocument& m_document;
    QString m_key;
    RegistryStatus m_status = RegistryStatus::Ok;
};

void writeDefaults(Writer& writer)
{
    // All three keys are written, with every switch as 1 or 0 from the default states, so the load
    // that follows finds each value.
    const Defaults values = defaults();
    writer.key(kScanKey)
        .value(kScans, values.statistics.scans)
        .value(kDeletedBytes, values.statistics.deletedBytes)
        .value(kLastScan, values.statistics.lastScan)
        .value(kTotalSize, values.statistics.totalSize)
        .value(kLogFolder, values.logFolder)
        .value(kBackupFolder, values.backupFolder);
    writer.key(kDeletedKey).value(kDeletedFilesWritten, values.statistics.deletedFiles);
    writer.key(kSwitchKey);
    for (const SwitchInfo& info : kSwitches)
        writer.value(info.value(), values.switches[switchIndex(info.id)] ? kOn : kOff);
}

QString failureText(RegistryHive& hive, RegistryStatus status)
{
    // The hive's own message is used only for a corrupt file or an I/O error. Any other status, or
    // an empty message, gives the generic text with the file path.
    if (!hive.lastError().isEmpty() && (status == RegistryStatus::Corrupt || status == RegistryStatus::IoError))
        return hive.lastError();
    return QCoreApplication::translate("Miotelnik", "Nie można zapisać ustawień w pliku %1.").arg(hive.filePath());
}

// A counter written back at exit: the value stored now plus this run's
// change since the baseline; the counter as it stands when any of the three
// is no number or the sum leaves the counter's range.
template <typename Int>
QString merged(const QString& counter, const std::optional<qint64>& baseline, const RegistryText& stored)
{
    // Example: this run shows 12 after starting from baseline 10, and another copy has stored 15,
    // so 12 - 10 + 15 = 17 is written. The builtins catch qint64 overflow. When the sum equals the
    // shown counter, the counter's own text is kept, such as "+12".
    const std::optional<Int> now = parseDecimal<Int>(counter);
    const std::optional<Int> there = stored.ok() ? parseDecimal<Int>(stored.value) : std::nullopt;
    if (!now || !baseline || !there)
        return counter;
    qint64 sum = 0;
    if (__builtin_sub_overflow(qint64(*now), *baseline, &sum) || __builtin_add_overflow(sum, qint64(*there), &sum)
        || sum < std::numeric_limits<Int>::min() || sum > std::numeric_limits<Int>::max())
        return counter;
    return sum == *now ? counter : QString::number(sum);
}

// One line of the undo file: "name"="text". A text that one line cannot
// hold is written as REG_SZ bytes (hex(1):...), so a counter's text can
// never add lines or keys of its own to the file.
QString undoValueLine(const QString& name, const QString& text)
{
    // The value goes through a throwaway document so it takes the form the document's writer
    // chooses. value_or is used only when the read-back gives nothing.
    RegistryDocument scratch;
    const QString key = QStringLiteral("v");
    scratch.createKey(key);
    scratch.writeString(key, name, text);
    const RegistryValue value = scratch.value(key, name).value_or(RegistryValue{name, true, text});
    // A plain string is quoted through quoteRegEdit. Otherwise data is already the hex(1) form and
    // is written unquoted.
    const QString data = value.isString ? u'"' + quoteRegEdit(value.data) + u'"' : value.data;
    return u'"' + quoteRegEdit(name) + QStringLiteral("\"=") + data;
}

}  // namespace

std::optional<qint32> parseCount(const QString& text)
{
    return parseDecimal<qint32>(text);
}

Defaults defaults()
{
    Defaults values;
    // Only the two folders are set here; every other field keeps the value Defaults starts with.
    values.logFolder = folders::home();
    values.backupFolder = folders::defaultBackups();
    return values;
}

Loaded load(RegistryHive& hive)
{
    Loaded loaded;
    bool firstStart = false;
    // A read-only look comes first. Only a hive with no Miotelnik key goes on to the update that
    // writes defaults.
    RegistryStatus status = hive.read([&](const RegistryDocument& document) {
        firstStart = !document.keyExists(kRootKey);
        if (!firstStart)
            loaded = loadFrom(document);
    });
    if (status == RegistryStatus::Ok && firstStart) {
        status = hive.update([&](RegistryDocument& document) {
            // Another copy may have made the keys since the look above.
            const bool missing = !document.keyExists(kRootKey);
            Writer writer(document);
            if (missing)
                writeDefaults(writer);
            if (!writer.ok())
                return false;
            loaded = loadFrom(document);
            loaded.createdDefaults = missing;
            // The result is true only when defaults were written in this update; when another copy
            // made the keys first, the document is just loaded.
            return missing;
        });
    }
    if (status != RegistryStatus::Ok) {
        // Any hive failure discards partial results, leaving only error.
        loaded = Loaded{};
        loaded.error = failureText(hive, status);
    }
    return loaded;
}

QString lastScanLabelText(const QDateTime& when)
{
    return userShortDate(when.date(), fileLocale()) + u',' + userLongTime(when.time(), fileLocale());
}

QString lastScanScreenText(const QString& stored)
{
    const QLocale polish = fileLocale();
    const QLocale screen = programLocale();
    // When the screen shares the file locale's language, the stored text is already right.
    if (screen.language() == polish.language())
        return stored;
    // Tries ',' and then ' ', splitting at the first one found. A text that parses neither way,
    // such as the reset's "0", is shown unchanged.
    for (const QChar separator : {u',', u' '}) {
        const qsizetype split = stored.indexOf(separator);
        if (split < 0)
            continue;
        const QDate date = polish.toDate(stored.left(split), polish.dateFormat(QLocale::ShortFormat));
        const QTime time = polish.toTime(stored.mid(split + 1).trimmed(), longTimeFormatWithoutZone(polish));
        if (date.isValid() && time.isValid())
            return userShortDate(date, screen) + QStringLiteral(", ") + userLongTime(time, screen);
    }
    return stored;
}

QString lastScanStoredText(const QDateTime& when)
{
    // Unlike the label text, a space separates date and time; lastScanScreenText accepts both
    // forms.
    return userShortDate(when.date(), fileLocale()) + u' ' + userLongTime(when.time(), fileLocale());
}

std::optional<QString> recordScanStart(RegistryHive& hive, const QString& storedTime,
                                       StatisticsBaseline& baseline)
{
    std::optional<qint32> count;
    const RegistryStatus status = hive.update([&](RegistryDocument& document) {
        // A missing key, an unreadable or unparsable Liczba, or a count already at qint32's
        // maximum leaves the hive untouched and returns nothing.
        if (!document.keyExists(kScanKey))
            return false;
        const RegistryText stored = document.readString(kScanKey, kScans);
        const std::optional<qint32> before = stored.ok() ? parseCount(stored.value) : std::nullopt;
        if (!before || *before == std::numeric_limits<qint32>::max())
            return false;
        // The count and the time are written in one update. baseline.scans moves to the new count,
        // so exitSave's merge does not add this start a second time.
        count = *before + 1;
        return document.writeString(kScanKey, kScans, QString::number(*count)) == RegistryStatus::Ok
               && document.writeString(kScanKey, kLastScan, storedTime) == RegistryStatus::Ok;
    });
    if (status != RegistryStatus::Ok || !count)
        return std::nullopt;
    baseline.scans = *count;
    return QString::number(*count);
}

std::optional<QString> recordDeletion(RegistryHive& hive, StatisticsBaseline& baseline, qint32 count)
{
    std::optional<qint32> total;
    const RegistryStatus status = hive.update([&](RegistryDocument& document) {
        // Read with the key opened existing: no key, no count.
        const RegistryText stored = document.readString(kDeletedKey, kDeletedFilesRead);
        const std::optional<qint32> before = stored.ok() ? parseCount(stored.value) : std::nullopt;
        // The test is written as before > max - count so that it cannot overflow itself. For
        // example, with count 3 a stored 2147483645 is refused.
        if (!before || *before > std::numeric_limits<qint32>::max() - count)
            return false;
        total = *before + count;
        Writer writer(document);
        writer.key(kDeletedKey).value(kDeletedFilesWritten, QString::number(*total));
        return writer.ok();
    });
    if (status != RegistryStatus::Ok || !total)
        return std::nullopt;
    // The baseline follows the stored total, which lets DeletedTotal show the baseline plus its
    // pending counts.
    baseline.deletedFiles = *total;
    return QString::number(*total);
}

LanguageChoice storedLanguage(RegistryHive& hive)
{
    const RegistryText text = hive.readString(kSwitchKey, kLanguage);
    // Any failed read, including a missing value, means automatic.
    return text.ok() ? parseLanguageChoice(text.value) : LanguageChoice::Automatic;
}

RegistryStatus storeLanguage(RegistryHive& hive, LanguageChoice choice)
{
    RegistryStatus written = RegistryStatus::Ok;
    const RegistryStatus status = hive.update([&](RegistryDocument& document) {
        Writer writer(document);
        writer.key(kSwitchKey).value(kLanguage, languageChoiceValue(choice));
        written = writer.status();
        return writer.ok();
    });
    // Returns the hive's failure when the update itself failed; otherwise it returns the first
    // failing write's status.
    return status == RegistryStatus::Ok ? written : status;
}

UndoLimits undoLimits(RegistryHive& hive)
{
    UndoLimits limits;
    const RegistryText enabled = hive.readString(kSwitchKey, kUndoEnabled);
    // Only a text that trims to "0" turns undo off. A missing value, a value of the wrong type or
    // any other text leaves it on.
    limits.enabled = !(enabled.ok() && enabled.value.trimmed() == kOff);
    bool ok = false;
    const RegistryText days = hive.readString(kSwitchKey, kUndoDays);
    const int dayCount = days.ok() ? days.value.trimmed().toInt(&ok) : 0;
    if (ok && dayCount > 0)
        limits.days = dayCount;
    const RegistryText megabytes = hive.readString(kSwitchKey, kUndoMegabytes);
    const qint64 mib = megabytes.ok() ? megabytes.value.trimmed().toLongLong(&ok) : 0;
    // Accepting 1 to 2^40 - 1 MiB keeps the shift into bytes within qint64. For example, 512 gives
    // 536870912 bytes.
    if (ok && mib > 0 && mib < (qint64(1) << 40))
        limits.maxBytes = mib << 20;
    return limits;
}

RegistryStatus storeUndoLimits(RegistryHive& hive, const UndoLimits& limits)
{
    RegistryStatus written = RegistryStatus::Ok;
    const RegistryStatus status = hive.update([&](RegistryDocument& document) {
        Writer writer(document);
        writer.key(kSwitchKey)
            .value(kUndoEnabled, limits.enabled ? kOn : kOff)
            .value(kUndoDays, QString::number(limits.days))
            .value(kUndoMegabytes, QString::number(limits.maxBytes >> 20));
        written = writer.status();
        return writer.ok();
    });
    return status == RegistryStatus::Ok ? written : status;
}

QString withTrailingSeparator(const QString& folder)
{
    // For example, /home/a gives /home/a/, and an empty folder gives "/".
    return folder.endsWith(u'/') ? folder : folder + u'/';
}

RegistryStatus apply(RegistryHive& hive, const Switches& switches, const QString& backupFolder,
                     const QString& logFolder)
{
    RegistryStatus written = RegistryStatus::Ok;
    const RegistryStatus status = hive.update([&](RegistryDocument& document) {
        Writer writer(document);
        // The switches are written in kSwitches order and then the folders, stopping at the first
        // failed write.
        writer.key(kSwitchKey);
        for (const SwitchInfo& info : kSwitches)
            writer.value(info.value(), switches[switchIndex(info.id)] ? kOn : kOff);
        writer.key(kScanKey)
            .value(kBackupFolder, withTrailingSeparator(backupFolder))
            .value(kLogFolder, withTrailingSeparator(logFolder));
        written = writer.status();
        return writer.ok();
    });
    return status == RegistryStatus::Ok ? written : status;
}

QString undoFileName(const QString& stamp)
{
    return QStringLiteral("Cofnij_zmiany_") + stamp + QStringLiteral("_.reg");
}

QByteArray undoFileText(const Statistics& counters)
{
    const QString scanValues[] = {
        undoValueLine(kScans, counters.scans),
        undoValueLine(kDeletedBytes, counters.deletedBytes),
        undoValueLine(kLastScan, counters.lastScan),
        undoValueLine(kTotalSize, counters.totalSize),
    };
    const QString deleted = undoValueLine(kDeletedFilesRead, counters.deletedFiles);
    QStringList lines{QStringLiteral("REGEDIT4"), QString()};
    // The same lines go under both the CurrentUser and the UsersDefault roots, each with the root
    // key, Skanowan and Usunieto.
    for (const QString& root : {registryRootName(RegistryRoot::CurrentUser),
                                registryRootName(RegistryRoot::UsersDefault)}) {
        lines << u'[' + root + u'\\' + kRootKey + u']' << QString();
        lines << u'[' + root + u'\\' + kScanKey + u']';
        for (const QString& line : scanValues)
            lines << line;
        lines << QString() << u'[' + root + u'\\' + kDeletedKey + u']' << deleted << QString();
    }
    // The text has a REGEDIT4 header and CRLF line ends and is encoded as UTF-8, with a blank line
    // after each key's values.
    return (lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")).toUtf8();
}

ResetResult reset(RegistryHive& hive, const Statistics& counters, const QString& stamp,
                  const QString& folder, StatisticsBaseline& baseline)
{
    ResetResult result;
    result.undoPath = QDir(folder).filePath(undoFileName(stamp));
    QSaveFile file(result.undoPath);
    const QByteArray text = undoFileText(counters);
    // The undo file must be committed before the hive changes. If it fails, the counters stay
    // untouched.
    if (!file.open(QIODevice::WriteOnly) || file.write(text) != text.size() || !file.commit()) {
        result.error = QCoreApplication::translate("Miotelnik", "Nie można zapisać pliku %1: %2. Statystyki nie zostały wykasowane.")
                           .arg(result.undoPath, file.errorString());
        return result;
    }
    result.undoWritten = true;

    bool keyMissing = false;
    const RegistryStatus status = hive.update([&](RegistryDocument& document) {
        // A missing Skanowan aborts without creating it, while Usunieto is created by the Writer
        // when absent.
        if (!document.keyExists(kScanKey)) {
            keyMissing = true;
            return false;
        }
        Writer writer(document);
        writer.key(kScanKey)
            .value(kScans, kZero)
            .value(kLastScan, kZero)
            .value(kDeletedBytes, kZero)
            .value(kTotalSize, kZero);
        writer.key(kDeletedKey).value(kDeletedFilesWritten, kZero);
        return writer.ok();
    });
    if (keyMissing) {
        result.error = QCoreApplication::translate("Miotelnik", "Brak klucza %1: statystyk w rejestrze nie wykasowano.").arg(keyName(kScanKey));
    } else if (status != RegistryStatus::Ok) {
        result.error = failureText(hive, status);
    } else {
        result.registryReset = true;
        // The baseline is emptied, so exitSave writes the shown counters as they stand instead of
        // merging them with the stored zeros.
        baseline = StatisticsBaseline{};
    }
    return result;
}

RegistryStatus exitSave(RegistryHive& hive, const Statistics& counters, const StatisticsBaseline& baseline)
{
    RegistryStatus written = RegistryStatus::Ok;
    const RegistryStatus status = hive.update([&](RegistryDocument& document) {
        // The stored values are read in the same update that writes, so the merges include what
        // other copies have stored.
        const RegistryText storedScans = document.readString(kScanKey, kScans);
        const RegistryText storedBytes = document.readString(kScanKey, kDeletedBytes);
        const RegistryText storedTime = document.readString(kScanKey, kLastScan);
        const RegistryText storedFiles = document.readString(kDeletedKey, kDeletedFilesRead);

        const QString bytes = merged<qint64>(counters.deletedBytes, baseline.deletedBytes, storedBytes);
        // The size text follows the total it was made from; a total changed
        // by another copy gets its own.
        const std::optional<qint64> total = parseBytes(bytes);
        // The size text is rebuilt only when merging changed the total, for example after another
        // copy deleted more; otherwise the shown text is kept.
        const QString totalSize = bytes == counters.deletedBytes || !total ? counters.totalSize : wholeTotalText(*total);
        // The last scan time is written when this run changed it, or the hive has none.
        const bool timeChanged = counters.lastScan != baseline.lastScan || !storedTime.ok();

        Writer writer(document);
        writer.key(kScanKey)
            .value(kScans, merged<qint32>(counters.scans, baseline.scans, storedScans))
            .value(kDeletedBytes, bytes);
        if (timeChanged)
            writer.value(kLastScan, counters.lastScan);
        // The author and the contact are rewritten from the constants on every exit.
        writer.value(kTotalSize, totalSize).value(kEmail, kEmailText).value(kAuthor, kAuthorText);
        writer.key(kDeletedKey).value(kDeletedFilesWritten,
                                      merged<qint32>(counters.deletedFiles, baseline.deletedFiles, storedFiles));
        written = writer.status();
        return writer.ok();
    });
    return status == RegistryStatus::Ok ? written : status;
}

}  // namespace miotelnik::settings
