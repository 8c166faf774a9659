#pragma once
// The Sound seam on Qt Multimedia: the program's three WAV resources, played
// asynchronously. Silent when a resource or the audio device is missing.

#include "platform/Sound.h"

#include <QString>
#include <array>
#include <memory>

class QSoundEffect;

namespace miotelnik {

class QtSound : public Sound {
public:
    QtSound();
    ~QtSound() override;
    void play(SoundId id) override;

    // The resource path of a sound (":/sounds/jablko.wav" ...).
    static QString resourcePath(SoundId id);

private:
    QSoundEffect* effect(SoundId id);

    std::array<std::unique_ptr<QSoundEffect>, 3> m_effects;
};

}  // namespace miotelnik
