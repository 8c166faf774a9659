#pragma once
// The file list of an archive as the restore window shows it: one row per
// stored file ("path z date, size bajtów"), read on a thread of its own as
// the archive's ID list inflates, so the window stays live whatever the
// list's length. Memory stays bounded: at most MaxRows rows are kept, as
// the bytes the archive holds (each row's text is made when it is drawn);
// the files past them are counted in one last row. An archive without an ID
// list shows one row saying so.

#include <QAbstractListModel>
#include <QByteArray>
#include <QString>

#include <atomic>
#include <memory>
#include <thread>
#include <vector>

namespace miotelnik {

class ArchiveListModel : public QAbstractListModel {
    Q_OBJECT
public:
    static constexpr qsizetype kMaxRows = 200'000;
    static constexpr qsizetype kMaxLineBytes = 4096;  // longer lines are cut

    explicit ArchiveListModel(QObject* parent = nullptr);
    // Stops the reading and waits for its thread.
    ~ArchiveListModel() override;

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

    // Drops the rows (and a reading under way) and starts reading the list
    // of `archive`.
    void read(const QString& archive);
    // Drops the rows and a reading under way.
    void clear();
    // True from read() until the list has been read to its end (finished).
    bool reading() const { return m_reading; }
    // The rows' texts (for tests and copies; a long list makes a long list).
    QStringList lines() const;

    // Rows kept at most; the files past them are counted in the last row.
    qsizetype MaxRows = kMaxRows;

signals:
    // The list has been read to its end; `error` is the archive
    // component's error number when it could not be read (0 when it could).
    void finished(int error);

private:
    struct Job;
    void stop();
    void append(const std::vector<QByteArray>& lines, qint64 more);
    void end(int error, bool listFound);

    std::shared_ptr<Job> m_job;
    std::thread m_thread;
    std::vector<QByteArray> m_lines;
    qint64 m_more = 0;           // files past MaxRows
    bool m_noList = false;       // the archive holds no ID list
    bool m_reading = false;
};

// "… i jeszcze 12 345 plików", the last row of a cut list.
QString moreFilesText(qint64 count);

}  // namespace miotelnik
