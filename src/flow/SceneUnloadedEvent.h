// Sent by the scene system when any scene has been unloaded.
#pragma once

#include "framework/EventRecord.h"
#include "platform/objects/Scene.h"

namespace OrcaWorks::Systems {

class SceneUnloadedEvent : public EventRecord<SceneUnloadedEvent, Platform::Scene&> {
public:
    // The platform's scene; valid while the event is delivered.
    Platform::Scene& Scene() const { return *scene; }

private:
    friend EventRecord;
    explicit SceneUnloadedEvent(Platform::Scene& scene) : scene(&scene) {}

    Platform::Scene* scene;
};

}  // namespace OrcaWorks::Systems
