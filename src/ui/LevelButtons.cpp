// The play and restart buttons: both configure and load the level the level system points at, once.
#include "elements/BombExplodeTriggerEvent.h"
#include "flow/LevelSystem.h"
#include "framework/Orca.h"
#include "slots/CustomGameEndEvent.h"
#include "ui/PlayButton.h"
#include "ui/RestartButton.h"

namespace OrcaWorks::TrailKnot::UIs {

namespace {
// Clears `armed` and loads the level when it was set.
void LoadOnce(bool& armed) {
    if (!armed) return;
    armed = false;
    if (auto* levels = Systems::Orca::GetSystem<Systems::LevelSystem>()) levels->ConfigureAndLoadLevel();
}
}  // namespace

void PlayButton::_StartFirstLevel() { LoadOnce(canEnter); }

void RestartButton::_RestartLevel() { LoadOnce(canRestart); }

void RestartButton::OnEnabled() {
    canRestart = true;
    subscriptions.Add(this, &RestartButton::OnResultDecided);
    subscriptions.Add(this, &RestartButton::OnBombExploded);
}

void RestartButton::OnDisabled() {
    canRestart = false;
    subscriptions.Clear();
}

void RestartButton::OnResultDecided(const Slots::CustomGameEndEvent& /*e*/) { canRestart = false; }

void RestartButton::OnBombExploded(const LevelElements::BombExplodeTriggerEvent& /*e*/) { canRestart = false; }

}  // namespace OrcaWorks::TrailKnot::UIs
