// The side of its cell a pipe's mouth points to; the spawn cell is the neighbour on that side.
#pragma once

namespace OrcaWorks::TrailKnot::LevelElements {

enum class PipeFacing {
    Up,  // towards the top row
    Down,
    Left,
    Right,
};

}  // namespace OrcaWorks::TrailKnot::LevelElements
