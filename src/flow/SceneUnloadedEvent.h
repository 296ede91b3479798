// Sent by the scene system when any scene has been unloaded.
#pragma once

#include <memory>

#include "framework/CustomEvent.h"
#include "platform/objects/Scene.h"

namespace OrcaWorks::Systems {

class SceneUnloadedEvent : public CustomEvent {
public:
    static std::shared_ptr<SceneUnloadedEvent> Create(Platform::Scene& scene) {
        return std::shared_ptr<SceneUnloadedEvent>(new SceneUnloadedEvent(scene));
    }

    // The platform's scene; valid while the event is delivered.
    Platform::Scene& Scene() const { return *scene; }

private:
    explicit SceneUnloadedEvent(Platform::Scene& scene) : scene(&scene) {}

    Platform::Scene* scene;
};

}  // namespace OrcaWorks::Systems
