#pragma once
// TBackupFile: packs files into a compressed archive (one file, or volumes
// .002 to .999), restores them, and reads an archive's title, totals and file
// list. Widget-free: it runs on the caller's thread, calls MessagePump after
// every chunk so the windows stay alive, and asks the user only through the
// Prompts seam (an error box, the volume prompt).
//
// Failures with a number (1..7) are reported at the end of Backup and
// Restore (at once in ReadInfo) through OnError, or through a message box
// when OnError is not set. A few failures carry no number and are thrown as
// BackupFailure after the component has cleaned up (see BackupErrors.h);
// callers catch it and show its text.

#include "backup/ArchiveRun.h"
#include "backup/BackupErrors.h"
#include "backup/BackupTypes.h"
#include "backup/Stream.h"

#include <QObject>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

namespace miotelnik {

class Prompts;

class TBackupFile : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString Version READ Version WRITE setVersion)
    Q_PROPERTY(QString BackupTitle READ BackupTitle WRITE setBackupTitle)
    Q_PROPERTY(int BackupMode READ backupModeOrdinal WRITE setBackupModeOrdinal)
    Q_PROPERTY(int CompressionLevel READ compressionLevelOrdinal WRITE setCompressionLevelOrdinal)
    Q_PROPERTY(int RestoreMode READ restoreModeOrdinal WRITE setRestoreModeOrdinal)
    Q_PROPERTY(qint32 MaxSize READ MaxSize WRITE setMaxSize)
    Q_PROPERTY(bool SetArchiveFlag READ SetArchiveFlag WRITE setSetArchiveFlag)
    Q_PROPERTY(bool RestoreFullPath READ RestoreFullPath WRITE setRestoreFullPath)
    Q_PROPERTY(bool SaveFileID READ SaveFileID WRITE setSaveFileID)

public:
    using TProgressEvent = std::function<void(TBackupFile& sender, const QString& fileName,
                                              TPercentage percent, bool& Continue)>;
    using TNeedDiskEvent = std::function<void(TBackupFile& sender, quint16 diskId, bool& Continue)>;
    using TRestoreFileEvent = std::function<void(TBackupFile& sender, QString& fileName, qint32 fa,
                                                 bool& doRestore)>;
    using TFileRestoredEvent = std::function<void(TBackupFile& sender, QString& fileName, Stream& stream)>;
    using TBackupErrorEvent = std::function<void(TBackupFile& sender, qint32 error, const QString& errString)>;

    // `prompts` shows the error box and the volume prompt; it may be null
    // when OnError and OnNeedDisk are both set.
    explicit TBackupFile(Prompts* prompts, QObject* owner = nullptr);
    ~TBackupFile() override;

    // Published properties.
    QString Version() const { return QStringLiteral("5.00"); }
    void setVersion(const QString&) {}
    QString BackupTitle() const { return m_backupTitle; }
    void setBackupTitle(const QString& title) { m_backupTitle = title; }
    TBackupMode BackupMode() const { return m_backupMode; }
    // Switching to bmIncremental also sets SetArchiveFlag.
    void setBackupMode(TBackupMode mode);
    TCompressionLevel CompressionLevel() const { return m_compressionLevel; }
    void setCompressionLevel(TCompressionLevel level) { m_compressionLevel = level; }
    TRestoreMode RestoreMode() const { return m_restoreMode; }
    void setRestoreMode(TRestoreMode mode) { m_restoreMode = mode; }
    qint32 MaxSize() const { return m_maxSize; }
    void setMaxSize(qint32 size) { m_maxSize = size; }
    bool SetArchiveFlag() const { return m_setArchiveFlag; }
    void setSetArchiveFlag(bool on) { m_setArchiveFlag = on; }
    bool RestoreFullPath() const { return m_restoreFullPath; }
    void setRestoreFullPath(bool on) { m_restoreFullPath = on; }
    bool SaveFileID() const { return m_saveFileID; }
    void setSaveFileID(bool on) { m_saveFileID = on; }

    TProgressEvent OnProgress;
    TNeedDiskEvent OnNeedDisk;
    TRestoreFileEvent OnRestoreFile;
    TFileRestoredEvent OnFileRestored;
    TBackupErrorEvent OnError;

    // Run-time state.
    qint32 FileCount() const { return m_fileCount; }
    qint32 FilesDone() const { return m_filesDone; }
    qint32 TotalSize() const { return m_totalSize; }
    Stream* InputStream = nullptr;   // read for the archive name ":STREAM"; not owned
    Stream* OutputStream = nullptr;  // written for the archive name ":STREAM"; not owned

    // Runs the window toolkit's message pump once; set by the window layer.
    std::function<void()> MessagePump;
    // Threads compressing chunks during Backup and inflating them during
    // Restore: 0 means one per core, 1 works on the caller's thread. The
    // archive's bytes are the same either way.
    int CompressionThreads = 0;
    // Backup takes every entry of its list as one plain path, exactly as
    // written: no wildcards, no " /s". For lists of files found or listed
    // elsewhere, whose names may hold "*" or "?".
    bool LiteralPaths = false;
    // Opens a file to pack, for reading: a descriptor, or -1 with errno set.
    // Unset: the file at the path. Lets the window pack only the very files
    // its scan found (reached without following links, same identity).
    std::function<int(const QString& path)> OpenSourceFile;
    // Makes each file of an archive being written (volume 1 and the
    // volumes after it); nothing when it cannot. Unset: a new file on
    // disk. Lets a test stand a full disk in for the file system.
    std::function<std::unique_ptr<Stream>(const QString& path)> CreateArchiveFile;

    // Backup replaces a file of the archive's name (or of a volume's name)
    // when it puts the new archive in place. False: it never does, not even
    // one that turns up while the backup runs; the backup then fails and
    // leaves that file as it is.
    bool ReplaceArchive = true;

    // What the last Backup left out, or what the last Restore did not do:
    // one line per file or folder, its path and the reason, in Polish.
    // Empty when the run did all it was asked.
    const QStringList& Omissions() const { return m_omissions; }

    // Operations.
    bool Backup(const QStringList& files, const QString& archiveName);
    bool Restore(const QString& archiveName, QString destFolder);
    void ReadInfo(const QString& archiveName, QStringList* fileList, QString& title);
    // ReadInfo for a list of any length: each line of the ID list goes to
    // `onLine` as its bytes are read, and nothing is kept; empty lines are
    // no entries and only counted into `emptyLines`, when given. Errors as
    // ReadInfo.
    void ReadInfoLines(const QString& archiveName, const std::function<void(const QByteArray& line)>& onLine,
                       QString& title, qint64* emptyLines = nullptr);

    // One entry as it is stored: its name, its date, and the size of its
    // data, nothing when that data is damaged or cut short.
    struct StoredEntry {
        QByteArray name;
        qint32 date = 0;
        std::optional<qint64> size;
    };
    // Reads every stored entry (the ID list left out), following volumes
    // found beside the archive without asking for them, and writes nothing.
    // False when the archive cannot be read to its end marker; the failure is
    // reported as in ReadInfo.
    bool ReadEntries(const QString& archiveName, const std::function<void(const StoredEntry&)>& onEntry);

    bool IsBusy() const { return m_busy; }
    // True while Backup runs (IsBusy is true for Restore too).
    bool IsBackingUp() const { return m_busy && m_backingUp; }
    void Cancel() { m_run.Continue = false; }

    static inline const QString StreamName = QStringLiteral(":STREAM");

private:
    int backupModeOrdinal() const { return m_backupMode; }
    void setBackupModeOrdinal(int mode) { setBackupMode(TBackupMode(mode)); }
    int compressionLevelOrdinal() const { return m_compressionLevel; }
    void setCompressionLevelOrdinal(int level) { m_compressionLevel = TCompressionLevel(level); }
    int restoreModeOrdinal() const { return m_restoreMode; }
    void setRestoreModeOrdinal(int mode) { m_restoreMode = TRestoreMode(mode); }

    void startRun(const QString& archiveName);
    void reportProgress(const QString& name, int percent);
    void requestVolume(int volume);
    // Reports error `code`; `cause`, an errno, says why when known.
    void reportError(int code, int cause = 0);
    void setError(int code);
    std::unique_ptr<class ArchiveInput> openForReading(const QString& archiveName);
    std::unique_ptr<class FileStream> openSource(const QString& path) const;
    // Makes a run of the component call the window's message pump.
    void pumpMessagesDuring(ArchiveRun& run) const;
    // True when the archive has an ID list (read into `listSink`).
    bool readInfo(const QString& archiveName, Stream* listSink, QString& title, qint64 limit);
    // Notes a file or folder left out or not restored, with the reason.
    void omit(const QString& path, const QString& reason);

    friend class RestoreRun;

    Prompts* m_prompts;
    QString m_backupTitle;
    TBackupMode m_backupMode = bmAll;
    TCompressionLevel m_compressionLevel = clFastest;
    TRestoreMode m_restoreMode = rmAll;
    qint32 m_maxSize = 0;
    bool m_setArchiveFlag = false;
    bool m_restoreFullPath = false;
    bool m_saveFileID = false;

    qint32 m_fileCount = 0;
    qint32 m_filesDone = 0;
    qint32 m_totalSize = 0;
    bool m_busy = false;
    bool m_backingUp = false;
    int m_errorCode = 0;
    ArchiveRun m_run;
    QStringList m_omissions;
};

}  // namespace miotelnik
