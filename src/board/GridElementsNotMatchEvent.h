// Feedback that two cells do not match; offered to listeners, the game's own flow does not send it.
#pragma once

#include <memory>
#include <utility>

#include "framework/CustomEvent.h"
#include "framework/EventManager.h"
#include "platform/objects/Ref.h"

namespace OrcaWorks::TrailKnot::Grids {
class GridElement;
}

namespace OrcaWorks::TrailKnot::Characters {

class GridElementsNotMatchEvent : public Systems::CustomEvent {
public:
    // Builds the record and sends it.
    static std::shared_ptr<GridElementsNotMatchEvent> Create(Platform::Ref<Grids::GridElement> gridElement1,
                                                             Platform::Ref<Grids::GridElement> gridElement2) {
        auto record = std::shared_ptr<GridElementsNotMatchEvent>(
            new GridElementsNotMatchEvent(std::move(gridElement1), std::move(gridElement2)));
        Systems::EventManager::Send(record);
        return record;
    }

    Grids::GridElement* GridElement1() const { return gridElement1.Get(); }
    Grids::GridElement* GridElement2() const { return gridElement2.Get(); }

private:
    GridElementsNotMatchEvent(Platform::Ref<Grids::GridElement> first, Platform::Ref<Grids::GridElement> second)
        : gridElement1(std::move(first)), gridElement2(std::move(second)) {}

    Platform::Ref<Grids::GridElement> gridElement1;
    Platform::Ref<Grids::GridElement> gridElement2;
};

}  // namespace OrcaWorks::TrailKnot::Characters
