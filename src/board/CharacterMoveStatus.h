// The phases of a character's move announced on the event bus.
#pragma once

#include <cstdint>

namespace OrcaWorks::TrailKnot::Characters {

enum class CharacterMoveStatus : std::int32_t {
    SuccessMoveBegin = 0,
    SuccessMoveEnd = 1,
    FailMoveBegin = 2,
    FailMoveMiddle = 3,
    FailMoveEnd = 4,
};

}  // namespace OrcaWorks::TrailKnot::Characters
