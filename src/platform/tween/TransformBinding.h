// Ties a tween to the transform it moves: keyed by the transform, stopped once the transform's object is gone.
#pragma once

#include "platform/objects/GameObject.h"
#include "platform/objects/Transform.h"
#include "platform/tween/TweenState.h"

namespace OrcaWorks::Platform {

inline void BindToTransform(TweenState& state, Transform& transform) {
    state.SetTarget(TweenKey(&transform), Ref<Object>(&transform.GetGameObject()));
}

}  // namespace OrcaWorks::Platform
