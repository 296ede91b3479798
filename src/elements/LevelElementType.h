// The kinds of level element a board can hold.
#pragma once

#include <cstdint>

namespace OrcaWorks::TrailKnot::LevelElements {

enum class LevelElementType : std::int32_t {
    None = 0,
    Barrel = 1,
    Ice = 2,
    Pipe = 3,
    Bomb = 4,
};

}  // namespace OrcaWorks::TrailKnot::LevelElements
