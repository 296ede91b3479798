/*
 * Passes path settings and queries from a tween handle to its PathTweenState.
 */
#include "platform/tween/PathTween.h"

#include <utility>

#include "platform/tween/PathTweenState.h"

namespace OrcaWorks::Platform {

PathTween::PathTween(std::shared_ptr<PathTweenState> pathState) : Tween(std::move(pathState)) {}

// The constructor takes only a PathTweenState, which makes this downcast valid; callers test state
// for null first.
PathTweenState* PathTween::Path() const { return static_cast<PathTweenState*>(state.get()); }

PathTween& PathTween::SetLookAt(float lookAhead, Vector3 up) {
    if (state) Path()->SetLookAhead(lookAhead, up);
    return *this;
}

float PathTween::PathLength() const { return state ? Path()->GetSpline().CalculateLength() : 0.0f; }

}  // namespace OrcaWorks::Platform
