#include "rewards/StarPoolController.h"

#include "platform/math/Quaternion.h"

namespace OrcaWorks::TrailKnot {

Star* StarPoolController::Get(Platform::Vector3 position) {
    return Spawn(starTemplate, position, Platform::Quaternion::Identity());
}

}  // namespace OrcaWorks::TrailKnot
