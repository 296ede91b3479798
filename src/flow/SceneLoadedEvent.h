// Sent by the scene system when any scene has been loaded.
#pragma once

#include <memory>

#include "framework/CustomEvent.h"
#include "platform/objects/Scene.h"

namespace OrcaWorks::Systems {

class SceneLoadedEvent : public CustomEvent {
public:
    static std::shared_ptr<SceneLoadedEvent> Create(Platform::Scene& scene) {
        return std::shared_ptr<SceneLoadedEvent>(new SceneLoadedEvent(scene));
    }

    // The platform's scene; valid while the event is delivered.
    Platform::Scene& Scene() const { return *scene; }

private:
    explicit SceneLoadedEvent(Platform::Scene& scene) : scene(&scene) {}

    Platform::Scene* scene;
};

}  // namespace OrcaWorks::Systems
