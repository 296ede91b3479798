// The won and failed screens: their sounds, and their buttons, which both set, configure and load the level the
// level system points at.
#include "audio/GameSoundNames.h"
#include "audio/SoundSystem.h"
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
