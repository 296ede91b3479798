// A pool controller that can return everything it has spawned at once.
#pragma once

namespace OrcaWorks::Systems {

class IDespawnablePoolController {
public:
    virtual ~IDespawnablePoolController() = default;
    virtual void DespawnAll() = 0;
};

}  // namespace OrcaWorks::Systems
