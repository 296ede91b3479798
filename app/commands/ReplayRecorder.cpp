/*
 * Subscribes a handler for each game state and for refusals, and keeps a log of states entered,
 * which ReplayRunner reads after the run.
 */
#include "commands/ReplayRecorder.h"

#include "platform/engine/Engine.h"

namespace OrcaWorks::TrailKnot::App {

ReplayRecorder::ReplayRecorder() {
    subscriptions.Add(this, &ReplayRecorder::OnInitial);
    subscriptions.Add(this, &ReplayRecorder::OnReady);
    subscriptions.Add(this, &ReplayRecorder::OnPlaying);
    subscriptions.Add(this, &ReplayRecorder::OnPaused);
    subscriptions.Add(this, &ReplayRecorder::OnWon);
    subscriptions.Add(this, &ReplayRecorder::OnFailed);
    subscriptions.Add(this, &ReplayRecorder::OnRefused);
}

// Stamps absolute engine time; ReplayRunner subtracts the ready time later.
void ReplayRecorder::Enter(const char* state) {
    states.push_back({state, Platform::Engine::Current().GetClock().unscaledTime});
}

}  // namespace OrcaWorks::TrailKnot::App
