// Base of the on-screen cursors a cursor controller drives.
#pragma once

#include "platform/math/Vector3.h"
#include "platform/objects/Component.h"

namespace OrcaWorks::Systems {

class BaseCursor : public Platform::Component {
public:
    virtual void Initialize() = 0;
    virtual void DeInitialize() = 0;
    // `position` in the units of the cursor's parent rectangle, from its lower-left corner.
    virtual void SetPosition(Platform::Vector3 position) = 0;
    virtual void SetState(bool isTouchDown) = 0;
    virtual void SetActivation(bool activate) = 0;
};

}  // namespace OrcaWorks::Systems
