/*
 * Raises the running engine's revision counters: both for a scene change, only the whole frame's
 * for one confined to screens.
 */
#include "platform/engine/DrawnChanges.h"

#include "platform/engine/Engine.h"

namespace OrcaWorks::Platform {

void DrawnChanges::Note() {
    if (Engine* engine = Engine::Running()) {
        ++engine->drawnRevision;
        ++engine->sceneDrawnRevision;
    }
}

void DrawnChanges::NoteOnScreens() {
    if (Engine* engine = Engine::Running()) ++engine->drawnRevision;
}

}  // namespace OrcaWorks::Platform
