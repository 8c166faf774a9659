#pragma once
// The seams a window needs from its surroundings, handed down at creation.

namespace miotelnik {

class Prompts;
class Sound;
class Shell;

struct Services {
    Prompts& prompts;
    Sound& sound;
    Shell& shell;
};

}  // namespace miotelnik
