// The Qt implementations of the dialog, sound and shell seams, as far as they
// can be tried without a person at the screen.

#include "platform/ui/QtPrompts.h"
#include "platform/ui/QtSound.h"

#include <gtest/gtest.h>

using namespace miotelnik;

TEST(QtPrompts, FileFiltersBecomeQtFilters)
{
    const std::pair<const char*, const char*> cases[] = {
        {"Miotelnik Find Files - *.MFF|*.mff", "Miotelnik Find Files - *.MFF (*.mff)"},
        {"Strona HTML|*.htm|Wszystkie pliki|*.*", "Strona HTML (*.htm);;Wszystkie pliki (*.*)"},
        {"Obrazy|*.png;*.bmp", "Obrazy (*.png *.bmp)"},
        {"Kopie (*.backup)|*.backup", "Kopie (*.backup)"},
        {"", ""},
    };
    for (auto [in, out] : cases)
        EXPECT_EQ(qtFileFilter(QString::fromUtf8(in)), QString::fromUtf8(out)) << in;
}

TEST(QtSound, EverySoundHasItsResourceAndPlayingNeverFails)
{
    QtSound sound;
    EXPECT_EQ(QtSound::resourcePath(SoundId::Jablko), QStringLiteral(":/sounds/jablko.wav"));
    EXPECT_EQ(QtSound::resourcePath(SoundId::Gotowe), QStringLiteral(":/sounds/gotowe.wav"));
    EXPECT_EQ(QtSound::resourcePath(SoundId::Alert), QStringLiteral(":/sounds/alert.wav"));
    // Silent on a machine without an audio device; never a crash.
    for (SoundId id : {SoundId::Jablko, SoundId::Gotowe, SoundId::Alert, SoundId::Alert})
        sound.play(id);
}
