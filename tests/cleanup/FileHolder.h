#pragma once
// A file held open by another process, for deletion to find in use.

#include <gtest/gtest.h>

#include <QProcess>
#include <QString>

namespace miotelnik::test {

// Another process that holds a file open (as its standard input) while this
// object lives.
class FileHolder {
public:
    explicit FileHolder(const QString& path)
    {
        m_process.setStandardInputFile(path);
        m_process.start(QStringLiteral("sleep"), {QStringLiteral("600")});
        EXPECT_TRUE(m_process.waitForStarted()) << "sleep could not be started";
    }
    ~FileHolder()
    {
        m_process.kill();
        m_process.waitForFinished();
    }

private:
    QProcess m_process;
};

}  // namespace miotelnik::test
