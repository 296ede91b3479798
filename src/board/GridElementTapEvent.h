// Sent by the input controller when a touch hits a character: the cell the character stands on.
#pragma once

#include <utility>

#include "framework/SelfSendingEvent.h"
#include "platform/objects/Ref.h"

namespace OrcaWorks::TrailKnot::Grids {

class GridElement;

class GridElementTapEvent : public Systems::SelfSendingEvent<GridElementTapEvent, Platform::Ref<GridElement>> {
public:
    // Null when the cell no longer exists.
    GridElement* GetGridElement() const { return gridElement.Get(); }

private:
    friend EventRecord;
    explicit GridElementTapEvent(Platform::Ref<GridElement> cell) : gridElement(std::move(cell)) {}

    Platform::Ref<GridElement> gridElement;
};

}  // namespace OrcaWorks::TrailKnot::Grids
