// A waiting slot: the place one character stands in, and the path that leads into it.
#pragma once

#include <utility>
#include <vector>

#include "platform/math/Vector3.h"
#include "platform/objects/Component.h"
#include "platform/objects/Ref.h"
#include "platform/spline/Spline.h"

namespace OrcaWorks::TrailKnot::Characters {
class Character;
}

namespace OrcaWorks::TrailKnot::Slots {

class Slot : public Platform::Component {
public:
    // `spline` leads from the slot's entrance to the spot where the occupant stands (its last point). Its points
    // are relative to the slot's object, so the path moves with the slot.
    explicit Slot(Platform::Spline spline = {}) : spline(std::move(spline)) {}

    // Null when there is none or the occupant has been destroyed. An occupant whose object is to be destroyed at
    // the end of the frame already counts as gone: a character that has just burst at the end of its walk frees
    // its slot for the decisions taken in that same frame.
    Characters::Character* GetCharacter() const;
    virtual bool HasCharacter() const { return GetCharacter() != nullptr; }
    // The character becomes a child of the slot, keeping its place in the world, and the slot's occupant.
    void SetCharacter(Characters::Character* value);
    // The occupant, which the slot no longer holds.
    Characters::Character* RemoveCharacter();

    // The path's points in the world, first to last.
    std::vector<Platform::Vector3> GetSplinePoints() const;
    // Where the occupant stands; the slot's own position when the path has no points.
    Platform::Vector3 GetSplineLastPoint() const;

private:
    Platform::Ref<Characters::Character> character;
    Platform::Spline spline;
};

}  // namespace OrcaWorks::TrailKnot::Slots
