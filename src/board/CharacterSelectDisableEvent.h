// Sent when a tapped character has no route off the board; the board itself stays unchanged.
#pragma once

#include <memory>

#include "framework/CustomEvent.h"
#include "framework/EventManager.h"

namespace OrcaWorks::TrailKnot::Grids {

class CharacterSelectDisableEvent : public Systems::CustomEvent {
public:
    // Builds the record and sends it.
    static std::shared_ptr<CharacterSelectDisableEvent> Create() {
        auto record = std::shared_ptr<CharacterSelectDisableEvent>(new CharacterSelectDisableEvent());
        Systems::EventManager::Send(record);
        return record;
    }

private:
    CharacterSelectDisableEvent() = default;
};

}  // namespace OrcaWorks::TrailKnot::Grids
