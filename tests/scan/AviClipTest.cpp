#include "scan/AviClip.h"

#include <gtest/gtest.h>

#include <QFile>

using namespace miotelnik;

TEST(AviClip, OurClipDecodesToItsFrames)
{
    QFile file(QStringLiteral(":/clips/monitor.avi"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const auto clip = decodeAviClip(file.readAll());
    ASSERT_TRUE(clip.has_value());
    EXPECT_EQ(clip->width, 64);
    EXPECT_EQ(clip->height, 32);
    EXPECT_EQ(clip->frames.size(), 10u);
    EXPECT_EQ(clip->frameIntervalMs, 125);
    // The monitor's case (light grey) is at the same place in every frame,
    // and the broom moves: first and last frames differ.
    for (const auto& frame : clip->frames)
        EXPECT_EQ(frame[size_t(3) * 64 + 15], 0xFFC0C0C0u);
    EXPECT_NE(clip->frames.front(), clip->frames.back());
}

TEST(AviClip, RefusesWhatIsNotAClipWithoutOverrunning)
{
    QFile file(QStringLiteral(":/clips/monitor.avi"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray good = file.readAll();
    EXPECT_FALSE(decodeAviClip(QByteArray()).has_value());
    EXPECT_FALSE(decodeAviClip(QByteArray("RIFF\0\0\0\0WAVE", 12)).has_value());
    // Every truncation and a run of byte flips: never a crash (the sanitizer
    // build checks the reads), and whatever decodes keeps its shape.
    for (int cut = 0; cut < good.size(); cut += 7) {
        const auto clip = decodeAviClip(good.left(cut));
        if (clip) {
            for (const auto& frame : clip->frames)
                EXPECT_EQ(frame.size(), size_t(clip->width) * clip->height);
        }
    }
    for (int at = 12; at < good.size(); at += 3) {
        QByteArray bad = good;
        bad[at] = char(bad[at] ^ 0xA5);
        decodeAviClip(bad);
    }
}
