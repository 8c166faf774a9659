/*
 * Reads an archive's ID list on a worker thread and shows it as rows. The thread gathers lines
 * into batches and posts each batch to the model's thread with a queued call, where append()
 * inserts them; a last queued call runs end(), which joins the thread and emits finished. Each
 * read() makes a fresh shared Job, and every queued call compares its job with m_job, so anything
 * posted by a reading that stop() or clear() dropped is ignored. Lines past MaxRows are only
 * counted, into one trailing row, and a readable archive with no list gets a single row saying so.
 */
#include "backup/ArchiveListModel.h"

#include "backup/BackupFile.h"
#include "backup/RestoreTexts.h"
#include "platform/Language.h"
#include "platform/ProgramLocale.h"
#include "platform/TextCodec.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <algorithm>
#include <limits>

namespace miotelnik {

namespace {

// A batch is handed over after this many kept lines or after kBatchMs since the last hand-over;
// the time bound matters once lines go past MaxRows, because then only the count grows and the
// batch never fills.
constexpr size_t kBatchLines = 2000;
constexpr qint64 kBatchMs = 50;

// Thrown from the line callback to leave ReadInfoLines at once on cancel; the thread catches it
// and posts nothing more.
struct Cancelled {};

}  // namespace

struct ArchiveListModel::Job {
    QString archive;
    qsizetype maxRows = 0;
    std::atomic_bool cancelled{false};
};

ArchiveListModel::ArchiveListModel(QObject* parent) : QAbstractListModel(parent) {}

ArchiveListModel::~ArchiveListModel()
{
    stop();
}

void ArchiveListModel::stop()
{
    // Raising the flag before the join lets the thread quit at its next line instead of reading
    // the whole list.
    if (m_job)
        m_job->cancelled = true;
    if (m_thread.joinable())
        m_thread.join();
    m_job.reset();
    m_reading = false;
}

void ArchiveListModel::clear()
{
    stop();
    beginResetModel();
    m_lines = {};
    m_more = 0;
    m_noList = false;
    endResetModel();
}

void ArchiveListModel::read(const QString& archive)
{
    clear();
    auto job = std::make_shared<Job>();
    job->archive = archive;
    // The limit is copied into the job, so changing MaxRows during a reading only affects the next
    // one.
    job->maxRows = MaxRows;
    m_job = job;
    m_reading = true;
    // The thread hands its batches over through this model's event queue;
    // queued calls die with the model, and the model waits for the thread.
    m_thread = std::thread([this, job] {
        TBackupFile reader(nullptr);
        int error = 0;
        // Only the last code the reader reports is kept; it reaches end() and finished.
        reader.OnError = [&error](TBackupFile&, qint32 code, const QString&) { error = code; };
        std::vector<QByteArray> batch;
        qsizetype kept = 0;
        qint64 more = 0;
        bool listFound = false;
        QElapsedTimer sinceBatch;
        sinceBatch.start();
        const auto handOver = [&] {
            // Nothing is posted when there is neither a line nor a count to add.
            if (batch.empty() && more == 0)
                return;
            QMetaObject::invokeMethod(
                this, [this, job, lines = std::move(batch), more] {
                    if (job == m_job)
                        append(lines, more);
                },
                Qt::QueuedConnection);
            batch = {};
            more = 0;
            sinceBatch.restart();
        };
        QString title;
        try {
            reader.ReadInfoLines(
                job->archive,
                [&](const QByteArray& line) {
                    if (job->cancelled)
                        throw Cancelled{};
                    listFound = true;
                    if (kept < job->maxRows) {
                        // Only the first kMaxLineBytes bytes of a line are kept; decoding waits
                        // until data() draws the row.
                        batch.push_back(line.left(kMaxLineBytes));
                        ++kept;
                    } else {
                        ++more;
                    }
                    if (batch.size() >= kBatchLines || sinceBatch.elapsed() >= kBatchMs)
                        handOver();
                },
                title);
        } catch (const Cancelled&) {
            // A cancelled reading queues no end(), so finished is never emitted for it.
            return;
        }
        // The last partial batch is queued before end(), so end() runs after every append of this
        // job.
        handOver();
        QMetaObject::invokeMethod(
            this, [this, job, error, listFound] {
                if (job == m_job)
                    end(error, listFound);
            },
            Qt::QueuedConnection);
    });
}

void ArchiveListModel::append(const std::vector<QByteArray>& lines, qint64 more)
{
    const bool hadMoreRow = m_more > 0;
    if (!lines.empty()) {
        const int first = rowCount();
        // When the more row exists it is the last row, so new lines go in just before it: with 5
        // lines and a more row, rowCount() is 6 and the new lines start at row 5.
        const int at = hadMoreRow ? first - 1 : first;
        beginInsertRows({}, at, at + int(lines.size()) - 1);
        m_lines.insert(m_lines.end(), lines.begin(), lines.end());
        endInsertRows();
    }
    if (more > 0) {
        // The first overflow count adds the more row; later counts only change its text.
        if (!hadMoreRow) {
            beginInsertRows({}, int(m_lines.size()), int(m_lines.size()));
            m_more += more;
            endInsertRows();
        } else {
            m_more += more;
            const QModelIndex last = index(rowCount() - 1);
            emit dataChanged(last, last);
        }
    }
}

void ArchiveListModel::end(int error, bool listFound)
{
    // The thread queued this call as its last step, so the join only waits for it to exit.
    if (m_thread.joinable())
        m_thread.join();
    m_reading = false;
    // An error already explains an empty list, so the no-list row is added only for a readable
    // archive without one.
    if (!listFound && error == 0) {
        beginInsertRows({}, 0, 0);
        m_noList = true;
        endInsertRows();
    }
    emit finished(error);
}

int ArchiveListModel::rowCount(const QModelIndex& parent) const
{
    if (parent.isValid())
        return 0;
    return int(m_lines.size()) + (m_more > 0 ? 1 : 0) + (m_noList ? 1 : 0);
}

QVariant ArchiveListModel::data(const QModelIndex& index, int role) const
{
    if (role != Qt::DisplayRole || !index.isValid() || index.row() >= rowCount())
        return {};
    // When set, the no-list row is the only row, since it is added only when no line was found.
    if (m_noList)
        return translated(kNoArchiveInfoText);
    const size_t row = size_t(index.row());
    if (row < m_lines.size())
        return archiveMemoLine(decodeText(m_lines[row]));
    return moreFilesText(m_more);
}

QStringList ArchiveListModel::lines() const
{
    QStringList texts;
    for (int row = 0; row < rowCount(); ++row)
        texts << data(index(row)).toString();
    return texts;
}

QString moreFilesText(qint64 count)
{
    // %n takes an int, so counts above the int range are shown as its maximum.
    const int shown = int(std::min(count, qint64(std::numeric_limits<int>::max())));
    return QCoreApplication::translate("Miotelnik", "… i jeszcze %n plików (cała lista: miotelnik-cli info)", nullptr, shown);
}

}  // namespace miotelnik
