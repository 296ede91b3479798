// Builds a level's drone rig: the controller, the park point, and the drone resting over it with the cage.
#pragma once

#include "elements/Drone.h"
#include "platform/math/Vector3.h"
#include "platform/objects/Template.h"

namespace OrcaWorks::TrailKnot::Content {

// Object names inside a rig copy, for tools and tests that look parts up.
struct DroneTemplateParts {
    static constexpr const char* PARK_POINT = "ParkPoint";
    static constexpr const char* DRONE = "Drone";
    static constexpr const char* CAGE = "Cage";
};

class DroneTemplateBuilder {
public:
    DroneTemplateBuilder() = delete;

    // A rig whose root carries the DroneController; a copy goes under the level's root. The park point sits at
    // `parkPoint` in the rig's space, and the drone hovers over it (at the take-cage offset) holding the cage, whose
    // origin is where it stands once dropped on a cell.
    static Platform::Template Build(Platform::Vector3 parkPoint, LevelElements::DroneSettings settings = {});
};

}  // namespace OrcaWorks::TrailKnot::Content
