// --json parsed back: every object of every line, names that are not UTF-8
// or hold a line break or a quote given back byte for byte, and the summary
// object last.

#include "CliRunner.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>
#include <QTemporaryDir>

#include <fcntl.h>
#include <unistd.h>

using namespace miotelnik::test;

namespace {

struct JsonOutput {
    QList<QJsonObject> rows;
    QJsonObject summary;
};

// Each line one object; the summary the last and only the last.
JsonOutput parseJson(const QByteArray& out)
{
    JsonOutput parsed;
    const QList<QByteArray> lines = out.split('\n');
    EXPECT_TRUE(out.endsWith('\n')) << out.constData();
    for (qsizetype i = 0; i + 1 < lines.size(); ++i) {
        QJsonParseError error{};
        const QJsonDocument document = QJsonDocument::fromJson(lines[i], &error);
        EXPECT_EQ(error.error, QJsonParseError::NoError) << lines[i].constData();
        const QJsonObject object = document.object();
        if (object.value(QStringLiteral("summary")).toBool()) {
            EXPECT_EQ(i, lines.size() - 2) << "the summary is not the last line";
            parsed.summary = object;
        } else {
            parsed.rows.append(object);
        }
    }
    EXPECT_FALSE(parsed.summary.isEmpty()) << out.constData();
    return parsed;
}

// A path's exact bytes as --json gives them.
QByteArray pathBytes(const QJsonObject& object, const QString& key = QStringLiteral("path"))
{
    const QJsonValue raw = object.value(key + QStringLiteral("_base64"));
    return raw.isString() ? QByteArray::fromBase64(raw.toString().toLatin1()) : object.value(key).toString().toUtf8();
}

void makeFile(const QByteArray& path, const QByteArray& content)
{
    const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    ASSERT_GE(fd, 0) << path.constData();
    ASSERT_EQ(::write(fd, content.constData(), size_t(content.size())), content.size());
    ::close(fd);
}

class JsonOutputTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        m_root = QFile::encodeName(m_dir.path());
        // Latin-1 bytes, a line break, a quote and a backslash, a TAB,
        // and plain Polish UTF-8.
        const QList<QByteArray> names = {QByteArray("caf\xe9.tmp"), "dwie\nlinie.tmp", "cudzys\xc5\x82\xc3\xb3w\"\\.tmp",
                                         "tab\there.tmp", "\xc5\xbc\xc3\xb3\xc5\x82w.tmp"};
        qint64 size = 1;
        for (const QByteArray& name : names) {
            makeFile(m_root + '/' + name, QByteArray(size, 'x'));
            m_files.insert(m_root + '/' + name, size);
            ++size;
        }
    }
    QString root() const { return QString::fromLocal8Bit(m_root); }

    QTemporaryDir m_dir;
    QByteArray m_root;
    QHash<QByteArray, qint64> m_files;  // path bytes -> size
};

}  // namespace

TEST_F(JsonOutputTest, ScanAndCleanGiveEveryNameBackWithItsSizeAndWhatWasDone)
{
    const struct {
        const char* command;
        const char* action;
    } runs[] = {{"scan", "found"}, {"clean", "deleted"}};
    for (const auto& run : runs) {
        SCOPED_TRACE(run.command);
        const CliResult result = runCli({QString::fromLatin1(run.command), QStringLiteral("--json"),
                                         QStringLiteral("--mode"), QStringLiteral("bezpieczny"), root()});
        ASSERT_EQ(result.status, 0) << result.errText().toStdString();
        const JsonOutput json = parseJson(result.out);
        QHash<QByteArray, qint64> seen;
        for (const QJsonObject& row : json.rows) {
            seen.insert(pathBytes(row), row.value(QStringLiteral("size")).toInteger());
            EXPECT_EQ(row.value(QStringLiteral("action")).toString(), QString::fromLatin1(run.action));
            EXPECT_EQ(row.value(QStringLiteral("level")).toString(), QStringLiteral("low"));
            EXPECT_FALSE(row.contains(QStringLiteral("error")));
        }
        EXPECT_EQ(seen, m_files);
        EXPECT_EQ(json.summary.value(QStringLiteral("command")).toString(), QString::fromLatin1(run.command));
        EXPECT_EQ(json.summary.value(QStringLiteral("files")).toInteger(), m_files.size());
        EXPECT_EQ(json.summary.value(QStringLiteral("bytes")).toInteger(), 15);
    }
    for (auto it = m_files.cbegin(); it != m_files.cend(); ++it)
        EXPECT_NE(::access(it.key().constData(), F_OK), 0) << it.key().constData();

    // The cleaning's record, its folder as given.
    const CliResult listed = runCli({QStringLiteral("undo"), QStringLiteral("--list"), QStringLiteral("--json")});
    ASSERT_EQ(listed.status, 0);
    const JsonOutput records = parseJson(listed.out);
    ASSERT_EQ(records.rows.size(), 1);
    EXPECT_EQ(pathBytes(records.rows.first(), QStringLiteral("folder")), m_root);
    EXPECT_EQ(records.rows.first().value(QStringLiteral("files")).toInteger(), m_files.size());
    EXPECT_EQ(records.summary.value(QStringLiteral("records")).toInteger(), 1);
}

TEST_F(JsonOutputTest, DeleteNamesWhatItKeptAndInfoListsTheArchivedNames)
{
    // The archive of exactly the found files, listed back by info.
    const CliResult found = runCli({QStringLiteral("scan"), QStringLiteral("-0"), QStringLiteral("--mode"),
                                    QStringLiteral("bezpieczny"), root()});
    ASSERT_EQ(found.status, 0);
    const QString archive = root() + QStringLiteral("/znalezione.backup");
    const CliResult packed = runCli({QStringLiteral("backup"), QStringLiteral("--files-from"), QStringLiteral("-"),
                                     QStringLiteral("-0"), archive},
                                    {}, {}, found.out);
    ASSERT_EQ(packed.status, 0) << packed.errText().toStdString();
    for (const bool entries : {false, true}) {
        QStringList arguments = {QStringLiteral("info"), QStringLiteral("--json"), archive};
        if (entries)
            arguments.insert(1, QStringLiteral("--entries"));
        const CliResult info = runCli(arguments);
        ASSERT_EQ(info.status, 0) << info.errText().toStdString();
        const JsonOutput json = parseJson(info.out);
        QSet<QByteArray> names;
        for (const QJsonObject& row : json.rows)
            names.insert(pathBytes(row));
        EXPECT_EQ(names, QSet<QByteArray>(m_files.keyBegin(), m_files.keyEnd())) << "entries: " << entries;
        EXPECT_EQ(json.summary.value(QStringLiteral("files")).toInteger(), m_files.size());
    }

    // delete: a name with no file behind it is kept, with its reason.
    const QByteArray missing = m_root + "/brak\xff.tmp";
    QByteArray list;
    for (auto it = m_files.cbegin(); it != m_files.cend(); ++it)
        list += it.key() + '\0';
    list += missing + '\0';
    const CliResult deleted = runCli({QStringLiteral("delete"), QStringLiteral("--json"), QStringLiteral("-0"),
                                      QStringLiteral("--files-from"), QStringLiteral("-")},
                                     {}, {}, list);
    EXPECT_EQ(deleted.status, 1);
    const JsonOutput json = parseJson(deleted.out);
    ASSERT_EQ(json.rows.size(), m_files.size() + 1);
    for (const QJsonObject& row : json.rows) {
        const bool isMissing = pathBytes(row) == missing;
        EXPECT_EQ(row.value(QStringLiteral("action")).toString(), isMissing ? QStringLiteral("kept") : QStringLiteral("deleted"));
        EXPECT_EQ(row.value(QStringLiteral("error")).toString().isEmpty(), !isMissing);
    }
    EXPECT_EQ(json.summary.value(QStringLiteral("files")).toInteger(), m_files.size());
    EXPECT_EQ(json.summary.value(QStringLiteral("kept")).toInteger(), 1);
}
