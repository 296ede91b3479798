#include "ui/DeadEndNotice.h"

#include "board/GridManager.h"
#include "flow/GameStateSystem.h"
#include "flow/LevelLoadedEvent.h"
#include "framework/Orca.h"
#include "platform/engine/Engine.h"
#include "slots/SlotsHandler.h"
#include "slots/WinPossibility.h"
#include "ui/NoWayToWinEvent.h"
#include "ui/ToastFlash.h"

namespace OrcaWorks::TrailKnot::UIs {

void DeadEndNotice::OnEnabled() { subscriptions.Add(this, &DeadEndNotice::OnLevelLoaded); }

void DeadEndNotice::OnDisabled() { subscriptions.Clear(); }

void DeadEndNotice::OnLevelLoaded(const Systems::LevelLoadedEvent& /*e*/) {
    told = false;
    board = Platform::Engine::Current().Scenes().FindComponent<Grids::GridManager>();
}

void DeadEndNotice::OnUpdate() {
    if (told) return;
    Grids::GridManager* grid = board.Get();
    const Slots::SlotsHandler* slots = grid != nullptr ? grid->GetSlotsHandler() : nullptr;
    if (slots == nullptr || slots->IsGameEnd()) return;
    // Only once play has begun: before the first move nothing the player did can have closed the way.
    Systems::GameStateSystem* states = gameStateSystem();
    if (states == nullptr || !(states->IsGamePlaying() || states->IsGamePaused())) return;
    if (Slots::WinPossibility::CanStillBeWon(*grid)) return;
    told = true;
    FlashToast(MESSAGE);
    NoWayToWinEvent::Create();
}

Systems::GameStateSystem* DeadEndNotice::gameStateSystem() {
    if (!_gameStateSystem) _gameStateSystem = Systems::Orca::GetSystem<Systems::GameStateSystem>();
    return _gameStateSystem.Get();
}

}  // namespace OrcaWorks::TrailKnot::UIs
