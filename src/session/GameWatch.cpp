#include "session/GameWatch.h"

#include "framework/EventManager.h"
#include "platform/engine/Engine.h"

namespace OrcaWorks::TrailKnot::Session {

using Systems::EventManager;

GameWatch::GameWatch() {
    EventManager::RegisterHandler<Systems::GameInitialEvent>(this, &GameWatch::OnInitial);
    EventManager::RegisterHandler<Systems::GameReadyEvent>(this, &GameWatch::OnReady);
    EventManager::RegisterHandler<Systems::GamePlayingEvent>(this, &GameWatch::OnPlaying);
    EventManager::RegisterHandler<Systems::GamePausedEvent>(this, &GameWatch::OnPaused);
    EventManager::RegisterHandler<Systems::GameWonEvent>(this, &GameWatch::OnWon);
    EventManager::RegisterHandler<Systems::GameFailedEvent>(this, &GameWatch::OnFailed);
    EventManager::RegisterHandler<Grids::CharacterSelectDisableEvent>(this, &GameWatch::OnRefused);
}

GameWatch::~GameWatch() {
    EventManager::UnregisterHandler<Systems::GameInitialEvent>(this, &GameWatch::OnInitial);
    EventManager::UnregisterHandler<Systems::GameReadyEvent>(this, &GameWatch::OnReady);
    EventManager::UnregisterHandler<Systems::GamePlayingEvent>(this, &GameWatch::OnPlaying);
    EventManager::UnregisterHandler<Systems::GamePausedEvent>(this, &GameWatch::OnPaused);
    EventManager::UnregisterHandler<Systems::GameWonEvent>(this, &GameWatch::OnWon);
    EventManager::UnregisterHandler<Systems::GameFailedEvent>(this, &GameWatch::OnFailed);
    EventManager::UnregisterHandler<Grids::CharacterSelectDisableEvent>(this, &GameWatch::OnRefused);
}

void GameWatch::Enter(const char* state) {
    states.push_back({state, Platform::Engine::Current().GetClock().unscaledTime});
}

}  // namespace OrcaWorks::TrailKnot::Session
