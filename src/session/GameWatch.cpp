/*
 * Logs the game's states in the order their events arrive and counts refused taps, through
 * handlers subscribed on construction.
 */
#include "session/GameWatch.h"

#include "platform/engine/Engine.h"

namespace OrcaWorks::TrailKnot::Session {

GameWatch::GameWatch() {
    subscriptions.Add(this, &GameWatch::OnInitial);
    subscriptions.Add(this, &GameWatch::OnReady);
    subscriptions.Add(this, &GameWatch::OnPlaying);
    subscriptions.Add(this, &GameWatch::OnPaused);
    subscriptions.Add(this, &GameWatch::OnWon);
    subscriptions.Add(this, &GameWatch::OnFailed);
    subscriptions.Add(this, &GameWatch::OnRefused);
}

void GameWatch::Enter(const char* state) {
    // Unscaled time keeps the stamps comparable when the game's time scale changes.
    states.push_back({state, Platform::Engine::Current().GetClock().unscaledTime});
}

}  // namespace OrcaWorks::TrailKnot::Session
