// Puts the game's sound and vibration in place at start-up: the sound and music lists on their systems, the
// vibration system, the haptic feedback and the background music.
#pragma once

#include "audio/AudioLibrary.h"

namespace OrcaWorks::Systems {

class GameAudio {
public:
    // `library` as the content read it; the game goes on silent where a sound is missing.
    static void Start(const AudioLibrary& library);
};

}  // namespace OrcaWorks::Systems
