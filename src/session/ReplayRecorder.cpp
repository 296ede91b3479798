/*
 * Keeps a timed list of the states a game passes through, fed by the game's events for as long as
 * the object lives. Construction subscribes to the state events and to refused character
 * selections, destruction unsubscribes from them, and Enter appends a state with the current time.
 */
#include "session/ReplayRecorder.h"

#include "framework/EventManager.h"
#include "platform/engine/Engine.h"

namespace OrcaWorks::TrailKnot::Session {

using Systems::EventManager;

// Handlers are bound to this object's address. Events sent before this point are missed, so create
// it before the states it should note.
ReplayRecorder::ReplayRecorder() {
    EventManager::RegisterHandler<Systems::GameInitialEvent>(this, &ReplayRecorder::OnInitial);
    EventManager::RegisterHandler<Systems::GameReadyEvent>(this, &ReplayRecorder::OnReady);
    EventManager::RegisterHandler<Systems::GamePlayingEvent>(this, &ReplayRecorder::OnPlaying);
    EventManager::RegisterHandler<Systems::GamePausedEvent>(this, &ReplayRecorder::OnPaused);
    EventManager::RegisterHandler<Systems::GameWonEvent>(this, &ReplayRecorder::OnWon);
    EventManager::RegisterHandler<Systems::GameFailedEvent>(this, &ReplayRecorder::OnFailed);
    EventManager::RegisterHandler<Grids::CharacterSelectDisableEvent>(this, &ReplayRecorder::OnRefused);
}

// Mirrors the constructor: an event added there needs its line here, or its handler would outlive
// the object.
ReplayRecorder::~ReplayRecorder() {
    EventManager::UnregisterHandler<Systems::GameInitialEvent>(this, &ReplayRecorder::OnInitial);
    EventManager::UnregisterHandler<Systems::GameReadyEvent>(this, &ReplayRecorder::OnReady);
    EventManager::UnregisterHandler<Systems::GamePlayingEvent>(this, &ReplayRecorder::OnPlaying);
    EventManager::UnregisterHandler<Systems::GamePausedEvent>(this, &ReplayRecorder::OnPaused);
    EventManager::UnregisterHandler<Systems::GameWonEvent>(this, &ReplayRecorder::OnWon);
    EventManager::UnregisterHandler<Systems::GameFailedEvent>(this, &ReplayRecorder::OnFailed);
    EventManager::UnregisterHandler<Grids::CharacterSelectDisableEvent>(this, &ReplayRecorder::OnRefused);
}

// Times are the engine's unscaled clock, not seconds since ready.
void ReplayRecorder::Enter(const char* state) {
    states.push_back({state, Platform::Engine::Current().GetClock().unscaledTime});
}

}  // namespace OrcaWorks::TrailKnot::Session
