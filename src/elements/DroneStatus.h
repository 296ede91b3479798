// What a drone reports of its flights.
#pragma once

#include <cstdint>

namespace OrcaWorks::TrailKnot::LevelElements {

enum class DroneStatus : std::int32_t {
    DropCage = 0,  // the cage has just been lowered onto a cell
};

}  // namespace OrcaWorks::TrailKnot::LevelElements
