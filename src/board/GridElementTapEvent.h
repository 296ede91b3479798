// Sent by the input controller when a touch hits a character: the cell the character stands on.
#pragma once

#include <memory>
#include <utility>

#include "framework/CustomEvent.h"
#include "framework/EventManager.h"
#include "platform/objects/Ref.h"

namespace OrcaWorks::TrailKnot::Grids {

class GridElement;

class GridElementTapEvent : public Systems::CustomEvent {
public:
    // Builds the record and sends it.
    static std::shared_ptr<GridElementTapEvent> Create(Platform::Ref<GridElement> gridElement) {
        auto record = std::shared_ptr<GridElementTapEvent>(new GridElementTapEvent(std::move(gridElement)));
        Systems::EventManager::Send(record);
        return record;
    }

    // Null when the cell no longer exists.
    GridElement* GetGridElement() const { return gridElement.Get(); }

private:
    explicit GridElementTapEvent(Platform::Ref<GridElement> cell) : gridElement(std::move(cell)) {}

    Platform::Ref<GridElement> gridElement;
};

}  // namespace OrcaWorks::TrailKnot::Grids
