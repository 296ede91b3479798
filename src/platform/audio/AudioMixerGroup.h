// A bus of the mixer: the sources routed to it play at its volume, times the volumes of the groups above it.
#pragma once

#include <algorithm>
#include <memory>
#include <string>
#include <utility>

namespace OrcaWorks::Platform {

class AudioMixerGroup {
public:
    explicit AudioMixerGroup(std::string name, std::shared_ptr<AudioMixerGroup> parent = nullptr)
        : name(std::move(name)), parent(std::move(parent)) {}

    const std::string& Name() const { return name; }

    float Volume() const { return volume; }
    void SetVolume(float value) { volume = std::clamp(value, 0.0f, 1.0f); }

    // The gain a source on this group gets from the mixer: this group's volume times its parents'.
    float EffectiveVolume() const { return parent ? volume * parent->EffectiveVolume() : volume; }

private:
    std::string name;
    std::shared_ptr<AudioMixerGroup> parent;
    float volume = 1.0f;
};

}  // namespace OrcaWorks::Platform
