// Makes what one kind of level data describes, and removes it again.
#pragma once

namespace OrcaWorks::Systems {

template <typename T>
class ISpawnManager {
public:
    virtual ~ISpawnManager() = default;

    virtual void Spawn(const T& data) = 0;
    // Removes what the last Spawn made; nothing when there is none.
    virtual void Despawn() = 0;
};

}  // namespace OrcaWorks::Systems
