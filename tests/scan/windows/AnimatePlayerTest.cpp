/*
 * Checks the animation player on a real clip copied from the resources into a temporary folder.
 * Play fails before a file is set, frames advance after play, and stop ends playing and rewinds to
 * frame 0. A missing file makes both setFileName and play fail.
 */
#include "scan/ui/AnimatePlayer.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

using namespace miotelnik;

TEST(AnimatePlayer, PlaysACopiedClipInALoopAndStops)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("monitor.avi"));
    ASSERT_TRUE(QFile::copy(QStringLiteral(":/clips/monitor.avi"), path));

    AnimatePlayer player;
    EXPECT_FALSE(player.play());
    ASSERT_TRUE(player.setFileName(path));
    ASSERT_TRUE(player.play());
    QElapsedTimer waited;
    waited.start();
    // Processes events in waits of up to 50 ms for at most 10 seconds, until the first frame
    // change.
    while (player.currentFrame() == 0 && waited.elapsed() < 10000)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    EXPECT_GT(player.currentFrame(), 0);
    player.stop();
    EXPECT_FALSE(player.isPlaying());
    EXPECT_EQ(player.currentFrame(), 0);
}

TEST(AnimatePlayer, MissingClipCannotPlay)
{
    AnimatePlayer player;
    EXPECT_FALSE(player.setFileName(QStringLiteral("/nonexistent/monitor.avi")));
    EXPECT_FALSE(player.play());
    EXPECT_FALSE(player.isPlaying());
}
