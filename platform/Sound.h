#pragma once
// The program's three short sounds, played asynchronously. Silent where the
// machine has no audio device.

namespace miotelnik {

enum class SoundId { Jablko, Gotowe, Alert };

class Sound {
public:
    virtual ~Sound() = default;
    virtual void play(SoundId id) = 0;
};

}  // namespace miotelnik
