// Sent when a cell is marked selected; offered to feedback listeners, the game's own flow selects nothing.
#pragma once

#include <memory>
#include <utility>

#include "framework/CustomEvent.h"
#include "framework/EventManager.h"
#include "platform/objects/Ref.h"

namespace OrcaWorks::TrailKnot::Grids {

class GridElement;

class GridElementSelectedEvent : public Systems::CustomEvent {
public:
    // Builds the record and sends it.
    static std::shared_ptr<GridElementSelectedEvent> Create(Platform::Ref<GridElement> gridElement) {
        auto record = std::shared_ptr<GridElementSelectedEvent>(new GridElementSelectedEvent(std::move(gridElement)));
        Systems::EventManager::Send(record);
        return record;
    }

    // Null when the cell no longer exists.
    GridElement* GetGridElement() const { return gridElement.Get(); }

private:
    explicit GridElementSelectedEvent(Platform::Ref<GridElement> cell) : gridElement(std::move(cell)) {}

    Platform::Ref<GridElement> gridElement;
};

}  // namespace OrcaWorks::TrailKnot::Grids
