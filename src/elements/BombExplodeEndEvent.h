// The end of a bomb's explosion. Nothing sends it at present; feedback may listen for it.
#pragma once

#include <memory>

#include "framework/CustomEvent.h"
#include "framework/EventManager.h"

namespace OrcaWorks::TrailKnot::LevelElements {

class BombExplodeEndEvent : public Systems::CustomEvent {
public:
    // Builds the record and sends it.
    static std::shared_ptr<BombExplodeEndEvent> Create() {
        auto record = std::shared_ptr<BombExplodeEndEvent>(new BombExplodeEndEvent());
        Systems::EventManager::Send(record);
        return record;
    }

private:
    BombExplodeEndEvent() = default;
};

}  // namespace OrcaWorks::TrailKnot::LevelElements
