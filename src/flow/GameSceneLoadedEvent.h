// Sent by the scene system when a scene that is one of the game scenes has been loaded.
#pragma once

#include <memory>

#include "framework/CustomEvent.h"
#include "platform/objects/Scene.h"

namespace OrcaWorks::Systems {

class GameSceneLoadedEvent : public CustomEvent {
public:
    static std::shared_ptr<GameSceneLoadedEvent> Create(Platform::Scene& scene) {
        return std::shared_ptr<GameSceneLoadedEvent>(new GameSceneLoadedEvent(scene));
    }

    // The platform's scene; valid while the event is delivered.
    Platform::Scene& Scene() const { return *scene; }

private:
    explicit GameSceneLoadedEvent(Platform::Scene& scene) : scene(&scene) {}

    Platform::Scene* scene;
};

}  // namespace OrcaWorks::Systems
