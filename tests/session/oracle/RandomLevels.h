// Random small levels of every obstacle mix, for checking the solver against random play through the game.
#pragma once

#include <cstdint>
#include <string>

namespace OrcaWorks::TrailKnot::Oracle {

class RandomLevels {
public:
    // The obstacles a level may carry; the mix of level `index` is one of their combinations.
    enum Obstacle : unsigned { ICE = 1, BARREL = 2, BOMB = 4, PIPE = 8, DRONE = 16 };
    static constexpr unsigned MIXES = 32;

    // A level file's text: a board of 3 to 5 columns and rows, base or snake characters of two or three types whose
    // counts fill the groups exactly, with the obstacles of mix `index % MIXES`, made from `seed`.
    static std::string Make(int index, std::uint64_t seed);
};

}  // namespace OrcaWorks::TrailKnot::Oracle
