// The widget-free pieces of the scan run: the elapsed time, the date-time
// stamp and the bookkeeping of component ends.

#include "platform/UserDateTime.h"
#include "scan/ScanRun.h"

#include <gtest/gtest.h>


using namespace miotelnik;

TEST(ElapsedTime, CountsMinutesAndSecondsAndShowsNoHours)
{
    ElapsedTime t;
    EXPECT_EQ(t.text(), "00:00");
    for (int i = 0; i < 9; ++i)
        t.tick();
    EXPECT_EQ(t.text(), "00:09");
    t.tick();
    EXPECT_EQ(t.text(), "00:10");
    for (int i = 0; i < 50; ++i)
        t.tick();
    EXPECT_EQ(t.text(), "01:00");
    // 59:59 and one second more: an hour counted, "00:00" shown.
    while (!(t.minutes() == 59 && t.seconds() == 59))
        t.tick();
    EXPECT_EQ(t.text(), "59:59");
    t.tick();
    EXPECT_EQ(t.text(), "00:00");
    EXPECT_EQ(t.hours(), 1);
    // 24 hours start again at zero.
    for (int i = 0; i < 23 * 3600; ++i)
        t.tick();
    EXPECT_EQ(t.hours(), 0);
    EXPECT_EQ(t.text(), "00:00");
}

TEST(GaugeStep, StopsAtHundred)
{
    EXPECT_EQ(gaugeStep(0), 1);
    EXPECT_EQ(gaugeStep(99), 100);
    EXPECT_EQ(gaugeStep(100), 100);
}

TEST(DateTimeStamp, DayMonthYearAndTheLongTimeWithDashes)
{
    const QDateTime when(QDate(2024, 3, 7), QTime(9, 5, 4));
    // The C locale's long time is "HH:mm:ss t": the zone part is left out.
    EXPECT_EQ(dateTimeStamp(when, QLocale::c()), "07-03-2024 09-05-04");
    const QString polish = dateTimeStamp(when, QLocale(QLocale::Polish, QLocale::Poland));
    EXPECT_TRUE(polish.startsWith("07-03-2024 ")) << polish.toStdString();
    EXPECT_FALSE(polish.contains(u':'));
    EXPECT_FALSE(polish.contains(u'/'));
}

TEST(ScanRunTracker, TheRunEndsWhenEveryStartedComponentHasEnded)
{
    ScanRunTracker run;
    run.begin();
    for (int c = 0; c < 4; ++c)
        run.componentStarted(c);
    EXPECT_FALSE(run.componentEnded(1));  // hlcFileSearch1 first: not the end
    EXPECT_FALSE(run.componentEnded(0));
    EXPECT_FALSE(run.componentEnded(3));
    EXPECT_TRUE(run.active());
    EXPECT_TRUE(run.componentEnded(2));
    EXPECT_FALSE(run.active());
    // A late or stray end closes nothing more.
    EXPECT_FALSE(run.componentEnded(2));
}

TEST(ScanRunTracker, AStartDuringARunJoinsIt)
{
    ScanRunTracker run;
    run.begin();
    run.componentStarted(0);
    run.componentStarted(1);
    // Component 0 was stopped and started again before its first worker ended.
    run.begin();
    run.componentStarted(0);
    EXPECT_FALSE(run.componentEnded(0));
    EXPECT_FALSE(run.componentEnded(1));
    EXPECT_EQ(run.outstanding(), 1);
    EXPECT_TRUE(run.componentEnded(0));
}
