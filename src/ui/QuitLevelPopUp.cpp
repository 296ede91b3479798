/*
 * Closes the confirmation on either button or on the level's end, and gives the level up only on
 * quitting. Appearing takes two steps: the contents are shrunk to nothing first, then grown by the
 * routine.
 */
#include "ui/QuitLevelPopUp.h"

#include "flow/GameFailedEvent.h"
#include "flow/GameStateSystem.h"
#include "flow/GameWonEvent.h"
#include "framework/Orca.h"
#include "ui/PopUpSystem.h"

namespace OrcaWorks::UI {

using namespace Platform;

namespace {
constexpr float OPEN_TIME = 0.3f;
}

void QuitLevelPopUp::_Quit() {
    auto* states = Systems::Orca::GetSystem<Systems::GameStateSystem>();
    Disappear(std::nullopt, std::nullopt, false);  // lets the pause go: play resumes, to be given up at once
    // Both states are accepted, so giving up works whether or not the pause has ended by now. In
    // any other state, such as a level already won, nothing is failed.
    if (states != nullptr && (states->IsGamePlaying() || states->IsGamePaused())) states->FailGame();
}

void QuitLevelPopUp::_Stay() { Disappear(std::nullopt, std::nullopt, false); }

void QuitLevelPopUp::OnEnabled() {
    BasePopUp::OnEnabled();
    subscriptions.Add(this, &QuitLevelPopUp::OnGameWon);
    subscriptions.Add(this, &QuitLevelPopUp::OnGameFailed);
}

void QuitLevelPopUp::OnDisabled() {
    BasePopUp::OnDisabled();
    subscriptions.Clear();
}

void QuitLevelPopUp::OnPreAppear() {
    // Set before the growing starts, so the panel is not seen at full size first.
    if (RectTransform* contents = contentsRect()) contents->GetTransform().SetLocalScale(Vector3::Zero());
}

Routine QuitLevelPopUp::AppearProgress() { return GrowContents(OPEN_TIME); }

void QuitLevelPopUp::OnGameWon(const Systems::GameWonEvent& /*e*/) { Disappear(std::nullopt, std::nullopt, false); }

void QuitLevelPopUp::OnGameFailed(const Systems::GameFailedEvent& /*e*/) {
    Disappear(std::nullopt, std::nullopt, false);
}

void QuitLevelButton::_OpenQuitPopUp() {
    // Show reuses a registered pop-up of this type and makes one only when there is none.
    if (auto* popUps = Systems::Orca::GetSystem<PopUpSystem>()) popUps->Show<QuitLevelPopUp>();
}

}  // namespace OrcaWorks::UI
