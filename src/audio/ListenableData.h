// The fields sound and music data share: kind, lookup name, clip, volume (0 to 1) and pitch (-3 to 3).
#pragma once

#include <algorithm>
#include <memory>
#include <string>
#include <utility>

#include "platform/audio/AudioClip.h"

namespace OrcaWorks::Systems {

// The interface passed in must declare every getter here, TypeEnum included, since each is marked
// override; IListenableData alone would not compile. Type and TypeEnum return the same value, once
// as an integer and once as the enum.
template <typename TypeEnumT, typename Interface>
class ListenableData : public Interface {
public:
    ListenableData() = default;
    // Values out of range are pulled to the nearest limit: a volume of 1.4 is kept as 1, a pitch
    // of -5 as -3. A null clip is accepted here.
    ListenableData(TypeEnumT type, std::string name, std::shared_ptr<const Platform::AudioClip> clip,
                   float volume = 0.75f, float pitch = 1.0f)
        : type(type),
          name(std::move(name)),
          clip(std::move(clip)),
          volume(std::clamp(volume, 0.0f, 1.0f)),
          pitch(std::clamp(pitch, -3.0f, 3.0f)) {}

    int Type() const override { return static_cast<int>(type); }
    TypeEnumT TypeEnum() const override { return type; }
    const std::string& Name() const override { return name; }
    const std::shared_ptr<const Platform::AudioClip>& Clip() const override { return clip; }
    float Volume() const override { return volume; }
    float Pitch() const override { return pitch; }

private:
    // Zero, which is None in both SoundType and MusicType.
    TypeEnumT type{};
    std::string name;
    std::shared_ptr<const Platform::AudioClip> clip;
    float volume = 0.75f;
    float pitch = 1.0f;
};

}  // namespace OrcaWorks::Systems
