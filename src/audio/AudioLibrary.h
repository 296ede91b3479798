// The shipped sounds and music: "audio.json" in the audio content folder names each entry's type, lookup
// name, WAV file, volume and pitch, and the track played in the background.
//
// Nothing here stops the game: a missing or corrupt list, an unknown type or a bad value is a warning that
// names the file and the entry, and the entry (or the list) is left out; a missing or corrupt clip is a
// warning and its entry stays without a clip, so it plays nothing.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "audio/Music.h"
#include "audio/Sound.h"

namespace OrcaWorks::Systems {

struct AudioLibrary {
    static constexpr const char* FILE_NAME = "audio.json";

    std::vector<std::shared_ptr<Sound>> sounds;
    std::vector<std::shared_ptr<Music>> music;
    std::string backgroundMusic;  // name of the track played in the background; empty for none

    static AudioLibrary Load(const std::string& directory);

    // The library last loaded by Load (empty before), for templates that give controls their sounds.
    static const AudioLibrary& Shipped();
    // The first sound of `type`, or null.
    std::shared_ptr<Sound> FindSound(SoundType type) const;
    // The first sound of exactly that name, or null.
    std::shared_ptr<Sound> FindSound(const std::string& name) const;
};

}  // namespace OrcaWorks::Systems
