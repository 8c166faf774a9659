#pragma once
// Helpers for the file search tests: folder trees made on disk, and a
// recorder that runs a component to its end through the event loop.

#include "scan/HlcFileSearch.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QString>
#include <QTemporaryDir>
#include <QThread>

#include <functional>
#include <vector>

namespace miotelnik::test {

inline void makeFile(const QString& path, const QByteArray& content = {})
{
    QDir().mkpath(QFileInfo(path).path());
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly)) << path.toStdString();
    f.write(content);
}

inline void makeFolder(const QString& path)
{
    ASSERT_TRUE(QDir().mkpath(path)) << path.toStdString();
}

// Runs the event loop until `done` holds. The deadline only guards against a
// hang; no test depends on how long anything takes.
inline bool pumpUntil(const std::function<bool()>& done, int seconds = 120)
{
    QDeadlineTimer deadline(seconds * 1000);
    while (!done()) {
        if (deadline.hasExpired())
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        if (!done())
            QThread::usleep(200);
    }
    return true;
}

struct SearchEvent {
    enum Kind { Path, File } kind;
    QString name;
    int pair;
    SearchRec rec;
    bool operator==(const SearchEvent& o) const
    {
        return kind == o.kind && name == o.name && pair == o.pair;
    }
};

inline std::ostream& operator<<(std::ostream& os, const SearchEvent& e)
{
    return os << (e.kind == SearchEvent::Path ? "path " : "file ") << e.name.toStdString()
              << " #" << e.pair;
}

// Records every event of a component; `onFile` may answer Continue.
struct Recorder {
    std::vector<SearchEvent> events;
    int stops = 0;
    std::vector<bool> runningAtStop;
    std::function<void(const QString&, bool&)> onFile;

    void attach(ThlcFileSearch& search)
    {
        search.OnPathChange = [this](ThlcFileSearch* s, const QString& name, const SearchRec& rec, bool&) {
            events.push_back({SearchEvent::Path, name, s->ReportPair(), rec});
        };
        search.OnFileFound = [this](ThlcFileSearch* s, const QString& name, const SearchRec& rec, bool& go) {
            events.push_back({SearchEvent::File, name, s->ReportPair(), rec});
            if (onFile)
                onFile(name, go);
        };
        search.OnStop = [this](ThlcFileSearch* s) {
            ++stops;
            runningAtStop.push_back(s->Running());
        };
    }

    std::vector<QString> files() const
    {
        std::vector<QString> out;
        for (const auto& e : events)
            if (e.kind == SearchEvent::File)
                out.push_back(e.name);
        return out;
    }
    std::vector<QString> paths() const
    {
        std::vector<QString> out;
        for (const auto& e : events)
            if (e.kind == SearchEvent::Path)
                out.push_back(e.name);
        return out;
    }
    std::vector<SearchEvent> filesOfPair(int pair) const
    {
        std::vector<SearchEvent> out;
        for (const auto& e : events)
            if (e.kind == SearchEvent::File && e.pair == pair)
                out.push_back(e);
        return out;
    }
};

// Starts the component and runs the event loop until its OnStop.
inline void runToEnd(ThlcFileSearch& search, Recorder& recorder)
{
    const int before = recorder.stops;
    search.Start();
    ASSERT_TRUE(pumpUntil([&] { return recorder.stops > before; }));
}

}  // namespace miotelnik::test
