// The class-wide state of the framework that outlives an engine: what a fresh start of the game resets.
#pragma once

namespace OrcaWorks::Testing {

// Resets the registry, the event bus, the save system's class state and the shared preference store.
void ResetClassWideState();

}  // namespace OrcaWorks::Testing
