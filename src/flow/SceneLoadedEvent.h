// Sent by the scene system when any scene has been loaded.
#pragma once

#include "framework/EventRecord.h"
#include "platform/objects/Scene.h"

namespace OrcaWorks::Systems {

class SceneLoadedEvent : public EventRecord<SceneLoadedEvent, Platform::Scene&> {
public:
    // The platform's scene; valid while the event is delivered.
    Platform::Scene& Scene() const { return *scene; }

private:
    friend EventRecord;
    explicit SceneLoadedEvent(Platform::Scene& scene) : scene(&scene) {}

    Platform::Scene* scene;
};

}  // namespace OrcaWorks::Systems
