// The shipped sounds and music with the track played in the background, as the content read them from the
// audio content folder.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "audio/Music.h"
#include "audio/Sound.h"

namespace OrcaWorks::Systems {

struct AudioLibrary {
    std::vector<std::shared_ptr<Sound>> sounds;
    std::vector<std::shared_ptr<Music>> music;
    std::string backgroundMusic;  // name of the track played in the background; empty for none

    // The library the running engine's game started with, for templates that give controls their sounds (empty
    // before, and after an engine reset).
    static void SetShipped(const AudioLibrary& library);
    static const AudioLibrary& Shipped();
    // The first sound of `type`, or null.
    std::shared_ptr<Sound> FindSound(SoundType type) const;

    // The types by the names the sound list gives them ("ButtonClick", "Music1"); none for an unknown name.
    static std::optional<SoundType> SoundTypeNamed(const std::string& name);
    static std::optional<MusicType> MusicTypeNamed(const std::string& name);
    // The first sound of exactly that name, or null.
    std::shared_ptr<Sound> FindSound(const std::string& name) const;
};

}  // namespace OrcaWorks::Systems
