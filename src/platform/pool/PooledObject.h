// Marks the root of a pooled copy: which template it was made from and whether it is out of the pool.
#pragma once

#include <utility>

#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"
#include "platform/objects/Component.h"
#include "platform/objects/Template.h"

namespace OrcaWorks::Platform {

class PooledObject : public Component {
public:
    explicit PooledObject(Template source) : source(std::move(source)) {}

    const Template& GetTemplate() const { return source; }
    // True from spawn until despawn.
    bool IsSpawned() const { return spawned; }

private:
    friend class ObjectPool;

    Template source;
    bool spawned = true;  // a copy is made to be spawned
    // The root's local placement as the template made it; a reused copy starts from it again.
    Vector3 builtPosition;
    Quaternion builtRotation;
    Vector3 builtScale = Vector3::One();
};

}  // namespace OrcaWorks::Platform
