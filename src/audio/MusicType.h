// The background music tracks.
#pragma once

#include <cstdint>

namespace OrcaWorks::Systems {

enum class MusicType : std::int32_t { None = 0, Music1 = 1 };

}  // namespace OrcaWorks::Systems
