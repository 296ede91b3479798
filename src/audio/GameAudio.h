// Puts the game's sound and vibration in place at start-up: the sound and music lists from the audio
// content folder on their systems, the vibration system, the haptic feedback and the background music.
#pragma once

#include <string>

namespace OrcaWorks::Systems {

class GameAudio {
public:
    // `audioDirectory` holds "audio.json" and its clips. Problems with them are warnings; the game goes on
    // silent where a sound is missing.
    static void Start(const std::string& audioDirectory);
};

}  // namespace OrcaWorks::Systems
