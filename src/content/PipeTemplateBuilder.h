// Builds the template of a pipe: a pivot that sets its facing, the pumping body, the mouth over the spawn cell
// and the label counting the characters still queued.
#pragma once

#include <vector>

#include "elements/PipeFacing.h"
#include "platform/math/Vector2.h"
#include "platform/objects/Template.h"

namespace OrcaWorks::TrailKnot::Content {

// Object names inside a pipe copy, for tools and tests that look parts up.
struct PipeTemplateParts {
    static constexpr const char* TURN = "Turn";
    static constexpr const char* BODY = "Body";
    static constexpr const char* MOUTH = "Mouth";
    static constexpr const char* ARROW = "Arrow";
    static constexpr const char* COUNT = "Count";
};

class PipeTemplateBuilder {
public:
    static constexpr float SCALE_DURATION = 0.5f;
    static constexpr float MOUTH_HEIGHT = 0.5f;  // well inside the reach of the pipe's downward ray

    PipeTemplateBuilder() = delete;

    // A pipe that releases `characterTypes`, front first, onto the neighbouring cell on its `facing` side.
    // A copy goes under its cell, at the cell's centre; `gridScaleSize` is the board's cell spacing (x, z), which
    // puts the mouth straight over the neighbour's centre. Adding it to the cell's pipe slot and keeping the
    // cell not walkable is up to the level.
    static Platform::Template Build(std::vector<int> characterTypes, LevelElements::PipeFacing facing,
                                    Platform::Vector2 gridScaleSize);
};

}  // namespace OrcaWorks::TrailKnot::Content
