// The drone's cage: while it sits on a cell, the character there cannot be selected.
#pragma once

#include "platform/objects/Component.h"
#include "platform/objects/Ref.h"

namespace OrcaWorks::TrailKnot::Grids {
class GridElement;
}

namespace OrcaWorks::TrailKnot::LevelElements {

class Cage : public Platform::Component {
public:
    // The cell the cage sits on; null while the drone holds it.
    Grids::GridElement* GetGridElement() const;
    void SetGrid(Grids::GridElement* gridElement);

private:
    Platform::Ref<Grids::GridElement> gridElement;
};

}  // namespace OrcaWorks::TrailKnot::LevelElements
