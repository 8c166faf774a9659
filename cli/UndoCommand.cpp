// miotelnik-cli undo: the past cleanings listed, or one of them put back.

#include "app/SettingsStore.h"
#include "cleanup/UndoStore.h"
#include "cli/Commands.h"
#include "cli/JsonLines.h"
#include "platform/NativeName.h"
#include "platform/RegistryHive.h"

#include <QCoreApplication>
#include <QElapsedTimer>

namespace miotelnik::cli {

UndoLimits storedUndoLimits()
{
    RegistryHive hive;
    return settings::undoLimits(hive);
}

// Pruning and dropping incomplete records happen before anything is listed or chosen, so the list,
// the default id and the record undone all come from the records that remain.
int runUndo(const UndoOptions& options, Console& console)
{
    const UndoStore store;
    store.discardIncomplete();
    store.prune(storedUndoLimits());
    const QList<UndoSummary> records = store.list();
    // With --json the listing is one object per record, then one summary line carrying the record
    // count; the folder goes in through putPath rather than as a plain string.
    if (options.list && console.json) {
        QByteArray text;
        for (const UndoSummary& record : records) {
            QJsonObject object{{QStringLiteral("id"), record.id},
                               {QStringLiteral("when"), record.when.toString(Qt::ISODate)},
                               {QStringLiteral("files"), qint64(record.files)},
                               {QStringLiteral("bytes"), qint64(record.bytes)},
                               {QStringLiteral("how"), record.how}};
            putPath(object, record.folder, QStringLiteral("folder"));
            text += jsonLine(object);
        }
        text += jsonLine({{QStringLiteral("summary"), true},
                          {QStringLiteral("command"), QStringLiteral("undo")},
                          {QStringLiteral("records"), qint64(records.size())}});
        console.out(text);
        return ExitSuccess;
    }
    // The plain listing is one tab-separated line per record: id, ISO time, files, bytes, how,
    // then the folder as native file-system bytes.
    if (options.list) {
        QByteArray text;
        for (const UndoSummary& record : records) {
            text += record.id.toUtf8() + '\t' + record.when.toString(Qt::ISODate).toUtf8() + '\t'
                    + QByteArray::number(record.files) + '\t' + QByteArray::number(record.bytes) + '\t'
                    + record.how.toUtf8() + '\t' + nativeBytes(record.folder) + '\n';
        }
        console.out(text);
        return ExitSuccess;
    }
    // Without an id the first record in the store's list order is undone; with no records the id
    // stays empty and the command fails with a message.
    const QString id = options.id.isEmpty() ? (records.isEmpty() ? QString() : records.first().id) : options.id;
    if (id.isEmpty()) {
        console.message(QCoreApplication::translate("Miotelnik", "Nie ma czyszczenia do cofnięcia."));
        return ExitFailure;
    }
    QElapsedTimer shown;
    shown.start();
    // Progress is throttled to about one line per 100 ms, and the first line appears only once 100
    // ms have passed since the timer started, so a quick undo shows none.
    const UndoResult result = store.undo(id, [&](qint64 done, qint64 total) {
        if (console.progress && shown.elapsed() >= 100) {
            shown.restart();
            console.progress(QCoreApplication::translate("Miotelnik", "Przywracam: %1 z %2").arg(done).arg(total));
        }
    });
    // An empty progress text clears whatever progress line is still shown.
    if (console.progress)
        console.progress(QString());
    if (!result.found) {
        console.message(QCoreApplication::translate("Miotelnik", "Nie ma czyszczenia %1 do cofnięcia (albo jest właśnie w użyciu); "
                                                                 "lista: miotelnik-cli undo --list")
                            .arg(QCoreApplication::translate("Miotelnik", "„%1”").arg(id)));
        return ExitFailure;
    }
    for (const QString& path : result.kept)
        console.message(QCoreApplication::translate("Miotelnik", "Nie przywrócono „%1”: pod tą nazwą jest teraz inny plik; zostaje nietknięty.")
                            .arg(displayName(path)));
    for (const QString& line : result.failed)
        console.message(QCoreApplication::translate("Miotelnik", "Nie przywrócono %1.").arg(line));
    // Anything kept or failed leaves the record in the store, so the same id can be run again once
    // the obstacles are gone.
    if (!result.done())
        console.message(QCoreApplication::translate("Miotelnik", "Czyszczenie %1 zostaje na liście; po usunięciu przeszkód można "
                                                                 "powtórzyć: miotelnik-cli undo %1")
                            .arg(id));
    if (console.json)
        console.out(jsonLine({{QStringLiteral("summary"), true},
                              {QStringLiteral("command"), QStringLiteral("undo")},
                              {QStringLiteral("id"), id},
                              {QStringLiteral("done"), result.done()},
                              {QStringLiteral("kept"), qint64(result.kept.size())},
                              {QStringLiteral("failed"), qint64(result.failed.size())}}));
    // The exit code follows done(), so any kept or failed file makes the run fail even though the
    // rest was restored.
    return result.done() ? ExitSuccess : ExitFailure;
}

}  // namespace miotelnik::cli
