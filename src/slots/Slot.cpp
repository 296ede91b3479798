/*
 * Holds one occupant and works out the path's world points on request; entering, reading and
 * leaving share one reference, while the parent is changed on entry alone.
 */
#include "slots/Slot.h"

#include "board/Character.h"
#include "platform/objects/GameObject.h"
#include "platform/objects/Transform.h"

namespace OrcaWorks::TrailKnot::Slots {

Characters::Character* Slot::GetCharacter() const {
    Characters::Character* occupant = character.Get();
    if (occupant == nullptr || occupant->IsDestroyPending() || occupant->GetGameObject().IsDestroyPending())
        return nullptr;
    return occupant;
}

void Slot::SetCharacter(Characters::Character* value) {
    if (value != nullptr) value->GetTransform().SetParent(&GetTransform(), true);
    character = value;
}

Characters::Character* Slot::RemoveCharacter() {
    // Unlike GetCharacter, this also returns an occupant awaiting destruction, and it leaves the
    // parent as it was.
    Characters::Character* occupant = character.Get();
    character.Reset();
    return occupant;
}

// The points are fixed at the moment of the call: a slot that moves later does not shift a path
// already handed out.
std::vector<Platform::Vector3> Slot::GetSplinePoints() const {
    std::vector<Platform::Vector3> points;
    points.reserve(spline.PointCount());
    for (const Platform::Vector3& local : spline.GetPoints()) points.push_back(GetTransform().TransformPoint(local));
    return points;
}

Platform::Vector3 Slot::GetSplineLastPoint() const {
    if (spline.PointCount() == 0) return GetTransform().Position();
    return GetTransform().TransformPoint(spline.GetPoints().back());
}

}  // namespace OrcaWorks::TrailKnot::Slots
