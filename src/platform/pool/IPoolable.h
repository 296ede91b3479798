// Implemented by components that react to their object being taken from a pool or put back.
#pragma once

namespace OrcaWorks::Platform {

// Called on every component of the copy (inactive children included) that implements it, in tree order.
class IPoolable {
public:
    virtual ~IPoolable() = default;
    // After the copy has been placed and activated: its OnEnabled hooks have run.
    virtual void OnSpawned() {}
    // Before the copy is deactivated and put away: it is still active where it was.
    virtual void OnDespawned() {}
};

}  // namespace OrcaWorks::Platform
