// The won and failed screens: their sounds, and their buttons (next and retry set, configure and load the level
// the level system points at; the menu button goes back to the main menu).
#include "audio/GameSoundNames.h"
#include "audio/SoundSystem.h"
#include "flow/GameInitialState.h"
#include "flow/GameStateSystem.h"
#include "flow/LevelSystem.h"
#include "framework/Orca.h"
#include "ui/GameFailedWindow.h"
#include "ui/GameWonWindow.h"

namespace OrcaWorks::TrailKnot::UIs {

namespace {
void LoadChosenLevel() {
    auto* levels = Systems::Orca::GetSystem<Systems::LevelSystem>();
    if (levels == nullptr) return;
    levels->SetLevel();
    levels->SetLevelContoller();
    levels->LoadLevel();
}
}  // namespace

void GameWonWindow::OnPreAppear() {
    ScreenWindow::OnPreAppear();
    Systems::SoundSystem::PlayUIByName(Systems::GameSoundNames::WON);
}

void GameFailedWindow::OnPreAppear() {
    ScreenWindow::OnPreAppear();
    Systems::SoundSystem::PlayUIByName(Systems::GameSoundNames::FAILED);
}

void ScreenWindow::_MenuButton() {
    auto* states = Systems::Orca::GetSystem<Systems::GameStateSystem>();
    if (states == nullptr || !(states->IsGameWon() || states->IsGameFailed())) return;
    states->MoveToState<Systems::GameInitialState>(false);
}

void GameWonWindow::_NextButton() {
    SetBlocksRaycasts(true);
    LoadChosenLevel();
}

void GameFailedWindow::_RetryButton() {
    // The blocker covers the screen, so a second tap cannot reach the button.
    SetActiveBlocker(true);
    LoadChosenLevel();
}

}  // namespace OrcaWorks::TrailKnot::UIs
