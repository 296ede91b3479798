// Game-wide constants shared by the board, the rewards and the tools.
#pragma once

#include <string_view>

namespace OrcaWorks::TrailKnot {

class OrcaConstants final {
public:
    OrcaConstants() = delete;

    // Every route search in the game allows at most this many changes of direction.
    static inline constexpr int MAX_TURN_COUNT = 10;
    // Currency key of the gold collected from stars.
    static inline constexpr std::string_view GOLD_CURRENCY = "GOLD";
};

}  // namespace OrcaWorks::TrailKnot
