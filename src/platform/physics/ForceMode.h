// How a push changes a rigid body's velocity.
#pragma once

namespace OrcaWorks::Platform {

enum class ForceMode {
    Impulse,         // velocity changes by force / mass
    VelocityChange,  // velocity changes by the force itself, whatever the mass
};

}  // namespace OrcaWorks::Platform
