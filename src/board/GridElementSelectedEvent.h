// Sent when a cell is marked selected; offered to feedback listeners, the game's own flow selects nothing.
#pragma once

#include <utility>

#include "framework/SelfSendingEvent.h"
#include "platform/objects/Ref.h"

namespace OrcaWorks::TrailKnot::Grids {

class GridElement;

class GridElementSelectedEvent
    : public Systems::SelfSendingEvent<GridElementSelectedEvent, Platform::Ref<GridElement>> {
public:
    // Null when the cell no longer exists.
    GridElement* GetGridElement() const { return gridElement.Get(); }

private:
    friend EventRecord;
    explicit GridElementSelectedEvent(Platform::Ref<GridElement> cell) : gridElement(std::move(cell)) {}

    Platform::Ref<GridElement> gridElement;
};

}  // namespace OrcaWorks::TrailKnot::Grids
