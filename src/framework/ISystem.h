// The interface every system offers the registry.
#pragma once

namespace OrcaWorks::Systems {

class ISystem {
public:
    virtual ~ISystem() = default;
    virtual void Initialize() = 0;
    virtual void DeInitialize() = 0;
};

}  // namespace OrcaWorks::Systems
