// The won and failed screens' buttons: both set, configure and load the level the level system points at.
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
