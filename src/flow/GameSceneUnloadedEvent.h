// Sent by the scene system when a scene that is one of the game scenes has been unloaded.
#pragma once

#include <memory>

#include "framework/CustomEvent.h"
#include "platform/objects/Scene.h"

namespace OrcaWorks::Systems {

class GameSceneUnloadedEvent : public CustomEvent {
public:
    static std::shared_ptr<GameSceneUnloadedEvent> Create(Platform::Scene& scene) {
        return std::shared_ptr<GameSceneUnloadedEvent>(new GameSceneUnloadedEvent(scene));
    }

    // The platform's scene; valid while the event is delivered.
    Platform::Scene& Scene() const { return *scene; }

private:
    explicit GameSceneUnloadedEvent(Platform::Scene& scene) : scene(&scene) {}

    Platform::Scene* scene;
};

}  // namespace OrcaWorks::Systems
