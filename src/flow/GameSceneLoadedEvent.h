// Sent by the scene system when a scene that is one of the game scenes has been loaded.
#pragma once

#include "framework/EventRecord.h"
#include "platform/objects/Scene.h"

namespace OrcaWorks::Systems {

class GameSceneLoadedEvent : public EventRecord<GameSceneLoadedEvent, Platform::Scene&> {
public:
    // The platform's scene; valid while the event is delivered.
    Platform::Scene& Scene() const { return *scene; }

private:
    friend EventRecord;
    explicit GameSceneLoadedEvent(Platform::Scene& scene) : scene(&scene) {}

    Platform::Scene* scene;
};

}  // namespace OrcaWorks::Systems
