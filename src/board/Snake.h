// A character whose body trails its head along the walk, and which stays in the slot it walked into.
#pragma once

#include "board/Character.h"
#include "platform/objects/Ref.h"

namespace OrcaWorks::Platform {
class GameObject;
}

namespace OrcaWorks::TrailKnot::Characters {

// Its characterAnimator is a SnakeAnimator that names the same head marker as `firstPoint`; everything but
// the walk is the base character's.
class Snake : public Character {
public:
    Snake(CharacterParts parts, Platform::Ref<Platform::GameObject> firstPoint);

    // Waits for a walk of this snake that is still running, then tweens the head along straight segments
    // through the points while the body follows. The snake is neither destroyed nor replaced: it ends with
    // OnSlot true, not moving, ready to be walked again. A level end or the snake's destruction cancels the
    // running walk and every queued one: the task ends as cancelled, no end event is sent and IsMoving stays
    // true. `path` is never empty.
    Platform::Task<void> MovePathAsync(PointList path) override;

    Platform::GameObject* FirstPoint() const { return firstPoint.Get(); }

private:
    Platform::Ref<Platform::GameObject> firstPoint;
};

}  // namespace OrcaWorks::TrailKnot::Characters
