// Base of the components that move a cursor with the pointer.
#pragma once

#include "platform/objects/Component.h"

namespace OrcaWorks::Systems {

class BaseCursorController : public Platform::Component {
public:
    virtual void Initialize() = 0;
    virtual void DeInitialize() = 0;
    virtual void SetActive(bool activate) = 0;
};

}  // namespace OrcaWorks::Systems
