// Reads the shipped sounds and music: "audio.json" in the audio content folder names each entry's type, lookup
// name, WAV file beside it, volume, pitch and (for music) looping, and the track played in the background.
//
//   {"sounds": [{"type": "ButtonClick", "name": "ButtonClick", "file": "click.wav", "volume": 0.6}],
//    "music": [{"type": "Music1", "name": "Music1", "file": "music_loop.wav", "loop": true}],
//    "backgroundMusic": "Music1"}
//
// Nothing here stops the game: a list that cannot be used, or a bad entry, is a warning located in the file, and
// the list (or the entry) is left out; a missing or corrupt clip is a warning and its entry stays without a clip,
// so it plays nothing.
#pragma once

#include <filesystem>

#include "audio/AudioLibrary.h"

namespace OrcaWorks::TrailKnot::Content {

class AudioLibraryReader {
public:
    static constexpr const char* FILE_NAME = "audio.json";

    static Systems::AudioLibrary Load(const std::filesystem::path& directory);
};

}  // namespace OrcaWorks::TrailKnot::Content
