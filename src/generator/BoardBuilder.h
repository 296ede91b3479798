// Draws a candidate level for a request. Characters are placed in the reverse of an order in which they can leave:
// the last to leave first, on an empty board, and each one after only where it has a route past those placed
// before it. Leaving in the forward order then always finds every route open, so the level can be won in that
// order; the obstacles are laid on characters that the order lets free in time.
#pragma once

#include <optional>
#include <string>

#include "content/LevelFile.h"
#include "generator/LevelRequest.h"
#include "platform/random/Random.h"

namespace OrcaWorks::TrailKnot::Generator {

struct BoardDraw {
    std::optional<Content::LevelFile> level;
    std::string problem;  // without a level: what found no place
};

class BoardBuilder {
public:
    // Base characters walk at this speed (world units per second) so that a group's walks overlap when the
    // player taps half a second apart: a group of three needs walks of more than a second.
    static constexpr float BASE_RUN_SPEED_PAIRS = 4.0f;
    static constexpr float BASE_RUN_SPEED_TRIPLES = 3.0f;
    static constexpr int MAX_PIPE_QUEUE = 3;

    BoardBuilder() = delete;

    // A level without name, note or final time limit (the generator sets them once it is proved), or what the draw
    // left without a place: a character, a pipe or an obstacle.
    static BoardDraw Build(const LevelRequest& request, Platform::Random& random);
};

}  // namespace OrcaWorks::TrailKnot::Generator
