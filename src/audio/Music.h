// A music track asset. Its loop flag is kept with the track; playback does not read it (the music source
// itself loops).
#pragma once

#include <memory>
#include <string>
#include <utility>

#include "audio/IMusicData.h"
#include "audio/ListenableData.h"

namespace OrcaWorks::Systems {

class Music : public ListenableData<MusicType, IMusicData> {
public:
    Music() = default;
    Music(MusicType type, std::string name, std::shared_ptr<const Platform::AudioClip> clip, float volume = 0.75f,
          float pitch = 1.0f, bool loop = true)
        : ListenableData(type, std::move(name), std::move(clip), volume, pitch), loop(loop) {}

    bool Loop() const override { return loop; }

private:
    bool loop = true;
};

}  // namespace OrcaWorks::Systems
