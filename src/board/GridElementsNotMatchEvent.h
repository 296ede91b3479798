// Feedback that two cells do not match; offered to listeners, the game's own flow does not send it.
#pragma once

#include <utility>

#include "framework/SelfSendingEvent.h"
#include "platform/objects/Ref.h"

namespace OrcaWorks::TrailKnot::Grids {
class GridElement;
}

namespace OrcaWorks::TrailKnot::Characters {

class GridElementsNotMatchEvent
    : public Systems::SelfSendingEvent<GridElementsNotMatchEvent, Platform::Ref<Grids::GridElement>,
                                       Platform::Ref<Grids::GridElement>> {
public:
    Grids::GridElement* GridElement1() const { return gridElement1.Get(); }
    Grids::GridElement* GridElement2() const { return gridElement2.Get(); }

private:
    friend EventRecord;
    GridElementsNotMatchEvent(Platform::Ref<Grids::GridElement> first, Platform::Ref<Grids::GridElement> second)
        : gridElement1(std::move(first)), gridElement2(std::move(second)) {}

    Platform::Ref<Grids::GridElement> gridElement1;
    Platform::Ref<Grids::GridElement> gridElement2;
};

}  // namespace OrcaWorks::TrailKnot::Characters
