#include "ui/DeadEndNotice.h"

#include "board/CharacterMoveEvent.h"
#include "board/GridElementTapEvent.h"
#include "board/GridManager.h"
#include "board/RecalculatePathAvailableEvent.h"
#include "flow/GameStateSystem.h"
#include "flow/LevelLoadedEvent.h"
#include "framework/Orca.h"
#include "platform/engine/Engine.h"
#include "slots/SlotsHandler.h"
#include "slots/WinPossibility.h"
#include "ui/NoWayToWinEvent.h"
#include "ui/ToastFlash.h"

namespace OrcaWorks::TrailKnot::UIs {

void DeadEndNotice::OnEnabled() {
    subscriptions.Add(this, &DeadEndNotice::OnLevelLoaded);
    subscriptions
        .AddForEach<Grids::GridElementTapEvent, Characters::CharacterMoveEvent, Grids::RecalculatePathAvailableEvent>(
            this, &DeadEndNotice::OnCountChanged);
    SetFrameHookWanted(Platform::FramePhase::Update, changed);
}

void DeadEndNotice::OnDisabled() { subscriptions.Clear(); }

void DeadEndNotice::OnLevelLoaded(const Systems::LevelLoadedEvent& /*e*/) {
    told = false;
    board = Platform::Engine::Current().Scenes().FindComponent<Grids::GridManager>();
    OnCountChanged();
}

void DeadEndNotice::OnCountChanged() {
    changed = true;
    SetFrameHookWanted(Platform::FramePhase::Update, true);
}

void DeadEndNotice::OnUpdate() {
    Grids::GridManager* grid = board.Get();
    const Slots::SlotsHandler* slots = grid != nullptr ? grid->GetSlotsHandler() : nullptr;
    if (told || slots == nullptr || slots->IsGameEnd()) {
        // Nothing to tell until the next level loads.
        SetFrameHookWanted(Platform::FramePhase::Update, false);
        return;
    }
    // Only once play has begun: before the first move nothing the player did can have closed the way. Until
    // then the change stays pending and is counted in the first update of play.
    Systems::GameStateSystem* states = gameStateSystem();
    if (states == nullptr || !(states->IsGamePlaying() || states->IsGamePaused())) return;
    changed = false;
    SetFrameHookWanted(Platform::FramePhase::Update, false);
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
