// Small clips for audio tests: silence of a given length at 1000 frames a second.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/audio/AudioClip.h"

namespace OrcaWorks::Testing {

inline std::shared_ptr<Platform::AudioClip> TestClip(const std::string& name, double seconds) {
    return std::make_shared<Platform::AudioClip>(
        name, 1000, 1, std::vector<std::int16_t>(static_cast<std::size_t>(seconds * 1000), 0));
}

}  // namespace OrcaWorks::Testing
